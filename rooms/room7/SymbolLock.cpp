/*
 * Applies moves to the two rows of symbols and searches for the shortest way to make them equal.
 * The search drives copies of the lock through the same apply() as the player's taps, so changing
 * a move changes the solution too. Positions are told apart by the rows alone; the key's turn is
 * carried along but never compared.
 */
#include "rooms/room7/SymbolLock.h"

#include <algorithm>
#include <map>
#include <queue>
#include <utility>

namespace travelume {
namespace {

// The key's picture turns a third of a turn with each press: left 1 → 6 → 4 → 1, right the
// other way round.
int turnedLeft(int key) { return key == 1 ? 6 : key == 6 ? 4 : 1; }
int turnedRight(int key) { return key == 1 ? 4 : key == 4 ? 6 : 1; }

// The order here settles which of several equally short solutions is found.
constexpr SymbolLock::Move kMoves[] = {SymbolLock::Move::KeyLeft, SymbolLock::Move::SwapLeft, SymbolLock::Move::SwapMiddle,
                                       SymbolLock::Move::SwapRight, SymbolLock::Move::KeyRight};

}  // namespace

void SymbolLock::apply(Move m) {
    switch (m) {
    case Move::KeyLeft:
        std::rotate(top_.begin(), top_.begin() + 1, top_.end());
        key_ = turnedLeft(key_);
        break;
    case Move::KeyRight:
        // Reverse iterators make the rotation run rightwards: 1 6 3 becomes 3 1 6, undoing
        // KeyLeft.
        std::rotate(top_.rbegin(), top_.rbegin() + 1, top_.rend());
        key_ = turnedRight(key_);
        break;
    case Move::SwapLeft: std::swap(top_[0], bottom_[0]); break;
    case Move::SwapMiddle: std::swap(top_[1], bottom_[1]); break;
    case Move::SwapRight: std::swap(top_[2], bottom_[2]); break;
    }
}

void SymbolLock::reset() {
    top_ = kStartTop;
    bottom_ = kStartBottom;
    key_ = kKeyUpright;
}

std::vector<SymbolLock::Move> SymbolLock::shortestSolution() {
    using Frames = std::pair<Row, Row>;
    // How each position was first reached: the position before it and the move.
    std::map<Frames, std::pair<Frames, Move>> from;
    SymbolLock start;
    const Frames first{start.top(), start.bottom()};
    std::queue<SymbolLock> todo;
    todo.push(start);
    // Entering the start marks it as reached; its move is a filler, as the walk back stops before
    // reading it.
    from.emplace(first, std::make_pair(first, Move::KeyLeft));
    while (!todo.empty()) {
        SymbolLock at = todo.front();
        todo.pop();
        if (at.open()) {
            std::vector<Move> path;
            for (Frames f{at.top(), at.bottom()}; f != first; f = from.at(f).first) path.push_back(from.at(f).second);
            std::reverse(path.begin(), path.end());
            return path;
        }
        for (Move m : kMoves) {
            SymbolLock next = at;
            next.apply(m);
            // emplace refuses a position already reached, so its earliest, shortest route stays
            // and the search ends.
            if (from.emplace(Frames{next.top(), next.bottom()}, std::make_pair(Frames{at.top(), at.bottom()}, m)).second)
                todo.push(next);
        }
    }
    return {};
}

}  // namespace travelume
