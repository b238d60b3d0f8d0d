/*
 * Holds the rules of the tile game as arrays indexed by tile number less one, with no drawing. A
 * tile's number fixes its layer and position by arithmetic, and the positions in turn give the
 * table of which tiles cover which. A tap that completes a pair clears both tiles' shown flags,
 * after which freeBeneath reads that table to free tiles one layer down.
 */
#include "rooms/room18/MahjongBoard.h"

#include <stdexcept>
#include <string>

namespace travelume {
namespace {

constexpr float kPitch = 82;
// Each face occurs an even number of times (5 six times, 8 twice, the others four); an odd count
// would leave a tile without a partner.
constexpr std::array<int, MahjongBoard::kTiles> kStartFaces{
    5, 7, 4, 5,                 // top
    8, 6, 2, 1, 7, 4, 3, 5, 8, 2,  // middle, two rows of five
    2, 5, 1, 7, 1, 2, 6, 3, 5, 6, 3, 7, 4, 6, 1, 5, 3, 4};  // bottom, three rows of six

// Touching edges do not count. Tile 5 spans x 209 to 285, so it meets tile 1, which starts at 246,
// but not tile 2 at 328.
bool overlap(eng::Point a, eng::Point b) {
    using B = MahjongBoard;
    return a.x < b.x + B::kTileWidth && b.x < a.x + B::kTileWidth && a.y < b.y + B::kTileHeight && b.y < a.y + B::kTileHeight;
}

MahjongBoard::Layer above(MahjongBoard::Layer l) {
    return l == MahjongBoard::Layer::Bottom ? MahjongBoard::Layer::Middle : MahjongBoard::Layer::Top;
}

}  // namespace

MahjongBoard::Layer MahjongBoard::layer(int n) {
    if (n < 1 || n > kTiles) throw std::out_of_range("no mahjong tile m" + std::to_string(n));
    return n <= 4 ? Layer::Top : n <= 14 ? Layer::Middle : Layer::Bottom;
}

eng::Point MahjongBoard::position(int n) {
    switch (layer(n)) {
        case Layer::Top: return {246 + kPitch * static_cast<float>(n - 1), 184};
        case Layer::Middle: return {209 + kPitch * static_cast<float>(n % 5), n < 10 ? 103.f : 265.f};
        case Layer::Bottom: break;
    }
    // The row's first number is the divisor, so the remainder is the column, 0 to 5: tile 29 gives
    // 29 % 27 = 2 and lands at x 341, y 349.
    const int row = n < 21 ? 0 : n < 27 ? 1 : 2;
    const int first = row == 0 ? 15 : row == 1 ? 21 : 27;
    return {177 + kPitch * static_cast<float>(n % first), row == 0 ? 23.f : row == 1 ? 186.f : 349.f};
}

int MahjongBoard::startFace(int n) {
    layer(n);  // throws for a number that is no tile
    return kStartFaces[idx(n)];
}

const std::vector<int>& MahjongBoard::coveredBy(int n) {
    static const auto table = [] {
        std::array<std::vector<int>, kTiles> t;
        for (int lower = 1; lower <= kTiles; ++lower) {
            // Needed because above() returns Top for Top: without the skip a top tile would be
            // listed as covering itself.
            if (layer(lower) == Layer::Top) continue;
            for (int upper = 1; upper <= kTiles; ++upper)
                if (layer(upper) == above(layer(lower)) && overlap(position(lower), position(upper)))
                    t[idx(lower)].push_back(upper);
        }
        return t;
    }();
    layer(n);
    return table[idx(n)];
}

void MahjongBoard::reset() {
    for (int n = 1; n <= kTiles; ++n) {
        shown_[idx(n)] = true;
        free_[idx(n)] = layer(n) == Layer::Top;
        face_[idx(n)] = startFace(n);
    }
    selected_ = 0;
    remaining_ = kTiles;
}

MahjongBoard::Outcome MahjongBoard::tap(int n) {
    if (!shown(n) || !free(n)) return Outcome::Ignored;
    if (selected_ == 0) {
        selected_ = n;
        return Outcome::Selected;
    }
    // This must come before the face test, since a tile has its own face and would otherwise pair
    // with itself.
    if (selected_ == n) {
        selected_ = 0;
        return Outcome::Deselected;
    }
    if (face(n) != face(selected_)) {
        selected_ = n;
        return Outcome::Reselected;
    }
    // Both flags go down before freeBeneath, which reads them. On a fresh board only 1 and 4 match
    // (face 5), and taking them frees 5, 9, 10 and 14.
    const int other = selected_;
    shown_[idx(n)] = shown_[idx(other)] = false;
    freeBeneath(layer(other));
    freeBeneath(layer(n));
    selected_ = 0;
    remaining_ -= 2;
    return Outcome::Paired;
}

// The whole layer beneath is tested, not only the removed tile's neighbours; a tile once free
// stays free.
void MahjongBoard::freeBeneath(Layer removed) {
    if (removed == Layer::Bottom) return;
    const Layer beneath = removed == Layer::Top ? Layer::Middle : Layer::Bottom;
    for (int n = 1; n <= kTiles; ++n) {
        if (layer(n) != beneath || free(n)) continue;
        bool covered = false;
        for (int upper : coveredBy(n)) covered = covered || shown(upper);
        if (!covered) free_[idx(n)] = true;
    }
}

// A taken tile keeps its free flag, so shown has to be tested as well. An empty board also gives
// false.
bool MahjongBoard::hasMove() const {
    for (int a = 1; a <= kTiles; ++a)
        for (int b = a + 1; b <= kTiles; ++b)
            if (shown(a) && shown(b) && free(a) && free(b) && face(a) == face(b)) return true;
    return false;
}

}  // namespace travelume
