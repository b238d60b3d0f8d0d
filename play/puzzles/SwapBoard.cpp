/*
 * Plays a picture puzzle whose arrangement lives only in the scene nodes: the board reads their
 * states and keeps no copy. A touch reaches touch through life_, which either records the piece in
 * selected_ or trades states with the recorded one, and test then checks the result through
 * matches. On a match, test sets solved_, stops life_ and calls the callback. shuffle trades
 * states too, but does not test.
 */
#include "play/puzzles/SwapBoard.h"

#include <stdexcept>

#include "app/FXSounds.h"
#include "engine/Random.h"

namespace travelume {

SwapBoard::SwapBoard(eng::Node& view, std::vector<std::string> pieces, Options options, std::function<void()> solved)
    : where_(view.describe()), options_(std::move(options)), solvedFn_(std::move(solved)) {
    if (pieces.size() < 2) throw std::invalid_argument("a swap board in " + where_ + " needs two pieces or more");
    if (!options_.targets.empty() && options_.targets.size() != pieces.size())
        throw std::invalid_argument("a swap board in " + where_ + " has " + std::to_string(options_.targets.size()) +
                                    " targets for " + std::to_string(pieces.size()) + " pieces");
    // Without targets piece n must end on state n, and swaps can bring any state to any piece, so
    // sixteen pieces need sixteen states each. With targets the minimum is two.
    int needed = options_.targets.empty() ? static_cast<int>(pieces.size()) : 2;
    for (auto& path : pieces) {
        auto n = view.child(path).self();
        if (n->stateCount() < needed)
            throw eng::LookupError("'" + path + "' in " + where_ + " has " + std::to_string(n->stateCount()) +
                                   " visual states; the board needs " + std::to_string(needed));
        pieces_.push_back(n);
    }
    if (!options_.highlight.empty()) {
        highlight_ = view.child(options_.highlight).self();
        highlight_->hide();
    }
    for (int n = 1; n <= size(); ++n) life_.on(at(n), options_.trigger, [this, n] { touch(n); });
}

std::vector<std::string> SwapBoard::row(const std::string& stem, int count) {
    std::vector<std::string> out;
    for (int n = 1; n <= count; ++n) out.push_back(numbered(stem, n));
    return out;
}

// States are only exchanged, so the set of them on the board stays the same. From 1 2 3, i = 1 and
// r = 3 give 3 2 1; r equal to i changes nothing.
void SwapBoard::shuffle() {
    for (int i = 1; i <= size(); ++i) {
        int r = eng::randRange(1, size());
        int s = state(i);
        at(i).gotoAndStop(state(r));
        at(r).gotoAndStop(s);
    }
}

void SwapBoard::deselect() {
    selected_ = 0;
    if (highlight_) highlight_->hide();
}

int SwapBoard::state(int n) const { return at(n).state(); }

bool SwapBoard::matches() const {
    for (int n = 1; n <= size(); ++n) {
        bool right = options_.targets.empty() ? state(n) == n : options_.targets[static_cast<size_t>(n - 1)](state(n));
        if (!right) return false;
    }
    return true;
}

void SwapBoard::touch(int n) {
    if (solved_ || !enabled_) return;
    if (!selected_) {
        selected_ = n;
        if (highlight_) {
            highlight_->setPosition(at(n).x() + options_.highlightOffset.x, at(n).y() + options_.highlightOffset.y);
            highlight_->show();
        }
        if (!options_.selectSound.empty()) sound(options_.selectSound);
        // A shuffle can leave the pieces in order, and this lets the first touch discover it.
        if (options_.testOnSelect) test();
        return;
    }
    // deselect sets selected_ to 0, so the index is saved first.
    int other = selected_;
    deselect();
    if (other != n) {
        int s = state(n);
        at(n).gotoAndStop(state(other));
        at(other).gotoAndStop(s);
    }
    if (!options_.swapSound.empty()) sound(options_.swapSound);
    test();
}

void SwapBoard::test() {
    if (!matches()) return;
    solved_ = true;
    deselect();
    life_.stop();
    if (!options_.solvedSound.empty()) sound(options_.solvedSound);
    // Moved to a local, the callback no longer depends on the member, and nothing of the board is
    // used after the call.
    auto report = std::move(solvedFn_);
    if (report) report();
}

eng::Node& SwapBoard::at(int n) const {
    if (n < 1 || n > size())
        throw std::out_of_range("piece " + std::to_string(n) + " of a " + std::to_string(size()) + "-piece board in " + where_);
    return *pieces_[static_cast<size_t>(n - 1)];
}

}  // namespace travelume
