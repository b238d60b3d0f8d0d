#pragma once
// The display tree. A node has a name, children in depth order (later above earlier), a
// position that is its origin, scale, rotation, alpha, visibility, a colour tint, an optional
// clip rectangle, touch switches, and optionally numbered visual states, a text or a picture.
//
// Nodes are shared: the tree holds its children, and game code may keep a node alive while it is
// detached (a closed close-up keeps its state). Tweens, delayed calls and timers belong to a node
// and die with it.
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Geometry.h"

namespace eng {

class Node;
class Stage;
struct Picture;
struct TextStyle;
using NodePtr = std::shared_ptr<Node>;

enum class NodeKind {
    Group,   // a named node; its own art lives in Art children
    Art,     // an anonymous piece of baked art; touches on it belong to its owner
    State,   // one numbered visual state of its parent
    Text,    // a text field
    Bitmap,  // a picture made at run time (snapshot, download)
};

enum class EventType { Press, Tap, Move, Release };

struct Event {
    EventType type;
    Point stage;                 // canvas point of the touch
    Node* target = nullptr;      // the node the touch found
    Node* current = nullptr;     // the node whose handler runs
    bool stopped = false;
    void stopPropagation() { stopped = true; }
};

// Thrown when a named child is missing: that is a content error of the library.
class LookupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A colour that every pixel of a subtree moves towards by `amount`: 0 leaves it, 1 replaces the
// colours (alpha kept). A flash or a silhouette, where the multiplying tint can only darken.
struct Overlay {
    Color color;
    float amount = 0;
    friend bool operator==(Overlay, Overlay) = default;
};

// Set whenever anything visible changes; the loop redraws only then.
struct Damage {
    static inline bool dirty = true;
    static void mark() { dirty = true; }
};

class Node : public std::enable_shared_from_this<Node> {
public:
    explicit Node(std::string name = {}, NodeKind kind = NodeKind::Group);
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    // Runs once, as soon as eng::make has the node owned: the place to schedule work and to hand
    // out self(), which a constructor cannot do.
    virtual void setup() {}

    // --- identity ---------------------------------------------------------------------------
    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    // The library entry this node was built from ("" when none): lets paths start at an entry.
    const std::string& symbol() const { return symbol_; }
    void setSymbol(std::string s) { symbol_ = std::move(s); }
    NodeKind kind() const { return kind_; }
    // Named nodes take part in lookups and receive touches; art and states stand for their owner.
    bool interactive() const { return kind_ == NodeKind::Group || kind_ == NodeKind::Text || kind_ == NodeKind::Bitmap; }

    // --- tree -------------------------------------------------------------------------------
    Node* parent() const { return parent_; }
    const std::vector<NodePtr>& children() const { return children_; }
    // Adds on top; a node that is already a child moves to the top.
    Node& addChild(NodePtr child);
    Node& addChildAt(NodePtr child, size_t index);
    // Detaches the child; false (and nothing else) when it is not a child.
    bool removeChild(const Node& child);
    // Detaches from the parent, if any.
    void removeFromParent();
    void removeAllChildren();
    size_t childIndex(const Node& child) const;
    void setChildIndex(const Node& child, size_t index);
    NodePtr self() { return shared_from_this(); }
    // True for this node and its descendants.
    bool contains(const Node* other) const;
    // The stage this node is shown on, or null while detached.
    Stage* stage() const;
    // Path of names from the root, for messages ("Main/Room1/closeup_btn_1").
    std::string path() const;

    // --- lookup -----------------------------------------------------------------------------
    // Finds a named descendant by a path of names separated by '/'; each step looks through
    // unnamed layers and visual states. Throws LookupError naming this entry and the full path.
    Node& child(std::string_view path) const;
    // The same lookup where absence is expected.
    Node* findChild(std::string_view path) const;
    template <class T> T& childAs(std::string_view path) const {
        auto* t = dynamic_cast<T*>(&child(path));
        if (!t) throw LookupError("'" + std::string(path) + "' in " + describe() + " is not of the expected kind");
        return *t;
    }
    // Depth-first search for any descendant with this name (visible or not), nearest first.
    Node* findDescendant(std::string_view name) const;

    // --- placement --------------------------------------------------------------------------
    float x() const { return x_; }
    float y() const { return y_; }
    void setX(float v) { if (v != x_) { x_ = v; Damage::mark(); } }
    void setY(float v) { if (v != y_) { y_ = v; Damage::mark(); } }
    void setPosition(float x, float y) { setX(x); setY(y); }
    Point position() const { return {x_, y_}; }
    float scaleX() const { return sx_; }
    float scaleY() const { return sy_; }
    void setScaleX(float v) { if (v != sx_) { sx_ = v; Damage::mark(); } }
    void setScaleY(float v) { if (v != sy_) { sy_ = v; Damage::mark(); } }
    void setScale(float v) { setScaleX(v); setScaleY(v); }
    // Read back in −180..180.
    float rotation() const { return rot_; }
    void setRotation(float deg) { float r = normaliseDegrees(deg); if (r != rot_) { rot_ = r; Damage::mark(); } }
    float alpha() const { return alpha_; }
    void setAlpha(float v) { if (v != alpha_) { alpha_ = v; Damage::mark(); } }
    bool visible() const { return visible_; }
    void setVisible(bool v) { if (v != visible_) { visible_ = v; Damage::mark(); } }
    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    // Visible here and in every ancestor, and attached to the stage.
    bool shownOnStage() const;
    Color tint() const { return tint_; }
    void setTint(Color c) { if (!(c == tint_)) { tint_ = c; Damage::mark(); } }
    Overlay overlay() const { return overlay_; }
    // Moves the subtree's colours towards `c` by `amount` (clamped to 0..1), after this node's
    // tint and under its ancestors' tints and overlays.
    void setOverlay(Color c, float amount);
    const std::optional<Rect>& clip() const { return clip_; }
    // Clips this node's subtree to a rectangle in its own coordinates.
    void setClip(std::optional<Rect> r) {
        if (r == clip_) return;
        clip_ = r;
        Damage::mark();
    }
    bool smoothing = true;

    // --- touch ------------------------------------------------------------------------------
    bool touchEnabled() const { return touchEnabled_; }
    void setTouchEnabled(bool v) { touchEnabled_ = v; }
    bool touchChildren() const { return touchChildren_; }
    void setTouchChildren(bool v) { touchChildren_ = v; }
    using Handler = std::function<void(Event&)>;
    // Adds a handler; returns an id for `off`.
    int on(EventType type, Handler h);
    // Removes one handler, or every handler of a type.
    void off(int id);
    void offAll(EventType type);
    void offAll();
    bool hasHandler(EventType type) const;
    bool hasHandlers() const { return !listeners_.empty(); }
    // Runs the handlers of this node only.
    void dispatch(Event& e);

    // --- geometry ---------------------------------------------------------------------------
    Affine localMatrix() const { return Affine::of(x_, y_, sx_, sy_, rot_); }
    // From this node's coordinates to the canvas (the stage's root).
    Affine globalMatrix() const;
    Point localToGlobal(Point p) const { return globalMatrix().apply(p); }
    Point globalToLocal(Point p) const { return globalMatrix().inverse().apply(p); }
    // Rectangle of this node's own content (art, text, picture) in its own coordinates.
    Rect ownBounds() const;
    // Bounds of the visible subtree in the coordinates of `space` (null: the canvas).
    Rect bounds(const Node* space = nullptr) const;
    // The part of this node that can be seen on the canvas: bounds cut by every clip above it.
    Rect visibleBounds() const;
    // Bounding-rectangle overlap of two nodes on the canvas.
    bool hitTestObject(const Node& other) const;
    // Point on the canvas inside this node's canvas bounds.
    bool hitTestPoint(Point canvas) const;
    // Rectangle that takes touches, in own coordinates (art only).
    Rect hitArea;

    // --- visual states (1-based) ------------------------------------------------------------
    int stateCount() const;
    int state() const { return state_; }
    // Shows state n and stops playing.
    void gotoAndStop(int n);
    // Shows state n and plays on at the library's frame rate; with `holdAt` it stops there,
    // otherwise it wraps from the last state to the first. `atEnd` runs once, when the shown
    // state is `holdAt` (or the last state, before wrapping), at once when it starts there or
    // cannot play; stopping or playing again first drops it.
    void gotoAndPlay(int n, int holdAt = 0, std::function<void()> atEnd = {});
    void stop();
    bool playing() const { return playing_; }
    // Shows the next state, wrapping from the last back to 1.
    void advance();
    float fps = 30;

    // --- text fields ------------------------------------------------------------------------
    const std::string& text() const { return text_; }
    // Sets the text; "<b>…</b>" marks bold and "\n" breaks lines.
    void setText(std::string t);
    // Recolours the field, text unchanged. The style may be shared, so the field gets its own.
    void setTextColor(Color c);
    // The field's text colour (black without a style).
    Color textColor() const;
    std::shared_ptr<TextStyle> textStyle;
    // Filled by the renderer: the laid-out text's picture and size, invalidated by setText and
    // setTextColor.
    std::shared_ptr<void> textCache;

    // --- pictures ---------------------------------------------------------------------------
    // Art and bitmaps show a rectangle of a picture over `pictureRect` in own coordinates.
    std::shared_ptr<Picture> picture;
    Rect pictureSource;   // pixels in the picture
    Rect pictureRect;     // own units

    // --- per frame --------------------------------------------------------------------------
    // Runs `fn` on every frame for as long as this node lives.
    void onFrame(std::function<void()> fn);

    // "Room1 'closeup_btn_1'" style description for messages.
    std::string describe() const;

protected:
    friend class Stage;
    friend class Timeline;
    void stepStates(double nowMs);

private:
    Node* lookupStep(std::string_view name) const;
    std::string name_, symbol_;
    NodeKind kind_;
    Node* parent_ = nullptr;
    std::vector<NodePtr> children_;
    float x_ = 0, y_ = 0, sx_ = 1, sy_ = 1, rot_ = 0, alpha_ = 1;
    bool visible_ = true, touchEnabled_ = true, touchChildren_ = true;
    Color tint_;
    Overlay overlay_;
    std::optional<Rect> clip_;
    struct Listener { int id; EventType type; Handler fn; };
    std::vector<Listener> listeners_;
    int nextListener_ = 1;
    int state_ = 0;
    bool playing_ = false;
    int holdAt_ = 0;
    double nextStateAt_ = 0;
    std::function<void()> atEnd_;
    bool atEndState() const;
    void runAtEnd();
    std::string text_;
    friend void attachStage(Node&, Stage*);
    Stage* stage_ = nullptr;  // set on the root only
};

// Creates a plain node.
inline NodePtr makeNode(std::string name = {}) { return std::make_shared<Node>(std::move(name)); }

// Creates a node of type T, owned, then runs its setup().
template <class T, class... A>
std::shared_ptr<T> make(A&&... a) {
    auto n = std::make_shared<T>(std::forward<A>(a)...);
    n->setup();
    return n;
}

}  // namespace eng
