/*
 * Holds the rules of the box-pushing grid and a solver that plays by them. A step looks up the
 * piece, checks the cell ahead and, where a plug stands there, moves the plug first through the
 * same method. The solver steps copies of the board, so a change to the movement rules changes its
 * answers too.
 */
#include "rooms/room14/SockBoard.h"

#include <map>
#include <queue>
#include <stdexcept>
#include <tuple>

namespace travelume {

const SockBoard::Map& SockBoard::startLayout() {
    static const Map layout{{
        {"W", "W", "E", "E", "E", "E", "E", "W"},
        {"E", "E", "E", "E", "E", "E", "E", "W"},
        {"W", "B1", "W", "W", "W", "E", "W", "W"},
        {"W", "E", "W", "E", "E", "B2", "E", "W"},
        {"W", "E", "E", "E", "P", "E", "E", "W"},
    }};
    return layout;
}

SockBoard::Cell SockBoard::find(const std::string& piece) const {
    for (int r = 0; r < MAP_ROWS; ++r)
        for (int c = 0; c < MAP_COLUMNS; ++c)
            if (map_[r][c] == piece) return {r, c};
    throw std::logic_error("the box-pushing board has no piece " + piece);
}

bool SockBoard::move(std::string piece, Move by) {
    Cell from = find(piece);
    Cell to{from.row + by.rows, from.column + by.columns};
    if (!inside(to)) return false;
    const std::string target = at(to);
    bool plug = target == "B1" || target == "B2";
    if (target != "E") {
        if (!plug || piece != "P") return false;
        // The plug goes first: if it is refused, nothing has been written yet and the board stays
        // as it was. The nested call goes no deeper, since its piece is not "P".
        if (!move(target, by)) return false;
    }
    cell(to) = piece;
    static const std::string kEmpty = "E";
    cell(from) = kEmpty;
    return true;
}

bool SockBoard::solved() const { return at(kGoal1) == "B1" && at(kGoal2) == "B2"; }

// Breadth-first, so the first solved board taken from the queue took the fewest steps. A start
// already solved gives an empty path, not nullopt; a layout lacking a piece makes find throw.
std::optional<std::vector<SockBoard::Move>> SockBoard::shortestSolution(const Map& from) {
    // Only the three pieces move: a state is their three cells.
    using State = std::tuple<int, int, int>;
    // Row-major number: row 4, column 4 gives 4 * 8 + 4 = 36.
    auto index = [](Cell c) { return c.row * MAP_COLUMNS + c.column; };
    auto stateOf = [&](const SockBoard& b) { return State{index(b.find("P")), index(b.find("B1")), index(b.find("B2"))}; };
    static constexpr std::array<Move, 4> kMoves{kUp, kDown, kLeft, kRight};

    SockBoard start(from);
    struct Seen {
        State parent;
        Move move;
    };
    std::map<State, Seen> seen;
    std::queue<SockBoard> frontier;
    State first = stateOf(start);
    seen[first] = {first, {}};
    frontier.push(start);
    while (!frontier.empty()) {
        SockBoard b = frontier.front();
        frontier.pop();
        State s = stateOf(b);
        if (b.solved()) {
            std::vector<Move> path;
            for (State at = s; at != first; at = seen[at].parent) path.insert(path.begin(), seen[at].move);
            return path;
        }
        for (Move m : kMoves) {
            SockBoard next = b;
            if (!next.step(m)) continue;
            State n = stateOf(next);
            if (seen.count(n)) continue;
            seen[n] = {s, m};
            frontier.push(next);
        }
    }
    return std::nullopt;
}

}  // namespace travelume
