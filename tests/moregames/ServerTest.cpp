// The more-games list and pictures fetched by the game's real network layer from a server on
// loopback: what a served list shows, and how every kind of failure falls back to the local list
// within the time-out while frames keep running.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>

#include "moregames/MoreGamesFixture.h"
#include "net/TestServer.h"

using namespace moregames_test;
using testing_support::TestServer;

namespace {

// A frame that waits on the network would take the connect time-out or longer.
constexpr double kFrameBudgetMs = 100;

// Puts the entries under a MOREGAMES root. With no entries the result is still a well-formed list
// that names no game.
std::string list(const std::string& entries) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<MOREGAMES>\n" + entries + "</MOREGAMES>\n";
}
// The values go in without escaping, so an address or title passed here must not hold a quote, an
// ampersand or an angle bracket.
std::string entry(const std::string& tag, const std::string& store, const std::string& image,
                  const std::string& title = "A game") {
    return "  <" + tag + " STOREURL=\"" + store + "\" IMAGEURL=\"" + image + "\">" + title + "</" + tag + ">\n";
}

// Answers like `inner` and counts the requests.
TestServer::Handler counted(std::atomic<int>& hits, TestServer::Handler inner) {
    // The counter is captured by reference, so it must outlive the server; the tests declare their
    // counters first, and the server's destructor then joins its threads before a counter goes
    // away. It is atomic because each connection is answered on a thread of its own.
    return [&hits, inner](int fd, const std::atomic<bool>& stop) {
        ++hits;
        inner(fd, stop);
    };
}

// A loopback port on which nothing listens, so connecting is refused at once.
int closedPort() {
    int s = ::socket(AF_INET, SOCK_STREAM, 0);
    // The port stays zero, which lets the kernel pick a free one at bind; getsockname then tells
    // which it was.
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(s, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(s);
    return ntohs(addr.sin_port);
}

class ServedList : public MoreGamesFixture {
protected:
    // The shipped pictures swapped round, so a served picture is told from a local one by size.
    std::string featuredPng() { return readFile(data / "moreGames" / "deepBlueEscape.png"); }
    // Reads the picture that the local list uses for its featured game, so a tile showing it has
    // the featured width.
    std::string tilePng() { return readFile(data / "moreGames" / "clockworkIsles.png"); }

    // Checks the whole local state at once: which list was taken, both store pages, and both
    // pictures by width. A failed ASSERT leaves only this helper, so the calling test carries on
    // after it. Inside the body the parameter `list` hides the function of the same name.
    void expectLocalListShown(const std::string& featuredStore, const std::string& gameStore, const char* list) {
        EXPECT_EQ(more().pathToXML, list);
        EXPECT_EQ(more().gameUrl, featuredStore);
        EXPECT_EQ(more().imageUrl, "moreGames/clockworkIsles.png");
        ASSERT_TRUE(featuredPicture());
        EXPECT_EQ(featuredPicture()->picture->width, kFeaturedPixels);
        EXPECT_EQ(tile().storeURL(), gameStore);
        ASSERT_TRUE(tilePicture());
        EXPECT_EQ(tilePicture()->picture->width, kTilePixels);
    }
};

TEST_F(ServedList, ListAndPicturesFromTheServerAreShownAndOpenTheirStorePages) {
    // Declared before the servers, whose handlers keep references to them.
    std::atomic<int> featuredHits{0}, tileHits{0};
    // The list names the pictures' server, so that one comes first.
    TestServer pictures({
        {"/f.png", counted(featuredHits, TestServer::respond(200, featuredPng(), "Content-Type: image/png\r\n"))},
        {"/g.png", counted(tileHits, TestServer::respond(200, tilePng(), "Content-Type: image/png\r\n"))},
    });
    TestServer lists({
        {"/android.xml", TestServer::respond(200, list(entry("FEATURED", "https://store.test/featured", pictures.url("/f.png")) +
                                                       entry("GAME", "https://store.test/tile", pictures.url("/g.png"))))},
    });
    // This server has no route for the iOS path, so asking for the wrong list would get a 404 and
    // end on the local list, which the check of pathToXML would catch.
    setListAddresses(lists.url("/android.xml"), lists.url("/ios.xml"));
    start();
    ASSERT_TRUE(runUntil([&] { return bothShown(); })) << allLines();

    EXPECT_EQ(more().pathToXML, lists.url("/android.xml"));
    EXPECT_EQ(more().gameUrl, "https://store.test/featured");
    EXPECT_EQ(more().imageUrl, pictures.url("/f.png"));
    // One request per picture: a shown picture must not be fetched a second time.
    EXPECT_EQ(featuredHits, 1);
    EXPECT_EQ(tileHits, 1);
    // The fallback's log line begins with these words, so a served list that loads well must leave
    // none.
    EXPECT_EQ(linesWith("More games"), 0) << allLines();

    // The featured picture: the served one, in its window at (266, 106), above the screen's art.
    eng::Node* pic = featuredPicture();
    // The served featured picture is the one with the local tile's width; kFeaturedPixels here
    // would mean the local picture was shown.
    EXPECT_EQ(pic->picture->width, kTilePixels);
    eng::Rect r = more().moreBtn->bounds(&more());
    EXPECT_FLOAT_EQ(r.x, 266);
    EXPECT_FLOAT_EQ(r.y, 106);
    EXPECT_FLOAT_EQ(r.w, 428);
    EXPECT_FLOAT_EQ(r.h, 274);
    EXPECT_EQ(more().children().back(), more().moreBtn);
    EXPECT_TRUE(pic->smoothing);

    // The tile's picture: beneath the tile's frame, filling its 195 x 190 window.
    eng::Node& tileNode = main->menu->child("featuredGame");
    // The first child lies beneath its later siblings, which keeps the frame's art over the
    // picture.
    EXPECT_EQ(tileNode.children().front().get(), &tile());
    EXPECT_EQ(tilePicture()->picture->width, kFeaturedPixels);
    eng::Rect t = tile().bounds(&tileNode);
    EXPECT_FLOAT_EQ(t.x, 0);
    EXPECT_FLOAT_EQ(t.y, 0);
    EXPECT_FLOAT_EQ(t.w, 195);
    EXPECT_FLOAT_EQ(t.h, 190);

    openMoreGames();
    // Read after the screen is opened, so a click made by opening it stays out of the four counted
    // below.
    int before = clicks();
    h->tap(*more().moreBtn);
    // The opened addresses pile up over the test, hence the sizes 1, 2 and 3. The size is asserted
    // first because back() on an empty container is undefined.
    ASSERT_EQ(opened().size(), 1u);
    EXPECT_EQ(opened().back(), "https://store.test/featured");
    h->tap("MoreMenu/downloadBtn");
    ASSERT_EQ(opened().size(), 2u);
    EXPECT_EQ(opened().back(), "https://store.test/featured");
    h->tap("MoreMenu/backBtn");
    pressTile();
    ASSERT_EQ(opened().size(), 3u);
    EXPECT_EQ(opened().back(), "https://store.test/tile");
    EXPECT_EQ(clicks() - before, 4) << "picture, download, back and tile each click";

    EXPECT_LT(slowestFrameMs, kFrameBudgetMs);
}

// Every way the web list can fail, each ending on the local list of the platform.
struct Failure {
    // Also becomes the last part of the test's name, so it must be unique and made of letters and
    // digits.
    const char* name;
    std::function<TestServer::Handler()> answer;  // null: nothing listens on the port
    const char* logged;                            // part of the fallback's log line
};

// Found by googletest when it prints a parameter; without it a failure would show the raw bytes of
// the struct.
void PrintTo(const Failure& f, std::ostream* os) { *os << f.name; }

// Takes WithParamInterface and not TestWithParam, because the fixture already brings in
// ::testing::Test and a second copy of that base would be ambiguous.
class FailingList : public ServedList, public ::testing::WithParamInterface<Failure> {};

TEST_P(FailingList, FallsBackToTheLocalListWithinTheTimeOutWithoutHoldingFrames) {
    const Failure& f = GetParam();
    std::map<std::string, TestServer::Handler> routes;
    // With no answer the table stays empty. The server still runs, but the list's address then
    // points at the closed port instead.
    if (f.answer) routes["/android.xml"] = f.answer();
    TestServer server(routes);
    std::string address = f.answer ? server.url("/android.xml")
                                   : "http://127.0.0.1:" + std::to_string(closedPort()) + "/android.xml";
    setListAddresses(address, server.url("/ios.xml"));
    start();
    // The 6 is only an outer limit for the wait; the bound that matters is checked below against
    // the layer's own time-out.
    ASSERT_TRUE(runUntil([&] { return bothShown(); }, 6)) << allLines();
    // Taken before the checks, so their own time does not count towards the fallback.
    const double tookMs = msSinceStart();

    expectLocalListShown(kLocalFeaturedStore, kLocalGameStore, travelume::MoreMenu::kListFile);
    // Includes the quoted address, so only the line about this list matches. Exactly one such line
    // means the fallback ran once, and the reason is looked for in that line alone.
    const std::string fallback = "More games: the list \"" + address + "\"";
    EXPECT_EQ(linesWith(fallback), 1) << allLines();
    EXPECT_NE(lineWith(fallback).find(f.logged), std::string::npos) << allLines();
    EXPECT_EQ(linesWith("no games are shown"), 0);
    // The extra 1500 ms leaves room to read the local list and its pictures after a time-out has
    // run out in full.
    EXPECT_LT(tookMs, limits.totalTimeoutMs + 1500.0);
    EXPECT_LT(slowestFrameMs, kFrameBudgetMs);
    // Puts both timings into the XML report, where they can be compared between runs.
    RecordProperty("fallback_ms", std::to_string(static_cast<int>(tookMs)));
    RecordProperty("slowest_frame_ms", std::to_string(slowestFrameMs));

    // The fallback's game opens as a served one would.
    openMoreGames();
    h->tap("MoreMenu/downloadBtn");
    ASSERT_FALSE(opened().empty());
    EXPECT_EQ(opened().back(), kLocalFeaturedStore);
}

// Two bodies are chosen to mislead. The 404 carries a MOREGAMES root, so its status alone must
// reject it, and the rss document holds a GAME element, so looking for games without checking the
// root would let it through. The last lambda names each test after its case, as in Web/FailingList
// with the ending NotFound.
INSTANTIATE_TEST_SUITE_P(
    Web, FailingList,
    ::testing::Values(
        Failure{"NotFound", [] { return TestServer::respond(404, "<MOREGAMES/>"); }, "returned error: 404"},
        Failure{"ServerError", [] { return TestServer::respond(500, "oops"); }, "returned error: 500"},
        Failure{"ConnectionRefused", nullptr, "connect"},
        Failure{"NeverAnswers", [] { return TestServer::silent(); }, "did not load (Operation"},
        Failure{"EmptyBody", [] { return TestServer::respond(200, ""); }, "empty body"},
        // A sign-in page of a hotel network instead of the list.
        Failure{"NotXml", [] { return TestServer::respond(200, "<html><body><p>Sign in<br></body></html>"); },
                "not well-formed XML"},
        Failure{"AnotherDocument", [] { return TestServer::respond(200, "<?xml version=\"1.0\"?><rss><GAME/></rss>"); },
                "root element <rss>"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ServedList, ScreenOpenedBeforeTheListArrivesGetsItsPictureWhenItDoes) {
    // A silent server holds the list back until the time-out, which leaves a gap in which the
    // screen can be opened first.
    TestServer server({{"/android.xml", TestServer::silent()}});
    setListAddresses(server.url("/android.xml"), server.url("/ios.xml"));
    start();
    openMoreGames();
    // The picture's node does not exist until there is a picture to show.
    EXPECT_FALSE(more().moreBtn);
    // Nothing to download yet: the button neither opens anything nor clicks.
    int before = clicks();
    h->tap("MoreMenu/downloadBtn");
    EXPECT_TRUE(opened().empty());
    EXPECT_EQ(clicks(), before);
    EXPECT_FALSE(tile().ready());

    ASSERT_TRUE(runUntil([&] { return bothShown(); }, 6)) << allLines();
    EXPECT_GT(framesRun, 20) << "frames kept running while the server said nothing";
    EXPECT_TRUE(more().shownOnStage());
    // The picture joins a screen that is already open and must still end up last among the
    // children, above the art.
    EXPECT_EQ(more().children().back(), more().moreBtn);
    h->tap("MoreMenu/downloadBtn");
    ASSERT_EQ(opened().size(), 1u);
    EXPECT_EQ(opened().back(), kLocalFeaturedStore);
}

TEST_F(ServedList, OnlyTheFirstGameAndTheFirstFeaturedCountInWhateverOrder) {
    // The third GAME reuses the second one's picture address, so `second` catches a fetch for
    // either of them.
    std::atomic<int> first{0}, second{0}, firstFeatured{0}, secondFeatured{0};
    TestServer pictures({
        {"/g1.png", counted(first, TestServer::respond(200, featuredPng()))},
        {"/g2.png", counted(second, TestServer::respond(200, featuredPng()))},
        {"/f1.png", counted(firstFeatured, TestServer::respond(200, tilePng()))},
        {"/f2.png", counted(secondFeatured, TestServer::respond(200, tilePng()))},
    });
    // The first FEATURED comes after two GAME entries and before a third, so taking the first or
    // last entry of the list, whatever its tag, would give the wrong game.
    TestServer lists({{"/android.xml", TestServer::respond(200, list(
        entry("GAME", "https://store.test/game-1", pictures.url("/g1.png")) +
        entry("GAME", "https://store.test/game-2", pictures.url("/g2.png")) +
        entry("FEATURED", "https://store.test/featured-1", pictures.url("/f1.png")) +
        entry("GAME", "https://store.test/game-3", pictures.url("/g2.png")) +
        entry("FEATURED", "https://store.test/featured-2", pictures.url("/f2.png"))))}});
    setListAddresses(lists.url("/android.xml"), "");
    start();
    ASSERT_TRUE(runUntil([&] { return bothShown(); })) << allLines();
    runUntil([] { return false; }, 0.2);  // room for any stray fetch to show up

    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(firstFeatured, 1);
    EXPECT_EQ(secondFeatured, 0);
    EXPECT_EQ(more().gameUrl, "https://store.test/featured-1");
    pressTile();
    ASSERT_EQ(opened().size(), 1u);
    EXPECT_EQ(opened().back(), "https://store.test/game-1");
}

// A list that loads but names no FEATURED is not a failure: the local list does not step in, and
// the tile stays empty although its GAME entry is complete.
TEST_F(ServedList, ListWithoutFeaturedShowsNothingAndLeavesDownloadInert) {
    std::atomic<int> tileHits{0};
    TestServer pictures({{"/g.png", counted(tileHits, TestServer::respond(200, tilePng()))}});
    TestServer lists({{"/android.xml",
                       TestServer::respond(200, list(entry("GAME", "https://store.test/game", pictures.url("/g.png"))))}});
    setListAddresses(lists.url("/android.xml"), "");
    start();
    // Waits for the list and not for the pictures, because in this case bothShown() would never
    // come true.
    ASSERT_TRUE(runUntil([&] { return more().listLoaded(); })) << allLines();
    // Keeps frames running for a while, so that a wrongly started picture fetch would reach the
    // server and be counted.
    runUntil([] { return false; }, 0.3);

    EXPECT_EQ(more().pathToXML, lists.url("/android.xml")) << "a list without FEATURED still counts as loaded";
    EXPECT_FALSE(more().downloadReady());
    EXPECT_FALSE(more().moreBtn);
    EXPECT_EQ(tileHits, 0) << "nothing is shown anywhere, the tile included";
    EXPECT_FALSE(tile().ready());
    EXPECT_EQ(linesWith("names no FEATURED game"), 1) << allLines();

    openMoreGames();
    int before = clicks();
    h->tap("MoreMenu/downloadBtn");
    EXPECT_TRUE(opened().empty());
    EXPECT_EQ(clicks(), before);
    // Comes after the click count is compared, since the back button makes a click of its own.
    h->tap("MoreMenu/backBtn");
    pressTile();
    EXPECT_TRUE(opened().empty());
}

TEST_F(ServedList, IosAsksForItsOwnListAndFallsBackToItsOwnCopy) {
    std::atomic<int> otherHits{0}, iosHits{0};
    // The Android path answers with a valid, empty list, so a request to the wrong address shows
    // in otherHits as well as on screen.
    TestServer lists({
        {"/android.xml", counted(otherHits, TestServer::respond(200, list("")))},
        {"/ios.xml", counted(iosHits, TestServer::respond(404, ""))},
    });
    setListAddresses(lists.url("/android.xml"), lists.url("/ios.xml"));
    start(true, "iOS");
    ASSERT_EQ(travelume::Main::OS, "IPH");
    ASSERT_TRUE(runUntil([&] { return bothShown(); })) << allLines();
    EXPECT_EQ(iosHits, 1);
    EXPECT_EQ(otherHits, 0);
    expectLocalListShown(kLocalFeaturedStoreIOS, kLocalGameStoreIOS, travelume::MoreMenu::kListFileIOS);
}

}  // namespace
