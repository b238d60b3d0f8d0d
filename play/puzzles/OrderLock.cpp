/*
 * Judges button presses against a stored order and opens once. Touch handlers and outside callers
 * alike go through press, which moves count_ and done_ on together, so count_ is also the index of
 * the next expected entry. A wrong press clears both, at once or from a delayed call.
 */
#include "play/puzzles/OrderLock.h"

#include <algorithm>
#include <stdexcept>

#include "app/FXSounds.h"

namespace travelume {

OrderLock::OrderLock(eng::Node& view, std::vector<std::string> buttons, std::vector<int> order, Options options,
                     std::function<void()> solved)
    : order_(std::move(order)), buttons_(static_cast<int>(buttons.size())), options_(std::move(options)),
      solvedFn_(std::move(solved)) {
    if (order_.empty()) throw std::invalid_argument("an order lock in " + view.describe() + " needs an order");
    // Button numbers start at 1, so with three buttons 0 and 4 are both refused.
    for (int n : order_)
        if (n < 1 || n > buttons_)
            throw std::invalid_argument("the order of a lock in " + view.describe() + " names button " +
                                        std::to_string(n) + " of " + std::to_string(buttons_));
    for (int n = 1; n <= buttons_; ++n)
        life_.on(view.child(buttons[static_cast<size_t>(n - 1)]), options_.trigger, [this, n] { press(n); });
}

bool OrderLock::counted(int n) const { return std::find(done_.begin(), done_.end(), n) != done_.end(); }

void OrderLock::press(int n) {
    if (solved_ || !enabled_ || pausing_) return;
    bool again = counted(n);
    if (again && options_.again == Again::Ignore) return;
    if (!options_.tapSound.empty()) sound(options_.tapSound);
    if (again && options_.again == Again::Click) return;
    bool right;
    // In a set a repeat is wrong: with {1, 3}, pressing 3 twice fails on the second press. In a
    // fixed order only the entry at count_ matters, so {2, 2, 1} accepts 2 twice.
    if (options_.anyOrder) right = !counted(n) && std::find(order_.begin(), order_.end(), n) != order_.end();
    else right = order_[static_cast<size_t>(count_)] == n;
    if (right) {
        done_.push_back(n);
        ++count_;
        if (options_.right) options_.right(n, count_);
        if (count_ < static_cast<int>(order_.size())) return;
        solved_ = true;
        life_.stop();
        if (!options_.solvedSound.empty()) sound(options_.solvedSound);
        // Moved to a local so that the callback may destroy the lock; no member is touched after
        // it.
        auto report = std::move(solvedFn_);
        if (report) report();
        return;
    }
    int undone = count_;
    if (options_.wrong) options_.wrong(n, undone);
    auto restart = [this] {
        pausing_ = false;
        count_ = 0;
        done_.clear();
        if (options_.restarted) options_.restarted();
    };
    if (options_.wrongPause <= eng::Duration::zero()) return restart();
    pausing_ = true;
    // A reset during the pause raises serial_, so the delayed call finds its number out of date
    // and leaves the new attempt's presses alone.
    int serial = ++serial_;
    life_.after(options_.wrongPause, [this, serial, restart] {
        if (serial == serial_) restart();
    });
}

void OrderLock::reset() {
    if (solved_) return;
    ++serial_;
    pausing_ = false;
    count_ = 0;
    done_.clear();
}

}  // namespace travelume
