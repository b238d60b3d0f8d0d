/*
 * Keeps a tree in which parents own their children through shared pointers and each child holds a
 * plain pointer back, so every change to the child list also updates that back pointer. Matrices,
 * paths and stage checks are worked out afresh by walking up the parents, with no cached results.
 * Name lookup walks down one path step at a time, from the topmost child. State playback runs
 * through gotoAndStop, which clears the playing flag and the end callback; the methods that keep
 * playing set them again afterwards. Visible changes end in Damage::mark, which asks for a redraw.
 */
#include "engine/Node.h"

#include <algorithm>

#include "engine/Stage.h"
#include "engine/Text.h"
#include "engine/Timeline.h"

namespace eng {

Node::Node(std::string name, NodeKind kind) : name_(std::move(name)), kind_(kind) {}

Node::~Node() {
    // Children can outlive this node when other code holds them, so their back pointers must be
    // cleared or later walks up the tree would follow a dead parent.
    for (auto& c : children_) c->parent_ = nullptr;
}

Node& Node::addChild(NodePtr child) { return addChildAt(std::move(child), children_.size()); }

Node& Node::addChildAt(NodePtr child, size_t index) {
    // Refusing an ancestor keeps the tree free of cycles; with one, every loop that follows
    // parent_ to the root would run for ever.
    if (!child || child.get() == this || child->contains(this))
        throw std::logic_error("cannot add " + (child ? child->describe() : std::string("null")) + " to " + describe());
    Node& ref = *child;
    if (child->parent_) child->parent_->removeChild(*child);
    // Clamped only after the child has left its old parent, which may be this node. With three
    // children, moving the first to index 3 leaves two, so the index becomes 2 and the child lands
    // on top.
    index = std::min(index, children_.size());
    child->parent_ = this;
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(child));
    Damage::mark();
    return ref;
}

bool Node::removeChild(const Node& child) {
    auto it = std::find_if(children_.begin(), children_.end(), [&](auto& c) { return c.get() == &child; });
    if (it == children_.end()) return false;
    NodePtr keep = *it;  // the caller may hold the only other reference; let it die outside the vector
    keep->parent_ = nullptr;
    children_.erase(it);
    Damage::mark();
    return true;
}

void Node::removeFromParent() {
    if (parent_) parent_->removeChild(*this);
}

void Node::removeAllChildren() {
    // The local list keeps the children alive until their back pointers are cleared; those with no
    // other owner die when it goes out of scope, with this node already empty.
    auto old = std::move(children_);
    children_.clear();
    for (auto& c : old) c->parent_ = nullptr;
    Damage::mark();
}

size_t Node::childIndex(const Node& child) const {
    for (size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == &child) return i;
    throw LookupError(child.describe() + " is not a child of " + describe());
}

void Node::setChildIndex(const Node& child, size_t index) {
    size_t from = childIndex(child);
    // childIndex throws for a stranger, so there is at least one child here and the subtraction
    // cannot wrap.
    index = std::min(index, children_.size() - 1);
    if (from == index) return;
    NodePtr keep = children_[from];
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(from));
    // The index is the final position, counted after the removal: moving a to 2 in [a, b, c] first
    // gives [b, c], then [b, c, a].
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(keep));
    Damage::mark();
}

bool Node::contains(const Node* other) const {
    for (const Node* n = other; n; n = n->parent_)
        if (n == this) return true;
    return false;
}

Stage* Node::stage() const {
    const Node* n = this;
    while (n->parent_) n = n->parent_;
    // Only a root carries the stage pointer, so a detached subtree yields its own root's null.
    return n->stage_;
}

bool Node::shownOnStage() const {
    const Node* n = this;
    for (; n; n = n->parent_) {
        if (!n->visible_) return false;
        if (!n->parent_) return n->stage_ != nullptr;
    }
    return false;
}

std::string Node::path() const {
    std::string p = name_.empty() ? (symbol_.empty() ? std::string("?") : symbol_) : name_;
    for (const Node* n = parent_; n; n = n->parent_) {
        // State layers above the node are left out, matching lookups, which pass through them
        // without a step of their own.
        if (n->kind_ == NodeKind::State) continue;
        p = (n->name_.empty() ? (n->symbol_.empty() ? std::string("?") : n->symbol_) : n->name_) + "/" + p;
    }
    return p;
}

std::string Node::describe() const {
    std::string entry;
    // The nearest entry at or above this node gives the context. It is dropped when it equals the
    // node's own name, to avoid saying the same word twice.
    for (const Node* n = this; n; n = n->parent_)
        if (!n->symbol_.empty()) { entry = n->symbol_; break; }
    std::string what = name_.empty() ? "(unnamed)" : "'" + name_ + "'";
    return entry.empty() || entry == name_ ? what : entry + " " + what;
}

// ---- lookup -------------------------------------------------------------------------------

Node* Node::lookupStep(std::string_view n) const {
    // Walks from the top down, so among children with equal names the topmost wins. A State child
    // is searched in place, even when hidden, as if its children belonged here. Art is skipped,
    // and the inside of a named child needs a further path step.
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        Node& c = **it;
        if (c.kind_ == NodeKind::State) {
            if (Node* inner = c.lookupStep(n)) return inner;
        } else if (c.interactive() && c.name_ == n) {
            return &c;
        }
    }
    return nullptr;
}

Node* Node::findChild(std::string_view path) const {
    const Node* at = this;
    size_t start = 0;
    while (at && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string_view step = path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        at = at->lookupStep(step);
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return const_cast<Node*>(at);
}

Node& Node::child(std::string_view path) const {
    if (Node* n = findChild(path)) return *n;
    // Name the step that failed, so a typo in a long path is found at once.
    const Node* at = this;
    std::string walked;
    size_t start = 0;
    // findChild has already failed on this path, so some step must come back null and throw before
    // the slashes run out. For "a/b" with only b absent, the message adds that there is no 'b'
    // under 'a'.
    while (true) {
        size_t slash = path.find('/', start);
        std::string_view step = path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        Node* next = at->lookupStep(step);
        if (!next) {
            std::string where = walked.empty() ? "" : " (no '" + std::string(step) + "' under '" + walked + "')";
            std::string entry = symbol_.empty() ? describe() : symbol_;
            throw LookupError("Missing child '" + std::string(path) + "' in " + entry + where);
        }
        walked += (walked.empty() ? "" : "/") + std::string(step);
        at = next;
        start = slash + 1;
    }
}

Node* Node::findDescendant(std::string_view n) const {
    // The queue grows while it is read, so the search goes level by level and a shallow match
    // beats a deeper one. Art and states cannot match, but their children are still searched.
    std::vector<const Node*> queue{this};
    for (size_t i = 0; i < queue.size(); ++i) {
        for (auto& c : queue[i]->children_) {
            if (c->interactive() && c->name_ == n) return c.get();
            queue.push_back(c.get());
        }
    }
    return nullptr;
}

// ---- events -------------------------------------------------------------------------------

int Node::on(EventType type, Handler h) {
    // Ids count up and are not reused within a node, so a stale id passed to off removes nothing.
    int id = nextListener_++;
    listeners_.push_back({id, type, std::move(h)});
    return id;
}

void Node::off(int id) {
    std::erase_if(listeners_, [&](auto& l) { return l.id == id; });
}

void Node::offAll(EventType type) {
    std::erase_if(listeners_, [&](auto& l) { return l.type == type; });
}

void Node::offAll() { listeners_.clear(); }

bool Node::hasHandler(EventType type) const {
    return std::any_of(listeners_.begin(), listeners_.end(), [&](auto& l) { return l.type == type; });
}

void Node::dispatch(Event& e) {
    // A handler may add or remove handlers (even its own): run over a copy, and skip any that
    // were removed by an earlier handler of the same dispatch.
    std::vector<std::pair<int, Handler>> todo;
    for (auto& l : listeners_)
        if (l.type == e.type) todo.emplace_back(l.id, l.fn);
    for (auto& [id, fn] : todo) {
        bool still = std::any_of(listeners_.begin(), listeners_.end(), [&](auto& l) { return l.id == id; });
        if (!still) continue;
        // Set again for each handler, since an earlier one may have passed the same event to
        // another node. The stopped flag is not read here, so it does not hold back this node's
        // remaining handlers.
        e.current = this;
        fn(e);
    }
}

// ---- geometry -----------------------------------------------------------------------------

Affine Node::globalMatrix() const {
    Affine m = localMatrix();
    // Each parent's matrix goes on the left, so a point passes through this node's transform first
    // and the root's last.
    for (const Node* n = parent_; n; n = n->parent_) m = n->localMatrix() * m;
    return m;
}

Rect Node::ownBounds() const {
    switch (kind_) {
        case NodeKind::Art: return pictureRect.united(hitArea);
        case NodeKind::Bitmap: return pictureRect;
        case NodeKind::Text: return textBounds(*this);
        default: return {};
    }
}

Rect Node::bounds(const Node* space) const {
    // Goes up to the canvas and back down into the target space, so the two nodes need not be
    // related.
    Affine toSpace = space ? space->globalMatrix().inverse() * globalMatrix() : globalMatrix();
    Rect r;
    Rect own = ownBounds();
    if (!own.empty()) r = toSpace.apply(own);
    // Depth-first over visible descendants, carrying their transforms.
    struct Item { const Node* n; Affine m; };
    std::vector<Item> stack;
    for (auto& c : children_) stack.push_back({c.get(), toSpace * c->localMatrix()});
    while (!stack.empty()) {
        Item it = stack.back();
        stack.pop_back();
        // A hidden descendant drops out with its whole subtree. The starting node's own visibility
        // is not tested, so a hidden node can still be measured.
        if (!it.n->visible_) continue;
        Rect o = it.n->ownBounds();
        if (!o.empty()) r = r.united(it.m.apply(o));
        for (auto& c : it.n->children_) stack.push_back({c.get(), it.m * c->localMatrix()});
    }
    return r;
}

Rect Node::visibleBounds() const {
    Rect r = bounds(nullptr);
    for (const Node* n = this; n; n = n->parent_)
        if (n->clip_) r = r.intersection(n->globalMatrix().apply(*n->clip_));
    return r.intersection(Rect{0, 0, Stage::kCanvasWidth, Stage::kCanvasHeight});
}

bool Node::hitTestObject(const Node& other) const { return bounds().intersects(other.bounds()); }

bool Node::hitTestPoint(Point canvas) const { return bounds().contains(canvas); }

// ---- visual states ------------------------------------------------------------------------

int Node::stateCount() const {
    int n = 0;
    for (auto& c : children_) n += c->kind_ == NodeKind::State;
    return n;
}

void Node::gotoAndStop(int n) {
    playing_ = false;
    atEnd_ = nullptr;
    int count = stateCount();
    if (count == 0) return;
    // Out-of-range numbers go to the nearest state: with four states, 9 shows the fourth and 0 the
    // first.
    n = std::clamp(n, 1, count);
    state_ = n;
    int i = 0;
    for (auto& c : children_)
        if (c->kind_ == NodeKind::State) c->setVisible(++i == n);
}

void Node::gotoAndPlay(int n, int holdAt, std::function<void()> atEnd) {
    gotoAndStop(n);
    if (stateCount() < 2) {
        if (atEnd) atEnd();
        return;
    }
    holdAt_ = holdAt;
    if (holdAt_ && state_ == holdAt_) {
        if (atEnd) atEnd();
        return;
    }
    nextStateAt_ = Timeline::current().now() + 1000.0 / fps;
    Timeline::current().startStates(*this);
    playing_ = true;
    atEnd_ = std::move(atEnd);
    // Runs last, with playback fully set up, so the callback can stop it or start another.
    if (atEndState()) runAtEnd();  // started on the last state: it plays on, wrapping
}

void Node::stop() {
    playing_ = false;
    atEnd_ = nullptr;
}

void Node::advance() {
    int count = stateCount();
    if (count == 0) return;
    bool wasPlaying = playing_;
    // gotoAndStop would drop the callback and the playing flag, so both are saved around it. With
    // three states, 3 % 3 + 1 wraps to 1, and the initial 0 also leads to 1.
    auto atEnd = std::move(atEnd_);
    gotoAndStop(state_ % count + 1);
    playing_ = wasPlaying;
    atEnd_ = std::move(atEnd);
}

bool Node::atEndState() const { return state_ == (holdAt_ ? holdAt_ : stateCount()); }

void Node::runAtEnd() {
    // Taken first: the callback may play again and give a new one.
    auto fn = std::move(atEnd_);
    // A moved-from std::function has no guaranteed content, so it is emptied explicitly.
    atEnd_ = nullptr;
    if (fn) fn();
}

void Node::stepStates(double now) {
    double period = 1000.0 / fps;
    // Catches up after a slow frame by showing each state that fell due. Adding the period to the
    // due time, not to now, stops lateness from building up: at 30 fps, states stay 33.3 ms apart
    // on average.
    while (playing_ && now >= nextStateAt_) {
        advance();
        nextStateAt_ += period;
        bool end = atEndState();
        // Cleared before the callback runs, so that a new gotoAndPlay made inside it is not
        // switched off.
        if (end && holdAt_) playing_ = false;
        if (end && atEnd_) runAtEnd();
    }
}

void Node::setText(std::string t) {
    if (t == text_) return;
    text_ = std::move(t);
    textCache.reset();
    Damage::mark();
}

void Node::setOverlay(Color c, float amount) {
    // Clamping before the comparison means 1.5 over an existing 1 of the same colour counts as no
    // change.
    Overlay o{c, std::clamp(amount, 0.f, 1.f)};
    if (o == overlay_) return;
    overlay_ = o;
    Damage::mark();
}

void Node::setTextColor(Color c) {
    if (textStyle && textStyle->color == c) return;
    // Copies the style before changing it, so other fields sharing the old one keep their colour.
    auto own = textStyle ? std::make_shared<TextStyle>(*textStyle) : std::make_shared<TextStyle>();
    own->color = c;
    textStyle = std::move(own);
    textCache.reset();
    Damage::mark();
}

Color Node::textColor() const { return textStyle ? textStyle->color : TextStyle{}.color; }

void Node::onFrame(std::function<void()> fn) { Timeline::current().onFrame(*this, std::move(fn)); }

}  // namespace eng
