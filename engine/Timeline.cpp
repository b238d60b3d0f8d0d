/*
 * Keeps all scheduled work in lists and moves it forward once per call to `frame`: due calls and
 * timers first, then tweens, visual states and frame hooks. Entries hold their node weakly, and a
 * pass locks the node only while it works on it, so a dead owner ends its work. Stopping mostly
 * just marks an entry; the lists are swept at the end of a pass, which lets callbacks schedule or
 * stop work while a list is being walked. Sequences have no pass of their own: they move on
 * through internal delayed calls and the end callbacks of their tweens.
 */
#include "engine/Timeline.h"

#include <algorithm>
#include <chrono>

namespace eng {

// Out-of-range progress is clamped to the ends. At t = 0.5, QuadIn gives 0.25 and QuadOut gives
// 0.75.
float ease(Ease e, float t) {
    t = std::clamp(t, 0.f, 1.f);
    switch (e) {
        case Ease::QuadIn: return t * t;
        case Ease::QuadOut: return t * (2 - t);
        default: return t;
    }
}

float getProp(const Node& n, Prop p) {
    switch (p) {
        case Prop::X: return n.x();
        case Prop::Y: return n.y();
        // Scale reads the horizontal scale only, so a Scale tween on an unevenly scaled node
        // starts both axes from scaleX.
        case Prop::ScaleX: case Prop::Scale: return n.scaleX();
        case Prop::ScaleY: return n.scaleY();
        case Prop::Alpha: return n.alpha();
        case Prop::Rotation: return n.rotation();
    }
    return 0;
}

void setProp(Node& n, Prop p, float v) {
    switch (p) {
        case Prop::X: n.setX(v); break;
        case Prop::Y: n.setY(v); break;
        case Prop::ScaleX: n.setScaleX(v); break;
        case Prop::ScaleY: n.setScaleY(v); break;
        case Prop::Scale: n.setScale(v); break;
        case Prop::Alpha: n.setAlpha(v); break;
        case Prop::Rotation: n.setRotation(v); break;
    }
}

RealClock::RealClock()
    : start_(std::chrono::duration_cast<std::chrono::microseconds>(
                 std::chrono::steady_clock::now().time_since_epoch()).count()) {}

double RealClock::nowMs() {
    // The steady clock never runs backwards, whatever happens to the system's date and time.
    auto us = std::chrono::duration_cast<std::chrono::microseconds>(
                  std::chrono::steady_clock::now().time_since_epoch()).count();
    return static_cast<double>(us - start_) / 1000.0;
}

// Times are in timeline milliseconds. A finished or stopped entry stays in the list with `done`
// set until `frame` sweeps it.
struct Timeline::TweenEntry {
    int id;
    std::weak_ptr<Node> owner;
    float from, to;
    double start, duration;
    Ease easing;
    std::function<void(float)> step;
    std::function<void()> end;
    bool done = false;
};

// One type serves delayed calls, timers and sequence wake-ups. runDue tells them apart by `call`:
// set for a one-off, empty for a timer.
struct Timeline::Pending {
    int id;
    // Breaks ties between entries with the same due time: the lower number runs first.
    uint64_t seq;
    std::weak_ptr<Node> owner;
    double due;
    double period;  // timers only
    int repeat;     // 0: forever
    int count = 0;
    std::string key;
    std::function<void()> call;       // delayed call
    std::function<void(int)> tick;    // timer
    std::function<void()> complete;
    bool cancelled = false;
    bool internal = false;  // a sequence's wake-up: no key of the caller's reaches it
};

struct Timeline::FrameHook {
    int id;
    std::weak_ptr<Node> owner;
    std::function<void()> fn;
};

namespace {
Timeline* currentTimeline = nullptr;

// Work belongs to a node that something owns; a node still in its constructor is not owned yet,
// and work scheduled then would silently never run.
std::weak_ptr<Node> ownerOf(Node& n) {
    auto w = n.weak_from_this();
    if (w.expired()) throw std::logic_error("cannot schedule work on " + n.describe() + " before it is owned (in a constructor?)");
    return w;
}
}

// Timelines stack: each remembers the one before it and puts it back when destroyed, so they
// should be destroyed in reverse order of creation.
Timeline::Timeline() : previous_(currentTimeline) { currentTimeline = this; }

Timeline::~Timeline() {
    if (currentTimeline == this) currentTimeline = previous_;
}

Timeline& Timeline::current() {
    if (!currentTimeline) throw std::logic_error("no timeline: time-driven work needs a running game or a test's Timeline");
    return *currentTimeline;
}

// A negative length is taken as zero, and such a tween jumps to its end value the first time it is
// stepped. Each entry has its own allocation, so pointers to it survive growth of the list.
int Timeline::tween(Node& owner, float from, float to, Duration length, Ease e, std::function<void(float)> step,
                    std::function<void()> end) {
    int id = nextId_++;
    tweens_.push_back(std::make_unique<TweenEntry>(
        TweenEntry{id, ownerOf(owner), from, to, now_, std::max(length.count(), 0.0), e, std::move(step), std::move(end)}));
    return id;
}

int Timeline::tweenTo(Node& node, Prop p, float to, Duration length, Ease e, std::function<void()> end) {
    Node* n = &node;  // the tween dies with the node, so the raw pointer never dangles
    // The starting value is read now, when the tween is scheduled, not at its first step.
    return tween(node, getProp(node, p), to, length, e, [n, p](float v) { setProp(*n, p, v); }, std::move(end));
}

// Only marks the entries, since this may be called from a tween's own step while `frame` is
// walking the list.
void Timeline::stopTweens(const Node& node) {
    for (auto& t : tweens_)
        if (t->owner.lock().get() == &node) t->done = true;
}

void Timeline::finishTweens(const Node& node) {
    // End callbacks may start new tweens on the same node; those must survive.
    std::vector<TweenEntry*> mine;
    for (auto& t : tweens_)
        if (!t->done && t->owner.lock().get() == &node) mine.push_back(t.get());
    for (auto* t : mine) {
        // Marked before the callbacks run, so hasTweens no longer counts it and `frame` cannot end
        // it a second time.
        t->done = true;
        if (t->step) t->step(t->to);
        if (t->end) t->end();
    }
}

bool Timeline::hasTweens(const Node& node) const {
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [&](auto& t) { return !t->done && t->owner.lock().get() == &node; });
}

void Timeline::stopTween(int id) {
    for (auto& t : tweens_)
        if (t->id == id) t->done = true;
}

// Counts from now_, which inside a due callback is that callback's due time and not the time of
// the frame.
void Timeline::after(Node& owner, Duration delay, std::function<void()> fn, std::string key) {
    auto p = std::make_unique<Pending>();
    p->id = nextId_++;
    p->seq = seq_++;
    p->owner = ownerOf(owner);
    p->due = now_ + delay.count();
    p->period = 0;
    p->repeat = 1;
    p->key = std::move(key);
    p->call = std::move(fn);
    pending_.push_back(std::move(p));
}

// Timers carry no key and are passed over, as are a sequence's wake-ups, which are reached through
// the sequence's own key. Keys are compared for equality, so an empty one matches the owner's
// unkeyed calls and sequences.
void Timeline::cancel(const Node& owner, const std::string& key) {
    for (auto& p : pending_)
        if (p->call && !p->internal && p->key == key && p->owner.lock().get() == &owner) p->cancelled = true;
    for (auto& s : sequences_)
        if (s->key_ == key && s->owner_.lock().get() == &owner) stopSequence(*s);
}

bool Timeline::pending(const Node& owner, const std::string& key) const {
    return std::any_of(pending_.begin(), pending_.end(), [&](auto& p) {
               return p->call && !p->internal && !p->cancelled && p->key == key && p->owner.lock().get() == &owner;
           }) ||
           std::any_of(sequences_.begin(), sequences_.end(), [&](auto& s) {
               return !s->over() && s->key_ == key && s->owner_.lock().get() == &owner;
           });
}

// Unlike `cancel`, this takes timers and wake-ups too, whatever their key.
void Timeline::cancelAll(const Node& owner) {
    for (auto& p : pending_)
        if (p->owner.lock().get() == &owner) p->cancelled = true;
    for (auto& s : sequences_)
        if (s->owner_.lock().get() == &owner) stopSequence(*s);
}

Sequence& Sequence::then(std::function<void()> fn) {
    Step s;
    s.kind = Step::Call;
    s.fn = std::move(fn);
    steps_.push_back(std::move(s));
    return *this;
}

Sequence& Sequence::wait(Duration delay) {
    Step s;
    s.kind = Step::Wait;
    s.length = delay;
    steps_.push_back(std::move(s));
    return *this;
}

Sequence& Sequence::tween(Node& node, Prop p, float to, Duration length, Ease e) {
    Step s;
    s.kind = Step::Tween;
    // An unowned node throws here, while the sequence is being built, not later when the step
    // starts.
    s.node = ownerOf(node);
    s.prop = p;
    s.to = to;
    s.length = length;
    s.ease = e;
    steps_.push_back(std::move(s));
    return *this;
}

Sequence& Timeline::sequence(Node& owner, std::string key) {
    // The constructor is private, so std::make_shared could not reach it.
    auto s = std::shared_ptr<Sequence>(new Sequence(ownerOf(owner), std::move(key), now_));
    sequences_.push_back(s);
    wake(s, now_);  // the builder fills it first; its steps start with the next pass over due work
    return *s;
}

// Queues a one-off call that resumes the sequence at the given time. It holds the sequence weakly,
// so sequences_ alone decides how long it lives, and it shares the owner, so it dies with that
// node.
void Timeline::wake(const std::shared_ptr<Sequence>& s, double at) {
    auto p = std::make_unique<Pending>();
    p->id = nextId_++;
    p->seq = seq_++;
    p->owner = s->owner_;
    p->due = at;
    p->period = 0;
    p->repeat = 1;
    p->internal = true;
    p->call = [this, w = std::weak_ptr<Sequence>(s)] {
        if (auto s = w.lock()) advance(s);
    };
    pending_.push_back(std::move(p));
}

// Stops the tween without its end callback. A wake-up already queued may still fire, but `advance`
// sees cancelled_ and does nothing.
void Timeline::stopSequence(Sequence& s) {
    s.cancelled_ = true;
    if (s.tweenId_) stopTween(s.tweenId_);
    s.tweenId_ = 0;
}

bool Timeline::tweenRunning(int id) const {
    return std::any_of(tweens_.begin(), tweens_.end(), [&](auto& t) { return t->id == id && !t->done; });
}

// Runs steps until one has to wait, then returns; a wake-up later calls it again. cancelled_ is
// checked before every step because a step may stop its own sequence.
void Timeline::advance(const std::shared_ptr<Sequence>& s) {
    while (!s->cancelled_ && s->next_ < s->steps_.size()) {
        // Held for one step only: a step that lets the owner go ends the sequence there.
        auto keep = s->owner_.lock();
        if (!keep) return;
        // next_ moves on before the step runs, so a resumed sequence goes on with the following
        // step.
        Sequence::Step& step = s->steps_[s->next_++];
        switch (step.kind) {
            case Sequence::Step::Call: {
                auto fn = step.fn;  // a step may add steps, moving this one
                if (fn) fn();
                break;
            }
            case Sequence::Step::Wait:
                // Adds to the planned time, not to now_, so late frames do not pile up. If a tween
                // was due to end at 100 but the frame came at 130, a wait of 20 is already over at
                // 120 and the next step runs at once.
                s->at_ += step.length.count();
                if (s->at_ > now_) return wake(s, s->at_);
                break;
            case Sequence::Step::Tween: {
                auto node = step.node.lock();
                if (!node) {  // nothing left to animate, so no end to wait for
                    s->cancelled_ = true;
                    return;
                }
                double end = now_ + std::max(step.length.count(), 0.0);
                s->tweenId_ = tweenTo(*node, step.prop, step.to, step.length, step.ease,
                                      [this, w = std::weak_ptr<Sequence>(s), end] {
                                          auto s = w.lock();
                                          if (!s || s->cancelled_) return;
                                          // Must be cleared here: the tween is already marked
                                          // done, and the check at the end of `frame` would
                                          // otherwise take it for one stopped from outside and
                                          // cancel the sequence.
                                          s->tweenId_ = 0;
                                          // Later waits count from the tween's own end (or now,
                                          // when finishTweens cut it short).
                                          s->at_ = std::min(end, now_);
                                          // Goes on from the next pass over due work: here the
                                          // tween pass still holds the node, maybe the owner.
                                          wake(s, s->at_);
                                      });
                return;
            }
        }
    }
}

int Timeline::every(Node& owner, Duration period, int repeat, std::function<void(int)> tick,
                    std::function<void()> complete) {
    auto p = std::make_unique<Pending>();
    int id = p->id = nextId_++;
    p->seq = seq_++;
    p->owner = ownerOf(owner);
    // At least 1 ms, because a zero period would never move the due time past the frame's and
    // runDue would not end.
    p->period = std::max(period.count(), 1.0);
    p->due = now_ + p->period;
    p->repeat = repeat;
    p->tick = std::move(tick);
    p->complete = std::move(complete);
    pending_.push_back(std::move(p));
    return id;
}

void Timeline::stopTimer(int id) {
    for (auto& p : pending_)
        if (p->id == id) p->cancelled = true;
}

// Already false during the last tick and in `complete`, since runDue marks the entry before
// calling them.
bool Timeline::timerRunning(int id) const {
    return std::any_of(pending_.begin(), pending_.end(),
                       [&](auto& p) { return p->id == id && !p->cancelled && !p->owner.expired(); });
}

int Timeline::onFrame(Node& owner, std::function<void()> fn) {
    int id = nextId_++;
    hooks_.push_back({id, ownerOf(owner), std::move(fn)});
    return id;
}

void Timeline::startStates(Node& node) {
    auto w = ownerOf(node);
    // A node listed twice would have its states stepped twice in a frame.
    for (auto& s : stateNodes_)
        if (s.lock().get() == &node) return;
    stateNodes_.push_back(w);
}

// Searches the whole list again after each callback, since any callback may add or cancel entries.
// With calls due at 10 and 30 and `ms` at 40, a call made by the first with a delay of 5 is due at
// 15 and runs before the one at 30.
void Timeline::runDue(double ms) {
    // Run calls in due order; a call may schedule more, which run too if they fall due by `ms`.
    while (true) {
        Pending* next = nullptr;
        for (auto& p : pending_) {
            if (p->cancelled || p->owner.expired() || p->due > ms) continue;
            if (!next || p->due < next->due || (p->due == next->due && p->seq < next->seq)) next = p.get();
        }
        if (!next) break;
        // Callbacks see their own due time as now, so what they schedule counts from there. The
        // max keeps time from going back for entries that are already overdue.
        now_ = std::max(now_, next->due);
        // A sequence holds its owner itself, one step at a time, so a step can let it go.
        auto keep = next->internal ? nullptr : next->owner.lock();
        if (next->call) {
            // Marked and emptied before it runs, so the search cannot pick it again and `pending`
            // no longer reports it to its own callback.
            next->cancelled = true;
            auto fn = std::move(next->call);
            next->call = nullptr;
            fn();
        } else {
            int count = ++next->count;
            bool last = next->repeat > 0 && count >= next->repeat;
            // Steps from the last due time, not from now, so ticks do not drift and missed ones
            // are made up: with a period of 100, a frame at 350 runs ticks 1, 2 and 3 at 100, 200
            // and 300.
            next->due += next->period;
            // A fresh number puts the timer behind entries already waiting for the same moment.
            next->seq = seq_++;
            if (last) next->cancelled = true;
            auto tick = next->tick;
            auto complete = last ? next->complete : nullptr;
            if (tick) tick(count);
            if (complete) complete();
        }
    }
    std::erase_if(pending_, [](auto& p) { return p->cancelled || p->owner.expired(); });
}

void Timeline::frame(double ms) {
    runDue(ms);
    // Comes after the due work, which needs now_ to move through the due times one by one.
    now_ = std::max(now_, ms);

    // A sequence whose owner died takes its running tween with it.
    for (auto& s : sequences_)
        if (s->tweenId_ && s->owner_.expired()) stopSequence(*s);

    // Tweens started during this pass begin on the next frame.
    size_t count = tweens_.size();
    for (size_t i = 0; i < count && i < tweens_.size(); ++i) {
        TweenEntry* t = tweens_[i].get();
        if (t->done) continue;
        auto keep = t->owner.lock();
        if (!keep) { t->done = true; continue; }
        double elapsed = now_ - t->start;
        // A zero length counts as complete, which also avoids dividing by zero. A linear tween
        // from 0 to 10 that started at 100 and lasts 200 has progress 0.25 and value 2.5 at time
        // 150.
        float progress = t->duration <= 0 ? 1.f : static_cast<float>(std::min(elapsed / t->duration, 1.0));
        float v = t->from + (t->to - t->from) * ease(t->easing, progress);
        if (t->step) t->step(v);
        // The step may have stopped its own tween; then the end callback must not run.
        if (progress >= 1.f && !t->done) {
            t->done = true;
            if (t->end) t->end();
        }
    }
    std::erase_if(tweens_, [](auto& t) { return t->done; });

    for (size_t i = 0; i < stateNodes_.size(); ++i) {
        auto n = stateNodes_[i].lock();
        if (n && n->playing_) n->stepStates(now_);
    }
    // A node that stopped playing leaves the list and needs startStates to get back in.
    std::erase_if(stateNodes_, [](auto& w) { auto n = w.lock(); return !n || !n->playing_; });

    size_t hooks = hooks_.size();
    for (size_t i = 0; i < hooks && i < hooks_.size(); ++i) {
        auto keep = hooks_[i].owner.lock();
        if (keep) {
            // Hooks are stored by value, so one that registers another may move the list; the copy
            // keeps the running function alive.
            auto fn = hooks_[i].fn;
            fn();
        }
    }
    std::erase_if(hooks_, [](auto& h) { return h.owner.expired(); });

    // A tween step stopped by anything but its end leaves its sequence nothing to wait for.
    for (auto& s : sequences_)
        if (s->tweenId_ && !tweenRunning(s->tweenId_)) s->cancelled_ = true;
    // A sequence whose last step is a wait is dropped once that wait has begun, as nothing follows
    // it. Its queued wake-up then finds no sequence and does nothing.
    std::erase_if(sequences_, [](auto& s) { return s->over(); });
}

// A stopped tween still counts until the next frame sweeps it.
bool Timeline::animating() const {
    if (!tweens_.empty()) return true;
    for (auto& w : stateNodes_) {
        auto n = w.lock();
        if (n && n->playing()) return true;
    }
    return false;
}

// Sequences in a wait are included through their wake-ups. One held by a running tween has no
// entry here; `animating` reports that case.
double Timeline::nextDue() const {
    double best = -1;
    for (auto& p : pending_)
        if (!p->cancelled && !p->owner.expired() && (best < 0 || p->due < best)) best = p->due;
    return best;
}

// Runs no end or completion callbacks. The time and the id counter carry on, so an id from before
// cannot match later work.
void Timeline::clear() {
    sequences_.clear();
    tweens_.clear();
    pending_.clear();
    hooks_.clear();
    stateNodes_.clear();
}

}  // namespace eng
