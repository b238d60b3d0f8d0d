#pragma once
// The stage: the root of the display tree on the 960 × 540 canvas, and the place where touches
// become press / tap / move / release events through hit-testing.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Node.h"

namespace eng {

class Stage {
public:
    static constexpr float kCanvasWidth = 960;
    static constexpr float kCanvasHeight = 540;

    Stage();
    ~Stage();
    Node& root() { return *root_; }
    NodePtr rootPtr() { return root_; }

    // Touch input in canvas units. A tap goes to the nodes under both the press and the release.
    void press(Point p);
    void move(Point p);
    void release(Point p);
    // The finger is lost mid-touch (the window lost focus or the pointer left it): a release at
    // the last point, never a tap.
    void cancelTouch();
    bool touching() const { return touching_; }
    Point pointer() const { return pointer_; }

    // The node that a touch at `p` would reach (the event target), or null.
    Node* pick(Point p) const;
    // Handlers that hear every touch on the stage, whatever it hits, for as long as `owner` lives.
    int onStage(Node& owner, EventType type, Node::Handler fn);
    void offStage(int id);
    // True while the handlers of a touch run (node handlers and stage listeners).
    bool delivering() const { return delivering_ > 0; }
    // Runs `fn` each time the handlers of a touch have all run, for as long as `owner` lives: the
    // safe point for tree changes that those handlers asked for.
    void afterDelivery(Node& owner, std::function<void()> fn);

    // Makes `node` follow the finger from now until `stopDrag`, kept inside `limits` (a
    // rectangle of allowed positions in its parent's coordinates) when given.
    void startDrag(Node& node, std::optional<Rect> limits = std::nullopt);
    void stopDrag();
    Node* dragging() const { return drag_.lock().get(); }

    // Developer aid: print the tree with positions and visibility.
    std::string dump(const Node* from = nullptr) const;

private:
    Node* pickIn(Node& n, Point p) const;
    void deliver(EventType type, Node* target, Point p);
    void deliverNow(EventType type, Node* target, Point p);
    void settle();
    NodePtr root_;
    bool touching_ = false;
    Point pointer_;
    std::vector<std::weak_ptr<Node>> pressChain_;
    struct StageListener { int id; std::weak_ptr<Node> owner; EventType type; Node::Handler fn; };
    std::vector<StageListener> stageListeners_;
    int nextStageListener_ = 1;
    struct Settler { std::weak_ptr<Node> owner; std::function<void()> fn; };
    std::vector<Settler> settlers_;
    int delivering_ = 0;
    std::weak_ptr<Node> drag_;
    std::optional<Rect> dragLimits_;
    Point dragGrab_;  // pointer minus node position, in parent coordinates, at the drag's start
};

}  // namespace eng
