/*
 * Keeps each wheel as a zero-based place in its ring, so that text wheels and wheels of visual
 * states turn and compare alike. placeOf translates a symbol into a place; show stores a place and
 * draws it on the node. The constructor reads the wheels, translates the code into code_, applies
 * a start if one is given, then connects touches to turn. Only turn tests the wheels and can open
 * the padlock; reset moves them without a test.
 */
#include "play/puzzles/WheelLock.h"

#include <stdexcept>

#include "app/FXSounds.h"

namespace travelume {

WheelLock::Combination::Combination(std::string_view text) {
    // One symbol per character, so "12" means 1 and 2; state 10 has to come through the integer
    // constructors.
    for (char c : text) symbols_.emplace_back(1, c);
}

WheelLock::Combination::Combination(std::initializer_list<int> states) {
    for (int s : states) symbols_.push_back(std::to_string(s));
}

WheelLock::Combination::Combination(const std::vector<int>& states) {
    for (int s : states) symbols_.push_back(std::to_string(s));
}

std::vector<WheelLock::Wheel> WheelLock::row(const std::string& stem, int count) {
    std::vector<Wheel> out;
    for (int n = 1; n <= count; ++n) out.push_back({numbered(stem, n)});
    return out;
}

WheelLock::WheelLock(eng::Node& view, std::vector<Wheel> wheels, Combination code, Options options,
                     std::function<void()> solved)
    : options_(std::move(options)), solvedFn_(std::move(solved)), where_(view.describe()) {
    if (options_.symbols.empty() || wheels.empty())
        throw std::invalid_argument("a padlock in " + where_ + " needs wheels and symbols");
    for (auto& spec : wheels) {
        Live w{spec, view.child(spec.path).self(), false};
        w.text = w.node->kind() == eng::NodeKind::Text;
        if (!w.text && w.node->stateCount() < 2)
            throw eng::LookupError("'" + spec.path + "' in " + where_ + " is neither a text field nor has visual states");
        // placeOf throws on an empty text, so the field is filled before it is read.
        if (w.text && w.node->text().empty()) show(w, 0);  // a blank field starts at the ring's first symbol
        w.place = placeOf(w, w.text ? w.node->text() : std::to_string(w.node->state()));
        wheels_.push_back(std::move(w));
    }
    auto check = [this](const Combination& c, const char* what) {
        if (static_cast<int>(c.symbols().size()) != size())
            throw std::invalid_argument(std::string("the ") + what + " of a padlock in " + where_ + " has " +
                                        std::to_string(c.symbols().size()) + " symbols for " +
                                        std::to_string(size()) + " wheels");
    };
    check(code, "code");
    // The default ring turns "4529" into places 4, 5, 2, 9; on wheels of states, 8 and 3 become 7
    // and 2. A symbol the wheel lacks throws here, during construction.
    for (int n = 1; n <= size(); ++n) code_.push_back(placeOf(at(n), code.symbols()[static_cast<size_t>(n - 1)]));
    if (options_.start) {
        check(*options_.start, "start");
        for (int n = 1; n <= size(); ++n) show(at(n), placeOf(at(n), options_.start->symbols()[static_cast<size_t>(n - 1)]));
    }
    for (int n = 1; n <= size(); ++n) {
        Live& w = at(n);
        // Taken after options_.start has been shown, so reset returns to that, or else to the
        // place read from the node.
        w.start = w.place;
        life_.on(w.spec.up.empty() ? *w.node : view.child(w.spec.up), options_.trigger, [this, n] { turn(n, 1); });
        if (!w.spec.down.empty()) life_.on(view.child(w.spec.down), options_.trigger, [this, n] { turn(n, -1); });
    }
}

std::string WheelLock::symbol(int n) const {
    const Live& w = at(n);
    return w.text ? w.node->text() : std::to_string(w.node->state());
}

void WheelLock::turn(int n, int by) {
    // turn is public, so stopping the touches alone would not hold back direct calls after
    // opening.
    if (solved_) return;
    Live& w = at(n);
    int ring = ringSize(w);
    // A negative remainder stays negative in C++, so the ring is added before the second
    // remainder: on a ring of 10, place 0 stepped by -1 gives -1, then 9.
    show(w, ((w.place + by) % ring + ring) % ring);
    bool open = true;
    for (int k = 1; k <= size(); ++k) open = open && at(k).place == code_[static_cast<size_t>(k - 1)];
    if (!options_.tapSound.empty() && (!open || options_.tapSoundOnSolve)) sound(options_.tapSound);
    if (!open) return;
    solved_ = true;
    life_.stop();
    if (!options_.solvedSound.empty()) sound(options_.solvedSound);
    auto report = std::move(solvedFn_);
    if (report) report();
}

void WheelLock::reset() {
    if (solved_) return;
    for (auto& w : wheels_) show(w, w.start);
}

int WheelLock::ringSize(const Live& w) const {
    return w.text ? static_cast<int>(options_.symbols.size()) : w.node->stateCount();
}

// Expects a place from 0 to ringSize - 1. Visual states count from 1, hence place + 1.
void WheelLock::show(Live& w, int place) {
    w.place = place;
    if (w.text) w.node->setText(std::string(1, options_.symbols[static_cast<size_t>(place)]));
    else w.node->gotoAndStop(place + 1);
}

int WheelLock::placeOf(const Live& w, const std::string& symbol) const {
    if (w.text) {
        // A symbol of several characters, such as "10", counts as not found, since a text wheel
        // shows one character.
        auto at = symbol.size() == 1 ? options_.symbols.find(symbol[0]) : std::string::npos;
        if (at == std::string::npos)
            throw eng::LookupError("'" + symbol + "' is not on the wheel '" + w.spec.path + "' in " + where_ + " (\"" +
                                   options_.symbols + "\")");
        return static_cast<int>(at);
    }
    int s = 0;
    try {
        s = std::stoi(symbol);
    } catch (const std::exception&) {
        // 0 marks text that is no number; the range check below then refuses it.
        s = 0;
    }
    if (s < 1 || s > w.node->stateCount())
        throw eng::LookupError("state " + symbol + " is not on the wheel '" + w.spec.path + "' in " + where_ + " (" +
                               std::to_string(w.node->stateCount()) + " states)");
    return s - 1;
}

WheelLock::Live& WheelLock::at(int n) {
    if (n < 1 || n > size())
        throw std::out_of_range("wheel " + std::to_string(n) + " of a " + std::to_string(size()) + "-wheel padlock in " + where_);
    return wheels_[static_cast<size_t>(n - 1)];
}

// The other overload only checks the range and indexes, so the cast lets both share it without
// changing the padlock.
const WheelLock::Live& WheelLock::at(int n) const { return const_cast<WheelLock*>(this)->at(n); }

}  // namespace travelume
