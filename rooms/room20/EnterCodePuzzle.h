#pragma once
// The six-wheel code lock on the box of chapter 20's desk. Each tap turns a wheel one digit on
// (9 goes round to 0); when the wheels read the code the lock opens and, 0.6 s later, tells its
// owner `puzzleReady`. The reset button, and the owner when the player closes the lock, set the
// wheels back to where they started.
#include <array>

#include "play/puzzles/MiniGame.h"
#include "play/puzzles/WheelLock.h"

namespace travelume {

class EnterCodePuzzle : public MiniGame {
public:
    // The digits wheels 1 to 6 show when the lock opens (the closet's flask magnifies them), and
    // those they start at. Wheel state s shows the digit s − 1.
    static constexpr std::array<int, 6> correctSequence{1, 2, 9, 7, 3, 4};
    static constexpr std::array<int, 6> startDigits{0, 9, 1, 2, 1, 0};
    static constexpr eng::Duration kReportAfter = std::chrono::milliseconds(600);

    explicit EnterCodePuzzle(PuzzleReadyOwner& owner);

    // "Click", and every wheel back to its start; callable without a touch (the owner's back).
    void onResetClick();
    // The digit wheel n (1 to 6) shows.
    int digit(int n) const;
    bool opened() const { return wheels_.solved(); }

private:
    PieceLife life_;
    WheelLock wheels_;
};

}  // namespace travelume
