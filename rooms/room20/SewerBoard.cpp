/*
 * Turns rings of hexagonal cells and finds the fewest taps that bring the blue pieces onto the
 * goals. No state is kept between calls. The search uses inner and turned to tabulate where each
 * button sends each cell, then tries placements breadth first until solved accepts one.
 */
#include "rooms/room20/SewerBoard.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <numbers>

namespace travelume {
namespace {

float distance(eng::Point a, eng::Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

// A placement of the blue pieces as a set of cell numbers, for the search.
using Blues = std::vector<int>;

// The search uses the result as an index, so its blues must stand on cells; a point off every cell
// gives -1.
int cellOf(eng::Point p) {
    for (size_t i = 0; i < SewerBoard::kCells.size(); ++i)
        if (distance(SewerBoard::kCells[i], p) <= SewerBoard::kGoalTolerance) return static_cast<int>(i);
    return -1;
}

}  // namespace

std::vector<eng::Point> SewerBoard::turned(const std::vector<eng::Point>& pieces, eng::Point at) {
    std::vector<eng::Point> out = pieces;
    const float turn = kTurnDegrees * std::numbers::pi_v<float> / 180;
    for (size_t i = 0; i < pieces.size(); ++i) {
        const float d = distance(pieces[i], at);
        // Neighbours lie 100 to 103 away and the next cells about 175 or more, so only the six
        // around the tapped cell turn.
        if (d <= kRingNear || d >= kRingFar) continue;
        // y grows downwards, so a growing angle turns clockwise on the screen
        const float theta = std::atan2(pieces[i].y - at.y, pieces[i].x - at.x) + turn;
        const eng::Point target{at.x + d * std::cos(theta), at.y + d * std::sin(theta)};
        // Searches the unturned list, so earlier moves don't interfere. Around (430, 271), the
        // piece at (530, 271) aims at about (480, 358) and takes (480, 361).
        auto found = std::find_if(pieces.begin(), pieces.end(), [&](eng::Point q) { return distance(q, target) < kSnap; });
        if (found != pieces.end()) out[i] = *found;
    }
    return out;
}

std::vector<eng::Point> SewerBoard::inner(const std::vector<eng::Point>& pieces) {
    std::vector<eng::Point> out;
    for (eng::Point p : pieces)
        if (distance(p, kCentre) < kInnerReach) out.push_back(p);
    return out;
}

bool SewerBoard::solved(const std::vector<eng::Point>& blues) {
    return std::all_of(blues.begin(), blues.end(), [](eng::Point b) {
        return std::any_of(correctLocations.begin(), correctLocations.end(),
                           [b](eng::Point g) { return distance(b, g) <= kGoalTolerance; });
    });
}

std::vector<eng::Point> SewerBoard::shortestSolution(const std::vector<eng::Point>& blues) {
    const std::vector<eng::Point> cells(kCells.begin(), kCells.end());
    const std::vector<eng::Point> buttons = inner(cells);
    // Where each cell's piece goes when each button turns its ring.
    std::vector<std::vector<int>> moves;
    for (eng::Point b : buttons) {
        std::vector<int> to;
        for (eng::Point p : turned(cells, b)) to.push_back(cellOf(p));
        moves.push_back(std::move(to));
    }
    // Blues are interchangeable, so sorting makes {9, 1} and {1, 9} one placement.
    auto placement = [](std::vector<int> s) {
        std::sort(s.begin(), s.end());
        return s;
    };
    Blues start;
    for (eng::Point b : blues) start.push_back(cellOf(b));
    start = placement(start);
    // Maps each placement to its predecessor and the button tapped; -1 marks the start and ends
    // the walk back.
    std::map<Blues, std::pair<Blues, int>> seen{{start, {{}, -1}}};
    std::deque<Blues> queue{start};
    while (!queue.empty()) {
        Blues s = queue.front();
        queue.pop_front();
        std::vector<eng::Point> at;
        for (int c : s) at.push_back(cells[static_cast<size_t>(c)]);
        if (solved(at)) {
            std::vector<eng::Point> taps;
            for (Blues k = s; seen[k].second >= 0; k = seen[k].first) taps.insert(taps.begin(), buttons[static_cast<size_t>(seen[k].second)]);
            return taps;
        }
        for (size_t m = 0; m < moves.size(); ++m) {
            Blues next;
            for (int c : s) next.push_back(moves[m][static_cast<size_t>(c)]);
            next = placement(next);
            // The first route to a placement is a shortest one, so later routes are dropped.
            if (seen.emplace(next, std::pair{s, static_cast<int>(m)}).second) queue.push_back(next);
        }
    }
    // Reached when no taps lead to the goal.
    return {};
}

}  // namespace travelume
