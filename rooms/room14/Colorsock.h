#pragma once
// The box-pushing puzzle behind the electrical box's inner cover: arrow buttons steer a spark
// that pushes the two plugs into their sockets. Pressing the cover opens the box (the owner's
// `box_closed` gives way to `box_game`, the scene's box door goes) and lays out the board; the
// moment both plugs sit in their sockets the owner hears `gameReady`, once.
#include <memory>
#include <string>

#include "engine/Node.h"
#include "play/puzzles/MiniGame.h"
#include "rooms/room14/SockBoard.h"

namespace travelume {

class Colorsock : public MiniGame {
public:
    static constexpr int SQUARE_SIDES = 63;
    static constexpr float PUZZLE_MAP_X = 70, PUZZLE_MAP_Y = 141;

    // `owner` is told of the solution; `ownerView` holds the `box_closed` and `box_game` the
    // cover switches.
    Colorsock(GameReadyOwner& owner, eng::Node& ownerView);

    // The top-left corner of a cell, where a piece standing in it is placed.
    static eng::Point cellCorner(SockBoard::Cell c) {
        return {PUZZLE_MAP_X + static_cast<float>(SQUARE_SIDES * c.column),
                PUZZLE_MAP_Y + static_cast<float>(SQUARE_SIDES * c.row)};
    }

    // The board as it stands.
    const SockBoard& board() const { return board_; }
    // The cover has been opened and the pieces laid out.
    bool playing() const { return pieces_ != nullptr; }
    // A piece's node ("P", "B1", "B2"); only while playing.
    eng::Node& piece(const std::string& code) const { return pieces_->child(code); }

    GameReadyOwner& main;
    bool PuzzleComplete = false;

private:
    void openCover();
    void buildGame();
    void pressed(const std::string& button);
    void placePieces();

    eng::Node& ownerView_;
    SockBoard board_;
    eng::NodePtr pieces_;
};

}  // namespace travelume
