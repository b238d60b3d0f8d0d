// A replay script driving a tiny scene, headless on a stepped clock and in a (dummy-driver)
// window at real speed; both give the same summary.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "engine/Engine.h"
#include "engine/Replay.h"
#include "Fixtures.h"

using namespace eng;
using testing_support::box;

namespace {

const char* kScript = R"(# open the door, then drag the crate onto the mat
tap door
wait 0.1
expect visible door_open
expect hidden door
drag crate to 400,300 steps 4
expect taps 1
tap 900,500          # empty floor: nothing happens
expect missing_check
)";

struct Scene {
    NodePtr root;
    int taps = 0;
    void build(Stage& stage) {
        root = makeNode("scene");
        root->addChild(box("floor", 0, 0, 960, 540));
        auto door = box("door", 100, 100, 80, 160);
        auto open = box("door_open", 100, 100, 80, 160);
        open->hide();
        door->on(EventType::Tap, [this, d = door.get(), o = open.get()](Event&) {
            ++taps;
            d->hide();
            o->show();
        });
        root->addChild(door);
        root->addChild(open);
        auto crate = box("crate", 300, 300, 40, 40);
        crate->on(EventType::Press, [s = &stage, c = crate.get()](Event&) { s->startDrag(*c); });
        crate->on(EventType::Release, [s = &stage](Event&) { s->stopDrag(); });
        root->addChild(crate);
        stage.root().addChild(root);
    }
};

Replay script(Scene& scene) {
    std::istringstream in(kScript);
    Replay r = Replay::parse(in, "tiny");
    r.checks["taps"] = [&scene](const std::vector<std::string>& a) {
        return std::to_string(scene.taps) == a.at(0) ? std::string() : "taps: " + std::to_string(scene.taps);
    };
    r.summaryLines = [&scene] { return std::vector<std::string>{"taps: " + std::to_string(scene.taps)}; };
    return r;
}

void checkOutcome(const Replay& r, Scene& scene) {
    // The unknown check is the one failure; everything else held.
    ASSERT_EQ(r.failures().size(), 1u) << r.summary();
    EXPECT_NE(r.failures()[0].find("tiny:9"), std::string::npos) << r.failures()[0];
    EXPECT_EQ(scene.root->child("crate").position(), (Point{380, 280}));
    std::string s = r.summary();
    EXPECT_NE(s.find("tiny: 8 steps, 1 failed"), std::string::npos) << s;
    EXPECT_NE(s.find("taps: 1"), std::string::npos) << s;
}

}  // namespace

TEST(Replay, DrivesATinySceneHeadless) {
    EngineOptions o;
    o.headless = true;
    o.store = makeMemoryStore();
    Engine engine(std::move(o));
    Scene scene;
    scene.build(engine.stage());
    Replay r = script(scene);
    r.runHeadless(engine);
    checkOutcome(r, scene);
}

TEST(Replay, DrivesATinySceneInAWindowAtRealSpeed) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);  // a window without a display
    EngineOptions o;
    o.store = makeMemoryStore();
    o.audio = std::make_unique<RecordingAudio>();
    o.system = std::make_unique<FakeSystem>();
    o.net = std::make_unique<FakeNet>();
    o.vsync = false;
    Engine engine(std::move(o));
    Scene scene;
    scene.build(engine.stage());
    Replay r = script(scene);
    engine.beforeFrame = [&] {
        if (!r.tick(engine, 20)) engine.quit();
    };
    engine.run();
    checkOutcome(r, scene);
}

TEST(Replay, MalformedLinesNameTheirLine) {
    std::istringstream in("tap a\njump b\n");
    try {
        Replay::parse(in, "bug-report.txt");
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("bug-report.txt:2"), std::string::npos) << e.what();
    }
}

// In a window a script's own waits are its timing: an action followed by a wait gets no extra gap,
// and `pace` sets the gap between actions that follow one another.
TEST(Replay, AWindowKeepsTheScriptsOwnTiming) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    EngineOptions o;
    o.store = makeMemoryStore();
    o.audio = std::make_unique<RecordingAudio>();
    o.system = std::make_unique<FakeSystem>();
    o.net = std::make_unique<FakeNet>();
    o.vsync = false;
    Engine engine(std::move(o));
    auto pad = box("pad", 0, 0, 100, 100);
    std::vector<double> taps;
    pad->on(EventType::Tap, [&](Event&) { taps.push_back(engine.now()); });
    engine.stage().root().addChild(pad);
    std::istringstream in("tap pad\nwait 0.3\ntap pad\npace 0\ntap pad\ntap pad\npace normal\ntap pad\ntap pad\n");
    Replay r = Replay::parse(in, "timing");
    constexpr double kGap = 400;
    engine.beforeFrame = [&] {
        if (!r.tick(engine, kGap)) engine.quit();
    };
    engine.run();
    ASSERT_EQ(taps.size(), 6u) << r.summary();
    // An idle window loop wakes at least every 100 ms, so times are that coarse here.
    EXPECT_GE(taps[1] - taps[0], 300);
    EXPECT_LT(taps[1] - taps[0], 300 + kGap - 150) << "the wait, not the wait and a gap";
    EXPECT_LT(taps[3] - taps[2], kGap - 150) << "paced at 0";
    EXPECT_GE(taps[5] - taps[4], kGap) << "the usual gap again";
}
