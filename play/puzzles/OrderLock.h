#pragma once
// Buttons that open a lock when pressed in a fixed order (a button may come more than once), or,
// as a set, in any order. A right press moves the count on; a wrong one sends it back to the
// start, at once or after a pause during which touches are ignored (while a red mark shows, say).
// The chapter draws its marks in the `right` and `wrong` hooks; the lock reports once.
#include <functional>
#include <string>
#include <vector>

#include "play/puzzles/Piece.h"

namespace travelume {

class OrderLock {
public:
    // What a press of a button already counted in this attempt does: it is judged like any other
    // (an order may repeat a button), it only plays the tap sound, or it is ignored silently.
    enum class Again { Judge, Click, Ignore };
    struct Options {
        bool anyOrder = false;        // the order is a set: its buttons count in any order, once each
        Again again = Again::Judge;   // a press of a button already counted in this attempt
        eng::Duration wrongPause = eng::Duration::zero();  // after a wrong press, touches wait this long
        Trigger trigger = Trigger::Tap;
        std::string tapSound = {};
        std::string solvedSound = {};
        std::function<void(int button, int count)> right = {};  // `count` right presses so far, this one too
        std::function<void(int button, int count)> wrong = {};  // `count` right presses it undid
        std::function<void()> restarted = {};                   // the count is back at 0, the pause over
    };

    // `buttons` are paths under `view`, numbered from 1; `order` lists button numbers. Throws
    // eng::LookupError for a missing child, std::invalid_argument for an order naming no button.
    OrderLock(eng::Node& view, std::vector<std::string> buttons, std::vector<int> order, Options options,
              std::function<void()> solved);

    // Presses button n as a touch would.
    void press(int n);
    // Right presses so far in this attempt.
    int count() const { return count_; }
    // Back to no right presses, silently; nothing once open.
    void reset();
    // While disabled (or pausing after a wrong press), touches are ignored silently.
    void setEnabled(bool on) { enabled_ = on; }
    bool pausing() const { return pausing_; }  // the pause after a wrong press runs
    bool solved() const { return solved_; }    // the lock has opened

private:
    bool counted(int n) const;

    std::vector<int> order_;
    std::vector<int> done_;   // buttons counted in this attempt, in order
    int buttons_ = 0;
    Options options_;
    std::function<void()> solvedFn_;
    int count_ = 0;
    int serial_ = 0;
    bool enabled_ = true, pausing_ = false, solved_ = false;
    PieceLife life_;
};

}  // namespace travelume
