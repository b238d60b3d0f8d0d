#pragma once
// The sewer lock of chapter 20's drawer: nineteen hexagonal pieces, five of them blue, on a steel
// board. Tapping one of the seven inner cells turns the ring of six pieces around it one place;
// once the blue pieces make a plus through the middle the lock opens and, 0.6 s later, tells its
// owner `puzzleReady`.
#include <vector>

#include "play/puzzles/MiniGame.h"
#include "rooms/room20/SewerBoard.h"

namespace travelume {

class SewerMinigame : public MiniGame {
public:
    static constexpr float kButtonSize = 100;
    static constexpr eng::Duration kGlide = std::chrono::milliseconds(300);
    static constexpr eng::Duration kSettle = std::chrono::milliseconds(400);
    static constexpr eng::Duration kReportAfter = std::chrono::milliseconds(600);

    explicit SewerMinigame(PuzzleReadyOwner& owner);

    // Turns the ring around the button at `at`, as a tap on it would; ignored while not `canClick`.
    void turn(eng::Point at);
    bool canClick = true;
    std::vector<eng::Node*> bitmaps;   // every piece, in child order
    std::vector<eng::Node*> blues;     // b1 … b5
    std::vector<eng::Node*> clips;     // the seven turning buttons, in the order they were made
    // Where the blue pieces stand now.
    std::vector<eng::Point> bluePositions() const;
    bool won() const { return won_; }

private:
    void settled();

    PieceLife life_;
    bool won_ = false;
};

}  // namespace travelume
