#pragma once
// A picture cut into pieces that the finger puts right by swapping: each piece shows one of the
// picture's numbered states; a tap selects a piece (a highlight moves over it), a tap on another
// exchanges the two pieces' states, a tap on the selected one only lets it go. After every
// accepted tap the board is compared with its targets (by default piece n shows state n); once
// it matches, the board stops taking touches and reports, once.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "play/puzzles/Piece.h"

namespace travelume {

class SwapBoard {
public:
    struct Options {
        std::string highlight = {};          // shown over the selected piece; "" : none
        eng::Point highlightOffset = {};     // from the piece's position
        Trigger trigger = Trigger::Tap;
        std::string selectSound = {};        // selecting a piece
        std::string swapSound = {};          // exchanging two, or letting the selected one go
        std::string solvedSound = {};
        bool testOnSelect = true;            // false: only a second tap is followed by the test
        std::vector<Accepts> targets = {};   // one per piece; empty: piece n shows state n
    };

    // Pieces are paths under `view`, each with at least as many states as pieces when no targets
    // are given. Throws eng::LookupError for a missing child or missing states.
    SwapBoard(eng::Node& view, std::vector<std::string> pieces, Options options, std::function<void()> solved);
    // Pieces stem1 … stemN.
    static std::vector<std::string> row(const std::string& stem, int count);

    // For each piece in turn, exchanges its state with that of a piece drawn uniformly (randRange).
    void shuffle();
    // The selected piece (from 1), or 0.
    int selected() const { return selected_; }
    // Lets the selected piece go, silently.
    void deselect();
    // The state piece n shows.
    int state(int n) const;
    // While disabled (pieces missing, say), touches are ignored silently.
    void setEnabled(bool on) { enabled_ = on; }
    // Every piece shows its target now.
    bool matches() const;
    bool solved() const { return solved_; }                         // the board has reported
    int size() const { return static_cast<int>(pieces_.size()); }  // how many pieces

private:
    void touch(int n);
    void test();
    eng::Node& at(int n) const;

    std::string where_;
    std::vector<eng::NodePtr> pieces_;
    eng::NodePtr highlight_;
    Options options_;
    std::function<void()> solvedFn_;
    int selected_ = 0;
    bool enabled_ = true, solved_ = false;
    PieceLife life_;
};

}  // namespace travelume
