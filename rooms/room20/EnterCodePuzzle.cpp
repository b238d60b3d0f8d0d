/*
 * Translates between digits and the one-based states WheelLock works in, and gives it the code,
 * the start position and the report to make once solved.
 */
#include "rooms/room20/EnterCodePuzzle.h"

#include <string>
#include <vector>

#include "app/FXSounds.h"

namespace travelume {
namespace {

std::vector<int> states(const std::array<int, 6>& digits) {
    std::vector<int> s;
    // Digit 0 becomes state 1 and digit 9 state 10.
    for (int d : digits) s.push_back(d + 1);
    return s;
}

}  // namespace

EnterCodePuzzle::EnterCodePuzzle(PuzzleReadyOwner& owner)
    : MiniGame("EnterCodePuzzle", owner),
      wheels_(*this, WheelLock::row("num", 6), states(correctSequence),
              {.start = states(startDigits), .tapSound = "Buttons", .solvedSound = "Unlock"},
              [this] { finish(kReportAfter); }) {
    setName("EnterCodePuzzle");
    life_.on(child("reset"), Trigger::Tap, [this] { onResetClick(); });
}

void EnterCodePuzzle::onResetClick() {
    FXSounds::doPlay("Click");
    wheels_.reset();
}

// Undoes the shift made in states: "10" gives 9.
int EnterCodePuzzle::digit(int n) const { return std::stoi(wheels_.symbol(n)) - 1; }

}  // namespace travelume
