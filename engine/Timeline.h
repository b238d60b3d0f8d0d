#pragma once
// Time-driven work, all on the UI thread: tweens, delayed calls, repeating timers, visual-state
// playback and per-frame hooks. Every entry belongs to a node and silently dies with it.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Node.h"

namespace eng {

// The one unit of every time the timeline takes: 1s, 800ms and 0.8s all say what they mean, and a
// bare number, whose unit a reader would have to guess, does not compile.
using Duration = std::chrono::duration<double, std::milli>;

enum class Ease { Linear, QuadIn, QuadOut };
// Eased progress for t in 0..1.
float ease(Ease e, float t);

enum class Prop { X, Y, ScaleX, ScaleY, Scale, Alpha, Rotation };
float getProp(const Node& n, Prop p);
void setProp(Node& n, Prop p, float v);

// A time source in milliseconds.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double nowMs() = 0;
};
// Wall time since creation.
class RealClock : public Clock {
public:
    RealClock();
    double nowMs() override;
private:
    int64_t start_;
};
// Time that moves only when told to (tests, headless replays).
class SteppedClock : public Clock {
public:
    double nowMs() override { return now_; }
    void advance(double ms) { now_ += ms; }
private:
    double now_ = 0;
};

class Timeline;

// Steps that run one after the other, owned by a node: what happens next reads in order instead
// of in nested callbacks. Built at once through Timeline::sequence; keep no reference to it past
// the frame it was made in, since a finished sequence is dropped.
class Sequence {
public:
    // Runs `fn`, then the next step at once.
    Sequence& then(std::function<void()> fn);
    // The next step starts `delay` later; waits add up from the moment the sequence was made.
    Sequence& wait(Duration delay);
    // Animates a property of `node` from its value when this step starts; the next step starts
    // when the tween ends.
    Sequence& tween(Node& node, Prop p, float to, Duration length, Ease e = Ease::Linear);

private:
    friend class Timeline;
    struct Step {
        enum Kind { Call, Wait, Tween } kind = Call;
        std::function<void()> fn;
        Duration length{};
        std::weak_ptr<Node> node;
        Prop prop = Prop::X;
        float to = 0;
        Ease ease = Ease::Linear;
    };
    Sequence(std::weak_ptr<Node> owner, std::string key, double start)
        : owner_(std::move(owner)), key_(std::move(key)), at_(start) {}
    std::weak_ptr<Node> owner_;
    std::string key_;
    std::vector<Step> steps_;
    size_t next_ = 0;
    double at_;       // when the next step may start: the end of the last wait or tween
    int tweenId_ = 0; // the running tween step's tween
    bool cancelled_ = false;
    bool over() const { return cancelled_ || owner_.expired() || (next_ >= steps_.size() && !tweenId_); }
};

class Timeline {
public:
    // A new timeline becomes the current one until it is destroyed.
    Timeline();
    ~Timeline();
    // The timeline of the running game (one per process; tests make their own in turn). Throws
    // std::logic_error when there is none: work scheduled on a stand-in would never run.
    static Timeline& current();

    double now() const { return now_; }
    // Moves time on to `ms`, running due delayed calls, timers and sequence steps in order, then
    // steps tweens and visual states, then per-frame hooks. One call is one frame.
    void frame(double ms);

    // --- tweens ---
    // Animates a value from → to over `length`; `step` gets each value, `end` runs once at the end.
    int tween(Node& owner, float from, float to, Duration length, Ease e, std::function<void(float)> step,
              std::function<void()> end = {});
    // Animates a property of `node` from its current value.
    int tweenTo(Node& node, Prop p, float to, Duration length, Ease e = Ease::Linear, std::function<void()> end = {});
    // Stops the node's tweens where they are; no end callbacks.
    void stopTweens(const Node& node);
    // Jumps the node's tweens to their end and runs their end callbacks.
    void finishTweens(const Node& node);
    bool hasTweens(const Node& node) const;
    void stopTween(int id);

    // --- delayed calls ---
    // Calls `fn` after `delay`. A non-empty key lets `cancel` find it again.
    void after(Node& owner, Duration delay, std::function<void()> fn, std::string key = {});
    // Cancels the owner's pending delayed calls with this key; keys of other nodes are theirs.
    void cancel(const Node& owner, const std::string& key);
    bool pending(const Node& owner, const std::string& key) const;
    // Drops every delayed call, timer and sequence the node owns, as when it leaves; its tweens
    // stay (stopTweens ends those).
    void cancelAll(const Node& owner);

    // --- sequences ---
    // A sequence owned by `owner`: its leading steps run at the next frame, and `cancel(owner,
    // key)`, `cancelAll(owner)` or the owner's death stop it as one, its running tween where it is.
    // A sequence whose tween is stopped by others, or whose tweened node dies, runs nothing more.
    Sequence& sequence(Node& owner, std::string key = {});

    // --- repeating timers ---
    // Calls `tick(count)` every `period`, `repeat` times (0: until stopped), then `complete`.
    int every(Node& owner, Duration period, int repeat, std::function<void(int)> tick,
              std::function<void()> complete = {});
    void stopTimer(int id);
    bool timerRunning(int id) const;

    // --- frames ---
    int onFrame(Node& owner, std::function<void()> fn);
    void startStates(Node& node);

    // True while something changes the picture by itself (tweens, playing states).
    bool animating() const;
    // Time of the next delayed call, timer tick or sequence step, or a negative number when none.
    double nextDue() const;
    // Drops everything (a test's end).
    void clear();

private:
    struct TweenEntry;
    struct Pending;
    struct FrameHook;
    std::vector<std::unique_ptr<TweenEntry>> tweens_;
    std::vector<std::shared_ptr<Sequence>> sequences_;
    std::vector<std::unique_ptr<Pending>> pending_;
    std::vector<FrameHook> hooks_;
    std::vector<std::weak_ptr<Node>> stateNodes_;
    double now_ = 0;
    int nextId_ = 1;
    uint64_t seq_ = 0;
    Timeline* previous_ = nullptr;
    void runDue(double ms);
    void advance(const std::shared_ptr<Sequence>& s);
    void wake(const std::shared_ptr<Sequence>& s, double at);
    void stopSequence(Sequence& s);
    bool tweenRunning(int id) const;
};

}  // namespace eng
