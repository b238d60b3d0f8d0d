#pragma once
// A padlock of wheels. Each wheel shows one symbol of a ring of symbols: as the text of a text
// field (digits "0" to "9", letters) or as its numbered visual states. The finger steps a wheel
// forward by touching it or its up button, back by its down button, wrapping both ways; after
// every change the wheels are read against the combination, and once they read it the padlock
// stops taking touches and reports, once.
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "play/puzzles/Piece.h"

namespace travelume {

class WheelLock {
public:
    struct Wheel {
        std::string path;         // the wheel, under the view
        std::string up = {};      // steps it forward; "" : touching the wheel does
        std::string down = {};    // steps it back; "" : none
    };

    // What the wheels read: one symbol per wheel. Text wheels take one character each ("4529");
    // wheels of visual states take state numbers ({8, 3, 10, 7}).
    class Combination {
    public:
        Combination(const char* text) : Combination(std::string_view(text)) {}  // NOLINT: reads as the code
        Combination(std::string_view text);                                     // NOLINT: one wheel a character
        Combination(std::initializer_list<int> states);                         // one wheel a state
        Combination(const std::vector<int>& states);                            // the same from a table
        const std::vector<std::string>& symbols() const { return symbols_; }    // one per wheel
    private:
        std::vector<std::string> symbols_;
    };

    struct Options {
        std::string symbols = "0123456789";  // a text wheel's ring, one character per symbol
        std::optional<Combination> start = {};  // shown at construction and on reset; none keeps the art's
        Trigger trigger = Trigger::Tap;
        std::string tapSound = {};
        std::string solvedSound = {};
        bool tapSoundOnSolve = true;   // false: the opening touch plays the solved sound alone
    };

    // Wheels stem1 … stemN, each touched itself.
    static std::vector<Wheel> row(const std::string& stem, int count);

    // Builds the padlock; `solved` runs once, when the wheels read `code`. Throws eng::LookupError
    // for a missing child, a wheel that is neither a text field nor has states, or a text outside
    // the ring; std::invalid_argument when the code does not have one symbol per wheel.
    WheelLock(eng::Node& view, std::vector<Wheel> wheels, Combination code, Options options,
              std::function<void()> solved);

    // The symbol wheel n shows (from 1): its text, or its state number.
    std::string symbol(int n) const;
    // Steps wheel n by `by` places (negative: back) as a touch would, with sound and test.
    void turn(int n, int by);
    // Every wheel back to the start (or to how it was drawn); nothing once open.
    void reset();
    bool solved() const { return solved_; }                         // the padlock has opened
    int size() const { return static_cast<int>(wheels_.size()); }  // how many wheels

private:
    struct Live {
        Wheel spec;
        eng::NodePtr node;
        bool text;
        int place = 0;   // index in the ring
        int start = 0;
    };
    int ringSize(const Live& w) const;
    void show(Live& w, int place);
    int placeOf(const Live& w, const std::string& symbol) const;
    Live& at(int n);
    const Live& at(int n) const;

    std::vector<Live> wheels_;
    std::vector<int> code_;   // places
    Options options_;
    std::function<void()> solvedFn_;
    bool solved_ = false;
    std::string where_;
    PieceLife life_;
};

}  // namespace travelume
