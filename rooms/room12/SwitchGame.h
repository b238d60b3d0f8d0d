#pragma once
// The picture-swap puzzle in the painting of chapter 12's third close-up: a painting cut into
// 5 × 3 tiles and shuffled, put right by swapping two tiles at a time. Board positions and tile
// numbers run column by column: position i is column i / 3, row i % 3, and tile "Part" + n was
// cut from position n − 1. The owner hears `gameComplete` once, 0.7 s after the winning swap.
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/Node.h"
#include "play/PlayView.h"
#include "play/puzzles/MiniGame.h"

namespace travelume {

// The rules of the board, with nothing to draw: which tile lies where, which one is selected,
// whether the picture is whole.
class SwitchBoard {
public:
    static constexpr int kColumns = 5, kRows = 3, kTiles = kColumns * kRows;

    // What a tap did.
    enum class Tap {
        Ignored,     // the board is complete
        Selected,    // no tile was selected: this one is now
        Swapped,     // two tiles exchanged places
        LetGo,       // the selected tile itself: nothing moves, the selection ends
    };

    // Every tile where it was cut from.
    SwitchBoard();

    // Puts the tiles into a random order: each position in turn exchanges its tile with that of
    // a position drawn by `draw(0, kTiles - 1)`.
    void shuffle(const std::function<int(int, int)>& draw);
    // Lays the tiles out as listed (tile numbers from 1, in board order); for tests.
    void arrange(const std::array<int, kTiles>& tiles);

    // A tap on board position `at` (0 to 14). Every tap but the ignored ones ends with the win
    // test once a tile was selected before it; a board won stays won.
    Tap tap(int at);

    // The tile (from 1) at a position.
    int tileAt(int at) const { return tiles_.at(static_cast<size_t>(at)); }
    // The position of a tile.
    int positionOf(int tile) const;
    // The selected position, or −1.
    int selected() const { return selected_; }
    // Every tile is back where it was cut from.
    bool whole() const;
    // The win test has passed: later taps are ignored.
    bool complete() const { return complete_; }

private:
    std::array<int, kTiles> tiles_{};
    int selected_ = -1;
    bool complete_ = false;
};

// The puzzle on screen: the library entry "SwitchGame" holds the painting as one picture
// (`paint_zone`'s first child), which the game renders, hides and cuts into fifteen tile
// containers "Part1" … "Part15"; a swap exchanges the containers' pictures and names, so a name
// always travels with its picture. The frame is the library symbol "yellowframe".
class SwitchGame : public MiniGame {
public:
    static constexpr eng::Duration kReportDelay = 700ms;

    // Builds, cuts and shuffles the board at once; the owner adds the game to its view.
    explicit SwitchGame(GameCompleteOwner& owner);

    // Taps board position `at` as the finger would (used by the tile handlers).
    void tapPosition(int at);

    // The tile container at a board position; its name is "Part" + the tile it shows.
    eng::Node& tileAt(int at) const { return *bitmaps.at(static_cast<size_t>(at)); }
    const SwitchBoard& board() const { return board_; }
    // Width and height of one tile, in the game's units.
    float tileWidth() const { return tileW_; }
    float tileHeight() const { return tileH_; }
    // The top-left corner of a board position in the game.
    eng::Point positionPoint(int at) const;
    // True from the winning swap on.
    bool complete = false;

    // The fifteen containers in board order; they never move.
    std::array<eng::NodePtr, SwitchBoard::kTiles> bitmaps;

private:
    void cut();
    void showBoard();

    SwitchBoard board_;
    std::array<eng::NodePtr, SwitchBoard::kTiles> pictures_;  // tile n's picture at n − 1
    eng::NodePtr frame_;
    float tileW_ = 0, tileH_ = 0;
};

}  // namespace travelume
