// The asset-library baker, run as the build runs it: SVG in, manifest and PNG pages out.
#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The fixture is read in place from the source tree; what the tests write goes into TempDir
// folders.
const fs::path kFixtures = fs::path(TRAVELUME_SOURCE_DIR) / "tests/baker/fixture";

// A status of -1 stands for "no exit code": the shell could not be started, or the command ended
// by a signal. Real exit codes are 0 to 255.
struct Result {
    int status = -1;
    std::string output;  // stdout and stderr
};

// Wraps a path in single quotes so that the shell takes spaces and characters such as $ literally.
// The path itself must hold no single quote, since that would end the quoting early.
std::string quoted(const fs::path& p) {
    return "'" + p.string() + "'";
}

// Runs the baker through the shell and waits for it to end. Both paths are quoted here, but extra
// goes in as it stands so that it can carry several arguments; callers quote a path inside it
// themselves. 2>&1 puts error messages into the same pipe, which is how BakerErrors can search
// them in output.
Result bake(const fs::path& svg, const fs::path& outDir, const std::string& extra = "") {
    std::string cmd =
        quoted(TRAVELUME_BAKER) + " " + quoted(svg) + " " + quoted(outDir) + " " + extra + " 2>&1";
    Result r;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    // The pipe is drained to its end before pclose. A baker with more to print than the pipe holds
    // would otherwise block on its write. Bytes are appended by count because fread adds no
    // terminating zero.
    std::array<char, 4096> buf{};
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) r.output.append(buf.data(), n);
    int st = pclose(p);
    // pclose returns a wait status, not an exit code, so the code has to be unpacked. After a
    // death by signal there is none to unpack.
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

json readJson(const fs::path& file) {
    std::ifstream in(file);
    // Parsing throws on malformed or empty input, so a missing manifest ends the calling test with
    // an exception rather than handing back an empty value.
    return json::parse(in);
}

// Reads the whole file, zero bytes included, so it serves for comparing PNG files as well as JSON.
// A file that can't be opened gives an empty string.
std::string readText(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void writeText(const fs::path& file, const std::string& text) {
    // Parent folders are made first, so a test can write straight to a nested path such as
    // library/landmarks/Loop.svg.
    fs::create_directories(file.parent_path());
    // The stream is a temporary: it is flushed and closed at the end of this statement, so a bake
    // started next reads the complete file.
    std::ofstream(file) << text;
}

// A fresh folder per test, removed afterwards.
class TempDir {
public:
    // The name joins the process id with suite and test name, which keeps test processes running
    // side by side apart. While a suite is being set up no test is current and info is null, hence
    // the fallback name. Two objects alive in the same test would share one folder, so make one
    // per test.
    TempDir() {
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        std::string name =
            info ? std::string(info->test_suite_name()) + "." + info->name() : "suite";
        path_ = fs::temp_directory_path() /
                ("travelume-baker-" + std::to_string(getpid()) + "-" + name);
        // Process ids get reused, so a folder left by a run that never reached its destructor
        // could bear the same name. Stale files in it would upset the checks on which outputs
        // exist.
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    // The folder goes with the object, so the object has to outlive every read of files in it.
    ~TempDir() { fs::remove_all(path_); }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// The node at a path of names below the root ("panel/lamp"); "#n" picks the n-th child.
const json& node(const json& root, const std::string& path) {
    // Walks down one path part at a time. "#8/starBody/#0" means the root's ninth child, then its
    // child named starBody, then that one's first child. Of siblings with the same name the first
    // is found, which is why the two "post" nodes are reached as #7 and #8. The result refers into
    // root, so root must stay alive while it is used.
    const json* n = &root;
    std::stringstream ss(path);
    std::string part;
    while (std::getline(ss, part, '/')) {
        const json* found = nullptr;
        if (part.starts_with("#")) {
            // at() throws when the index is past the last child, so a wrong "#n" fails the test as
            // a wrong name does.
            found = &(*n)["children"].at(std::stoul(part.substr(1)));
        } else {
            for (const json& c : (*n)["children"])
                if (c["name"] == part) {
                    found = &c;
                    break;
                }
        }
        // Throwing keeps callers simple: they use the reference without a check, and the message
        // carries the whole path.
        if (!found) throw std::runtime_error("no node " + path);
        n = found;
    }
    return *n;
}

// Turns a manifest array of x, y, width, height into a vector, so that one EXPECT_EQ compares all
// four numbers exactly and prints them on failure.
std::vector<double> rect(const json& j) {
    return j.get<std::vector<double>>();
}

// Pixels of a baked page, read back with alpha undone.
class Page {
public:
    // For a file it can't read cairo still returns a surface, in an error state and without pixel
    // data. So check ok() before at(). The object holds the one reference to the surface and drops
    // it when destroyed, so a Page must not be copied.
    explicit Page(const fs::path& png) : s_(cairo_image_surface_create_from_png(png.c_str())) {}
    ~Page() { cairo_surface_destroy(s_); }
    bool ok() const { return cairo_surface_status(s_) == CAIRO_STATUS_SUCCESS; }
    int width() const { return cairo_image_surface_get_width(s_); }
    int height() const { return cairo_image_surface_get_height(s_); }
    // 0xAARRGGBB, straight alpha.
    uint32_t at(int x, int y) const {
        // The stride is in bytes and may exceed width * 4, so the row is found in bytes before the
        // cast to 32-bit pixels. x and y are not checked: callers keep them inside width and
        // height.
        const auto* row = cairo_image_surface_get_data(s_) + y * cairo_image_surface_get_stride(s_);
        uint32_t p = reinterpret_cast<const uint32_t*>(row)[x];
        uint32_t a = p >> 24;
        // A fully clear pixel has no colour left to recover, and dividing by its alpha would be a
        // division by zero.
        if (a == 0) return 0;
        // Cairo stores colour multiplied by alpha. This divides it out again, with a / 2 added to
        // round to nearest: a stored 32 at alpha 64 gives (8160 + 32) / 64 = 128. The cap holds
        // results that rounding would push past 255.
        auto un = [&](uint32_t c) { return std::min(255u, (c * 255 + a / 2) / a); };
        return a << 24 | un((p >> 16) & 255) << 16 | un((p >> 8) & 255) << 8 | un(p & 255);
    }

private:
    cairo_surface_t* s_;
};

// --- The fixture: one bake shared by the manifest tests ------------------------------------

class FixtureBake : public testing::Test {
protected:
    // Bakes once for the whole suite. The manifest is read only after exit code 0; otherwise
    // manifest_ stays null and SetUp fails each test with the baker's output. The tests only read
    // these shared objects, so their order doesn't matter.
    static void SetUpTestSuite() {
        out_ = new TempDir();
        result_ = new Result(bake(kFixtures / "Fixture.svg", out_->path(),
                                  "--depfile " + quoted(out_->path() / "Fixture.d")));
        if (result_->status == 0) manifest_ = new json(readJson(out_->path() / "Fixture.json"));
    }
    static void TearDownTestSuite() {
        delete manifest_;
        delete result_;
        delete out_;
    }
    void SetUp() override {
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use manifest_
        // without a null check of their own.
        ASSERT_EQ(result_->status, 0) << result_->output;
        ASSERT_NE(manifest_, nullptr);
    }
    const json& root() const { return (*manifest_)["root"]; }

    // Colour in the middle of the art layer's picture, and whether the pixel two beyond its
    // left edge (the padding) is clear.
    uint32_t pictureCentre(const json& art) const {
        // Follows the picture's page index into the manifest's page list, opens that PNG and
        // returns the straight-alpha colour at the middle of px (x, y, width, height in page
        // pixels). The padding is checked in PicturesAreOpaqueInTheirNodesFrameWithClearPadding.
        const json& pic = art.at("picture");
        Page page(out_->path() / (*manifest_)["pages"][pic["page"].get<int>()].get<std::string>());
        EXPECT_TRUE(page.ok());
        auto px = pic["px"].get<std::vector<int>>();
        return page.at(px[0] + px[2] / 2, px[1] + px[3] / 2);
    }

    // Static because gtest creates a new FixtureBake object for each test; plain members would not
    // carry the bake from one test to the next.
    static TempDir* out_;
    static Result* result_;
    static json* manifest_;
};

TempDir* FixtureBake::out_ = nullptr;
Result* FixtureBake::result_ = nullptr;
json* FixtureBake::manifest_ = nullptr;

TEST_F(FixtureBake, EntryHeader) {
    const json& m = *manifest_;
    EXPECT_EQ(m["entry"], "Fixture");
    EXPECT_EQ(m["fps"], 12);
    // The whole fixture has to fit one page. Later tests open Fixture.0.png directly without
    // looking at each picture's page index.
    EXPECT_EQ(m["pages"], json::array({"Fixture.0.png"}));
    EXPECT_EQ(rect(m["viewBox"]), (std::vector<double>{0, 0, 200, 100}));
    // Two page pixels per viewBox unit. The pixel sizes expected further down rest on this number.
    EXPECT_EQ(m["scale"], 2.0);
    EXPECT_EQ(root()["name"], "Fixture");
    EXPECT_EQ(root()["kind"], "group");
}

TEST_F(FixtureBake, ChildrenKeepDepthOrderWithArtBetweenNamedSiblings) {
    std::vector<std::pair<std::string, std::string>> got;
    // Children are drawn in list order, later ones on top, so the comparison covers depth as well
    // as which layers exist.
    for (const json& c : root()["children"]) got.emplace_back(c["kind"], c["name"]);
    std::vector<std::pair<std::string, std::string>> want{
        {"art", ""},        {"group", "panel"}, {"group", "button"},
        {"group", "dial"},  {"group", "sym"},   {"text", "label"},
        {"group", "ghost"}, {"group", "post"},  {"group", "post"}};
    EXPECT_EQ(got, want);
    // The white dot after the hidden lamp stays a layer of its own above it.
    std::vector<std::string> panel;
    for (const json& c : node(root(), "panel")["children"])
        panel.push_back(c["kind"].get<std::string>() + ":" + c["name"].get<std::string>());
    EXPECT_EQ(panel, (std::vector<std::string>{"art:", "group:lamp", "art:"}));
}

// x and y are relative to the parent: the lamp sits at 10,0 inside a panel that is itself at
// 100,50. Bounds are in the node's own frame, before its own placement is applied.
TEST_F(FixtureBake, PlacementStartStateAndBounds) {
    struct Case {
        std::string path;
        double x, y, scaleX, scaleY, rotation;
        bool visible;
        double alpha;
        std::vector<double> bounds;
    };
    // The dial shows how placement and bounds combine: its corner (10, 5) is scaled by 2 to (20,
    // 10), turned by 90 degrees to (-10, 20), and lands at (150, 50) after the move by (160, 30).
    const Case cases[] = {
        {"panel", 100, 50, 1, 1, 0, true, 1, {-20, -10, 40, 20}},
        {"panel/lamp", 10, 0, 1, 1, 0, false, 1, {-4, -4, 8, 8}},  // hidden, still baked
        {"dial", 160, 30, 2, 2, 90, true, 1, {0, 0, 10, 5}},       // bounds in its own frame
        // an unnamed group's translate(5 5) and opacity 0.5 pass on to the named child
        {"ghost", 65, 10, 1, 1, 0, true, 0.25, {0, 0, 10, 10}},
        {"sym", 30, 30, 1, 1, 0, true, 1, {-8, -8, 16, 16}},  // all states
        {"#7", 150, 75, 1, 1, 0, true, 1, {-6, -6, 12, 12}},
        {"#8", 180, 75, 1, 1, 0, true, 1, {-6, -6, 12, 12}},
        {"#8/starBody", 0, 0, 1, 1, 0, true, 1, {-6, -6, 12, 12}},
    };
    for (const Case& c : cases) {
        // The cases share the same checks, so without the trace a failure would not tell which
        // path it belongs to.
        SCOPED_TRACE(c.path);
        const json& n = node(root(), c.path);
        EXPECT_DOUBLE_EQ(n["x"], c.x);
        EXPECT_DOUBLE_EQ(n["y"], c.y);
        EXPECT_DOUBLE_EQ(n["scaleX"], c.scaleX);
        EXPECT_DOUBLE_EQ(n["scaleY"], c.scaleY);
        EXPECT_DOUBLE_EQ(n["rotation"], c.rotation);
        EXPECT_EQ(n["visible"], c.visible);
        EXPECT_DOUBLE_EQ(n["alpha"], c.alpha);
        EXPECT_EQ(rect(n["bounds"]), c.bounds);
    }
    // The rotated, scaled dial spans x 150..160, y 30..50 of the root.
    EXPECT_EQ(rect(root()["bounds"]), (std::vector<double>{0, 0, 200, 100}));
}

TEST_F(FixtureBake, VisualStatesInDocumentOrderFirstShown) {
    const json& sym = node(root(), "sym");
    // Fatal, because the checks below index the states up to #2.
    ASSERT_EQ(sym["children"].size(), 3u);
    std::vector<std::string> names;
    std::vector<bool> visible;
    for (const json& s : sym["children"]) {
        EXPECT_EQ(s["kind"], "state");
        names.push_back(s["name"]);
        visible.push_back(s["visible"]);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"", "two", ""}));
    EXPECT_EQ(visible, (std::vector<bool>{true, false, false}));
    // Each state's own picture: red square, green square, blue circle (authored hidden).
    EXPECT_EQ(pictureCentre(node(sym, "#0/#0")), 0xffff0000u);
    EXPECT_EQ(pictureCentre(node(sym, "#1/#0")), 0xff00ff00u);
    EXPECT_EQ(pictureCentre(node(sym, "#2/#0")), 0xff0000ffu);
    // The same rectangle as the bounds expected for sym itself, although this state starts hidden:
    // bounds take in states that are not shown.
    EXPECT_EQ(rect(node(sym, "#2/#0")["picture"]["rect"]), (std::vector<double>{-8, -8, 16, 16}));
}

// The node sits at the text's anchor, and its bounds are measured from there. The string and its
// style go into the manifest as data, with no picture beside them.
TEST_F(FixtureBake, TextFieldStyleAndAnchorAndNotBaked) {
    const json& t = node(root(), "label");
    EXPECT_EQ(t["kind"], "text");
    EXPECT_DOUBLE_EQ(t["x"], 100);
    EXPECT_DOUBLE_EQ(t["y"], 90);
    const json& s = t["text"];
    EXPECT_EQ(s["content"], "Hello");
    EXPECT_EQ(s["font"], "DejaVu Sans");
    EXPECT_EQ(s["size"], 12.0);
    EXPECT_EQ(s["color"], "#112233");
    EXPECT_EQ(s["bold"], true);
    EXPECT_EQ(s["align"], "center");
    EXPECT_EQ(s["width"], 80.0);
    EXPECT_EQ(s["lineHeight"], 1.25);
    EXPECT_FALSE(t.contains("picture"));
    // Centred on the anchor, above the baseline.
    auto b = rect(t["bounds"]);
    EXPECT_NEAR(b[0] + b[2] / 2, 0, 1.5);
    // y grows downwards, so a negative top lies above the baseline. The limits are loose because
    // the exact extents come from the font's glyphs.
    EXPECT_LT(b[1], -6);
    EXPECT_LE(b[1] + b[3], 1);
    // The background layer under it has no dark text pixels.
    const json& back = node(root(), "#0");
    Page page(out_->path() / "Fixture.0.png");
    auto px = back["picture"]["px"].get<std::vector<int>>();
    // Root point (100, 86) lies four units above the baseline, in the middle of the centred word,
    // so text baked into the background would show here. The background starts at the root's
    // origin, so the offset is just the point times 2: 200, 172.
    EXPECT_EQ(page.at(px[0] + 2 * 100, px[1] + 2 * 86), 0xff3060c0u);
}

TEST_F(FixtureBake, ZeroOpacityTapAreaWidensTheHitButNotThePicture) {
    // An opacity-0 area adds to hit but not to the picture, and the button's bounds follow the
    // hit: 30 units wide around a picture of 10.
    const json& art = node(root(), "button/#0");
    EXPECT_EQ(rect(art["picture"]["rect"]), (std::vector<double>{-5, -5, 10, 10}));
    EXPECT_EQ(rect(art["hit"]), (std::vector<double>{-15, -15, 30, 30}));
    EXPECT_EQ(rect(node(root(), "button")["bounds"]), (std::vector<double>{-15, -15, 30, 30}));
}

TEST_F(FixtureBake, PicturesAreOpaqueInTheirNodesFrameWithClearPadding) {
    Page page(out_->path() / "Fixture.0.png");
    ASSERT_TRUE(page.ok());
    EXPECT_LE(page.width(), 2048);
    EXPECT_LE(page.height(), 2048);
    struct Case {
        std::string path;
        uint32_t colour;
        int w, h;  // pixels at scale 2
    };
    // Sizes are the node's own units times 2, without its placement: the panel's 40 by 20 gives 80
    // by 40, and the dial's 10 by 5 gives 20 by 10 although the dial is placed at scale 2.
    const Case cases[] = {
        {"#0", 0xff3060c0, 400, 200},  // gradient background
        {"panel/#0", 0xffff0000, 80, 40},
        {"panel/lamp/#0", 0xffffff00, 16, 16},   // hidden node, baked anyway
        {"dial/#0", 0xffff00ff, 20, 10},         // unrotated: the dial's own frame
        {"ghost/#0", 0xffffffff, 20, 20},        // alpha 0.25 in the manifest, opaque here
        {"#7/starBody/#0", 0xffff8800, 24, 24},  // included, gradient id renamed
        {"#8/starBody/#0", 0xffff8800, 24, 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const json& pic = node(root(), c.path)["picture"];
        auto px = pic["px"].get<std::vector<int>>();
        EXPECT_EQ(px[2], c.w);
        EXPECT_EQ(px[3], c.h);
        EXPECT_EQ(page.at(px[0] + px[2] / 2, px[1] + px[3] / 2), c.colour);
        // The lamp is round, so its corner is not filled; the check after the loop expects the
        // opposite for it.
        if (c.path != "panel/lamp/#0") {
            EXPECT_EQ(page.at(px[0], px[1]) >> 24, 255u);  // squares fill their picture
        }
        // Two pixels of padding on each side stay transparent.
        if (px[0] >= 2) {
            EXPECT_EQ(page.at(px[0] - 1, px[1]) >> 24, 0u);
        }
        if (px[1] >= 2) {
            EXPECT_EQ(page.at(px[0], px[1] - 2) >> 24, 0u);
        }
        // px[0] + px[2] is the first column past the picture, so + 1 is the second column of
        // padding. The guards keep the probes on the page, since at() doesn't check its arguments.
        if (px[0] + px[2] + 1 < page.width()) {
            EXPECT_EQ(page.at(px[0] + px[2] + 1, px[1]) >> 24, 0u);
        }
        auto r = rect(pic["rect"]);
        // Ties the two rectangles together: rect in canvas units times the scale must give px
        // exactly, or a loader stretching one over the other would resize the art.
        EXPECT_DOUBLE_EQ(r[2] * 2, px[2]);
        EXPECT_DOUBLE_EQ(r[3] * 2, px[3]);
    }
    // The round lamp leaves its corners clear.
    auto px = node(root(), "panel/lamp/#0")["picture"]["px"].get<std::vector<int>>();
    EXPECT_EQ(page.at(px[0], px[1]) >> 24, 0u);
}

TEST_F(FixtureBake, DepfileNamesTheEntryAndItsIncludesOnce) {
    std::string d = readText(out_->path() / "Fixture.d");
    // The rule must open with its target, so the absolute manifest path and its colon are expected
    // at position 0.
    EXPECT_EQ(d.find(fs::absolute(out_->path() / "Fixture.json").string() + ":"), 0u) << d;
    EXPECT_NE(d.find((kFixtures / "Fixture.svg").lexically_normal().string()), std::string::npos);
    std::string star = (kFixtures / "landmarks/Star.svg").lexically_normal().string();
    size_t first = d.find(star);
    EXPECT_NE(first, std::string::npos) << d;
    // Both posts include Star.svg, yet it may be listed once only; searching on from just after
    // the first hit must find nothing.
    EXPECT_EQ(d.find(star, first + 1), std::string::npos) << "listed twice: " << d;
}

// --- End to end: the manifest drawn back gives the SVG's own picture ----------------------

// Draws the visible nodes of a manifest the way the game does: translate, rotate, scale, alpha,
// each picture's px rectangle stretched over its rect.
void drawNode(cairo_t* cr, const json& n, const fs::path& dir, const json& pages, double alpha) {
    // Returning before the children are reached means a hidden node hides everything below it.
    if (!n["visible"].get<bool>()) return;
    cairo_save(cr);
    // Cairo applies the call made last to the points first, so art is scaled, then turned, then
    // moved. With another order a turned or unevenly scaled node would land elsewhere.
    cairo_translate(cr, n["x"], n["y"]);
    cairo_rotate(cr, n["rotation"].get<double>() * M_PI / 180);
    cairo_scale(cr, n["scaleX"], n["scaleY"]);
    // alpha is passed by value, so the product reaches this node's children but not its siblings.
    // Each picture is painted with the full product; a node is not blended as a group.
    alpha *= n["alpha"].get<double>();
    if (n.contains("picture")) {
        const json& p = n["picture"];
        auto px = p["px"].get<std::vector<double>>();
        auto r = rect(p["rect"]);
        cairo_surface_t* page = cairo_image_surface_create_from_png(
            (dir / pages[p["page"].get<int>()].get<std::string>()).c_str());
        // A second save, because the clip and the pixel mapping below belong to this picture and
        // must not reach the children.
        cairo_save(cr);
        cairo_rectangle(cr, r[0], r[1], r[2], r[3]);
        // The source is the whole page, so without the clip its neighbours would be painted too.
        cairo_clip(cr);
        cairo_translate(cr, r[0], r[1]);
        // One page pixel becomes rect size / px size units, for example 10 / 20 = 0.5 at the usual
        // scale. A layer baked smaller gets a larger factor and still fills its rectangle.
        cairo_scale(cr, r[2] / px[2], r[3] / px[3]);
        cairo_set_source_surface(cr, page, -px[0], -px[1]);
        cairo_paint_with_alpha(cr, alpha);
        cairo_restore(cr);
        cairo_surface_destroy(page);
    }
    // Children come after the node's own picture and inside its transform, as their positions are
    // relative to it.
    for (const json& c : n["children"]) drawNode(cr, c, dir, pages, alpha);
    cairo_restore(cr);
}

TEST(BakerEndToEnd, ManifestDrawnBackMatchesTheSvg) {
    TempDir dir;
    writeText(dir.path() / "Scene.svg",
              R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 300 200">
      <defs><linearGradient id="sky" x2="0" y2="1"><stop offset="0" stop-color="#204080"/>
        <stop offset="1" stop-color="#f0c080"/></linearGradient></defs>
      <rect width="300" height="200" fill="url(#sky)"/>
      <g transform="translate(20 10)">
        <g id="crate" transform="translate(60 120) rotate(-30)">
          <rect x="-20" y="-20" width="40" height="40" fill="#8a5a2b" stroke="#3a2010" stroke-width="3"/>
          <g id="label" transform="translate(0 -4) scale(0.5)"><circle r="12" fill="#f4e04d"/></g>
          <path d="M-20 0 H20" stroke="#3a2010" stroke-width="2"/>
        </g>
      </g>
      <g id="card" transform="translate(200 100)"><rect x="-6" y="-6" width="12" height="12" fill="#ff8800"/></g>
      <g id="shade" transform="translate(240 40) scale(-1.5 1.5)">
        <ellipse rx="20" ry="8" fill="#000000" opacity="0.35"/><circle cx="8" r="6" fill="#e05030"/>
      </g>
    </svg>)svg");
    ASSERT_EQ(bake(dir.path() / "Scene.svg", dir.path() / "out").status, 0);
    // The reference picture comes from rsvg-convert at zoom 2, giving 600 by 400 pixels for the
    // 300 by 200 viewBox. When the tool doesn't succeed there is nothing to compare with, and the
    // test is skipped.
    int rc = std::system(("rsvg-convert -z 2 -o " + quoted(dir.path() / "whole.png") + " " +
                          quoted(dir.path() / "Scene.svg") + " 2>/dev/null")
                             .c_str());
    if (rc != 0) GTEST_SKIP() << "rsvg-convert not installed";

    json m = readJson(dir.path() / "out/Scene.json");
    cairo_surface_t* img = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 600, 400);
    cairo_t* cr = cairo_create(img);
    // Matches the zoom of the reference, so both pictures can be compared pixel by pixel.
    cairo_scale(cr, 2, 2);
    drawNode(cr, m["root"], dir.path() / "out", m["pages"], 1.0);
    cairo_destroy(cr);
    cairo_surface_write_to_png(img, (dir.path() / "drawn.png").c_str());
    cairo_surface_destroy(img);

    Page drawn(dir.path() / "drawn.png"), whole(dir.path() / "whole.png");
    // Fatal, because the loops read 600 pixels per row without a range check. A reference that
    // can't be read has width 0 and stops here too.
    ASSERT_EQ(whole.width(), 600);
    // Counts pixels where some channel, alpha included, differs by more than 24. Fewer than 240000
    // / 600 = 400 of them are allowed.
    int off = 0;
    for (int y = 0; y < 400; ++y) {
        for (int x = 0; x < 600; ++x) {
            uint32_t a = drawn.at(x, y), b = whole.at(x, y);
            int worst = 0;
            for (int sh = 0; sh < 32; sh += 8)
                worst = std::max(worst, std::abs(int((a >> sh) & 255) - int((b >> sh) & 255)));
            off += worst > 24;
        }
    }
    // Only edges of the turned and mirrored pictures, resampled once more, may differ.
    EXPECT_LT(off, 600 * 400 / 600) << off << " pixels differ";
}

// --- Content errors ------------------------------------------------------------------------

TEST(BakerErrors, ExitNonZeroNamingFileAndElement) {
    TempDir dir;
    // Entries are written into this folder, which makes it the library that includes may not
    // leave.
    const fs::path lib = dir.path() / "library";
    // Exists just outside the library, so the "../Outside.svg" case must fail for leaving it and
    // not because the file is missing.
    writeText(dir.path() / "Outside.svg", R"(<svg xmlns="http://www.w3.org/2000/svg"/>)");
    // The path in an include counts from the file that holds it: inside landmarks, "Loop.svg" is
    // the file itself. That closes the cycle, and the error has to name this file and its element
    // rather than the entry.
    writeText(
        lib / "landmarks/Loop.svg",
        R"(<svg xmlns="http://www.w3.org/2000/svg"><g id="again" data-include="Loop.svg"/></svg>)");
    struct Case {
        std::string name, svg;
        std::vector<std::string> mentions;
    };
    const std::string head = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10">)";
    const Case cases[] = {
        {"Malformed", head + "\n<g id=\"a\">\n<rect/>\n</svg>", {"Malformed.svg:4", "malformed"}},
        {"MissingInclude",
         head + "\n<g id=\"card\" data-include=\"landmarks/none.svg\"/></svg>",
         {"Missing", ":2", "<g id=\"card\">", "not found"}},
        {"Escape",
         head + "<g id=\"card\" data-include=\"../Outside.svg\"/></svg>",
         {"Escape.svg", "<g id=\"card\">", "leaves the library"}},
        {"Absolute",
         head + "<g id=\"card\" data-include=\"/etc/hostname\"/></svg>",
         {"Absolute.svg", "<g id=\"card\">", "relative"}},
        {"Cycle",
         head + "<g id=\"card\" data-include=\"landmarks/Loop.svg\"/></svg>",
         {"Loop.svg", "<g id=\"again\">", "cycle"}},
        {"IncludeOnRect",
         head + "<rect id=\"r\" data-include=\"landmarks/Loop.svg\"/></svg>",
         {"IncludeOnRect.svg", "<rect id=\"r\">", "<g>"}},
        {"BadTransform",
         head + "<g id=\"door\" transform=\"translate(1 2\"/></svg>",
         {"BadTransform.svg", "<g id=\"door\">", "transform"}},
        {"NoViewBox",
         R"(<svg xmlns="http://www.w3.org/2000/svg"><rect/></svg>)",
         {"NoViewBox.svg", "<svg>", "viewBox"}},
        {"BadFontSize",
         head + "<text id=\"score\" font-size=\"large\">0</text></svg>",
         {"BadFontSize.svg", "<text id=\"score\">", "font-size"}},
        {"BadColour",
         head + "<text id=\"score\" fill=\"#12\">0</text></svg>",
         {"BadColour.svg", "<text id=\"score\">", "colour"}},
        {"ZeroScale",
         head + "<g id=\"flat\" transform=\"scale(0)\"><rect width=\"1\" height=\"1\"/></g></svg>",
         {"ZeroScale.svg", "<g id=\"flat\">", "scale 0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::path svg = lib / (c.name + ".svg");
        writeText(svg, c.svg);
        Result r = bake(svg, dir.path() / "out");
        EXPECT_NE(r.status, 0);
        for (const std::string& m : c.mentions)
            EXPECT_NE(r.output.find(m), std::string::npos) << r.output;
        // A failed bake must leave no manifest behind. The cases share one output folder, but each
        // has its own name, so a file from another case can't mislead this check.
        EXPECT_FALSE(fs::exists(dir.path() / "out" / (c.name + ".json")));
    }
}

// --- Sizes and pages -----------------------------------------------------------------------

TEST(BakerPages, OversizedLayerIsBakedSmallerAndPagesSplit) {
    TempDir dir;
    // A 1500-unit strip needs 3000 pixels at 2x, more than a page; three 900-unit squares need
    // a page each.
    std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 3000 1000">
      <rect x="0" y="0" width="1500" height="100" fill="#00ff00"/>)";
    // At 2x a square is 1800 pixels wide and high, so two of them fit neither beside nor above
    // each other on a 2048-pixel page.
    for (int i = 0; i < 3; ++i)
        svg += "<g id=\"sq_" + std::to_string(i) + "\" transform=\"translate(" +
               std::to_string(i * 950) +
               " 100)\"><rect width=\"900\" height=\"900\" fill=\"#0000ff\"/></g>";
    svg += "</svg>";
    writeText(dir.path() / "Big.svg", svg);
    Result r = bake(dir.path() / "Big.svg", dir.path() / "out");
    ASSERT_EQ(r.status, 0) << r.output;
    json m = readJson(dir.path() / "out/Big.json");
    // Three pages for four layers: the shrunken strip is only about 136 pixels high and has to
    // share a page with a square.
    ASSERT_EQ(m["pages"].size(), 3u);
    for (const json& p : m["pages"]) {
        Page page(dir.path() / "out" / p.get<std::string>());
        ASSERT_TRUE(page.ok());
        EXPECT_LE(page.width(), 2048);
        EXPECT_LE(page.height(), 2048);
    }
    const json& strip = node(m["root"], "#0");
    auto px = strip["picture"]["px"].get<std::vector<int>>();
    // 2046 is the page limit of 2048 less the two pixels of padding. The next check sets a lower
    // bound, so that shrinking the strip far more than needed fails too.
    EXPECT_LE(px[0] + px[2], 2046);
    EXPECT_GT(px[2], 1000);
    // The rectangle in canvas units is unchanged: the loader maps px onto it.
    EXPECT_EQ(rect(strip["picture"]["rect"]), (std::vector<double>{0, 0, 1500, 100}));
    EXPECT_EQ(rect(strip["hit"]), (std::vector<double>{0, 0, 1500, 100}));
    // The strip may be on any of the three pages, so its page index is looked up rather than
    // assumed.
    Page page(dir.path() / "out" /
              m["pages"][strip["picture"]["page"].get<int>()].get<std::string>());
    EXPECT_EQ(page.at(px[0] + px[2] / 2, px[1] + px[3] / 2), 0xff00ff00u);
    for (int i = 0; i < 3; ++i) {
        const json& sq = node(m["root"], "sq_" + std::to_string(i) + "/#0");
        // 900 units at the full scale of 2: only the layer that is too large gets baked smaller,
        // not the rest of the entry.
        EXPECT_EQ(sq["picture"]["px"][2], 1800);
    }
}

TEST(BakerPages, RebakeRemovesPagesNoLongerUsed) {
    TempDir dir;
    std::string big = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 2000 1000">)";
    // The empty named group after each rectangle keeps the squares apart as layers of their own.
    // Each is 1800 pixels wide and high, so the bake needs two pages.
    for (int i = 0; i < 2; ++i)
        big += "<rect x=\"" + std::to_string(i * 1000) +
               "\" width=\"900\" height=\"900\" fill=\"red\"/>"
               "<g id=\"n" +
               std::to_string(i) + "\"/>";
    writeText(dir.path() / "Shrink.svg", big + "</svg>");
    writeText(dir.path() / "Shrink1.svg", big + "</svg>");  // a neighbour with a similar name
    ASSERT_EQ(bake(dir.path() / "Shrink.svg", dir.path() / "out").status, 0);
    ASSERT_EQ(bake(dir.path() / "Shrink1.svg", dir.path() / "out").status, 0);
    // Confirms that page 1 was there at first; otherwise its absence after the second bake would
    // prove nothing.
    ASSERT_TRUE(fs::exists(dir.path() / "out/Shrink.1.png"));
    writeText(
        dir.path() / "Shrink.svg",
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10"><rect width="5" height="5"/></svg>)");
    ASSERT_EQ(bake(dir.path() / "Shrink.svg", dir.path() / "out").status, 0);
    EXPECT_TRUE(fs::exists(dir.path() / "out/Shrink.0.png"));
    EXPECT_FALSE(fs::exists(dir.path() / "out/Shrink.1.png"));
    // Page 1 of Shrink1 must survive. A clean-up that matched files by the prefix "Shrink" alone
    // would have removed it as well.
    EXPECT_TRUE(fs::exists(dir.path() / "out/Shrink1.1.png"));
    EXPECT_EQ(readJson(dir.path() / "out/Shrink.json")["pages"].size(), 1u);
}

// --- What visual editors write ---------------------------------------------------------------

TEST(BakerAuthoring, EditorHabits) {
    TempDir dir;
    writeText(dir.path() / "Habits.svg", R"svg(<svg xmlns="http://www.w3.org/2000/svg"
        xmlns:xlink="http://www.w3.org/1999/xlink"
        xmlns:sodipodi="http://sodipodi.sourceforge.net/DTD/sodipodi-0.dtd" viewBox="0 0 100 100">
      <defs><rect id="__chip" width="4" height="4" fill="#00ff00"/></defs>
      <g style="display:none" transform="translate(10 0)">
        <g id="inLayer" transform="translate(5 5)"><rect width="2" height="2" fill="red"/></g>
      </g>
      <g id="box" transform="matrix(0 1 -1 0 50 50)" style="fill:#ff0000;opacity:0.5">
        <rect x="0" y="0" width="10" height="10"/>
        <rect x="-20" y="-20" width="5" height="5" opacity="0"/>
        <use id="chip" xlink:href="#__chip" x="20" y="0"/>
      </g>
      <g style="font-size:10px;font-family:'DejaVu Sans';fill:#abcdef;line-height:150%">
        <text id="story" transform="translate(0 60)" style="text-anchor:end">
          <tspan sodipodi:role="line" x="80" y="0">First  line</tspan>
          <tspan sodipodi:role="line" x="80" y="15" style="font-weight:700">Second</tspan>
        </text>
      </g>
      <rect id="area" width="30" height="20" x="60" y="70" fill="transparent"/>
      <g id="flip" transform="translate(20 90) scale(-1 1)">
        <rect width="10" height="5" fill="#0000ff" opacity="0.5"/>
      </g>
    </svg>)svg");
    Result r = bake(dir.path() / "Habits.svg", dir.path() / "out");
    ASSERT_EQ(r.status, 0) << r.output;
    json m = readJson(dir.path() / "out/Habits.json");
    const json& root = m["root"];

    // A hidden editor layer hides what it holds; its translation moves it.
    const json& inLayer = node(root, "inLayer");
    // The unnamed layer has no node of its own, so its state passes to the named child: hidden,
    // and 10 + 5 = 15 for x.
    EXPECT_EQ(inLayer["visible"], false);
    EXPECT_DOUBLE_EQ(inLayer["x"], 15);
    // Rotation from a matrix, alpha from style.
    const json& box = node(root, "box");
    // The matrix sends the x axis to (0, 1), a quarter turn with no change of size.
    EXPECT_DOUBLE_EQ(box["rotation"], 90);
    EXPECT_DOUBLE_EQ(box["alpha"], 0.5);
    // Its art: one layer with the rectangle (opacity-0 square only widens the hit), then the
    // named clone placed at its x.
    EXPECT_EQ(rect(node(box, "#0")["picture"]["rect"]), (std::vector<double>{0, 0, 10, 10}));
    // The union of 0..10 and the invisible square's -20..-15 on both axes: from -20 to 10, so 30
    // units.
    EXPECT_EQ(rect(node(box, "#0")["hit"]), (std::vector<double>{-20, -20, 30, 30}));
    const json& chip = node(box, "chip");
    // The x of the <use> becomes the node's position, so the clone's picture starts at 0,0 in its
    // own frame.
    EXPECT_DOUBLE_EQ(chip["x"], 20);
    EXPECT_EQ(rect(node(chip, "#0")["picture"]["rect"]), (std::vector<double>{0, 0, 4, 4}));
    // An id starting with "__" names nothing: the root holds inLayer, box, story, area, flip.
    EXPECT_EQ(root["children"].size(), 5u);
    // Turned and mirrored frames with see-through art inside still bake, in the node's frame.
    Page page(dir.path() / "out/Habits.0.png");
    // Reads from the one page opened above, so it suits only layers that lie on page 0.
    auto centre = [&](const json& art) {
        auto px = art["picture"]["px"].get<std::vector<int>>();
        return page.at(px[0] + px[2] / 2, px[1] + px[3] / 2);
    };
    // The box's own opacity of 0.5 went into the node's alpha, so its pixels stay opaque. Baking
    // it in as well would apply it twice.
    EXPECT_EQ(centre(node(box, "#0")), 0xffff0000u);
    const json& flip = node(root, "flip");
    EXPECT_DOUBLE_EQ(flip["x"], 20);
    // translate * rotate * scale gives back scale(-1 1).
    double turn = flip["rotation"].get<double>() * M_PI / 180;
    // A mirror can be written as scaleX -1 without a turn, or as scaleY -1 with a turn of 180
    // degrees. Multiplying by the cosine gives -1 and 1 for both, so the test accepts either.
    EXPECT_NEAR(flip["scaleX"].get<double>() * std::cos(turn), -1, 1e-9);
    EXPECT_NEAR(flip["scaleY"].get<double>() * std::cos(turn), 1, 1e-9);
    EXPECT_EQ(rect(node(flip, "#0")["picture"]["rect"]), (std::vector<double>{0, 0, 10, 5}));
    uint32_t blue = centre(node(flip, "#0"));
    EXPECT_EQ(blue & 0xffffff, 0x0000ffu);
    // Here the opacity sits on the plain rectangle inside the node, so it stays in the pixels: 0.5
    // * 255 is about 128.
    EXPECT_NEAR(double(blue >> 24), 128, 2);

    // Lines become '\n', style inherits from the group, a percentage line height is a factor.
    const json& story = node(root, "story");
    // The two spaces in "First  line" collapse into one, and the line breaks and indentation
    // between the tspans add nothing.
    EXPECT_EQ(story["text"]["content"], "First line\nSecond");
    EXPECT_EQ(story["text"]["color"], "#abcdef");
    EXPECT_EQ(story["text"]["size"], 10.0);
    EXPECT_EQ(story["text"]["align"], "right");
    // The second line's own weight of 700 doesn't make the whole field bold.
    EXPECT_EQ(story["text"]["bold"], false);
    EXPECT_EQ(story["text"]["lineHeight"], 1.5);
    // x comes from the tspans, which share 80; y is the group's 60 plus the first line's 0.
    EXPECT_DOUBLE_EQ(story["x"], 80);
    EXPECT_DOUBLE_EQ(story["y"], 60);

    // fill="transparent" is a tap area: no picture, but a hit.
    const json& area = node(root, "area/#0");
    EXPECT_FALSE(area.contains("picture"));
    // A rectangle's x and y stay part of its shape, so the hit begins at 60,70, unlike the clone
    // above, whose x moved its node.
    EXPECT_EQ(rect(area["hit"]), (std::vector<double>{60, 70, 30, 20}));
}

TEST(BakerAuthoring, HeavyLayerDrawnInPartsMatchesOneThread) {
    TempDir dir;
    // Enough elements in one plain group that the baker shares the layer out.
    std::string svg =
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 400 200"><g clip-path="url(#c)">
        <clipPath id="c"><rect width="400" height="200"/></clipPath>)svg";
    // Multiplying by 37 and 53 scatters the circles over the canvas, with radii from 4 to 12. They
    // overlap, and at opacity 0.6 with alternating colours the drawing order shows, so parts put
    // together in the wrong order would change the pixels.
    for (int i = 0; i < 900; ++i) {
        svg += "<circle cx=\"" + std::to_string((i * 37) % 400) + "\" cy=\"" +
               std::to_string((i * 53) % 200) + "\" r=\"" + std::to_string(4 + i % 9) +
               "\" fill=\"#" + (i % 2 ? "336699" : "cc8844") + "\" fill-opacity=\"0.6\"/>";
    }
    svg += "</g></svg>";
    writeText(dir.path() / "Heavy.svg", svg);
    ASSERT_EQ(bake(dir.path() / "Heavy.svg", dir.path() / "one", "--jobs 1").status, 0);
    ASSERT_EQ(bake(dir.path() / "Heavy.svg", dir.path() / "many", "--jobs 6").status, 0);
    // Both bakes use the same entry name in separate folders, so the files must match byte for
    // byte: the number of jobs may not affect the result.
    EXPECT_EQ(readText(dir.path() / "one/Heavy.json"), readText(dir.path() / "many/Heavy.json"));
    EXPECT_EQ(readText(dir.path() / "one/Heavy.0.png"), readText(dir.path() / "many/Heavy.0.png"));

    // And the parts laid over each other match librsvg drawing the whole file.
    int rc = std::system(("rsvg-convert -z 2 -o " + quoted(dir.path() / "whole.png") + " " +
                          quoted(dir.path() / "Heavy.svg") + " 2>/dev/null")
                             .c_str());
    if (rc != 0 || !fs::exists(dir.path() / "whole.png"))
        GTEST_SKIP() << "rsvg-convert not installed";
    Page whole(dir.path() / "whole.png");
    Page baked(dir.path() / "one/Heavy.0.png");
    json m = readJson(dir.path() / "one/Heavy.json");
    auto px = node(m["root"], "#0")["picture"]["px"].get<std::vector<int>>();
    auto r = rect(node(m["root"], "#0")["picture"]["rect"]);
    // The largest difference in any channel of the sampled pixels. Every third pixel in each
    // direction is compared, which is one in nine.
    int worst = 0;
    for (int y = 0; y < px[3]; y += 3) {
        for (int x = 0; x < px[2]; x += 3) {
            // The same point in two frames: on the baked page the layer starts at px, while in the
            // full drawing it starts at its rect position times 2.
            uint32_t a = baked.at(px[0] + x, px[1] + y),
                     b = whole.at(int(r[0] * 2) + x, int(r[1] * 2) + y);
            for (int sh = 0; sh < 32; sh += 8)
                worst = std::max(worst, std::abs(int((a >> sh) & 255) - int((b >> sh) & 255)));
        }
    }
    // Laying parts over each other rounds each 8-bit step once more; nothing a player sees.
    EXPECT_LE(worst, 6);
}

}  // namespace
