/*
 * Plays a sliding-block puzzle in which the dynamite block must reach the exit cell. A press picks
 * a block, moves drag it along its own axis as far as getLimits allows, and a release snaps it to
 * the nearest cell; when that slide ends in a new cell, moveDone tests for the exit and ends the
 * level. A block's place is held twice: as cells counted from 1 in dataObj, for the exit test, and
 * as pixel corners in boundaries, for collisions. Dragging works only after listen has hooked up
 * the stage's moves and releases.
 */
#include "rooms/room5/UnblockGame.h"

#include <cmath>

#include "app/FXSounds.h"
#include "engine/Engine.h"
#include "engine/Library.h"
#include "engine/Timeline.h"

namespace travelume {
namespace {

constexpr double kPixelsPerSecond = 200;
constexpr eng::Duration kShortestSnap = 100ms;

int sign(float v) { return (v > 0) - (v < 0); }

}  // namespace

// ---- the chest's level ---------------------------------------------------------------------

const UnblockLevel& chestLevel() {
    // Block numbers in the comments are the list order, as the walkthrough names them.
    static const UnblockLevel level{
        {4, 7, "v"},
        {
            {"h", 2, 1, 2},        // 1
            {"v", 2, 6, 3},        // 2
            {"v", 2, 1, 5},        // 3
            {"h", 3, 3, 2},        // 4
            {"h", 2, 1, 3},        // 5
            {"h", 2, 4, 3},        // 6
            {"h", 2, 1, 4},        // 7
            {"h", 3, 2, 5},        // 8
            {"h", 2, 5, 5},        // 9
            {"h", 2, 4, 6},        // 10
            {"h", 3, 1, 7},        // 11
            {"h", 2, 5, 7},        // 12
            {"v", 1, 4, 1, true},  // 13, the dynamite
        }};
    return level;
}

// ---- MathUtils -----------------------------------------------------------------------------

int MathUtils::Orientation(float x1, float y1, float x2, float y2, float px, float py) {
    // The sign of the cross product tells on which side of the line from point 1 to point 2 p
    // lies, 0 being on it. For (0,0) to (10,0) and p at (5,5) it is 10 × 5 - 5 × 0 = 50, so 1.
    return sign((x2 - x1) * (py - y1) - (px - x1) * (y2 - y1));
}

// Needs a convex quad with its corners in order, in either direction: an inside point then lies on
// the same side of all four edges.
bool MathUtils::PntInQuad(float px, float py, float x1, float y1, float x2, float y2, float x3, float y3, float x4,
                          float y4) {
    int a = Orientation(x1, y1, x2, y2, px, py);
    int b = Orientation(x2, y2, x3, y3, px, py);
    int c = Orientation(x3, y3, x4, y4, px, py);
    int d = Orientation(x4, y4, x1, y1, px, py);
    // A point on an edge gives 0 there and differs from the other three: it is outside.
    return a == b && b == c && c == d && a != 0;
}

// ---- Block ---------------------------------------------------------------------------------

std::string Block::symbolFor(const BlockEntry& e) {
    if (e.dynamite) return "DynamiteBlock_" + e.type;
    return "block_" + e.type + "_" + std::to_string(e.length);
}

Block::Block(const BlockEntry& entry, std::string name) : eng::Node(std::move(name)) {
    static_cast<BlockEntry&>(dataObj) = entry;
    dataObj.old_x = entry.x;
    dataObj.old_y = entry.y;
    mc = eng::createSymbol(symbolFor(entry));
    addChild(mc);
    setPosition((entry.x - 1) * kCell, (entry.y - 1) * kCell);
    float along = kCell * static_cast<float>(entry.length);
    size = horizontal() ? Size{along, kCell} : Size{kCell, along};
    setBoundaries();
}

void Block::setBoundariesAt(float left, float top) {
    float right = left + size.width, bottom = top + size.height;
    boundaries = {left, top, right, top, right, bottom, left, bottom};
}

void Block::resetTween() {
    if (!snapTween) return;
    eng::Timeline::current().stopTween(snapTween);
    snapTween = 0;
}

// Settles the block's cell at once and its pixels over the slide. The callback runs only when the
// slide ends, and only if the cell changed, so a block put back where it was reports nothing.
void Block::snapToGrid(std::function<void(Block&)> moved) {
    resetTween();
    sound("Woodstump");
    dataObj.old_x = dataObj.x;
    dataObj.old_y = dataObj.y;
    // floor(v + 0.5): a block released exactly half-way goes right or down.
    int gx = static_cast<int>(std::floor(x() / kCell + 0.5f));
    int gy = static_cast<int>(std::floor(y() / kCell + 0.5f));
    // gx counts from 0 and cells from 1: a block let go at 2.4 cells gives floor(2.9) = 2 and
    // takes column 3.
    dataObj.x = gx + 1;
    dataObj.y = gy + 1;
    eng::Prop axis = horizontal() ? eng::Prop::X : eng::Prop::Y;
    float from = horizontal() ? x() : y();
    float to = static_cast<float>(horizontal() ? gx : gy) * kCell;
    // A 30-pixel slide takes 150 ms; below 20 pixels the 100 ms minimum applies.
    eng::Duration time = std::max(eng::Duration(std::abs(to - from) / kPixelsPerSecond * 1000), kShortestSnap);
    // The block owns its target cell from the moment it lets go, so no other block can be
    // dragged into the cell it is still sliding towards.
    setBoundariesAt(horizontal() ? to : x(), horizontal() ? y() : to);
    snapTween = eng::Timeline::current().tweenTo(*this, axis, to, time, eng::Ease::Linear,
                                                 [this, moved = std::move(moved)] {
                                                     snapTween = 0;
                                                     setBoundaries();
                                                     if (dataObj.x != dataObj.old_x || dataObj.y != dataObj.old_y)
                                                         moved(*this);
                                                 });
}

// ---- UnblockGame ---------------------------------------------------------------------------

UnblockGame::UnblockGame(UnblockHost& host, const UnblockLevel& level) : MiniGame("UnblockGame", host), main(host) {
    block_holder = eng::makeNode("block_holder");
    block_holder->setPosition(kBlockLayerAt.x, kBlockLayerAt.y);
    addChild(block_holder);
    buildLevel(level);
    grid.exit = level.exit;
}

void UnblockGame::buildLevel(const UnblockLevel& level) {
    int number = 0;
    for (const BlockEntry& e : level.blocks) {
        ++number;
        auto b = std::make_shared<Block>(e, e.dynamite ? "dynamite" : "block_" + std::to_string(number));
        block_holder->addChild(b);
        blocks.push_back(b);
        // The press handler sits on the block itself, so it holds a plain pointer; a shared one
        // would let the block keep itself alive.
        Block* raw = b.get();
        b->on(eng::EventType::Press, [this, raw](eng::Event& ev) { pressBlock(*raw, ev); });
        if (e.dynamite) dynamite = raw;
    }
    // The limit markers are a developer aid: kept hidden, and never in the way of a finger.
    for (int i = 0; i < 2; ++i) {
        auto dot = eng::createSymbol("Dot");
        dot->hide();
        dot->setTouchEnabled(false);
        dot->setTouchChildren(false);
        block_holder->addChild(dot);
        dots.push_back(dot);
    }
}

void UnblockGame::listen() {
    eng::Stage& stage = eng::Engine::current().stage();
    stage.onStage(*this, eng::EventType::Move, [this](eng::Event& e) { pointerMoved(e.stage); });
    // A finger lifted anywhere (or lost off the window, which the platform reports as a release)
    // lets go of the block.
    stage.onStage(*this, eng::EventType::Release, [this](eng::Event&) { released(); });
}

Block& UnblockGame::block(const std::string& name) const { return block_holder->childAs<Block>(name); }

void UnblockGame::pressBlock(Block& b, eng::Event& e) {
    if (gameState == "over") return;
    e.stopPropagation();
    drag_start = globalToLocal(e.stage);
    dragging = true;
    selected = &b;
    // A block caught in mid-slide stops where it is. Its boundaries were already at the target
    // cell and must come back to its actual place.
    b.resetTween();
    b.setBoundaries();
}

void UnblockGame::pointerMoved(eng::Point canvas) {
    if (!dragging || !selected) return;
    Block& b = *selected;
    eng::Point now = globalToLocal(canvas);
    eng::Point d = now - drag_start;
    eng::Point limit;
    if (b.horizontal()) {
        // The probe runs just inside the block's row. Along the edge itself PntInQuad would count
        // neighbours in that row as outside, and the block would pass through them.
        float probeY = b.y() + kProbeInset;
        if (d.x > 0) {
            limit = getLimits({b.x() + b.size.width, probeY}, 1, 0, &b);
            b.setX(std::min(b.x() + d.x, limit.x - b.size.width));
        } else {
            limit = getLimits({b.x(), probeY}, -1, 0, &b);
            b.setX(std::max(b.x() + d.x, limit.x));
        }
        dots[0]->setPosition(limit.x, b.y() + kProbeInset);
    } else {
        float probeX = b.x() + kProbeInset;
        if (d.y > 0) {
            limit = getLimits({probeX, b.y() + b.size.height}, 0, 1, &b);
            b.setY(std::min(b.y() + d.y, limit.y - b.size.height));
        } else {
            limit = getLimits({probeX, b.y()}, 0, -1, &b);
            b.setY(std::max(b.y() + d.y, limit.y));
        }
        dots[0]->setPosition(b.x() + kProbeInset, limit.y);
    }
    // Each move counts from the last one, not from the press, so travel beyond a limit is dropped:
    // after a push 50 pixels too far, 10 pixels back move the block 10 pixels.
    drag_start = now;
    b.setBoundaries();
}

// Walks pixel by pixel from the block's leading edge until a point falls inside another block or
// past the border, and returns the point before it. From x 100 towards a block that starts at 110,
// the point 110 is on the edge and still free, 111 is inside, so the limit is 110 and the blocks
// touch.
eng::Point UnblockGame::getLimits(eng::Point p0, int dx, int dy, const Block* moving) const {
    if (p0.y >= grid.end_y) return {0, grid.end_y};
    eng::Point step{static_cast<float>(dx), static_cast<float>(dy)};
    for (int k = 1; k <= kProbeSteps; ++k) {
        eng::Point p{p0.x + static_cast<float>(k * dx), p0.y + static_cast<float>(k * dy)};
        for (auto& other : blocks) {
            if (other.get() == moving) continue;
            const auto& q = other->boundaries;
            if (MathUtils::PntInQuad(p.x, p.y, q.x1, q.y1, q.x2, q.y2, q.x3, q.y3, q.x4, q.y4)) return p - step;
        }
        if (p.y < grid.start_y || p.y > grid.end_y) return {p.x, p.y - step.y};
        if (p.x < grid.start_x || p.x > grid.end_x) return {p.x - step.x, p.y};
    }
    // Running out of steps gives the start back, which holds the block still, so kProbeSteps has
    // to span the grid.
    return p0;
}

void UnblockGame::released() {
    if (!dragging || !selected) return;
    // The callback is handed the block because selected is already null when the slide ends.
    selected->snapToGrid([this](Block& b) { moveDone(b); });
    dragging = false;
    selected = nullptr;
}

bool UnblockGame::checkExit(const Block& b) const {
    if (!b.dataObj.dynamite) return false;
    // One cell of the dynamite on the exit is enough: with the exit at column 4, row 7, a vertical
    // one of length 1 must stand at row 7, one of length 2 at row 6 or 7.
    for (int i = 0; i < b.dataObj.length; ++i) {
        int c = b.horizontal() ? b.dataObj.x + i : b.dataObj.x;
        int r = b.horizontal() ? b.dataObj.y : b.dataObj.y + i;
        if (c == grid.exit.x && r == grid.exit.y) return true;
    }
    return false;
}

void UnblockGame::moveDone(Block& b) {
    if (!checkExit(b)) return;
    // An exit in column or row 1 is left towards smaller coordinates, any other towards larger
    // ones; with the exit in row 7 a vertical dynamite slides down by its own length.
    bool backwards = b.horizontal() ? grid.exit.x == 1 : grid.exit.y == 1;
    float direction = backwards ? -1.f : 1.f;
    float distance = static_cast<float>(b.dataObj.length) * Block::kCell * direction;
    eng::Prop axis = b.horizontal() ? eng::Prop::X : eng::Prop::Y;
    float to = (b.horizontal() ? b.x() : b.y()) + distance;
    eng::Timeline::current().tweenTo(b, axis, to, kExitSlide, eng::Ease::QuadIn);
    // Called as the slide starts, not when it ends, so presses during it are already ignored.
    levelOver();
}

void UnblockGame::levelOver() {
    if (gameState == "over") return;
    gameState = "over";
    sound("Unlock");
    finish(kReportDelay);
}

}  // namespace travelume
