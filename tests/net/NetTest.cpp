// The real network layer against a real HTTP server on loopback, and against a data folder on
// disk: what arrives, what is refused, and that the UI thread never waits.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "TestServer.h"
#include "engine/Log.h"
#include "engine/Net.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TestServer;
using Clock = std::chrono::steady_clock;

// Keeps fractions of a millisecond. The steady clock does not jump when the system time is
// changed.
double msSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

// A file that cannot be opened gives an empty string, not an error.
std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeFile(const fs::path& p, const std::string& bytes) {
    fs::create_directories(p.parent_path());
    // The stream is a temporary, so the file is flushed and closed before the function returns and
    // can be read at once.
    std::ofstream(p, std::ios::binary) << bytes;
}

// A 3 × 2 picture whose every pixel differs, so a swapped channel or row shows.
SDL_Surface* makeSurface() {
    // RGBA32 means the bytes lie in memory as R, G, B, A on either byte order, which is what the
    // indexed writes below rely on.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) {
            // Rows are stepped by the pitch, which may be larger than 3 × 4 bytes when SDL pads
            // them.
            auto* px = static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4;
            // The last pixel, x = 2 and y = 1, gets 170, 120, 33, 202. Alpha stays below 255, so
            // colours multiplied by alpha on the way would show up too.
            px[0] = uint8_t(10 + x * 80), px[1] = uint8_t(20 + y * 100), px[2] = uint8_t(30 + x + y), px[3] = uint8_t(200 + x);
        }
    return s;
}

// The checksum that PNG puts at the end of each chunk, worked out bit by bit without a table.
uint32_t crc32(const std::string& data) {
    uint32_t c = 0xffffffffu;
    // Read as unsigned, since a negative char would be sign-extended and flip the upper bits of
    // the sum.
    for (unsigned char b : data) {
        c ^= b;
        // The bracket is all ones when the lowest bit is set and zero otherwise, so the polynomial
        // is mixed in only for a set bit, without a branch.
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xedb88320u & (0u - (c & 1u)));
    }
    return ~c;
}

// Most significant byte first, as PNG wants it: 5000 is 0x1388 and becomes the bytes 00 00 13 88.
std::string be32(uint32_t v) {
    return {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
}

std::string pngChunk(const std::string& type, const std::string& data) {
    // The length counts the data alone, while the checksum covers type and data but not the
    // length.
    return be32(uint32_t(data.size())) + type + data + be32(crc32(type + data));
}

// A PNG that claims 5000 × 5000 pixels: a few dozen bytes that would decode to 100 MB.
std::string hugeHeaderPng() {
    // The length 5 is given because the literal holds zero bytes, and a string built from the bare
    // pointer would end at the first of them.
    std::string ihdr = be32(5000) + be32(5000) + std::string("\x08\x06\x00\x00\x00", 5);
    // No pixel data lies between the header and the end chunk, so the size can be judged from the
    // header alone.
    return std::string("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", ihdr) + pngChunk("IEND", "");
}

// Gives each test its own data folder, a capture of the log and short limits. The tests make their
// own network layer from these, as a local that is gone before TearDown runs.
struct NetTest : ::testing::Test {
    fs::path data;
    std::string png, bmp;
    // Guards logLines: the sink and both readers take it, so lines may be logged from one thread
    // while another counts them.
    std::mutex logMutex;
    std::vector<std::string> logLines;
    eng::NetLimits fast;

    void SetUp() override {
        setenv("no_proxy", "*", 1);  // loopback must never go through a proxy of the machine
        // Process id and test name keep parallel runs apart. The folder is still cleared first, in
        // case an earlier process with the same id left one behind.
        data = fs::temp_directory_path() / ("travelume-net-" + std::to_string(getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(data);
        fs::create_directories(data / "moreGames" / "sub");
        SDL_Surface* s = makeSurface();
        ASSERT_EQ(IMG_SavePNG(s, (data / "moreGames" / "pic.png").c_str()), 0) << IMG_GetError();
        ASSERT_EQ(SDL_SaveBMP(s, (data / "pic.bmp").c_str()), 0) << SDL_GetError();
        SDL_FreeSurface(s);
        // Read back from disk, so the server can send exactly the bytes that the local tests load
        // as a file.
        png = readFile(data / "moreGames" / "pic.png");
        bmp = readFile(data / "pic.bmp");
        writeFile(data / "moreGames" / "moreGames.xml", "<MOREGAMES><FEATURED/></MOREGAMES>");
        writeFile(data / "moreGames" / "huge.png", hugeHeaderPng());
        // 307200 bytes, well over the 65536 allowed for text below, so a local file meets the same
        // cap as a web answer.
        writeFile(data / "moreGames" / "big.xml", std::string(300 * 1024, 'x'));
        // Lies beside moreGames and not in it: the target that the refused addresses try to reach.
        writeFile(data / "secret.txt", "secret");
        eng::setLogSink([this](std::string_view line) {
            std::lock_guard lock(logMutex);
            logLines.emplace_back(line);
        });
        // Short enough that a test which has to sit out a time-out ends in about a second.
        fast.connectTimeoutMs = 500;
        fast.totalTimeoutMs = 700;
        fast.maxTextBytes = 64 * 1024;
    }

    void TearDown() override {
        // The sink holds a pointer to this fixture, so it has to go before the fixture does.
        eng::setLogSink(nullptr);
        fs::remove_all(data);
    }

    int linesWith(const std::string& needle) {
        std::lock_guard lock(logMutex);
        int n = 0;
        // Counts lines and not occurrences: a line that holds the text twice still adds one.
        for (auto& l : logLines) n += l.find(needle) != std::string::npos;
        return n;
    }

    std::string allLines() {
        std::lock_guard lock(logMutex);
        std::string s;
        for (auto& l : logLines) s += l + "\n";
        return s;
    }

    // The game's frame loop in miniature: poll, then a short sleep, until `done` or the deadline.
    // Returns the longest single poll in ms.
    static double pump(eng::Net& net, const std::function<bool()>& done, double deadlineMs = 5000) {
        double worst = 0;
        auto start = Clock::now();
        // `done` is asked before each poll, so nothing is polled once the results are in. Running
        // into the deadline is not reported, so the caller must check afterwards that the results
        // came.
        while (!done() && msSince(start) < deadlineMs) {
            auto t = Clock::now();
            net.poll();
            // Only the poll is timed; the sleep that follows stays out of the figure.
            worst = std::max(worst, msSince(t));
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return worst;
    }
};

TEST_F(NetTest, WebListAndPictureArriveThroughPollOnly) {
    TestServer server({{"/list.xml", TestServer::respond(200, "<MOREGAMES/>")},
                       {"/pic.png", TestServer::respond(200, png, "Content-Type: image/png\r\n")}});
    auto net = eng::makeNet(data.string(), fast);
    std::optional<eng::Net::TextResult> text;
    // The outer optional tells whether the callback ran, the inner one whether it brought a
    // picture.
    std::optional<std::optional<eng::Image>> image;
    net->fetchText(server.url("/list.xml"), [&](eng::Net::TextResult r) { text = r; });
    net->fetchImage(server.url("/pic.png"), [&](std::optional<eng::Image> i) { image = i; });
    EXPECT_TRUE(net->busy());
    // Ample time on loopback for both answers to arrive, so only the missing poll can still be
    // holding the callbacks back.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(text || image) << "results must wait for poll on the UI thread";

    pump(*net, [&] { return text && image; });
    ASSERT_TRUE(text && image);
    EXPECT_TRUE(text->ok) << text->error;
    EXPECT_EQ(text->body, "<MOREGAMES/>");
    ASSERT_TRUE(image->has_value()) << allLines();
    const eng::Image& img = **image;
    ASSERT_EQ(img.width, 3);
    ASSERT_EQ(img.height, 2);
    // 24 bytes: the rows are packed with no padding, which the index y * 3 + x below depends on.
    ASSERT_EQ(img.rgba.size(), 3u * 2u * 4u);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) {
            const uint8_t* px = &img.rgba[size_t((y * 3 + x) * 4)];
            EXPECT_EQ(px[0], 10 + x * 80);
            EXPECT_EQ(px[1], 20 + y * 100);
            EXPECT_EQ(px[2], 30 + x + y);
            EXPECT_EQ(px[3], 200 + x);
        }
    EXPECT_FALSE(net->busy());
    EXPECT_EQ(linesWith("Net:"), 0) << allLines();
}

TEST_F(NetTest, WebTextAnswersAreJudgedByStatusSizeAndRedirects) {
    TestServer server({
        {"/list.xml", TestServer::respond(200, "<MOREGAMES/>")},
        {"/moved", TestServer::redirect("/list.xml")},
        {"/server-error", TestServer::respond(500, "oops")},
        {"/no-content", TestServer::respond(204, "")},
        {"/empty", TestServer::respond(200, "")},
        {"/to-file", TestServer::redirect("file:///etc/passwd")},
        {"/loop", TestServer::redirect("/loop")},
        {"/chunked-big", TestServer::chunked(4 * 1024 * 1024)},
        {"/announced-big", TestServer::respond(200, std::string(100 * 1024, 'y'))},
    });
    struct Case {
        std::string address;
        bool ok;
        std::string errorHas;
    };
    // The upper-case scheme must work like the lower-case one, and 204 fails although it is a
    // success status, as it brings no list. The two big answers test the cap in different ways:
    // one announces 102400 bytes in its header, the other is chunked and shows its size only while
    // it arrives.
    const std::vector<Case> cases = {
        {server.url("/list.xml"), true, ""},
        {"HTTP://127.0.0.1:" + std::to_string(server.port()) + "/list.xml", true, ""},
        {server.url("/moved"), true, ""},
        {server.url("/missing"), false, "404"},
        {server.url("/server-error"), false, "500"},
        {server.url("/no-content"), false, "204"},
        {server.url("/empty"), false, "empty"},
        {server.url("/to-file"), false, "file"},
        {server.url("/loop"), false, "redirect"},
        {server.url("/chunked-big"), false, "larger than 65536"},
        {server.url("/announced-big"), false, "larger than 65536"},
    };
    auto net = eng::makeNet(data.string(), fast);
    std::map<std::string, eng::Net::TextResult> got;
    // All requests are started together and may finish in any order, so each callback keeps its
    // own copy of the address as the key. The addresses must differ, or the map would never reach
    // the size waited for.
    for (auto& c : cases) net->fetchText(c.address, [&, a = c.address](eng::Net::TextResult r) { got[a] = r; });
    pump(*net, [&] { return got.size() == cases.size(); });
    ASSERT_EQ(got.size(), cases.size());
    for (auto& c : cases) {
        SCOPED_TRACE(c.address);
        const auto& r = got[c.address];
        EXPECT_EQ(r.ok, c.ok) << r.error;
        if (c.ok) {
            EXPECT_EQ(r.body, "<MOREGAMES/>");
        } else {
            EXPECT_NE(r.error.find(c.errorHas), std::string::npos) << r.error;
        }
        // The log names the address that was asked for, even where the failure came after a
        // redirect.
        EXPECT_EQ(linesWith(c.address + ":"), c.ok ? 0 : 1) << allLines();
    }
}

TEST_F(NetTest, ClosedPortFailsAtOnce) {
    int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    socklen_t len = sizeof addr;
    ::getsockname(s, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(s);  // nobody listens there now

    auto net = eng::makeNet(data.string(), fast);
    std::optional<eng::Net::TextResult> r;
    auto start = Clock::now();
    net->fetchText("http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)) + "/list.xml", [&](auto x) { r = x; });
    pump(*net, [&] { return r.has_value(); });
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->ok);
    // 400 ms is below both the 500 ms connect limit and the 700 ms total, so a failure this quick
    // is the refusal itself and not a time-out.
    EXPECT_LT(msSince(start), 400.0);
    EXPECT_EQ(linesWith("cannot fetch"), 1) << allLines();
}

TEST_F(NetTest, SilentServerTimesOutWhileTheUiLoopRunsFreely) {
    TestServer server({{"/silent", TestServer::silent()}});
    auto net = eng::makeNet(data.string(), fast);
    std::optional<eng::Net::TextResult> web, local;
    auto start = Clock::now();
    net->fetchText(server.url("/silent"), [&](auto x) { web = x; });
    // Lets the silent transfer get under way, so that the local request really comes while it is
    // stalled.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // A local list asked for meanwhile is not held up behind the stalled transfer.
    net->fetchText("moreGames/moreGames.xml", [&](auto x) { local = x; });
    double worstPoll = pump(*net, [&] { return local.has_value(); });
    ASSERT_TRUE(local);
    EXPECT_TRUE(local->ok);
    // The local answer must overtake the web one, which is still open at this point.
    EXPECT_FALSE(web.has_value());
    EXPECT_TRUE(net->busy());

    worstPoll = std::max(worstPoll, pump(*net, [&] { return web.has_value(); }));
    double took = msSince(start);
    ASSERT_TRUE(web);
    EXPECT_FALSE(web->ok);
    // With a total of 700 ms the failure has to fall between 650 and 1700 ms: not given up early,
    // and not left hanging.
    EXPECT_GE(took, fast.totalTimeoutMs - 50.0);
    EXPECT_LT(took, fast.totalTimeoutMs + 1000.0);
    EXPECT_LT(worstPoll, 5.0) << "a poll of the UI loop waited on the network";
    EXPECT_FALSE(net->busy());
}

TEST_F(NetTest, DestroyingTheLayerAbandonsTransfersPromptly) {
    // 2^40 bytes cannot be sent within the test, and the text cap is raised to the same figure so
    // that size does not end the transfer.
    TestServer server({{"/silent", TestServer::silent()}, {"/endless", TestServer::chunked(size_t(1) << 40)}});
    eng::NetLimits slow;  // the game's own, long time-outs
    slow.maxTextBytes = size_t(1) << 40;
    auto net = eng::makeNet(data.string(), slow);
    bool called = false;
    net->fetchText(server.url("/silent"), [&](auto) { called = true; });
    net->fetchText(server.url("/endless"), [&](auto) { called = true; });
    net->fetchImage(server.url("/silent"), [&](auto) { called = true; });
    // The condition is never met, so this polls for the full 200 ms and leaves three transfers in
    // progress.
    pump(*net, [] { return false; }, 200);
    auto start = Clock::now();
    // The callbacks refer to a local of this test; destroying the layer must drop them without a
    // call.
    net.reset();
    EXPECT_LT(msSince(start), 500.0);
    EXPECT_FALSE(called);
}

TEST_F(NetTest, OnlyRealPngPicturesOfSaneSizeAreDecoded) {
    // The first half still starts like a PNG, so it passes the check for the format and fails only
    // in the decoder.
    std::string truncated = png.substr(0, png.size() / 2);
    TestServer server({{"/huge.png", TestServer::respond(200, hugeHeaderPng())},
                       {"/pic.bmp", TestServer::respond(200, bmp)},
                       {"/truncated.png", TestServer::respond(200, truncated)}});
    struct Case {
        std::string address, logHas;
    };
    // The oversized picture is asked for from the web and from the folder, as both ways must apply
    // the same limit. The XML file shows that a readable local file is still judged by its
    // content.
    const std::vector<Case> cases = {
        {server.url("/huge.png"), "PNG of 5000 x 5000 pixels, over 4096 per side"},
        {"moreGames/huge.png", "PNG of 5000 x 5000 pixels, over 4096 per side"},
        {server.url("/pic.bmp"), "not a PNG"},
        {server.url("/truncated.png"), "cannot decode the PNG"},
        {"moreGames/moreGames.xml", "not a PNG"},
    };
    auto net = eng::makeNet(data.string(), fast);
    std::map<std::string, std::optional<eng::Image>> got;
    for (auto& c : cases) net->fetchImage(c.address, [&, a = c.address](auto img) { got[a] = img; });
    pump(*net, [&] { return got.size() == cases.size(); });
    ASSERT_EQ(got.size(), cases.size());
    for (auto& c : cases) {
        SCOPED_TRACE(c.address);
        EXPECT_FALSE(got[c.address].has_value());
        EXPECT_EQ(linesWith(c.address + ": " + c.logHas), 1) << allLines();
    }
}

TEST_F(NetTest, AddressesOutsideTheRulesAreRefusedWithOneLogLine) {
    TestServer server({{"/list.xml", TestServer::respond(200, "<MOREGAMES/>")}});
    // Up to the zero byte this is the path of a file that exists. Code that treated it as a C
    // string would see only that part and accept it.
    static const char kWithNul[] = "moreGames/moreGames.xml\0/../../secret.txt";
    const std::string port = std::to_string(server.port());
    const std::vector<std::string> addresses = {
        "file://" + (data / "secret.txt").string(),
        "ftp://127.0.0.1:" + port + "/list.xml",
        "data:text/plain,secret",
        "javascript:alert(1)",
        "C:/secret.txt",
        (data / "secret.txt").string(),
        "/moreGames/moreGames.xml",
        "secret.txt",
        "moreGames/../secret.txt",
        "moreGames/sub/../../secret.txt",
        "moreGames\\..\\secret.txt",
        std::string(kWithNul, sizeof kWithNul - 1),
        "moreGames",
        "moreGames/",
        "",
    };
    auto net = eng::makeNet(data.string(), fast);
    std::vector<eng::Net::TextResult> got;
    // The results carry no address, so they are matched by position below: refusals must come back
    // in the order of the requests.
    for (auto& a : addresses) net->fetchText(a, [&](eng::Net::TextResult r) { got.push_back(r); });
    EXPECT_TRUE(got.empty()) << "even a refusal is answered through poll";
    // A single poll has to deliver all the refusals, since none of them waits for a transfer.
    EXPECT_TRUE(net->poll());
    ASSERT_EQ(got.size(), addresses.size());
    for (size_t i = 0; i < addresses.size(); ++i) {
        SCOPED_TRACE(addresses[i]);
        EXPECT_FALSE(got[i].ok);
        EXPECT_TRUE(got[i].body.empty());
        EXPECT_NE(got[i].error.find("refused"), std::string::npos) << got[i].error;
    }
    EXPECT_EQ(linesWith("Net: refused"), int(addresses.size())) << allLines();
    EXPECT_EQ(server.requests(), 0);
    EXPECT_FALSE(net->busy());
}

TEST_F(NetTest, RelativePathsAreReadFromTheMoreGamesFolder) {
    auto net = eng::makeNet(data.string(), fast);
    std::map<std::string, eng::Net::TextResult> texts;
    std::optional<std::optional<eng::Image>> pic;
    // A leading dot and a doubled slash are tolerated because the path still ends inside the
    // folder. A missing file, a folder and a file over the cap fail.
    const std::vector<std::pair<std::string, bool>> cases = {
        {"moreGames/moreGames.xml", true},
        {"./moreGames//moreGames.xml", true},
        {"moreGames/absent.xml", false},
        {"moreGames/sub", false},
        {"moreGames/big.xml", false},  // over the text cap
    };
    // The callback gets its own copy under the same name, as C++17 does not let a lambda capture a
    // structured binding directly.
    for (auto& [a, ok] : cases) net->fetchText(a, [&, a = a](auto r) { texts[a] = r; });
    net->fetchImage("moreGames/pic.png", [&](auto img) { pic = img; });
    pump(*net, [&] { return texts.size() == cases.size() && pic; });
    for (auto& [a, ok] : cases) {
        SCOPED_TRACE(a);
        // Checked first because operator[] would quietly add an empty result for a missing key.
        ASSERT_TRUE(texts.count(a));
        EXPECT_EQ(texts[a].ok, ok) << texts[a].error;
        if (ok) {
            EXPECT_EQ(texts[a].body, "<MOREGAMES><FEATURED/></MOREGAMES>");
        }
    }
    ASSERT_TRUE(pic && pic->has_value()) << allLines();
    EXPECT_EQ((*pic)->width, 3);
    EXPECT_EQ((*pic)->height, 2);
}

}  // namespace
