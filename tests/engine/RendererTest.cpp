// The SDL renderer on SDL's software back end (no display needed): off-screen pictures, copied
// rectangles, and the canvas scaled to fit, aligned to the top and centred.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "engine/Engine.h"
#include "engine/Text.h"

using namespace eng;

namespace {

class RendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Must come before the engine is created, since SDL picks its video driver on
        // initialisation. The last argument, 0, keeps a driver already chosen in the environment.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        EngineOptions o;
        o.store = makeMemoryStore();
        o.audio = std::make_unique<RecordingAudio>();
        o.system = std::make_unique<FakeSystem>();
        o.net = std::make_unique<FakeNet>();
        o.vsync = false;
        engine = std::make_unique<Engine>(std::move(o));
    }
    std::unique_ptr<Engine> engine;

    static Image solid(int w, int h, uint8_t r, uint8_t g, uint8_t b) {
        Image img{w, h, {}};
        for (int i = 0; i < w * h; ++i) img.rgba.insert(img.rgba.end(), {r, g, b, 255});
        return img;
    }
    // Pixels are stored row by row, four bytes each: in an image 8 wide, (1, 4) starts at byte (4
    // * 8 + 1) * 4 = 132. There is no range check, so tests assert the width first, and the
    // pointer is good while the image lives.
    static const uint8_t* at(const Image& img, int x, int y) { return &img.rgba[(static_cast<size_t>(y) * img.width + x) * 4]; }
    // `pred` receives a pointer to the red byte of each pixel, with green, blue and alpha after
    // it.
    template <class P> static int count(const Image& img, P pred) {
        int n = 0;
        for (size_t i = 0; i + 3 < img.rgba.size(); i += 4) n += pred(&img.rgba[i]) ? 1 : 0;
        return n;
    }
    // A white canvas to draw on.
    void whiteBackground() {
        // Four by four pixels are stretched over the whole canvas. Call it before adding other
        // nodes, since later children are drawn on top.
        engine->stage().root().addChild(makeBitmap(engine->renderer().pictureFromImage(solid(4, 4, 255, 255, 255)), {0, 0, 960, 540}));
    }
    Image frame() { return engine->renderer().screenshot(engine->stage().root()); }
};

}  // namespace

TEST_F(RendererTest, SnapshotsAreOpaqueOrTransparentAndLeaveTheNodesOwnTransformOut) {
    auto scene = makeNode("scene");
    // If any of these leaked into the snapshot, the square would be shifted out, enlarged or
    // invisible. It has to appear at 10 to 30, as its own rectangle says.
    scene->setPosition(300, 200);
    scene->setScale(3);
    scene->setAlpha(0);
    auto red = makeBitmap(engine->renderer().pictureFromImage(solid(4, 4, 255, 0, 0)), {10, 10, 20, 20});
    scene->addChild(red);
    engine->stage().root().addChild(scene);
    engine->render();
    for (bool opaque : {true, false}) {
        auto pic = engine->renderer().renderToPicture(*scene, 40, 40, opaque);
        Image px = engine->renderer().readPixels(*pic);
        ASSERT_GE(px.width, 40);
        // The picture may hold more pixels than the 40 units asked for, so sample points are
        // scaled: at 80 pixels k is 2 and (20, 20) is read at (40, 40).
        float k = static_cast<float>(px.width) / 40.f;
        const uint8_t* inside = at(px, static_cast<int>(20 * k), static_cast<int>(20 * k));
        const uint8_t* outside = at(px, static_cast<int>(2 * k), static_cast<int>(2 * k));
        EXPECT_EQ(inside[0], 255);
        EXPECT_EQ(inside[1], 0);
        EXPECT_EQ(outside[3], opaque ? 255 : 0) << (opaque ? "black background" : "transparent background");
        EXPECT_EQ(outside[0], 0);
    }
}

TEST_F(RendererTest, CopiedRectanglesHoldJustThatPartOfThePicture) {
    Image img = solid(8, 8, 0, 0, 255);
    // Turns the top-right quarter from blue to red by swapping the two channels; green is already
    // 0 and alpha stays 255.
    for (int y = 0; y < 4; ++y)
        for (int x = 4; x < 8; ++x) img.rgba[(y * 8 + x) * 4 + 0] = 255, img.rgba[(y * 8 + x) * 4 + 2] = 0;
    auto pic = engine->renderer().pictureFromImage(img);
    auto part = engine->renderer().copyRect(*pic, {4, 0, 4, 4});
    Image px = engine->renderer().readPixels(*part);
    ASSERT_EQ(px.width, 4);
    // Pixel (1, 1) of the copy is (5, 1) of the source. A copy that ignored the offset would show
    // blue here.
    EXPECT_EQ(at(px, 1, 1)[0], 255) << "the red top-right quarter";
    EXPECT_EQ(at(px, 1, 1)[2], 0);
}

TEST_F(RendererTest, TheCanvasScalesUniformlyTopAlignedAndCentred) {
    // The scale is the smaller of width / 960 and height / 540. At 1200x540 it is 1 and 240 spare
    // columns are split, so window x 120 is canvas x 0. At 960x800 it is also 1, and row 539 stays
    // 539; vertical centring would have moved it by 130.
    struct { int w, h; Point window; Point canvas; } cases[] = {
        {1200, 540, {120, 0}, {0, 0}},       // wider: bars left and right
        {1920, 1080, {960, 540}, {480, 270}}, // twice the size
        {960, 800, {0, 539}, {0, 539}},       // taller: top-aligned, spare area below
    };
    for (auto& c : cases) {
        SDL_SetWindowSize(engine->window(), c.w, c.h);
        Point p = engine->windowToCanvas(static_cast<int>(c.window.x), static_cast<int>(c.window.y));
        EXPECT_NEAR(p.x, c.canvas.x, 0.5) << c.w << "x" << c.h;
        EXPECT_NEAR(p.y, c.canvas.y, 0.5) << c.w << "x" << c.h;
    }
}

TEST_F(RendererTest, TextColourChangesWhatIsDrawnNotTheTextNorAFieldSharingTheStyle) {
    setFontFolder(TRAVELUME_SOURCE_DIR "/assets/fonts");
    whiteBackground();
    auto style = std::make_shared<TextStyle>();
    style->size = 40;
    // The two calls place the fields at x 100 and 500, far enough apart for their letters not to
    // overlap, so the ink of each can be counted by colour.
    auto makeField = [&](float x) {
        auto f = std::make_shared<Node>("label", NodeKind::Text);
        f->textStyle = style;  // as fields built from one library style may share it
        f->setText("HHHH");
        f->setPosition(x, 100);
        engine->stage().root().addChild(f);
        return f;
    };
    auto recoloured = makeField(100), other = makeField(500);
    // The limits are loose but leave out the blended pixels at the edges of letters, which count
    // as neither red nor black.
    auto red = [](const uint8_t* p) { return p[0] > 200 && p[1] < 60 && p[2] < 60; };
    auto black = [](const uint8_t* p) { return p[0] < 60 && p[1] < 60 && p[2] < 60; };
    Image before = frame();
    // Both fields show the same text in the same style, so each owns half of the black pixels. The
    // minimum of 100 also keeps the later ten percent tolerance at 10 pixels or more.
    int inkEach = count(before, black) / 2;
    ASSERT_GT(inkEach, 100) << "both fields draw black text";
    EXPECT_EQ(count(before, red), 0);

    // Set after a frame has been drawn, so the test also shows that a colour change reaches text
    // already on screen.
    recoloured->setTextColor(Color{1, 0, 0});
    Image after = frame();
    EXPECT_EQ(recoloured->text(), "HHHH");
    EXPECT_EQ(recoloured->textColor(), (Color{1, 0, 0}));
    EXPECT_EQ(other->textColor(), (Color{0, 0, 0})) << "the shared style is not changed";
    EXPECT_NEAR(count(after, red), inkEach, inkEach / 10) << "the same letters, now red";
    EXPECT_NEAR(count(after, black), inkEach, inkEach / 10) << "the other field stays black";
}

TEST_F(RendererTest, OverlayMovesColoursTowardsItsColourByTheAmount) {
    const Color blue{0, 0, 1}, white{1, 1, 1}, none{1, 1, 1};
    struct Case {
        const char* what;
        Color parentTint;
        Overlay parent, child;
        // Expected values follow colour * (1 - amount) + overlay * amount, from the child up to
        // the parent. Red under blue at 0.4 gives 255 * 0.6 = 153 and 255 * 0.4 = 102. Half white
        // over full blue gives 128, 128, 255. In the last case the tint halves the finished blue
        // to 128; applied before the overlay it would have left 255.
        int r, g, b;
    } cases[] = {
        {"amount 0 leaves the picture", none, {}, {blue, 0}, 255, 0, 0},
        {"amount 0.4 moves four tenths of the way", none, {}, {blue, 0.4f}, 153, 0, 102},
        {"amount 1 replaces the colour", none, {}, {blue, 1}, 0, 0, 255},
        {"a parent's overlay covers the child's", none, {white, 0.5f}, {blue, 1}, 128, 128, 255},
        {"a parent's overlay reaches a child without one", none, {blue, 0.4f}, {}, 153, 0, 102},
        {"a parent's tint colours the child's overlay", {0.5f, 0.5f, 0.5f}, {}, {blue, 1}, 0, 0, 128},
    };
    for (auto& c : cases) {
        // The cases share one engine, so the previous group has to go before the next is drawn.
        engine->stage().root().removeAllChildren();
        auto group = makeNode("group");
        group->setTint(c.parentTint);
        group->setOverlay(c.parent.color, c.parent.amount);
        auto pic = makeBitmap(engine->renderer().pictureFromImage(solid(4, 4, 255, 0, 0)), {100, 100, 40, 40});
        pic->setOverlay(c.child.color, c.child.amount);
        group->addChild(pic);
        engine->stage().root().addChild(group);
        Image px = frame();
        ASSERT_GT(px.width, 120);
        // The middle of the square from 100 to 140, away from its edges.
        const uint8_t* p = at(px, 120, 120);
        // Two steps of slack allow for rounding, as with 127.5.
        EXPECT_NEAR(p[0], c.r, 2) << c.what;
        EXPECT_NEAR(p[1], c.g, 2) << c.what;
        EXPECT_NEAR(p[2], c.b, 2) << c.what;
        EXPECT_EQ(at(px, 50, 50)[2], 0) << c.what << ": nothing drawn outside the picture";
    }
}

TEST_F(RendererTest, OverlayKeepsAlphaAndReachesTurnedPicturesAndText) {
    // Left column opaque, middle half transparent, right transparent.
    Image img = solid(6, 6, 255, 0, 0);
    for (int y = 0; y < 6; ++y)
        for (int x = 2; x < 6; ++x) img.rgba[(y * 6 + x) * 4 + 3] = x < 4 ? 128 : 0;
    auto holder = makeNode("holder");
    // Six units for six pixels, so each column of the result can be compared with the same column
    // of the source.
    auto pic = makeBitmap(engine->renderer().pictureFromImage(img), {0, 0, 6, 6});
    // At amount 1 the overlay replaces the colour completely, so whatever varies across the result
    // must come from the picture's alpha.
    pic->setOverlay(Color{1, 1, 1}, 1);
    holder->addChild(pic);
    Image px = engine->renderer().readPixels(*engine->renderer().renderToPicture(*holder, 6, 6, false));
    ASSERT_EQ(px.width, 6);
    EXPECT_EQ(at(px, 0, 3)[3], 255);
    EXPECT_NEAR(at(px, 2, 3)[3], 128, 2) << "half transparent stays half transparent";
    EXPECT_EQ(at(px, 5, 3)[3], 0) << "transparent stays transparent";
    EXPECT_GT(at(px, 0, 3)[1], 250) << "the opaque part is white";

    // A piece of a page: its silhouette is that piece's, not the page's. Here the page's right
    // half, transparent but for its last two columns, blue, drawn two units wide per pixel.
    Image page = solid(8, 4, 255, 0, 0);
    for (int y = 0; y < 4; ++y)
        for (int x = 4; x < 8; ++x) {
            // Page columns 4 and 5 become transparent but keep blue in their colour bytes, while 6
            // and 7 are opaque blue.
            uint8_t* q = &page.rgba[(y * 8 + x) * 4];
            q[0] = 0, q[2] = 255, q[3] = x >= 6 ? 255 : 0;
        }
    auto piece = makeBitmap(engine->renderer().pictureFromImage(page), {0, 0, 8, 8});
    // Four source columns fill eight units, so result x 1 shows page column 4 and x 6 shows column
    // 7. A silhouette taken from the whole page would find the opaque red left part at x 1 and
    // paint it green.
    piece->pictureSource = {4, 0, 4, 4};
    piece->setOverlay(Color{0, 1, 0}, 1);
    auto pieceHolder = makeNode("pieceHolder");
    pieceHolder->addChild(piece);
    Image pp = engine->renderer().readPixels(*engine->renderer().renderToPicture(*pieceHolder, 8, 8, false));
    ASSERT_EQ(pp.width, 8);
    EXPECT_EQ(at(pp, 1, 4)[3], 0) << "the transparent part of the piece stays transparent";
    EXPECT_EQ(at(pp, 1, 4)[1], 0) << "and gets no overlay colour (on screen it would show)";
    EXPECT_EQ(at(pp, 6, 4)[3], 255);
    EXPECT_GT(at(pp, 6, 4)[1], 250) << "the opaque columns turn green";
    EXPECT_LT(at(pp, 6, 4)[2], 5);

    // A turned picture takes the other drawing path; text fields are pictures too.
    setFontFolder(TRAVELUME_SOURCE_DIR "/assets/fonts");
    whiteBackground();
    // The rectangle is centred on the node's origin, so turning it leaves its middle at (200,
    // 200), where it is sampled below.
    auto turned = makeBitmap(engine->renderer().pictureFromImage(solid(4, 4, 255, 0, 0)), {-20, -20, 40, 40});
    turned->setPosition(200, 200);
    turned->setRotation(30);
    turned->setOverlay(Color{0, 0, 1}, 1);
    auto field = std::make_shared<Node>("label", NodeKind::Text);
    field->textStyle = std::make_shared<TextStyle>();
    field->textStyle->size = 40;
    field->setText("HHHH");
    field->setPosition(400, 100);
    field->setOverlay(Color{0, 1, 0}, 1);
    engine->stage().root().addChild(turned);
    engine->stage().root().addChild(field);
    Image shot = frame();
    const uint8_t* centre = at(shot, 200, 200);
    EXPECT_LT(centre[0], 5);
    EXPECT_GT(centre[2], 250) << "the turned picture is blue";
    auto green = [](const uint8_t* p) { return p[1] > 200 && p[0] < 60 && p[2] < 60; };
    auto black = [](const uint8_t* p) { return p[0] < 60 && p[1] < 60 && p[2] < 60; };
    EXPECT_GT(count(shot, green), 100) << "the black text is drawn green";
    // Needs the white background over the whole frame, as bare black canvas would be counted too.
    // The turned picture does not count, because its blue is above the limit.
    EXPECT_EQ(count(shot, black), 0);
}
