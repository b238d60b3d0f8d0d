/*
 * Turns rings of pieces on the sewer board and spots the solved layout. A tap calls turn, which
 * locks input, asks SewerBoard for the new positions and glides the pieces there; settled then
 * unlocks input or, on a win, leaves it locked and finishes the game. No separate board state is
 * kept: the nodes' positions are the board.
 */
#include "rooms/room20/SewerMinigame.h"

#include <string>

#include "app/FXSounds.h"

namespace travelume {

SewerMinigame::SewerMinigame(PuzzleReadyOwner& owner) : MiniGame("SewerMinigame", owner) {
    setName("SewerMinigame");
    // Every child above the board is a piece.
    for (size_t i = 1; i < children().size(); ++i) {
        eng::Node* piece = children()[i].get();
        bitmaps.push_back(piece);
        const std::string& n = piece->name();
        if (n.size() == 2 && n[0] == 'b' && n[1] >= '1' && n[1] <= '5') blues.push_back(piece);
    }
    // The buttons belong to the cells, not to the pieces: made once where the inner pieces stand,
    // above all pieces, each later one over the ones before.
    std::vector<eng::Point> at;
    for (eng::Node* p : bitmaps) at.push_back(p->position());
    int n = 0;
    for (eng::Point cell : SewerBoard::inner(at)) {
        auto button = eng::makeNode("turn" + std::to_string(++n));
        auto square = std::make_shared<eng::Node>("", eng::NodeKind::Art);
        square->hitArea = {-kButtonSize / 2, -kButtonSize / 2, kButtonSize, kButtonSize};
        button->addChild(square);
        button->setPosition(cell.x, cell.y);
        addChild(button);
        clips.push_back(button.get());
        // The tap holds the cell by value, so a button keeps its centre whichever piece has moved
        // there.
        life_.on(*button, Trigger::Tap, [this, cell] { turn(cell); });
    }
}

std::vector<eng::Point> SewerMinigame::bluePositions() const {
    std::vector<eng::Point> out;
    for (eng::Node* b : blues) out.push_back(b->position());
    return out;
}

void SewerMinigame::turn(eng::Point at) {
    if (!canClick) return;
    canClick = false;
    FXSounds::doPlay("MetalRotate");
    std::vector<eng::Point> from;
    for (eng::Node* p : bitmaps) from.push_back(p->position());
    const std::vector<eng::Point> to = SewerBoard::turned(from, at);
    // Index i is the same piece in both lists; a piece the turn leaves in place gets no glide.
    for (size_t i = 0; i < bitmaps.size(); ++i)
        if (!(to[i] == from[i])) life_.glide(*bitmaps[i], to[i], kGlide, eng::Ease::QuadOut);
    // 400 ms outlasts the 300 ms glide, so settled reads resting positions and no new turn starts
    // from moving pieces.
    life_.after(kSettle, [this] { settled(); });
}

void SewerMinigame::settled() {
    canClick = true;
    if (!SewerBoard::solved(bluePositions())) return;
    canClick = false;   // for good
    won_ = true;
    FXSounds::doPlay("Unlock");
    finish(kReportAfter);
}

}  // namespace travelume
