#pragma once
// The symbols behind the gate's lock: two rows of three symbol frames. A tap on a frame swaps it
// with the frame above or below it; the key slides the top row round by one place, left or right
// (what leaves one end comes in at the other). The lock opens when every top symbol stands over
// its twin. The key picture turns with the key but does not count.
#include <array>
#include <vector>

namespace travelume {

class SymbolLock {
public:
    using Row = std::array<int, 3>;     // the frames' visual states, left to right
    enum class Move { KeyLeft, KeyRight, SwapLeft, SwapMiddle, SwapRight };

    // Where the lock starts and where the reset button brings it back: eagle, trident, eagle
    // over shield, trident, shield; the key upright.
    static constexpr Row kStartTop{1, 6, 1};
    static constexpr Row kStartBottom{3, 6, 3};
    static constexpr int kKeyUpright = 1;

    const Row& top() const { return top_; }
    const Row& bottom() const { return bottom_; }
    // The key picture's visual state: 1 upright, 4 a third of a turn clockwise, 6 two thirds.
    int key() const { return key_; }

    void apply(Move m);
    void reset();
    bool open() const { return top_ == bottom_; }

    // The fewest moves that open the lock from the start, found by a breadth-first search over
    // the frames (the key's turn does not count, so it is left out of the search).
    static std::vector<Move> shortestSolution();

private:
    Row top_ = kStartTop;
    Row bottom_ = kStartBottom;
    int key_ = kKeyUpright;
};

}  // namespace travelume
