#pragma once
// The mahjong board in chapter 18's chest, without its pictures: thirty-two tiles in three stacked
// layers, their faces, which of them may be taken, and the pairs taken so far. A tile becomes free
// once nothing shown above it covers it, and stays free; two free tiles with one face leave the
// board together.
#include <array>
#include <vector>

#include "engine/Geometry.h"

namespace travelume {

class MahjongBoard {
public:
    static constexpr int kTiles = 32;
    static constexpr int kFaces = 8;
    // The tiles' common picture size; with the pitches below every upper tile overlaps exactly the
    // 2 x 2 block beneath it.
    static constexpr float kTileWidth = 76, kTileHeight = 150;

    enum class Layer { Top, Middle, Bottom };
    enum class Outcome { Ignored, Selected, Deselected, Reselected, Paired };

    MahjongBoard() { reset(); }

    // Every tile back, shown, with its start face; only the top layer free; nothing selected.
    void reset();
    // A tap on tile n (1..32): ignored unless it is shown and free.
    Outcome tap(int n);

    static Layer layer(int n);
    // The tile's top-left corner in the puzzle's picture.
    static eng::Point position(int n);
    static int startFace(int n);
    // The tiles one layer up whose pictures overlap tile n's (top tiles: none).
    static const std::vector<int>& coveredBy(int n);

    int face(int n) const { return face_[idx(n)]; }
    bool shown(int n) const { return shown_[idx(n)]; }
    bool free(int n) const { return free_[idx(n)]; }
    int selected() const { return selected_; }   // 0: none
    int remaining() const { return remaining_; }
    bool cleared() const { return remaining_ == 0; }
    // Some two shown free tiles share a face (otherwise only a reset goes on).
    bool hasMove() const;

private:
    static size_t idx(int n) { return static_cast<size_t>(n - 1); }
    void freeBeneath(Layer removed);

    std::array<int, kTiles> face_{};
    std::array<bool, kTiles> shown_{}, free_{};
    int selected_ = 0;
    int remaining_ = kTiles;
};

}  // namespace travelume
