#pragma once
// Drives a game without a window: a headless engine on a stepped clock with a store in a
// temporary folder, recording audio and fake system and network. Touches go through the same
// hit-testing as a finger: a tap on a named node lands on the centre of its visible area and
// fails, with a message naming both, when another node would take it.
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/Engine.h"

namespace eng {

class HarnessError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct HarnessOptions {
    std::string dataFolder;    // the baked data of the build
    std::string storeFolder;   // default: a fresh temporary folder, removed at the end
    uint64_t seed = 12345;
    bool keepStore = false;    // keep the temporary folder (for inspection)
    // The real network layer with these bounds instead of the fake one, for tests against a
    // server on loopback; `net()` is then unavailable.
    std::optional<NetLimits> realNet;
};

class Harness {
public:
    static constexpr double kFrameMs = 1000.0 / 60.0;
    explicit Harness(HarnessOptions options);
    ~Harness();

    Engine& engine() { return *engine_; }
    Stage& stage() { return engine_->stage(); }
    RecordingAudio& audio();
    FakeSystem& system();
    FakeNet& net();
    const std::string& storeFolder() const { return storeFolder_; }

    // Moves time on in frames of 1/60 s.
    void wait(double seconds);
    void frames(int n = 1);

    // A node on screen by name path: the first step names a visible node (by its name or its
    // library entry) anywhere on the stage, topmost first; later steps are its children.
    Node& find(const std::string& path);
    Node* findOnScreen(const std::string& path) { return findOnScreen(stage(), path); }
    static Node* findOnScreen(Stage& stage, const std::string& path);
    // The point a finger would touch for `node`; throws when another node would take it.
    Point touchPoint(Node& node) { return touchPoint(stage(), node); }
    static Point touchPoint(Stage& stage, Node& node);
    // Checks that a touch at `p` reaches `node` (the node or one of its children is hit).
    static void expectReaches(Stage& stage, Node& node, Point p);

    void press(const std::string& path);
    void tap(const std::string& path);
    void press(Node& node);
    void tap(Node& node);
    void tapAt(Point p);
    void pressAt(Point p);
    void releaseAt(Point p);
    // Press on `node`, move to `to` in `steps` moves (one frame each), release there.
    void drag(Node& node, Point to, int steps = 8);
    void dragAt(Point from, Point to, int steps = 8);

private:
    std::unique_ptr<Engine> engine_;
    std::string storeFolder_;
    bool removeStore_ = false;
};

}  // namespace eng
