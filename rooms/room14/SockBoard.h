#pragma once
// The box-pushing puzzle's board on its own, without pictures: a 5 × 8 grid of cell codes ("W"
// wall, "E" empty, "B1" and "B2" the two plugs, "P" the piece the player steers). The piece
// walks into empty cells and pushes one plug ahead of it into an empty cell; a plug never pushes
// the other. The board is solved when "B1" and "B2" stand side by side in the two leftmost cells
// of the second row.
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace travelume {

class SockBoard {
public:
    static constexpr int MAP_ROWS = 5;
    static constexpr int MAP_COLUMNS = 8;
    using Map = std::array<std::array<std::string, MAP_COLUMNS>, MAP_ROWS>;

    struct Cell {
        int row = 0, column = 0;
        bool operator==(const Cell&) const = default;
    };
    // A step of the player's piece: the change of row and of column.
    struct Move {
        int rows = 0, columns = 0;
        bool operator==(const Move&) const = default;
    };
    static constexpr Move kUp{-1, 0}, kDown{1, 0}, kLeft{0, -1}, kRight{0, 1};

    // The layout the puzzle starts from (and returns to on reset).
    static const Map& startLayout();
    // Where "B1" and "B2" must stand.
    static constexpr Cell kGoal1{1, 0}, kGoal2{1, 1};

    SockBoard() : map_(startLayout()) {}
    explicit SockBoard(const Map& layout) : map_(layout) {}

    // Moves `piece` ("P", "B1" or "B2") by one cell; false when refused (the edge, a wall, a plug
    // that cannot move, a plug pushing a plug). Only "P" pushes.
    bool move(std::string piece, Move by);
    // Steps the player's piece.
    bool step(Move by) { return move("P", by); }
    bool solved() const;
    void reset() { map_ = startLayout(); }

    const Map& map() const { return map_; }
    const std::string& at(Cell c) const { return map_[c.row][c.column]; }
    // The cell a piece stands in (every piece is on the board exactly once).
    Cell find(const std::string& piece) const;

    // The fewest player steps that solve the board from `from`, first step first; none when it
    // cannot be solved any more (a plug pushed into a corner, say).
    static std::optional<std::vector<Move>> shortestSolution(const Map& from = startLayout());

private:
    static bool inside(Cell c) { return c.row >= 0 && c.row < MAP_ROWS && c.column >= 0 && c.column < MAP_COLUMNS; }
    std::string& cell(Cell c) { return map_[c.row][c.column]; }
    Map map_;
};

}  // namespace travelume
