#pragma once
// The dial of twelve letters on the lid of the box on chapter 20's chair: twelve buttons round it
// like the hours of a clock, a pointer that turns to the last button pressed. The buttons must be
// pressed in the order the wall clock's hand shows; every right press lights its letter, a wrong
// one puts them all out. Twelve lit, the box creaks open and the owner hears `puzzleReady`.
#include <array>

#include "play/puzzles/MiniGame.h"
#include "play/puzzles/OrderLock.h"

namespace travelume {

class BoxLettersPuzzle : public MiniGame {
public:
    static constexpr std::array<int, 12> correctSequence{12, 6, 10, 11, 8, 9, 7, 1, 5, 4, 3, 2};
    static constexpr int kDark = 1, kLit = 2;
    static constexpr float kPointerStart = 270;   // at button 9
    static constexpr float kDegreesPerButton = 30;
    static constexpr eng::Duration kReportAfter = std::chrono::milliseconds(600);

    explicit BoxLettersPuzzle(PuzzleReadyOwner& owner);

    // All letters dark, none counted, the pointer back at 9: each visit starts afresh.
    void ResetPuzzle();
    // Letters lit so far.
    int correctCnt() const { return order_.count(); }
    bool opened() const { return order_.solved(); }

private:
    void darkenAll();
    void point(int button);

    PieceLife life_;
    OrderLock order_;
    bool openingTap_ = false;   // the tap that opened the dial is still being handled
};

}  // namespace travelume
