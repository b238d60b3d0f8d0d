/*
 * Runs the box-pushing puzzle from its closed cover to the report that it is solved. Opening the
 * cover swaps the box's pictures and builds the board; until then there are no piece nodes and the
 * buttons have no handlers. From then on a press changes the SockBoard first, and the piece nodes
 * are then moved to the cells the board gives, so the board alone decides where a piece stands.
 */
#include "rooms/room14/Colorsock.h"

#include <array>
#include <utility>

#include "app/FXSounds.h"
#include "engine/Library.h"
#include "rooms/room14/Room14.h"

namespace travelume {
namespace {

// The arrow buttons and the step each gives the spark.
const std::array<std::pair<const char*, SockBoard::Move>, 4> kArrows{{
    {"btn_up", SockBoard::kUp},
    {"btn_down", SockBoard::kDown},
    {"btn_left", SockBoard::kLeft},
    {"btn_right", SockBoard::kRight},
}};

// The library symbol that draws each piece.
const std::array<std::pair<const char*, const char*>, 3> kPieceSymbols{{{"B1", "Block_1"}, {"B2", "Block_2"}, {"P", "Player"}}};

}  // namespace

Colorsock::Colorsock(GameReadyOwner& owner, eng::Node& ownerView)
    : MiniGame("Colorsock", owner), main(owner), ownerView_(ownerView) {
    child("puzzleCover").on(eng::EventType::Press, [this](eng::Event& e) {
        e.stopPropagation();
        openCover();
    });
}

void Colorsock::openCover() {
    eng::Node& cover = child("puzzleCover");
    // A hidden cover means the board is already built; going on would add a second set of pieces
    // and a second handler to each button.
    if (!cover.visible()) return;
    cover.hide();
    cover.offAll();
    FXSounds::doPlay("DoorCreak");
    if (Room14::_instance) Room14::_instance->hide("elBoxDoor");
    ownerView_.child("box_closed").hide();
    ownerView_.child("box_game").show();
    buildGame();
}

void Colorsock::buildGame() {
    board_.reset();
    pieces_ = eng::makeNode("pieces");
    addChild(pieces_);
    for (auto& [name, move] : kArrows) {
        const std::string button = name;
        child(button).on(eng::EventType::Press, [this, button](eng::Event& e) {
            e.stopPropagation();
            pressed(button);
        });
    }
    child("btn_reset").on(eng::EventType::Press, [this](eng::Event& e) {
        e.stopPropagation();
        pressed("btn_reset");
    });
    // The pieces are made row by row, column by column, as the map lists them.
    for (int r = 0; r < SockBoard::MAP_ROWS; ++r) {
        for (int c = 0; c < SockBoard::MAP_COLUMNS; ++c) {
            const std::string& code = board_.at({r, c});
            for (auto& [piece, symbol] : kPieceSymbols) {
                if (code != piece) continue;
                auto n = eng::createSymbol(symbol);
                // placePieces() and piece() find the node by this name.
                n->setName(code);
                n->setTouchEnabled(false);
                n->setTouchChildren(false);
                pieces_->addChild(n);
            }
        }
    }
    placePieces();
}

void Colorsock::placePieces() {
    for (auto& [piece, symbol] : kPieceSymbols) {
        // A piece at row 2, column 3 lands at x = 70 + 63 × 3 = 259, y = 141 + 63 × 2 = 267.
        eng::Point at = cellCorner(board_.find(piece));
        pieces_->child(piece).setPosition(at.x, at.y);
    }
}

void Colorsock::pressed(const std::string& button) {
    // Once solved, the arrows and the reset button do nothing, so the solution is reported only
    // once.
    if (PuzzleComplete) return;
    FXSounds::doPlay("Buttons");
    if (button == "btn_reset") {
        board_.reset();
        placePieces();
        return;
    }
    for (auto& [name, move] : kArrows)
        if (button == name) board_.step(move);
    placePieces();
    if (!board_.solved()) return;
    // Set before the report, so that a press arriving during it is already ignored.
    PuzzleComplete = true;
    // The owner drops the puzzle from its report; it must outlive this press.
    auto keep = self();
    finish(eng::Duration::zero());
    FXSounds::doPlay("Unlock");
}

}  // namespace travelume
