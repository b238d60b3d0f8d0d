#pragma once
// The sliding-block lock of chapter 5's chest: a 7 × 7 grid of blocks that the player drags with
// a finger, horizontal blocks left and right, vertical ones up and down, never through each other
// or off the grid. The dynamite must settle on the exit cell at the bottom edge; it then slides
// out, "Unlock" plays, and one second later the host hears `gameReady` — once.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "play/PlayView.h"
#include "play/puzzles/MiniGame.h"

namespace travelume {

// Collisions: which side of a line a point lies on, and whether it lies inside a quadrilateral.
struct MathUtils {
    // The sign (1, −1 or 0) of (x2 − x1)(py − y1) − (px − x1)(y2 − y1).
    static int Orientation(float x1, float y1, float x2, float y2, float px, float py);
    // True when the point lies on the same side of the edges 1→2, 2→3, 3→4 and 4→1: strictly
    // inside for corners given clockwise or anticlockwise; a point on an edge is outside.
    static bool PntInQuad(float px, float py, float x1, float y1, float x2, float y2, float x3, float y3, float x4,
                          float y4);
};

// One entry of a level: a block's direction ("h" or "v"), length in cells, top-left cell
// (column, row, from 1) and whether it is the dynamite.
struct BlockEntry {
    std::string type;
    int length = 1;
    int x = 1, y = 1;
    bool dynamite = false;
};

struct UnblockLevel {
    struct Exit { int x, y; std::string type; } exit;
    std::vector<BlockEntry> blocks;
};

// The chest's level: the exit in column 4 of the bottom row; the dynamite starts in the top row.
const UnblockLevel& chestLevel();

// What hosts the puzzle: told once, a second after the puzzle is solved.
using UnblockHost = GameReadyOwner;

class UnblockGame;

class Block : public eng::Node {
public:
    static constexpr float kCell = 80;

    // The block's own copy of its entry: `x`, `y` are its cell (where it was made, then where its
    // latest snap is heading); `old_x`, `old_y` the cell from just before that snap began.
    struct Data : BlockEntry {
        int old_x = 1, old_y = 1;
    } dataObj;
    struct Size { float width = 0, height = 0; } size;
    // Corners of the block's rectangle in the block layer: top-left, top-right, bottom-right,
    // bottom-left.
    struct Corners { float x1, y1, x2, y2, x3, y3, x4, y4; } boundaries{};
    eng::NodePtr mc;
    int snapTween = 0;

    Block(const BlockEntry& entry, std::string name);

    bool horizontal() const { return dataObj.type == "h"; }
    // From the block's position now.
    void setBoundaries() { setBoundariesAt(x(), y()); }
    void setBoundariesAt(float left, float top);
    bool snapping() const { return snapTween != 0; }
    // Stops a snap where it is; the move it was making is never judged.
    void resetTween();
    // Settles in the nearest cell (halves towards the right or the bottom) at 200 px/s, at least
    // 0.1 s; `moved` runs at the end when the cell differs from the one before.
    void snapToGrid(std::function<void(Block&)> moved);
    // The library symbol that draws a block of this kind.
    static std::string symbolFor(const BlockEntry& e);
};

class UnblockGame : public MiniGame {
public:
    struct Grid {
        int size = 7;
        float dimensions = Block::kCell;
        float start_x = 0, start_y = 0, end_x = 560, end_y = 560;
        UnblockLevel::Exit exit{};
        // Top-left corner of cell (column, row), both from 1.
        eng::Point cell(int c, int r) const { return {(c - 1) * dimensions, (r - 1) * dimensions}; }
    };
    static constexpr eng::Point kBlockLayerAt{200, -20};
    // The probe line runs this far inside the block, across its direction of travel.
    static constexpr float kProbeInset = 30;
    static constexpr int kProbeSteps = 1000;
    static constexpr eng::Duration kExitSlide = 1s;
    static constexpr eng::Duration kReportDelay = 1s;

    UnblockHost& main;
    std::vector<std::shared_ptr<Block>> blocks;
    Grid grid;
    std::shared_ptr<eng::Node> block_holder;
    bool dragging = false;
    Block* selected = nullptr;
    eng::Point drag_start;
    Block* dynamite = nullptr;
    std::string gameState = "init";
    std::vector<eng::NodePtr> dots;

    // Made with `eng::make<UnblockGame>(host, level)`: it listens on the stage once owned.
    UnblockGame(UnblockHost& host, const UnblockLevel& level = chestLevel());
    void setup() override {
        listen();
        gameState = "play";
    }

    // The farthest the leading edge of a block may go from probe point `p0` in direction
    // (dx, dy): flush with the next block, or the grid's edge. `moving` is left out.
    eng::Point getLimits(eng::Point p0, int dx, int dy, const Block* moving) const;
    bool checkExit(const Block& b) const;
    void moveDone(Block& b);
    void levelOver();
    Block& block(const std::string& name) const;

private:
    void buildLevel(const UnblockLevel& level);
    void listen();
    void pressBlock(Block& b, eng::Event& e);
    void pointerMoved(eng::Point canvas);
    void released();
};

}  // namespace travelume
