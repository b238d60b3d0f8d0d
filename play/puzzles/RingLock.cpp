/*
 * Turns rings by their steps and tests them together when the turn is over. A touch or control
 * reaches turn, which starts a tween for each timed ring and counts it in running_; the last one
 * to end calls settled, which tests the angles. busy_ holds from the touch through the settling
 * time, and serial_ makes callbacks of an interrupted turn do nothing.
 */
#include "play/puzzles/RingLock.h"

#include <algorithm>
#include <stdexcept>

#include "app/FXSounds.h"

namespace travelume {

RingLock::RingLock(eng::Node& view, std::vector<Ring> rings, Options options, std::function<void()> solved)
    : where_(view.describe()), view_(view), options_(std::move(options)), solvedFn_(std::move(solved)) {
    if (rings.empty()) throw std::invalid_argument("a ring lock in " + where_ + " needs rings");
    for (auto& spec : rings) {
        Live r{spec, view.child(spec.path).self(), {}};
        // The extra turn comes before start is recorded, so reset returns to it: drawn at 30 with
        // a startTurn of 60, the ring resets to 90.
        r.node->setRotation(r.node->rotation() + spec.startTurn);
        r.start = r.goal = r.node->rotation();
        rings_.push_back(std::move(r));
    }
    for (int n = 1; n <= size(); ++n) {
        const Ring& spec = at(n).spec;
        if (!spec.touchable) continue;
        life_.on(spec.button.empty() ? *at(n).node : view.child(spec.button), options_.trigger, [this, n] { turn({n}); });
    }
}

void RingLock::control(const std::string& path, std::vector<int> rings) {
    for (int n : rings) (void)at(n);
    life_.on(view_.child(path), options_.trigger, [this, rings = std::move(rings)] { turn(rings); });
}

void RingLock::mirrorTo(eng::Node& copy) {
    for (auto& r : rings_) {
        auto m = copy.child(r.spec.mirror.empty() ? r.spec.path : r.spec.mirror).self();
        // Takes the goal, not the angle shown, so a copy added mid-turn is already where the ring
        // will end.
        m->setRotation(r.goal);
        r.mirrors.push_back(std::move(m));
    }
}

void RingLock::turn(const std::vector<int>& rings) {
    if (solved_) return;
    if (busy_) {
        if (options_.ignoreWhileTurning) return;
        // The interrupted turn gets no test of its own; only the new turn's end is judged.
        finishTurns();
    }
    int serial = ++serial_;
    busy_ = true;
    if (!options_.tapSound.empty()) sound(options_.tapSound);
    for (int n : rings) {
        Live& r = at(n);
        // The tween gets the raw sum so that it moves the right way round. From 170 with step 30
        // it runs to 200, while the goal is −160; tweening to −160 would swing back 330 degrees.
        float to = r.node->rotation() + r.spec.step;
        r.goal = eng::normaliseDegrees(to);
        for (auto& m : r.mirrors) m->setRotation(r.goal);
        if (r.spec.time <= eng::Duration::zero()) {
            r.node->setRotation(r.goal);
            continue;
        }
        ++running_;
        r.tween = life_.tween(*r.node, eng::Prop::Rotation, to, r.spec.time, options_.ease, [this, serial, n] {
            at(n).tween = 0;
            if (serial == serial_ && --running_ == 0) settled(serial);
        });
    }
    // With zero times or an empty list no tween ends later to call settled, and busy_ would stay
    // set.
    if (running_ == 0) settled(serial);
}

void RingLock::settled(int serial) {
    auto done = [this, serial] {
        // Checked again because a reset or a new turn may come during the settling time.
        if (serial != serial_) return;
        busy_ = false;
        if (!std::all_of(rings_.begin(), rings_.end(), [](const Live& r) { return r.spec.target(r.node->rotation()); }))
            return;
        solved_ = true;
        life_.stop();
        if (!options_.solvedSound.empty()) sound(options_.solvedSound);
        auto report = std::move(solvedFn_);
        if (report) report();
    };
    if (options_.settle > eng::Duration::zero()) life_.after(options_.settle, done);
    else done();
}

void RingLock::finishTurns() {
    // Raised first, so callbacks of the turn being cut short are stale before its tweens are
    // touched. Resting rings already stand at their goal, so every ring can be set alike.
    ++serial_;
    for (auto& r : rings_) {
        if (r.tween) eng::Timeline::current().stopTween(r.tween);
        r.tween = 0;
        r.node->setRotation(r.goal);
    }
    running_ = 0;
    busy_ = false;
}

void RingLock::reset() {
    if (solved_) return;
    // Running tweens must stop first, or they would go on writing angles over the start positions.
    finishTurns();
    for (auto& r : rings_) setAngle(r, r.start);
}

float RingLock::angle(int n) const { return at(n).node->rotation(); }

void RingLock::setAngle(Live& r, float deg) {
    r.goal = eng::normaliseDegrees(deg);
    r.node->setRotation(r.goal);
    for (auto& m : r.mirrors) m->setRotation(r.goal);
}

RingLock::Live& RingLock::at(int n) {
    if (n < 1 || n > size())
        throw std::out_of_range("ring " + std::to_string(n) + " of a " + std::to_string(size()) + "-ring lock in " + where_);
    return rings_[static_cast<size_t>(n - 1)];
}

const RingLock::Live& RingLock::at(int n) const { return const_cast<RingLock*>(this)->at(n); }

}  // namespace travelume
