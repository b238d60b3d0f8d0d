#pragma once
// The apple puzzle on the fruit press's tray: the view `subcam2` that close-up 2 of chapter 6
// holds, with its pieces `item1` to `item12` and its `resetBtn`. A press lifts a fruit or moves
// the lifted one a cup; the pieces are laid out from the board after every change, the host
// mirrors them, and a second after the sides are swapped the host hears `puzzleComplete`, once.
#include <string>

#include "play/puzzles/MiniGame.h"
#include "play/puzzles/Piece.h"
#include "rooms/room6/AppleBoard.h"

namespace travelume {

// What hosts the puzzle: told after every re-layout of the pieces, and once when it is solved.
struct ApplePuzzleOwner : PuzzleCompleteOwner {
    virtual void updatePositions() = 0;
};

// The puzzle's own node holds no art: it lives inside the view it plays on, so that its report
// outlives a close-up the player leaves in the second after the solve.
class ApplePuzzle : public MiniGame {
public:
    static constexpr eng::Point gridStart{AppleBoard::kGridX, AppleBoard::kGridY};
    static constexpr eng::Duration kReportAfter = std::chrono::seconds(1);

    ApplePuzzle(eng::Node& view, ApplePuzzleOwner& owner);

    // Once owned: listens for presses on the view and on its reset button, and lays out the
    // starting board without a sound.
    void setup() override;

    // Selects the piece in a cell (it shows state 2); clears the selection (state 1 again).
    void selectCell(Cell c);
    void deselectCell();
    // The starting board again, the selection cleared; "MechLever" when the button asked.
    void reset(bool byButton = false);

    const AppleBoard& board() const { return board_; }
    eng::Node& piece(int n) const;
    eng::Node& view() const { return view_; }

private:
    void pressed(eng::Point canvas);
    void layout();
    void show(int piece, int state) const;

    eng::Node& view_;
    ApplePuzzleOwner& owner_;
    AppleBoard board_;
    PieceLife life_;
};

}  // namespace travelume
