// Writes 16-bit PCM WAV files.
#pragma once

#include <string>

#include "Dsp.h"

namespace soundgen {

// Writes mono (right empty) or stereo samples in [-1, 1] as 44.1 kHz 16-bit PCM. The file is
// written beside its final name and renamed over it, so a failed run never leaves half a file.
// Returns false and sets `error` on failure.
bool writeWav(const std::string& path, const Signal& left, const Signal& right, std::string& error);

}  // namespace soundgen
