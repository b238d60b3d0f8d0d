/*
 * Records sound requests in a list instead of playing them, so that they can be queried
 * afterwards. A playback's id is its index in that list, and stopping only marks the entry, which
 * keeps earlier ids valid.
 */
#include <algorithm>

#include "engine/Audio.h"

namespace eng {

bool RecordingAudio::has(const std::string& name) {
    return std::find(missing.begin(), missing.end(), name) == missing.end();
}

int RecordingAudio::play(const std::string& name, int startMs, int loops) {
    // A name listed as missing leaves no entry; its -1 is rejected by the other calls that take an
    // id.
    if (!has(name)) return -1;
    playbacks.push_back({name, startMs, loops, 1, false});
    return static_cast<int>(playbacks.size()) - 1;
}

bool RecordingAudio::setVolume(int id, float volume) {
    if (id < 0 || id >= static_cast<int>(playbacks.size())) return false;
    playbacks[static_cast<size_t>(id)].volume = volume;
    return true;
}

bool RecordingAudio::stop(int id) {
    if (id < 0 || id >= static_cast<int>(playbacks.size())) return false;
    playbacks[static_cast<size_t>(id)].stopped = true;
    return true;
}

bool RecordingAudio::playing(int id) {
    // No time passes here: even a sound without loops counts as playing until stop or finish is
    // called.
    return id >= 0 && id < static_cast<int>(playbacks.size()) && !playbacks[static_cast<size_t>(id)].stopped;
}

void RecordingAudio::finish(int id) { stop(id); }

std::vector<int> RecordingAudio::of(const std::string& name) const {
    std::vector<int> out;
    for (size_t i = 0; i < playbacks.size(); ++i)
        if (playbacks[i].name == name) out.push_back(static_cast<int>(i));
    return out;
}

int RecordingAudio::count(const std::string& name) const { return static_cast<int>(of(name).size()); }

// Ids grow with each play, so the last match is the most recent, stopped or not.
int RecordingAudio::latest(const std::string& name) const {
    auto all = of(name);
    return all.empty() ? -1 : all.back();
}

}  // namespace eng
