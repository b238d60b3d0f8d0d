// The game's sounds: one render function per sound name.
#pragma once

#include <string_view>
#include <vector>

#include "Dsp.h"

namespace soundgen {

struct Sound {
  Signal left;
  Signal right;       // empty for mono
  bool loop = false;  // the last sample is followed by the first: no fades, no trimming
};

using Renderer = Sound (*)(Rng&);

struct SoundEntry {
  std::string_view name;
  Renderer render;
};

// Every effect (Effects.cpp), in the order of the game's sound table.
const std::vector<SoundEntry>& effectSounds();
// The music loop "Melo" (Music.cpp).
Sound renderMelo(Rng& rng);

// Loudness every effect is levelled to, and the music's.
constexpr double kEffectRmsDb = -18.0;
constexpr double kMusicRmsDb = -20.0;
constexpr double kPeakDb = -1.0;

}  // namespace soundgen
