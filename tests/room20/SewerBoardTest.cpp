// The sewer board's turns as pure geometry, and the claim that every placement of the blue pieces
// can be turned into the goal, the farthest in 10 turns.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>
#include <vector>

#include "rooms/room20/SewerBoard.h"

using namespace travelume;

namespace {

const std::vector<eng::Point> kCells(SewerBoard::kCells.begin(), SewerBoard::kCells.end());

int cellOf(eng::Point p) {
    auto it = std::find(kCells.begin(), kCells.end(), p);
    return it == kCells.end() ? -1 : static_cast<int>(it - kCells.begin());
}

}  // namespace

TEST(SewerBoard, CentreTurnMovesItsSixNeighboursOnePlaceClockwiseAndKeepsTheCentre) {
    const auto after = SewerBoard::turned(kCells, SewerBoard::kCentre);
    // clockwise on the screen: right → lower right → lower left → left → upper left → upper right
    const std::vector<std::pair<eng::Point, eng::Point>> moves{
        {{530, 271}, {480, 361}}, {{480, 361}, {380, 361}}, {{380, 361}, {330, 271}},
        {{330, 271}, {380, 181}}, {{380, 181}, {480, 181}}, {{480, 181}, {530, 271}}};
    for (auto [from, to] : moves) {
        EXPECT_EQ(after[static_cast<size_t>(cellOf(from))], to) << from.x << "," << from.y;
    }
    int moved = 0;
    for (size_t i = 0; i < kCells.size(); ++i) moved += after[i] == kCells[i] ? 0 : 1;
    EXPECT_EQ(moved, 6);
    EXPECT_EQ(after[static_cast<size_t>(cellOf(SewerBoard::kCentre))], SewerBoard::kCentre);
}

TEST(SewerBoard, ANeighboursTurnCarriesTheCentrePieceAndNeverDrifts) {
    auto at = kCells;
    for (int i = 0; i < 6; ++i) at = SewerBoard::turned(at, {380, 181});
    EXPECT_EQ(at, kCells) << "six turns bring the ring home exactly";
    const auto once = SewerBoard::turned(kCells, {380, 181});
    EXPECT_EQ(once[static_cast<size_t>(cellOf(SewerBoard::kCentre))], (eng::Point{330, 271}));
    // The ring of a cell beside the centre reaches the board's left end.
    const auto edge = SewerBoard::turned(kCells, {330, 271});
    EXPECT_EQ(edge[static_cast<size_t>(cellOf({230, 271}))], (eng::Point{280, 181}));
    EXPECT_EQ(SewerBoard::inner(kCells).size(), 7u);
}

TEST(SewerBoard, EveryPlacementReachesTheGoalTheFarthestInTenTurns) {
    const auto buttons = SewerBoard::inner(kCells);
    std::vector<std::vector<int>> back;   // where each cell's piece came from, per button
    for (eng::Point b : buttons) {
        std::vector<int> from(kCells.size());
        const auto after = SewerBoard::turned(kCells, b);
        for (size_t i = 0; i < kCells.size(); ++i) from[static_cast<size_t>(cellOf(after[i]))] = static_cast<int>(i);
        back.push_back(from);
    }
    std::vector<int> goal;
    for (eng::Point g : SewerBoard::correctLocations) goal.push_back(cellOf(g));
    std::sort(goal.begin(), goal.end());
    std::map<std::vector<int>, int> depth{{goal, 0}};
    std::deque<std::vector<int>> queue{goal};
    while (!queue.empty()) {
        auto s = queue.front();
        queue.pop_front();
        for (const auto& from : back) {
            std::vector<int> t;
            for (int c : s) t.push_back(from[static_cast<size_t>(c)]);
            std::sort(t.begin(), t.end());
            if (depth.emplace(t, depth[s] + 1).second) queue.push_back(t);
        }
    }
    EXPECT_EQ(depth.size(), 11628u) << "19 choose 5 placements";
    int farthest = 0;
    for (auto& [s, d] : depth) farthest = std::max(farthest, d);
    EXPECT_EQ(farthest, 10);
}

TEST(SewerBoard, ShortestSolutionFromTheDrawersStartTakesFiveTurnsAndSolves) {
    const std::vector<eng::Point> start{{330, 91}, {580, 181}, {530, 271}, {280, 361}, {530, 451}};
    const auto taps = SewerBoard::shortestSolution(start);
    ASSERT_EQ(taps.size(), 5u);
    // Played on the whole board, the taps bring the blue pieces home.
    auto at = kCells;
    for (eng::Point t : taps) at = SewerBoard::turned(at, t);
    std::vector<eng::Point> blues;
    for (eng::Point s : start) blues.push_back(at[static_cast<size_t>(cellOf(s))]);
    EXPECT_TRUE(SewerBoard::solved(blues));
    EXPECT_FALSE(SewerBoard::solved(start));
    EXPECT_TRUE(SewerBoard::shortestSolution(blues).empty());
}
