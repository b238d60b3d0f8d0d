/*
 * Turns pointer input into events on a tree of nodes. Press, move and release each hit-test from
 * the root, then pass the node found to one delivery path: handlers bubble up from that node,
 * stage-wide listeners follow, and callbacks waiting for the handlers to finish run once the
 * outermost delivery ends. Dragging shares the last pointer position with these inputs, so a drag
 * starts from the latest one. Owners are held weakly, and entries whose owner has died are dropped
 * during delivery.
 */
#include "engine/Stage.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

namespace eng {

void attachStage(Node& n, Stage* s) { n.stage_ = s; }

Stage::Stage() : root_(std::make_shared<Node>("stage")) { attachStage(*root_, this); }

// `rootPtr` shares ownership, so the root can outlive the stage; clearing its pointer keeps it
// from referring to a destroyed stage.
Stage::~Stage() { attachStage(*root_, nullptr); }

// Tries children last to first, so where two overlap the later one wins. Null makes the caller go
// on to the next sibling. The point stays in stage coordinates through the recursion, and each
// node converts it with its own global matrix.
Node* Stage::pickIn(Node& n, Point p) const {
    if (!n.visible()) return nullptr;
    Affine toLocal = n.globalMatrix().inverse();
    Point local = toLocal.apply(p);
    if (n.clip() && !n.clip()->contains(local)) return nullptr;
    if (n.kind() == NodeKind::Art) return n.hitArea.contains(local) ? &n : nullptr;

    const auto& kids = n.children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        Node* t = pickIn(**it, p);
        if (!t) continue;
        // Art and states stand for the node that holds them.
        if (t == it->get() && !t->interactive()) t = &n;
        if (t == &n) {
            if (n.interactive() && !n.touchEnabled()) continue;  // lets the touch through
            return &n;
        }
        // A hit deeper down is credited to this node when its children take no touches. If the
        // node is interactive but touch-disabled, the search goes on to earlier children instead.
        if (!n.touchChildren()) {
            if (n.touchEnabled() || !n.interactive()) return &n;
            continue;
        }
        return t;
    }
    if ((n.kind() == NodeKind::Text || n.kind() == NodeKind::Bitmap) && n.ownBounds().contains(local))
        return n.touchEnabled() ? &n : nullptr;
    return nullptr;
}

Node* Stage::pick(Point p) const {
    Node* t = pickIn(*root_, p);
    return t == root_.get() ? nullptr : t;
}

int Stage::onStage(Node& owner, EventType type, Node::Handler fn) {
    int id = nextStageListener_++;
    stageListeners_.push_back({id, owner.weak_from_this(), type, std::move(fn)});
    return id;
}

void Stage::offStage(int id) {
    std::erase_if(stageListeners_, [&](auto& l) { return l.id == id; });
}

void Stage::afterDelivery(Node& owner, std::function<void()> fn) {
    settlers_.push_back({owner.weak_from_this(), std::move(fn)});
}

// Works on a copy, because a callback may register another one and reallocate `settlers_`. The
// locked owners stay alive until all due callbacks have run. Callbacks stay registered for later
// touches.
void Stage::settle() {
    std::vector<std::pair<NodePtr, std::function<void()>>> due;
    for (auto& s : settlers_)
        if (auto o = s.owner.lock()) due.emplace_back(o, s.fn);
    std::erase_if(settlers_, [](auto& s) { return s.owner.expired(); });
    for (auto& [owner, fn] : due) fn();
}

void Stage::deliver(EventType type, Node* target, Point p) {
    {
        // The inner scope makes the count drop before it is tested below; the destructor lowers it
        // even if a handler throws.
        struct Depth {
            int& n;
            explicit Depth(int& d) : n(d) { ++n; }
            ~Depth() { --n; }
        } depth(delivering_);
        deliverNow(type, target, p);
    }
    // A touch delivered from inside a handler settles with the outer one.
    if (delivering_ == 0) settle();
}

void Stage::deliverNow(EventType type, Node* target, Point p) {
    // Take the bubbling path and the stage listeners up front: handlers may change the tree,
    // and everything on the path stays alive until the dispatch is over.
    std::vector<NodePtr> chain;
    for (Node* n = target; n; n = n->parent()) chain.push_back(n->self());
    Event e{type, p, target, nullptr};
    for (auto& n : chain) {
        n->dispatch(e);
        if (e.stopped) break;
    }
    // Stopping the event ends only the bubbling, so these listeners still hear it, even with a
    // null target. One added by a node handler during this event is included; one removed by
    // another listener in the loop below still runs.
    std::vector<std::pair<NodePtr, Node::Handler>> listeners;
    for (auto& l : stageListeners_)
        if (l.type == type)
            if (auto o = l.owner.lock()) listeners.emplace_back(o, l.fn);
    for (auto& [owner, fn] : listeners) {
        Event se{type, p, target, owner.get()};
        fn(se);
    }
    std::erase_if(stageListeners_, [](auto& l) { return l.owner.expired(); });
}

void Stage::press(Point p) {
    touching_ = true;
    pointer_ = p;
    Node* target = pick(p);
    pressChain_.clear();
    // Recorded before delivery, so tree changes made by press handlers do not alter which nodes
    // count as pressed.
    for (Node* n = target; n; n = n->parent()) pressChain_.push_back(n->weak_from_this());
    deliver(EventType::Press, target, p);
}

void Stage::move(Point p) {
    pointer_ = p;
    if (auto d = drag_.lock()) {
        Point inParent = d->parent() ? d->parent()->globalToLocal(p) : p;
        Point pos = inParent - dragGrab_;
        if (dragLimits_) {
            // `std::clamp` needs a lower bound that is not above the upper one, so the limits must
            // not be inverted.
            pos.x = std::clamp(pos.x, dragLimits_->x, dragLimits_->right());
            pos.y = std::clamp(pos.y, dragLimits_->y, dragLimits_->bottom());
        }
        d->setPosition(pos.x, pos.y);
    }
    deliver(EventType::Move, pick(p), p);
}

void Stage::release(Point p) {
    touching_ = false;
    pointer_ = p;
    Node* target = pick(p);
    // Taken into a local so that a handler starting a new press during the release cannot change
    // the list being walked.
    auto pressed = std::move(pressChain_);
    pressChain_.clear();
    deliver(EventType::Release, target, p);
    // The tap belongs to the deepest node that was under both the press and the release.
    for (auto& w : pressed) {
        // Pressing one child of a button and releasing on its sibling skips the first child and
        // taps the button. A node that died or left the stage meanwhile is passed over.
        auto n = w.lock();
        if (n && target && n->contains(target) && n->stage() == this) {
            deliver(EventType::Tap, n.get(), p);
            break;
        }
    }
}

void Stage::cancelTouch() {
    if (!touching_) return;
    touching_ = false;
    pressChain_.clear();
    // Whatever follows the finger hears it go (a dragged piece goes back); nothing is tapped.
    deliver(EventType::Release, pick(pointer_), pointer_);
}

// With the pointer at (100, 50) and the node at (80, 40), the grab offset is (20, 10); moving to
// (130, 70) then puts the node at (110, 60). Release does not end the drag: it lasts until
// `stopDrag`, another `startDrag` or the node's death.
void Stage::startDrag(Node& node, std::optional<Rect> limits) {
    drag_ = node.weak_from_this();
    dragLimits_ = limits;
    Point inParent = node.parent() ? node.parent()->globalToLocal(pointer_) : pointer_;
    dragGrab_ = inParent - node.position();
}

void Stage::stopDrag() { drag_.reset(); }

std::string Stage::dump(const Node* from) const {
    std::ostringstream out;
    struct Item { const Node* n; int depth; };
    std::vector<Item> stack{{from ? from : root_.get(), 0}};
    while (!stack.empty()) {
        auto [n, depth] = stack.back();
        stack.pop_back();
        if (n->kind() == NodeKind::Art) continue;
        char line[256];
        std::snprintf(line, sizeof line, "%*s%s%s%s (%.1f, %.1f)%s%s%s%s\n", depth * 2, "",
                      n->name().empty() ? "-" : n->name().c_str(),
                      n->symbol().empty() || n->symbol() == n->name() ? "" : " <",
                      n->symbol().empty() || n->symbol() == n->name() ? "" : (n->symbol() + ">").c_str(),
                      n->x(), n->y(), n->visible() ? "" : " hidden", n->alpha() < 1 ? " alpha<1" : "",
                      n->touchEnabled() ? "" : " no-touch", n->stateCount() ? (" state " + std::to_string(n->state())).c_str() : "");
        out << line;
        const auto& kids = n->children();
        // Pushed in reverse so that the first child is popped, and printed, first.
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back({it->get(), depth + 1});
    }
    return out.str();
}

}  // namespace eng
