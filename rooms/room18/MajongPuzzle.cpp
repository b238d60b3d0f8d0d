/*
 * Draws the board's state and turns taps into moves on it. The board decides what a tap means, and
 * its outcome selects which nodes to hide or mark, so the picture follows the board and not the
 * other way round. A full redraw happens only on a reset; an ordinary tap touches just the tiles
 * concerned and the highlight.
 */
#include "rooms/room18/MajongPuzzle.h"

#include <string>

#include "app/FXSounds.h"

namespace travelume {

MajongPuzzle::MajongPuzzle(eng::Node& main) : MiniGame("MajongPuzzle"), main_(main) {}

eng::Node& MajongPuzzle::tile(int n) const { return child("m" + std::to_string(n)); }

void MajongPuzzle::setup() {
    for (int n = 1; n <= MahjongBoard::kTiles; ++n) life_.on(tile(n), Trigger::Tap, [this, n] { tapped(n); });
    // The reset button has a life of its own: completion takes it away and the tiles' handlers stay.
    resetHandler_ = child("btn_reset").on(eng::EventType::Tap, [this](eng::Event&) {
        FXSounds::doPlay("Click");
        reset();
    });
    // The frame lies over the tile it marks: a tap on that tile goes through it.
    child("highlight").setTouchEnabled(false);
    child("highlight").setTouchChildren(false);
    child("woodplank").show();
    child("btn_reset").show();
    reset();
}

void MajongPuzzle::reset() {
    board_.reset();
    layout();
}

// Reads everything from the board, so it must run after board_.reset(). The face number serves
// directly as the picture state, and the highlight is hidden because a reset board has no
// selection.
void MajongPuzzle::layout() {
    child("highlight").hide();
    for (int n = 1; n <= MahjongBoard::kTiles; ++n) {
        eng::Node& t = tile(n);
        const eng::Point at = MahjongBoard::position(n);
        t.setPosition(at.x, at.y);
        t.setVisible(board_.shown(n));
        t.gotoAndStop(board_.face(n));
    }
}

// Moves the frame only; the board has already recorded the selection. For tile 1 at (246, 184) the
// frame goes to (251, 187).
void MajongPuzzle::select(int n) {
    eng::Node& h = child("highlight");
    const eng::Point at = MahjongBoard::position(n);
    h.setPosition(at.x + kHighlightOffset.x, at.y + kHighlightOffset.y);
    h.show();
}

void MajongPuzzle::tapped(int n) {
    // Tested ahead of the sound so that a covered tile makes no click. It also means the Ignored
    // case below is not reached from here.
    if (!board_.shown(n) || !board_.free(n)) return;
    FXSounds::doPlay("Click");
    // Has to be read before tap(), which sets the selection back to 0 when a pair is taken and so
    // loses the partner's number.
    const int before = board_.selected();
    switch (board_.tap(n)) {
        case MahjongBoard::Outcome::Ignored:
            return;
        case MahjongBoard::Outcome::Selected:
        case MahjongBoard::Outcome::Reselected:
            select(n);
            return;
        case MahjongBoard::Outcome::Deselected:
            child("highlight").hide();
            return;
        case MahjongBoard::Outcome::Paired:
            tile(n).hide();
            tile(before).hide();
            child("highlight").hide();
            if (board_.cleared()) complete();
            return;
    }
}

void MajongPuzzle::complete() {
    // The button goes at once, not with the plank, so a tap during the half second cannot bring
    // the tiles back.
    eng::Node& reset = child("btn_reset");
    reset.off(resetHandler_);
    reset.hide();
    life_.after(kPlankFallsAfter, [this] {
        FXSounds::doPlay("DoorCreak");
        child("woodplank").hide();
    });
    finish(kPlankFallsAfter);
}

}  // namespace travelume
