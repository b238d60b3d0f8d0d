/*
 * Joins the drag board, which judges whether a piece fits, to the rotate button, the tints and the
 * count of locked pieces. Picking a piece up makes it the one the button turns, and each turn asks
 * the board to try the lock again. Each lock event adds to the count, and the sixth finishes the
 * game.
 */
#include "rooms/room18/PieceByPiecePuzzle.h"

#include <cmath>

#include "app/FXSounds.h"

namespace travelume {
namespace {

// The rabbit's six places: position, who may take it, the angles that fit, how near is near.
const std::vector<DragBoard::Target>& placeTable() {
    static const std::vector<DragBoard::Target> table{
        {{250.5f, 440.65f}, 30, {"b1", "b2"}, Angles(45)},                // the haunch
        {{268, 321.15f}, 30, {"b1", "b2"}, Angles(90)},                   // the back
        {{352.65f, 299.45f}, 20, {"b3", "b4"}, Angles(-90)},              // the chest
        {{355.95f, 358.2f}, 20, {"b3", "b4"}, Angles(90)},                // the front paw
        {{364.5f, 201.95f}, 30, {"b5"}, Angles({0, 90, -90, 180})},       // the head, a square
        {{241.2f, 126.75f}, 30, {"b6"}, Angles(45)},                      // the ear
    };
    return table;
}

}  // namespace

// The remainder takes the sign of the sum, so off-grid angles are cut towards zero: 50 gives 95 -
// 5 = 90, and -100 gives -55 + 10 = -45. From 180 the sum is 225, read back as -135.
float PieceByPiecePuzzle::turned(float degrees) {
    const float on = degrees + kStep;
    return eng::normaliseDegrees(on - std::fmod(on, kStep));
}

std::vector<DragBoard::Target> PieceByPiecePuzzle::places() { return placeTable(); }

PieceByPiecePuzzle::PieceByPiecePuzzle(GameReadyOwner& main) : MiniGame("PieceByPiecePuzzle", main) {}

void PieceByPiecePuzzle::setup() {
    std::vector<std::string> names;
    for (int n = 1; n <= kPieces; ++n) names.push_back("b" + std::to_string(n));
    // Made before the rotate button gets its handler, because rotate() uses the board without a
    // null check.
    board_ = std::make_unique<DragBoard>(
        *this, names,
        DragBoard::Options{.limits = kLimits, .targets = places(), .pickSound = "Click", .lockSound = "Click"},
        DragBoard::Events{.picked = [this](eng::Node& p) { picked(p); },
                          .locked = [this](eng::Node& p, int) { locked(p); }});
    life_.on(child("rotate"), Trigger::Tap, [this] { rotate(); });
}

void PieceByPiecePuzzle::picked(eng::Node& p) {
    // A locked piece is passed over here, since clearing its overlay would wipe the green that
    // locked() gave it. The weak pointer lets the last tinted piece go without keeping it alive.
    if (auto before = tinted_.lock(); before && before.get() != &p && !board_->locked(*before))
        before->setOverlay(kCurrentTint, 0);
    p.setOverlay(kCurrentTint, kCurrentAmount);
    tinted_ = p.shared_from_this();
}

void PieceByPiecePuzzle::rotate() {
    FXSounds::doPlay("Paper");
    eng::Node* p = board_->current();
    if (!p) return;
    p->setRotation(turned(p->rotation()));
    // A piece may already lie in its place at the wrong angle, so the turn alone can make it fit
    // without another drag.
    board_->tryLock(*p);
}

void PieceByPiecePuzzle::locked(eng::Node& p) {
    p.setOverlay(kLockedTint, kLockedAmount);
    setChildIndex(p, kLockedDepth);
    // The seventh piece has no row in the place table and cannot add to the count. Testing for
    // equality after the increment calls finish once, on the sixth lock.
    if (++partsComplete_ == kPlaces) finish(kReportAfter);
}

}  // namespace travelume
