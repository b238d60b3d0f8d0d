#pragma once
// What a replay needs to know of this game: inventory items as targets ("item:ItemHammerRoom1"),
// checks of the chapter, the saved record, the screen in front and the inventory, and the lines
// of its summary.
#include "engine/Replay.h"

namespace travelume {

void addGameChecks(eng::Replay& replay);
// The name of what the player sees in front: a screen's entry name, or "Room<N>" during play.
std::string screenInFront();

}  // namespace travelume
