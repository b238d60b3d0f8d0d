#pragma once
// The apple puzzle's board on its own, without pictures: a 7 × 3 board on which six apples on
// the left and six pears on the right must change sides through a plus-shaped gap of five free
// cells, one orthogonal step at a time. The view turns presses into cells, asks `press` what
// happened, plays the sound for it and lays the pieces out from `cellOf`.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace travelume {

struct Cell {
    int col = 0, row = 0;
    bool operator==(const Cell&) const = default;
};

class AppleBoard {
public:
    static constexpr int kCols = 7, kRows = 3;
    static constexpr int kPieces = 12;
    static constexpr int kWall = -1, kFree = 0;   // any other content is a piece number, 1 to 12
    static constexpr float kItemSize = 119;       // the cell pitch
    static constexpr float kGridX = 0, kGridY = 90;   // the board's top-left corner in the view
    static constexpr float kInset = 30;           // a piece's origin lies this far into its cell

    // What a press on a cell did; the view sounds "Squish" for the first three, "Woodstump" for a move.
    enum class Outcome { Nothing, Selected, Deselected, Reselected, Moved };

    struct Step {
        Cell from, to;
    };

    AppleBoard() { reset(); }

    // The starting board (the same after every reset), with nothing selected.
    void reset();
    // The cell under a point of the view (the column by ⌈x / 119⌉ − 1, the row by
    // ⌈(y − 90) / 119⌉ − 1), or none outside the board.
    static std::optional<Cell> cellAt(float x, float y);
    // Where a piece in that cell has its origin in the view.
    static float pieceX(Cell c) { return kItemSize * static_cast<float>(c.col) + kGridX + kInset; }
    static float pieceY(Cell c) { return kItemSize * static_cast<float>(c.row) + kGridY + kInset; }

    // Wall, free or a piece number; cells off the board read as walls.
    int at(Cell c) const;
    Cell cellOf(int piece) const;
    std::optional<Cell> selected() const { return selected_; }
    bool solved() const { return solved_; }

    // The rules of one press. A move that swaps the sides solves the board: the selection clears
    // and every later press does nothing.
    Outcome press(Cell c);
    // The selection cleared, whatever it was.
    void deselect() { selected_.reset(); }

    // Every piece numbered 7 to 12 stands in columns 0 and 1, every one numbered 1 to 6 in columns 5 and 6.
    bool sidesSwapped() const;

    // The fewest single steps that swap the sides from this board (pieces of one side count as
    // alike, as the goal does); empty when the sides are swapped already.
    std::vector<Step> shortestSolution() const;

private:
    std::array<std::array<int, kCols>, kRows> cells_{};
    std::optional<Cell> selected_;
    bool solved_ = false;
};

}  // namespace travelume
