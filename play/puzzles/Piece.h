#pragma once
// What the shared puzzle pieces (locks, wheels, rings, drag boards) have in common: the rule that
// decides whether a state or an angle stands right, and the bookkeeping that ties the handlers
// and timed work a piece adds to the piece's own life, so that a piece destroyed before its view
// leaves nothing behind that could call into it.
#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Node.h"
#include "engine/Timeline.h"

namespace travelume {

// Whether a piece answers the finger going down or the finger lifted over it.
enum class Trigger { Tap, Press };

// The states at which one piece stands right: one state, any of a few, or any at all.
class Accepts {
public:
    static constexpr int kMax = 8;
    constexpr Accepts(int state) : count_(1) { states_[0] = state; }  // NOLINT: a plain number reads as itself
    constexpr Accepts(std::initializer_list<int> states) {
        for (int s : states)
            if (count_ < kMax) states_[static_cast<size_t>(count_++)] = s;
    }
    // A piece that may show anything.
    static constexpr Accepts any() { Accepts a{}; a.count_ = -1; return a; }
    // True when `state` is one of the accepted states.
    constexpr bool operator()(int state) const {
        if (count_ < 0) return true;
        for (int i = 0; i < count_; ++i)
            if (states_[static_cast<size_t>(i)] == state) return true;
        return false;
    }

private:
    constexpr Accepts() = default;
    std::array<int, kMax> states_{};
    int count_ = 0;
};

// The angles at which a ring or a piece stands right, compared as the engine reads angles back
// (−180..180, so 180 and −180 are one angle), to within half a degree.
class Angles {
public:
    static constexpr int kMax = 8;
    static constexpr float kTolerance = 0.5f;
    constexpr Angles(float deg) : count_(1) { angles_[0] = deg; }  // NOLINT
    constexpr Angles(std::initializer_list<float> degs) {
        for (float d : degs)
            if (count_ < kMax) angles_[static_cast<size_t>(count_++)] = d;
    }
    static constexpr Angles any() { Angles a{}; a.count_ = -1; return a; }
    // True when `deg` is, after normalising, one of the accepted angles.
    bool operator()(float deg) const;
    // Whether two angles are one after normalising.
    static bool same(float a, float b);

private:
    constexpr Angles() = default;
    std::array<float, kMax> angles_{};
    int count_ = 0;
};

// The handlers and timed work one piece has added. Handlers are removed from the nodes that still
// live when the piece goes; stage listeners, delayed calls and tweens belong to a private node
// that dies with the piece, so none of them can outlive it. Work is never scheduled on the view
// itself: closing a view cancels what the view scheduled, and a piece must not be left half-way.
class PieceLife {
public:
    PieceLife();
    // Takes the piece's handlers off the nodes that still live; its timed work dies with it.
    ~PieceLife();
    PieceLife(const PieceLife&) = delete;
    PieceLife& operator=(const PieceLife&) = delete;

    // Runs `fn` on each press or tap of `node` (a child of the view) until `stop`.
    void on(eng::Node& node, Trigger t, std::function<void()> fn);
    // Runs `fn` with the event on each event of `type` on `node`, until `stop`.
    void on(eng::Node& node, eng::EventType type, eng::Node::Handler fn);
    // Ends every handler added with `on`.
    void stop();
    // The node that owns the piece's stage listeners and timeline work.
    eng::Node& owner() { return *life_; }
    // Calls `fn` after `d` unless the piece is gone by then.
    void after(eng::Duration d, std::function<void()> fn);
    // Tweens a property of `node` over `d`; the tween ends with the piece or the node, whichever
    // goes first, and `end` runs only if both still live. Returns the tween's id.
    int tween(eng::Node& node, eng::Prop p, float to, eng::Duration d, eng::Ease e, std::function<void()> end = {});
    // Moves `node` to `to` (in its parent's coordinates) over `d`, on the same terms.
    int glide(eng::Node& node, eng::Point to, eng::Duration d, eng::Ease e, std::function<void()> end = {});

private:
    eng::NodePtr life_;
    std::vector<std::pair<std::weak_ptr<eng::Node>, int>> handlers_;
};

// The name of part n of a numbered row: stem + n ("num" → "num3"), or, when the stem holds '#',
// the stem with n in its place ("subcam1/item#/btn" → "subcam1/item3/btn").
std::string numbered(const std::string& stem, int n);

}  // namespace travelume
