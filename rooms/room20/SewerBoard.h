#pragma once
// The geometry of the sewer lock, apart from any display: nineteen hexagonal cells in five rows
// round (430, 271); a tap on one of the seven inner cells turns the six pieces around it one
// place clockwise on the screen. Pieces are their positions; a turn sends each piece of the ring
// to the position of the piece found nearest its turned place, so the ring trades places and
// positions never drift. Used by the game on its nodes and by the search for a shortest solution.
#include <array>
#include <vector>

#include "engine/Geometry.h"

namespace travelume {

struct SewerBoard {
    static constexpr eng::Point kCentre{430, 271};
    static constexpr float kInnerReach = 109;               // cells closer than this carry a button
    static constexpr float kRingNear = 55, kRingFar = 130;  // the ring round a tapped cell
    static constexpr float kTurnDegrees = 60;
    static constexpr float kSnap = 50;                      // a turned place finds its piece this near
    static constexpr float kGoalTolerance = 5;

    static constexpr std::array<eng::Point, 19> kCells{{
        {330, 91}, {430, 91}, {530, 91},
        {280, 181}, {380, 181}, {480, 181}, {580, 181},
        {230, 271}, {330, 271}, {430, 271}, {530, 271}, {630, 271},
        {280, 361}, {380, 361}, {480, 361}, {580, 361},
        {330, 451}, {430, 451}, {530, 451},
    }};
    // Where the blue pieces must stand: top, left end, right end, bottom and centre.
    static constexpr std::array<eng::Point, 5> correctLocations{{{430, 91}, {230, 271}, {630, 271}, {430, 451}, {430, 271}}};

    // The positions, in the same order, after the ring round `at` has turned: a piece whose
    // turned place finds no piece stays where it is.
    static std::vector<eng::Point> turned(const std::vector<eng::Point>& pieces, eng::Point at);
    // The cells of `pieces` that carry a turning button (the centre and its six neighbours).
    static std::vector<eng::Point> inner(const std::vector<eng::Point>& pieces);
    // Every blue piece stands on a goal cell (any blue on any goal).
    static bool solved(const std::vector<eng::Point>& blues);
    // The fewest inner cells to tap, in order, that bring blue pieces standing at `blues` into
    // the goal; empty when they stand there already.
    static std::vector<eng::Point> shortestSolution(const std::vector<eng::Point>& blues);
};

}  // namespace travelume
