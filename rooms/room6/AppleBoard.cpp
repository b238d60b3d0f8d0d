#include "rooms/room6/AppleBoard.h"

#include <bit>
#include <cmath>

namespace travelume {
namespace {

using Board = std::array<std::array<int, AppleBoard::kCols>, AppleBoard::kRows>;

constexpr int W = AppleBoard::kWall, F = AppleBoard::kFree;
// Apples 1 to 6 on the left, pears 7 to 12 on the right, the plus-shaped gap between them.
constexpr Board kStart{{
    {1, 2, W, F, W, 7, 8},
    {3, 4, F, F, F, 9, 10},
    {5, 6, W, F, W, 11, 12},
}};

bool leftSide(int piece) { return piece >= 1 && piece <= 6; }

// ---- the search ------------------------------------------------------------------------------
// Pieces of one side are alike for the goal, so a position is which of the 17 open cells are free
// (5 of them) and which of the 12 others hold apples (6 of them): 6188 × 924 positions, each
// ranked to one number so that the search keeps one byte of distance per position.

struct Space {
    std::vector<Cell> cells;                  // the open cells, by index
    std::vector<std::vector<int>> next;       // orthogonal neighbours, by index
    std::vector<uint32_t> freeMasks, appleMasks;
    std::vector<int32_t> freeRank, appleRank; // rank of a mask, by mask

    Space() {
        int index[AppleBoard::kRows][AppleBoard::kCols];
        for (int r = 0; r < AppleBoard::kRows; ++r)
            for (int c = 0; c < AppleBoard::kCols; ++c) {
                index[r][c] = -1;
                if (kStart[r][c] != W) {
                    index[r][c] = static_cast<int>(cells.size());
                    cells.push_back({c, r});
                }
            }
        next.resize(cells.size());
        for (size_t i = 0; i < cells.size(); ++i) {
            const Cell a = cells[i];
            const Cell around[4] = {{a.col - 1, a.row}, {a.col + 1, a.row}, {a.col, a.row - 1}, {a.col, a.row + 1}};
            for (Cell b : around)
                if (b.col >= 0 && b.col < AppleBoard::kCols && b.row >= 0 && b.row < AppleBoard::kRows &&
                    index[b.row][b.col] >= 0)
                    next[i].push_back(index[b.row][b.col]);
        }
        const int open = static_cast<int>(cells.size());
        const int pieces = AppleBoard::kPieces;
        freeRank.assign(size_t{1} << open, -1);
        for (uint32_t m = 0; m < (1u << open); ++m)
            if (std::popcount(m) == open - pieces) {
                freeRank[m] = static_cast<int32_t>(freeMasks.size());
                freeMasks.push_back(m);
            }
        makeSqueezeTable();
        appleRank.assign(size_t{1} << pieces, -1);
        for (uint32_t m = 0; m < (1u << pieces); ++m)
            if (std::popcount(m) == pieces / 2) {
                appleRank[m] = static_cast<int32_t>(appleMasks.size());
                appleMasks.push_back(m);
            }
    }
    uint32_t all() const { return (1u << cells.size()) - 1; }
    // Apples as a mask over the occupied cells only, in cell order: by tables of the low nine and
    // the high eight cells, as the search asks this for every step it looks at.
    static constexpr int kLow = 9;
    std::vector<uint16_t> squeezeTable;   // [occupied part][apples part]
    static uint32_t squeezeSlow(uint32_t apples, uint32_t occupied) {
        uint32_t out = 0;
        for (int bit = 0; occupied; occupied &= occupied - 1, ++bit)
            if (apples & (occupied & -occupied)) out |= 1u << bit;
        return out;
    }
    void makeSqueezeTable() {
        squeezeTable.resize(size_t{1} << (2 * kLow));
        for (uint32_t occ = 0; occ < (1u << kLow); ++occ)
            for (uint32_t a = 0; a < (1u << kLow); ++a)
                squeezeTable[(occ << kLow) | a] = static_cast<uint16_t>(squeezeSlow(a & occ, occ));
    }
    uint32_t squeeze(uint32_t apples, uint32_t occupied) const {
        constexpr uint32_t low = (1u << kLow) - 1;
        const uint32_t lo = squeezeTable[((occupied & low) << kLow) | (apples & low)];
        const uint32_t hi = squeezeTable[((occupied >> kLow) << kLow) | ((apples >> kLow) & low)];
        return lo | (hi << std::popcount(occupied & low));
    }
    static uint32_t spread(uint32_t squeezed, uint32_t occupied) {
        uint32_t out = 0;
        for (; occupied; occupied &= occupied - 1, squeezed >>= 1)
            if (squeezed & 1) out |= occupied & -occupied;
        return out;
    }
    uint32_t rank(uint32_t free, uint32_t apples) const {
        return static_cast<uint32_t>(freeRank[free]) * static_cast<uint32_t>(appleMasks.size()) +
               static_cast<uint32_t>(appleRank[squeeze(apples, all() & ~free)]);
    }
    void unrank(uint32_t r, uint32_t& free, uint32_t& apples) const {
        free = freeMasks[r / appleMasks.size()];
        apples = spread(appleMasks[r % appleMasks.size()], all() & ~free);
    }
    size_t size() const { return freeMasks.size() * appleMasks.size(); }
    // Calls fn(from, to, free', apples') for every single step out of a position.
    template <class Fn>
    void steps(uint32_t free, uint32_t apples, Fn&& fn) const {
        for (uint32_t f = free; f; f &= f - 1) {
            const int to = std::countr_zero(f);
            for (int from : next[static_cast<size_t>(to)]) {
                const uint32_t fromBit = 1u << from, toBit = 1u << to;
                if (free & fromBit) continue;
                const uint32_t a = (apples & fromBit) ? (apples ^ fromBit ^ toBit) : apples;
                fn(from, to, free ^ fromBit ^ toBit, a);
            }
        }
    }
};

const Space& space() {
    static const Space s;
    return s;
}

}  // namespace

void AppleBoard::reset() {
    cells_ = kStart;
    selected_.reset();
    solved_ = false;
}

std::optional<Cell> AppleBoard::cellAt(float x, float y) {
    const int col = static_cast<int>(std::ceil((x - kGridX) / kItemSize)) - 1;
    const int row = static_cast<int>(std::ceil((y - kGridY) / kItemSize)) - 1;
    if (col < 0 || col >= kCols || row < 0 || row >= kRows) return std::nullopt;
    return Cell{col, row};
}

int AppleBoard::at(Cell c) const {
    if (c.col < 0 || c.col >= kCols || c.row < 0 || c.row >= kRows) return kWall;
    return cells_[static_cast<size_t>(c.row)][static_cast<size_t>(c.col)];
}

Cell AppleBoard::cellOf(int piece) const {
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kCols; ++c)
            if (cells_[static_cast<size_t>(r)][static_cast<size_t>(c)] == piece) return {c, r};
    return {-1, -1};
}

AppleBoard::Outcome AppleBoard::press(Cell c) {
    if (solved_) return Outcome::Nothing;
    const int there = at(c);
    if (!selected_) {
        if (there <= kFree) return Outcome::Nothing;
        selected_ = c;
        return Outcome::Selected;
    }
    if (c == *selected_) {
        selected_.reset();
        return Outcome::Deselected;
    }
    if (there > kFree) {
        selected_ = c;
        return Outcome::Reselected;
    }
    const int steps = std::abs(c.col - selected_->col) + std::abs(c.row - selected_->row);
    if (there != kFree || steps != 1) return Outcome::Nothing;
    cells_[static_cast<size_t>(c.row)][static_cast<size_t>(c.col)] = at(*selected_);
    cells_[static_cast<size_t>(selected_->row)][static_cast<size_t>(selected_->col)] = kFree;
    selected_ = c;
    if (sidesSwapped()) {
        solved_ = true;
        selected_.reset();
    }
    return Outcome::Moved;
}

bool AppleBoard::sidesSwapped() const {
    for (int r = 0; r < kRows; ++r)
        for (int k = 0; k < 2; ++k) {
            const int left = cells_[static_cast<size_t>(r)][static_cast<size_t>(k)];
            const int right = cells_[static_cast<size_t>(r)][static_cast<size_t>(kCols - 1 - k)];
            if (left < 7 || left > 12 || !leftSide(right)) return false;
        }
    return true;
}

std::vector<AppleBoard::Step> AppleBoard::shortestSolution() const {
    const Space& s = space();
    uint32_t free = 0, apples = 0, goalApples = 0;
    for (size_t i = 0; i < s.cells.size(); ++i) {
        const int v = at(s.cells[i]);
        if (v == kFree) free |= 1u << i;
        if (leftSide(v)) apples |= 1u << i;
        if (s.cells[i].col >= kCols - 2) goalApples |= 1u << i;
    }
    // The goal fills columns 0, 1, 5 and 6, so the gap is free again and the apples hold the right.
    uint32_t goalFree = 0;
    for (size_t i = 0; i < s.cells.size(); ++i)
        if (s.cells[i].col >= 2 && s.cells[i].col <= kCols - 3) goalFree |= 1u << i;
    if (std::popcount(free) != static_cast<int>(s.cells.size()) - kPieces || std::popcount(apples) != kPieces / 2)
        return {};
    const uint32_t start = s.rank(free, apples), goal = s.rank(goalFree, goalApples);
    if (start == goal) return {};

    constexpr uint8_t kUnseen = 255;
    std::vector<uint8_t> dist(s.size(), kUnseen);
    std::vector<uint32_t> queue{start};
    queue.reserve(s.size());
    dist[start] = 0;
    bool found = false;
    for (size_t head = 0; head < queue.size() && !found; ++head) {
        uint32_t f, a;
        s.unrank(queue[head], f, a);
        const uint8_t d = dist[queue[head]];
        s.steps(f, a, [&](int, int, uint32_t f2, uint32_t a2) {
            const uint32_t r = s.rank(f2, a2);
            if (dist[r] != kUnseen) return;
            dist[r] = static_cast<uint8_t>(d + 1);
            queue.push_back(r);
            if (r == goal) found = true;
        });
    }
    if (!found) return {};

    // Back from the goal, one position nearer the start each time; steps undo themselves.
    std::vector<Step> path;
    uint32_t at_ = goal;
    while (at_ != start) {
        uint32_t f, a;
        s.unrank(at_, f, a);
        const uint8_t d = dist[at_];
        bool stepped = false;
        s.steps(f, a, [&](int from, int to, uint32_t f2, uint32_t a2) {
            if (stepped) return;
            const uint32_t r = s.rank(f2, a2);
            if (dist[r] != d - 1) return;
            // Going back moved a piece from `from` to `to`; going forward it went the other way.
            path.push_back({s.cells[static_cast<size_t>(to)], s.cells[static_cast<size_t>(from)]});
            at_ = r;
            stepped = true;
        });
    }
    return {path.rbegin(), path.rend()};
}

}  // namespace travelume
