#pragma once
// The mahjong board that close-up 2 of chapter 18 puts over itself once its chest is open: free
// tiles are taken two of a face at a time, and when the last pair goes the plank over the board's
// picture falls away with a creak. It reports to nobody; what it unlocks is what the picture shows.
#include "engine/Node.h"
#include "play/puzzles/MiniGame.h"
#include "play/puzzles/Piece.h"
#include "rooms/room18/MahjongBoard.h"

namespace travelume {

class MajongPuzzle : public MiniGame {
public:
    static constexpr eng::Duration kPlankFallsAfter = std::chrono::milliseconds(500);
    // Where the highlight sits against its tile.
    static constexpr eng::Point kHighlightOffset{5, 3};

    // `main` is the close-up that owns the board; it is kept, never called.
    explicit MajongPuzzle(eng::Node& main);

    // Once owned: listens on the tiles and the reset button and lays out the start.
    void setup() override;

    const MahjongBoard& board() const { return board_; }
    eng::Node& tile(int n) const;
    eng::Node& owner() const { return main_; }

private:
    void tapped(int n);
    void reset();
    void layout();
    void select(int n);
    void complete();

    eng::Node& main_;
    MahjongBoard board_;
    PieceLife life_;
    int resetHandler_ = 0;
};

}  // namespace travelume
