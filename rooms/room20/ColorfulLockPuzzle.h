#pragma once
// The colourful lock of chapter 20's cabinet: nine coloured tiles on two 3 x 3 boards side by
// side. A tile picked up follows the finger, centred under it, and snaps into the cell of the
// board it is dropped on; dropped off both boards, or on or beside another tile, it goes back.
// With the nine standing on the left board in their order (b1 b2 b3 / b4 b5 b6 / b7 b8 b9) the
// lock opens and, 0.6 s later, tells its owner `lockPuzzleReady`.
#include "play/puzzles/DragBoard.h"
#include "play/puzzles/MiniGame.h"

namespace travelume {

class ColorfulLockPuzzle : public MiniGame {
public:
    // Both boards, frames and all, stand left of the inventory bar (x 746), with equal margins.
    static constexpr float kBlock = 95;                 // every tile's width and height
    static constexpr eng::Point kLeftCell0{53, 130};    // corner of the left board's cell (0, 0)
    static constexpr eng::Point kRightCell0{408, 130};
    static constexpr float kClearance = 20;               // a drop this near another tile goes back
    static constexpr float kWinTolerance = 2;
    static constexpr int kBlocks = 9;
    static constexpr eng::Duration kReportAfter = std::chrono::milliseconds(600);

    explicit ColorfulLockPuzzle(LockPuzzleReadyOwner& owner);

    // Where tile n (1 to 9) stands when the lock is open: its top-left corner.
    static eng::Point solutionCell(int n);
    // Every tile stands in its cell of the left board.
    bool arranged() const;
    bool opened() const { return opened_; }
    eng::Node& block(int n) const;

private:
    void dropped();

    DragBoard blocks_;
    bool opened_ = false;
};

}  // namespace travelume
