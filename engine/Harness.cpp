/*
 * Builds a headless engine and turns node names and canvas points into presses, moves and releases
 * on its stage, stepping frames so the game can react. A touch by name goes through find, then
 * touchPoint, which has expectReaches confirm the hit before anything is pressed. The methods that
 * take bare points skip that check. Failed lookups and blocked touches throw HarnessError.
 */
#include "engine/Harness.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace eng {

Harness::Harness(HarnessOptions o) {
    storeFolder_ = o.storeFolder;
    if (storeFolder_.empty()) {
        // mkdtemp overwrites the six X characters in place, so it needs a writable string; the
        // result is the folder's real name.
        std::string tmpl = (std::filesystem::temp_directory_path() / "travelume-test-XXXXXX").string();
        if (!mkdtemp(tmpl.data())) throw HarnessError("cannot make a temporary folder");
        storeFolder_ = tmpl;
        // Only a folder made here is ever marked for removal; one given by the caller stays.
        removeStore_ = !o.keepStore;
    }
    EngineOptions eo;
    eo.dataFolder = o.dataFolder;
    eo.headless = true;
    eo.storeFolder = storeFolder_;
    eo.seed = o.seed;
    if (o.realNet) eo.net = makeNet(o.dataFolder, *o.realNet);
    engine_ = std::make_unique<Engine>(std::move(eo));
}

Harness::~Harness() {
    // The engine goes first, so its store folder is not deleted while it still exists.
    engine_.reset();
    if (removeStore_) {
        // With an error code, a failed delete is ignored instead of throwing out of the
        // destructor.
        std::error_code ec;
        std::filesystem::remove_all(storeFolder_, ec);
    }
}

// A cast to a reference throws std::bad_cast when the engine holds another kind of object, as
// net() does with a real network layer.
RecordingAudio& Harness::audio() { return dynamic_cast<RecordingAudio&>(engine_->audio()); }
FakeSystem& Harness::system() { return dynamic_cast<FakeSystem&>(engine_->system()); }
FakeNet& Harness::net() { return dynamic_cast<FakeNet&>(engine_->net()); }

void Harness::frames(int n) {
    for (int i = 0; i < n; ++i) engine_->step(kFrameMs);
}

void Harness::wait(double seconds) {
    // Rounds up to whole frames: 0.11 s is 6.6 frames and gives 7. Adding 0.999 rather than 1
    // keeps an exact 6 at 6. Even a wait of zero steps one frame.
    int n = static_cast<int>(seconds * 1000.0 / kFrameMs + 0.999);
    frames(std::max(n, 1));
}

namespace {

// Every node shown on the stage, topmost first (reverse drawing order).
void collectShown(Node& n, std::vector<Node*>& out) {
    // A hidden node takes its whole subtree out of the search.
    if (!n.visible()) return;
    const auto& kids = n.children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) collectShown(**it, out);
    out.push_back(&n);
}

std::string where(Point p) {
    char b[64];
    std::snprintf(b, sizeof b, "(%.1f, %.1f)", p.x, p.y);
    return b;
}

}  // namespace

Node* Harness::findOnScreen(Stage& stage, const std::string& path) {
    // "menu/play/icon" splits into "menu", sought over the whole stage, and "play/icon", looked up
    // below each match.
    std::string first = path.substr(0, path.find('/'));
    std::string rest = path.find('/') == std::string::npos ? "" : path.substr(path.find('/') + 1);
    std::vector<Node*> shown;
    collectShown(stage.root(), shown);
    for (Node* n : shown) {
        if (!n->interactive() || (n->name() != first && n->symbol() != first)) continue;
        Node* target = rest.empty() ? n : n->findChild(rest);
        // A match whose child is absent or hidden does not end the search; the next node further
        // down gets its turn.
        if (target && target->shownOnStage()) return target;
    }
    return nullptr;
}

Node& Harness::find(const std::string& path) {
    if (Node* n = findOnScreen(path)) return *n;
    throw HarnessError("nothing named '" + path + "' is on screen");
}

void Harness::expectReaches(Stage& stage, Node& node, Point p) {
    Node* hit = stage.pick(p);
    if (hit && node.contains(hit)) return;
    throw HarnessError("a touch on " + node.describe() + " at " + where(p) + " would be taken by " +
                       (hit ? hit->describe() + " (" + hit->path() + ")" : std::string("nothing")));
}

Point Harness::touchPoint(Stage& stage, Node& node) {
    if (!node.shownOnStage()) throw HarnessError(node.describe() + " is not on screen (" + node.path() + ")");
    Rect r = node.visibleBounds();
    if (r.empty()) throw HarnessError(node.describe() + " has no visible area on the canvas (" + node.path() + ")");
    Point p = r.centre();
    expectReaches(stage, node, p);
    return p;
}

void Harness::press(Node& node) {
    Point p = touchPoint(node);
    pressAt(p);
}

void Harness::tap(Node& node) {
    Point p = touchPoint(node);
    // Both halves of the tap fall in the same frame, unlike press() and dragAt(), which step a
    // frame while the touch is down.
    stage().press(p);
    stage().release(p);
    frames(1);
}

void Harness::press(const std::string& path) { press(find(path)); }
void Harness::tap(const std::string& path) { tap(find(path)); }

void Harness::tapAt(Point p) {
    stage().press(p);
    stage().release(p);
    frames(1);
}

void Harness::pressAt(Point p) {
    stage().press(p);
    frames(1);
}

void Harness::releaseAt(Point p) {
    stage().release(p);
    frames(1);
}

void Harness::dragAt(Point from, Point to, int steps) {
    stage().press(from);
    frames(1);
    for (int i = 1; i <= steps; ++i) {
        // Runs from 1/steps to 1, so the last move lands on the target: from 0 to 80 in 8 steps
        // gives 10, 20 and so on to 80. With zero steps there is no move, only the release.
        float t = static_cast<float>(i) / static_cast<float>(steps);
        stage().move({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
        frames(1);
    }
    stage().release(to);
    frames(1);
}

// Only the starting point is checked; whatever lies under the end point takes the release.
void Harness::drag(Node& node, Point to, int steps) { dragAt(touchPoint(node), to, steps); }

}  // namespace eng
