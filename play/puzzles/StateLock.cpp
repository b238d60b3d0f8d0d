/*
 * Steps pieces through numbered states and opens once they satisfy the test. The nodes themselves
 * hold the states; read and write hide whether a state is a visual state or visibility. A touch or
 * control changes pieces through stepPiece or set, which also updates the mirrors, and then
 * afterTouch tests, plays sounds and reports. Calling set or reset from outside changes states
 * without a test.
 */
#include "play/puzzles/StateLock.h"

#include <algorithm>
#include <stdexcept>

#include "app/FXSounds.h"

namespace travelume {

StateLock::StateLock(eng::Node& view, std::vector<Piece> pieces, Options options, std::function<void()> solved)
    : view_(view), options_(std::move(options)), solvedFn_(std::move(solved)) {
    if (pieces.empty()) throw std::invalid_argument("a state lock in " + view.describe() + " needs pieces");
    // Toggling between 1 and 4 needs four states. Advancing needs two, since a single state would
    // wrap onto itself.
    int needed = options_.step == Step::Toggle ? std::max(options_.toggleA, options_.toggleB) : 2;
    for (auto& spec : pieces) {
        Live p{spec, view.child(spec.path).self(), {}};
        if (options_.display == Display::States && p.node->stateCount() < needed)
            throw eng::LookupError("'" + spec.path + "' in " + view.describe() + " has " +
                                   std::to_string(p.node->stateCount()) + " visual states; the lock needs " +
                                   std::to_string(needed));
        if (spec.start) write(*p.node, spec.start);
        p.spec.start = read(*p.node);  // reset returns to what the piece shows now
        pieces_.push_back(std::move(p));
    }
    for (int n = 1; n <= size(); ++n) {
        const Piece& spec = at(n).spec;
        eng::Node& button = spec.button.empty() ? *at(n).node : view.child(spec.button);
        life_.on(button, options_.trigger, [this, n] { touch(n); });
    }
}

std::vector<StateLock::Piece> StateLock::row(const std::string& stem, std::span<const Accepts> targets, const Row& more) {
    // Starts are picked by position below, so the list must be empty or hold exactly one per
    // target.
    if (!more.starts.empty() && more.starts.size() != targets.size())
        throw std::invalid_argument("the row " + stem + " has " + std::to_string(more.starts.size()) +
                                    " start states for " + std::to_string(targets.size()) + " targets");
    std::vector<Piece> out;
    int n = 0;
    for (const Accepts& t : targets) {
        ++n;
        // For n = 2, "num" gives "num2" and the button "row#/btn" gives "row2/btn". Empty names
        // stay empty, so the constructor and mirrorTo fall back to the piece's path.
        out.push_back({numbered(stem, n), t, more.starts.empty() ? 0 : more.starts[static_cast<size_t>(n - 1)],
                       more.button.empty() ? "" : numbered(more.button, n),
                       more.mirror.empty() ? "" : numbered(more.mirror, n)});
    }
    return out;
}

void StateLock::control(const std::string& path, std::vector<int> pieces) {
    for (int n : pieces) (void)at(n);  // a wrong number is a mistake in the table: say so now
    life_.on(view_.child(path), options_.trigger, [this, pieces = std::move(pieces)] {
        if (solved_ || !enabled_) return;
        // A number listed twice steps its piece twice. The test waits until the whole list is
        // done, so a match halfway through does not open the lock.
        for (int n : pieces) stepPiece(n);
        afterTouch(!pieces.empty());
    });
}

void StateLock::control(const std::string& path, std::function<void()> change) {
    life_.on(view_.child(path), options_.trigger, [this, change = std::move(change)] {
        if (solved_ || !enabled_) return;
        // Calls to set made in here are not tested one by one; the result is judged once,
        // afterwards.
        change();
        afterTouch(true);
    });
}

void StateLock::mirrorTo(eng::Node& copy) {
    for (auto& p : pieces_) {
        auto m = copy.child(p.spec.mirror.empty() ? p.spec.path : p.spec.mirror).self();
        // Brings the copy level with the piece now; later changes reach it through set.
        write(*m, read(*p.node));
        p.mirrors.push_back(std::move(m));
    }
}

int StateLock::state(int n) const { return read(*at(n).node); }

void StateLock::set(int n, int s) {
    Live& p = at(n);
    write(*p.node, s);
    for (auto& m : p.mirrors) write(*m, s);
}

void StateLock::reset() {
    if (solved_) return;
    // No test follows, so start states that happen to match leave the lock closed until the next
    // touch.
    for (int n = 1; n <= size(); ++n) set(n, at(n).spec.start);
}

bool StateLock::matches() const {
    return std::all_of(pieces_.begin(), pieces_.end(), [this](const Live& p) { return p.spec.target(read(*p.node)); });
}

eng::Node& StateLock::piece(int n) const { return *at(n).node; }

void StateLock::touch(int n) {
    if (solved_ || !enabled_) return;
    // The links are asked before anything moves, so they see the states from before the touch.
    std::vector<int> steps = options_.links ? options_.links(n) : std::vector<int>{n};
    for (int k : steps) stepPiece(k);
    auto touched = options_.touched;
    afterTouch(!steps.empty(), touched ? std::function<void()>([touched, n] { touched(n); }) : nullptr);
}

void StateLock::afterTouch(bool stepped, std::function<void()> extra) {
    // Runs before the test, so any states the hook sets are judged with this touch.
    if (extra) extra();
    bool open = options_.solvedWhen ? options_.solvedWhen(*this) : matches();
    // The test comes before the sound because an opening touch may have to skip the tap sound,
    // leaving only the solved sound.
    if (stepped && !options_.tapSound.empty() && (!open || options_.tapSoundOnSolve)) sound(options_.tapSound);
    if (!open) return;
    // Closed to touches before the report runs, so a handler called from then on returns at its
    // first check.
    solved_ = true;
    life_.stop();
    if (!options_.solvedSound.empty()) sound(options_.solvedSound);
    // Last, and from a local: the owner may drop the lock (and its view) from here.
    auto report = std::move(solvedFn_);
    if (report) report();
}

void StateLock::stepPiece(int n) {
    int s = state(n);
    int next;
    // A piece in neither state goes to toggleA: with 2 and 5, a piece at 3 moves to 2, then 5,
    // then 2. Advancing wraps from the last state to 1: of four states, 3 gives 3 % 4 + 1 = 4, and
    // 4 gives 1.
    if (options_.step == Step::Toggle) next = s == options_.toggleA ? options_.toggleB : options_.toggleA;
    else next = s % count(at(n)) + 1;
    set(n, next);
}

int StateLock::count(const Live& p) const {
    // Visibility counts as two states, so advancing also flips it: 1 % 2 + 1 = 2 and 2 % 2 + 1 =
    // 1.
    return options_.display == Display::Visibility ? 2 : p.node->stateCount();
}

int StateLock::read(const eng::Node& n) const {
    if (options_.display == Display::Visibility) return n.visible() ? kShown : kHidden;
    return n.state();
}

void StateLock::write(eng::Node& n, int s) const {
    // Under Visibility any value but kShown hides the piece, and read then reports kHidden.
    if (options_.display == Display::Visibility) n.setVisible(s == kShown);
    else n.gotoAndStop(s);
}

StateLock::Live& StateLock::at(int n) {
    // Pieces count from 1, so 0 and size() + 1 both throw; numbers returned by links are first
    // checked here.
    if (n < 1 || n > size())
        throw std::out_of_range("piece " + std::to_string(n) + " of a " + std::to_string(size()) + "-piece lock in " +
                                view_.describe());
    return pieces_[static_cast<size_t>(n - 1)];
}

// Shares the range check above; the cast changes nothing, as that overload only looks the piece
// up.
const StateLock::Live& StateLock::at(int n) const { return const_cast<StateLock*>(this)->at(n); }

}  // namespace travelume
