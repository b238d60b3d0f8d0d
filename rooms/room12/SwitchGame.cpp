/*
 * Splits the puzzle into a board that knows only numbers and a view that draws it. The constructor
 * cuts the painting into pictures and containers, shuffles the board and then lays the pictures
 * out by it. A tap on a container goes to the board first, and its answer decides whether the
 * frame appears or the pictures are dealt out again. Positions and tile numbers differ by one:
 * position 0 is home to tile 1.
 */
#include "rooms/room12/SwitchGame.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "app/FXSounds.h"
#include "engine/Engine.h"
#include "engine/Library.h"
#include "engine/Random.h"
#include "engine/Renderer.h"

namespace travelume {
namespace {

// The tiles keep a one-unit gap from the game's left edge, as the painting was laid out.
constexpr float kLeftInset = 1;

std::string partName(int tile) { return "Part" + std::to_string(tile); }

}  // namespace

// ---- SwitchBoard ---------------------------------------------------------------------------

SwitchBoard::SwitchBoard() {
    for (int i = 0; i < kTiles; ++i) tiles_[static_cast<size_t>(i)] = i + 1;
}

// The draw must stay within 0 to 14, both ends included; anything else makes `at` throw. The
// result may be the solved order, and `complete_` stays false even then, since only a tap runs the
// win test.
void SwitchBoard::shuffle(const std::function<int(int, int)>& draw) {
    for (size_t i = 0; i < tiles_.size(); ++i) {
        int j = draw(0, kTiles - 1);
        std::swap(tiles_[i], tiles_.at(static_cast<size_t>(j)));
    }
}

// The check works on a sorted copy, so a list with a duplicate or a foreign number throws before
// the board changes. Selection and completion are left as they were.
void SwitchBoard::arrange(const std::array<int, kTiles>& tiles) {
    auto sorted = tiles;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < kTiles; ++i)
        if (sorted[static_cast<size_t>(i)] != i + 1) throw std::invalid_argument("a board lists each tile 1 to 15 once");
    tiles_ = tiles;
}

SwitchBoard::Tap SwitchBoard::tap(int at) {
    if (at < 0 || at >= kTiles) throw std::out_of_range("no board position " + std::to_string(at));
    if (complete_) return Tap::Ignored;
    if (selected_ < 0) {
        selected_ = at;
        return Tap::Selected;
    }
    // The selection is cleared before the two positions are compared, so both outcomes end with
    // none. Tapping 4 and then 7 gives `other` 4 and `at` 7, and those two tiles change places.
    int other = std::exchange(selected_, -1);
    Tap done = Tap::LetGo;
    if (other != at) {
        std::swap(tiles_[static_cast<size_t>(other)], tiles_[static_cast<size_t>(at)]);
        done = Tap::Swapped;
    }
    // This also runs after a tile is let go, so a board shuffled into the solved order is won by
    // tapping one tile twice.
    if (whole()) complete_ = true;
    return done;
}

int SwitchBoard::positionOf(int tile) const {
    auto it = std::find(tiles_.begin(), tiles_.end(), tile);
    if (it == tiles_.end()) throw std::out_of_range("no tile " + std::to_string(tile));
    return static_cast<int>(it - tiles_.begin());
}

bool SwitchBoard::whole() const {
    for (int i = 0; i < kTiles; ++i)
        if (tiles_[static_cast<size_t>(i)] != i + 1) return false;
    return true;
}

// ---- SwitchGame ----------------------------------------------------------------------------

SwitchGame::SwitchGame(GameCompleteOwner& owner) : MiniGame("SwitchGame", owner) {
    // Cutting comes first: `showBoard` needs the containers and pictures it makes, and the frame
    // added afterwards lies above the tiles.
    cut();
    frame_ = eng::createSymbol("yellowframe");
    frame_->setName("yellowframe");
    frame_->hide();
    // Only drawn: a tap on the framed tile must reach the tile.
    frame_->setTouchEnabled(false);
    frame_->setTouchChildren(false);
    addChild(frame_);
    board_.shuffle([](int lo, int hi) { return eng::randRange(lo, hi); });
    showBoard();
}

eng::Point SwitchGame::positionPoint(int at) const {
    // Position 7 gives column 2, row 1, so its corner is at x = 1 + 2 tile widths, y = 1 tile
    // height.
    int c = at / SwitchBoard::kRows, r = at % SwitchBoard::kRows;
    return {kLeftInset + static_cast<float>(c) * tileW_, static_cast<float>(r) * tileH_};
}

void SwitchGame::cut() {
    eng::Node& zone = child("paint_zone");
    if (zone.children().empty()) throw eng::LookupError(describe() + ": paint_zone holds no picture");
    eng::Node& picture = *zone.children().front();
    eng::Rect ink = picture.bounds(&picture);
    float w = std::round(ink.x + ink.w), h = std::round(ink.y + ink.h);
    auto image = eng::Engine::current().renderer().renderToPicture(picture, w, h, false);
    picture.hide();
    // Whole tiles only: what lies beyond five tile widths or three tile heights is dropped.
    tileW_ = std::floor(w / SwitchBoard::kColumns);
    tileH_ = std::floor(h / SwitchBoard::kRows);
    // Image pixels per game unit, taken from the width and used for both axes. At a density of 2,
    // a tile 100 units wide is copied from 200 pixels.
    float density = static_cast<float>(image->width) / w;
    for (int at = 0; at < SwitchBoard::kTiles; ++at) {
        int c = at / SwitchBoard::kRows, r = at % SwitchBoard::kRows;
        eng::Rect px{static_cast<float>(c) * tileW_ * density, static_cast<float>(r) * tileH_ * density,
                     tileW_ * density, tileH_ * density};
        auto tile = eng::makeBitmap(eng::Engine::current().renderer().copyRect(*image, px), {0, 0, tileW_, tileH_},
                                    "tile");
        auto holder = eng::makeNode(partName(at + 1));
        eng::Point p = positionPoint(at);
        holder->setPosition(p.x, p.y);
        holder->addChild(tile);
        pictures_[static_cast<size_t>(at)] = tile;
        // The handler captures the position, not the tile, so it stays right when a swap renames
        // the container.
        holder->on(eng::EventType::Tap, [this, at](eng::Event&) { tapPosition(at); });
        addChild(holder);
        bitmaps[static_cast<size_t>(at)] = holder;
    }
}

// Each container shows the picture and carries the name of the tile the board puts there.
void SwitchGame::showBoard() {
    // All containers are emptied before any is filled, so no picture is still in its old container
    // when it is added to the new one. `pictures_` keeps hold of them in between.
    for (auto& holder : bitmaps) holder->removeAllChildren();
    for (int at = 0; at < SwitchBoard::kTiles; ++at) {
        int tile = board_.tileAt(at);
        auto& holder = bitmaps[static_cast<size_t>(at)];
        holder->setName(partName(tile));
        holder->addChild(pictures_[static_cast<size_t>(tile - 1)]);
    }
}

void SwitchGame::tapPosition(int at) {
    SwitchBoard::Tap done = board_.tap(at);
    if (done == SwitchBoard::Tap::Ignored) return;
    sound("Click");
    if (done == SwitchBoard::Tap::Selected) {
        // The selected tile and its frame come to the front of the game.
        eng::Node& tile = tileAt(at);
        setChildIndex(tile, children().size() - 1);
        eng::Point p = positionPoint(at);
        frame_->setPosition(p.x, p.y);
        frame_->show();
        // The frame is raised after the tile, or the tile would cover it. Child order changes
        // here, but `bitmaps` keeps board order, so lookups by position still hold.
        setChildIndex(*frame_, children().size() - 1);
        return;
    }
    frame_->hide();
    showBoard();
    if (board_.complete() && !complete) {
        complete = true;
        finish(kReportDelay);
    }
}

}  // namespace travelume
