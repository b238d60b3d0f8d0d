#pragma once
// The rabbit puzzle over close-up 3 of chapter 18: seven flat pieces dragged about and turned in
// 45° steps with a rotate button. Six of them lock when they lie near enough to their place in the
// rabbit at the right angle (the two big and the two small triangles may take either place of
// their pair); the seventh is a spare that never locks. A second after the sixth locks the owner
// hears `gameReady`.
#include <array>
#include <memory>
#include <string>

#include "play/puzzles/DragBoard.h"
#include "play/puzzles/MiniGame.h"
#include "play/puzzles/Piece.h"

namespace travelume {

class PieceByPiecePuzzle : public MiniGame {
public:
    static constexpr int kPieces = 7, kPlaces = 6;
    static constexpr float kStep = 45;
    static constexpr eng::Duration kReportAfter = std::chrono::seconds(1);
    // Where a held piece may go (its position).
    static constexpr eng::Rect kLimits{100, 80, 700, 450};
    static constexpr eng::Color kCurrentTint{1, 1, 1}, kLockedTint{0, 153 / 255.f, 0};
    static constexpr float kCurrentAmount = 0.4f, kLockedAmount = 1;
    // Locked pieces go down to this place among the puzzle's children, above the board.
    static constexpr size_t kLockedDepth = 3;

    // The angle a turn of the rotate button leaves: 45° on, then back onto the 45° grid (the
    // remainder keeps the angle's sign), read back in −180..180.
    static float turned(float degrees);
    // The places in the order the lock test tries them: the big triangles' second place first,
    // the small triangles' first.
    static std::vector<DragBoard::Target> places();

    explicit PieceByPiecePuzzle(GameReadyOwner& main);

    // Once owned: the pieces and the rotate button answer the finger.
    void setup() override;

    eng::Node& piece(int n) const { return child("b" + std::to_string(n)); }
    // The piece last picked up and not locked since, or null.
    eng::Node* current() const { return board_ ? board_->current() : nullptr; }
    int partsComplete() const { return partsComplete_; }
    bool locked(int n) const { return board_ && board_->locked(piece(n)); }

private:
    void picked(eng::Node& p);
    void rotate();
    void locked(eng::Node& p);

    std::unique_ptr<DragBoard> board_;
    std::weak_ptr<eng::Node> tinted_;
    int partsComplete_ = 0;
    PieceLife life_;
};

}  // namespace travelume
