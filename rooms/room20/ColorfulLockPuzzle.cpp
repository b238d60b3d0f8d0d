/*
 * Lets tiles be dragged between two 3 x 3 boards and watches for the one winning layout. The
 * constructor gives DragBoard the tiles, both boards and the sounds, and hears of drops through a
 * callback. That callback compares tile positions with computed solution cells; the first full
 * match ends dragging and starts the delayed report.
 */
#include "rooms/room20/ColorfulLockPuzzle.h"

#include <cmath>
#include <string>
#include <vector>

#include "app/FXSounds.h"

namespace travelume {
namespace {

std::vector<std::string> blockNames() {
    std::vector<std::string> b;
    for (int n = 1; n <= ColorfulLockPuzzle::kBlocks; ++n) b.push_back("b" + std::to_string(n));
    return b;
}

// A board: a drop belongs to it when the tile's centre lies within its picture's bounds.
DragBoard::Cells board(eng::Node& game, const std::string& back, eng::Point cell0) {
    using C = ColorfulLockPuzzle;
    return {.area = game.child(back).bounds(&game), .origin = cell0, .pitch = {C::kBlock, C::kBlock}, .columns = 3, .rows = 3};
}

}  // namespace

ColorfulLockPuzzle::ColorfulLockPuzzle(LockPuzzleReadyOwner& owner)
    : MiniGame("ColorfulLockPuzzle", owner),
      blocks_(*this, blockNames(),
              {.grab = DragBoard::Grab::Centre,
               .cells = {board(*this, "leftBack", kLeftCell0), board(*this, "rightBack", kRightCell0)},
               .clearance = kClearance,
               .pickSound = "Buttons",
               .dropSound = "Woodstump"},
              {.dropped = [this](eng::Node&) { dropped(); }}) {
    setName("ColorfulLockPuzzle");
}

eng::Point ColorfulLockPuzzle::solutionCell(int n) {
    // Tiles run row by row: n = 6 gives column 5 % 3 = 2 and row 5 / 3 = 1, so (243, 225).
    return {kLeftCell0.x + kBlock * static_cast<float>((n - 1) % 3), kLeftCell0.y + kBlock * static_cast<float>((n - 1) / 3)};
}

eng::Node& ColorfulLockPuzzle::block(int n) const { return child("b" + std::to_string(n)); }

bool ColorfulLockPuzzle::arranged() const {
    for (int n = 1; n <= kBlocks; ++n) {
        eng::Point at = block(n).position(), want = solutionCell(n);
        // Each axis may be off by up to 2 units, so small float differences don't spoil a match.
        if (std::fabs(at.x - want.x) > kWinTolerance || std::fabs(at.y - want.y) > kWinTolerance) return false;
    }
    return true;
}

// Tested after every drop, also one that sent its tile back.
void ColorfulLockPuzzle::dropped() {
    if (opened_ || !arranged()) return;
    // Makes later calls return above, so finish runs only once.
    opened_ = true;
    blocks_.setEnabled(false);
    FXSounds::doPlay("Unlock");
    finish(kReportAfter);
}

}  // namespace travelume
