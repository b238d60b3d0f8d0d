/*
 * Turns presses on the view into moves on `board_` and shows the result as piece positions, frames
 * and sounds. The board alone holds the arrangement and the selection; the nodes are redrawn from
 * it. `setup` has to run first, since it attaches the listeners and lays out the pieces.
 */
#include "rooms/room6/ApplePuzzle.h"

#include "app/FXSounds.h"

namespace travelume {
namespace {

constexpr int kNormal = 1, kSelected = 2;

}  // namespace

ApplePuzzle::ApplePuzzle(eng::Node& view, ApplePuzzleOwner& owner)
    : MiniGame("", owner), view_(view), owner_(owner) {
    setName("ApplePuzzle");
}

eng::Node& ApplePuzzle::piece(int n) const { return view_.child("item" + std::to_string(n)); }

void ApplePuzzle::setup() {
    // A press counts by where it lands on the view, whatever piece of art it meets there; the
    // reset button's row lies below the board, so it is no cell.
    life_.on(view_, eng::EventType::Press, [this](eng::Event& e) { pressed(e.stage); });
    life_.on(view_.child("resetBtn"), Trigger::Press, [this] { reset(true); });
    reset(false);
}

void ApplePuzzle::show(int n, int state) const { piece(n).gotoAndStop(state); }

void ApplePuzzle::reset(bool byButton) {
    // Must come before the board's reset, which forgets the selection and would leave the lifted
    // fruit in state 2.
    deselectCell();
    board_.reset();
    layout();
    if (byButton) FXSounds::doPlay("MechLever");
}

void ApplePuzzle::selectCell(Cell c) {
    deselectCell();
    // With nothing selected, `press` answers Selected for any fruit, but Nothing once the board is
    // solved.
    if (board_.at(c) <= AppleBoard::kFree || board_.press(c) != AppleBoard::Outcome::Selected) return;
    show(board_.at(c), kSelected);
}

void ApplePuzzle::deselectCell() {
    const auto c = board_.selected();
    if (!c) return;
    show(board_.at(*c), kNormal);
    board_.deselect();
}

void ApplePuzzle::layout() {
    for (int n = 1; n <= AppleBoard::kPieces; ++n) {
        const Cell c = board_.cellOf(n);
        // Column 1, row 2 gives x = 119 + 30 = 149 and y = 238 + 90 + 30 = 358.
        piece(n).setPosition(AppleBoard::pieceX(c), AppleBoard::pieceY(c));
    }
    // Called after the loop because the host reads all twelve positions.
    owner_.updatePositions();
}

void ApplePuzzle::pressed(eng::Point canvas) {
    const eng::Point p = view_.globalToLocal(canvas);
    const auto cell = AppleBoard::cellAt(p.x, p.y);
    if (!cell) return;
    // Copied before `press` replaces the selection; Reselected needs the old cell to lower its
    // fruit.
    const auto before = board_.selected();
    switch (board_.press(*cell)) {
        case AppleBoard::Outcome::Nothing:
            return;
        case AppleBoard::Outcome::Selected:
            show(board_.at(*cell), kSelected);
            FXSounds::doPlay("Squish");
            return;
        case AppleBoard::Outcome::Deselected:
            show(board_.at(*cell), kNormal);
            FXSounds::doPlay("Squish");
            return;
        case AppleBoard::Outcome::Reselected:
            show(board_.at(*before), kNormal);
            show(board_.at(*cell), kSelected);
            FXSounds::doPlay("Squish");
            return;
        case AppleBoard::Outcome::Moved:
            FXSounds::doPlay("Woodstump");
            layout();
            if (!board_.solved()) return;
            // Solved: no more presses; the board has let go of the fruit, so it rests again.
            life_.stop();
            // The moved fruit now stands in the pressed cell.
            show(board_.at(*cell), kNormal);
            finish(kReportAfter);
            return;
    }
}

}  // namespace travelume
