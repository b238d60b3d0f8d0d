#pragma once
// Every sound of the game by name: the music loop "Melo" and the effects. Two levels steer the
// volume: the effects level (the options' sound switch) and the music level (the music switch).
// A sound started again while still playing is heard twice, but the registry then follows only
// the newer playback, so stopping and volume changes reach that one.
#include <map>
#include <string>

#include "engine/Timeline.h"

namespace travelume {

class FXSounds {
public:
    FXSounds() = delete;

    struct Entry {
        bool hasSound = false;  // a library sound of that name exists
        int channel = -1;       // the latest playback, or -1 when never played
        float v = 1;            // base level
    };

    static inline std::map<std::string, Entry> $sounds;
    static inline float effectsLevel = 1;
    static inline float musicLevel = 1;
    static inline bool inited = false;

    // Set-up and start of the music; once, at start-up.
    static void init();
    static void addSound(const std::string& name, float v = 1);
    static void doPlay(const std::string& name, int start = 0, int loops = 0, float level = 1, bool music = false);
    // Plays `name` after `delay` on the game clock, whatever view is showing by then.
    static void delayedPlay(eng::Duration delay, const std::string& name, int start = 0, int loops = 0, float level = 1,
                            bool music = false);
    // The same, owned by a view: the sound dies with it and with cancelAll(owner).
    static void delayedPlay(eng::Node& owner, eng::Duration delay, const std::string& name, int start = 0, int loops = 0,
                            float level = 1, bool music = false);
    // Silences every sound still waiting (a chapter left, the game quit to the menu).
    static void cancelDelayed();
    static void doStop(const std::string& name);
    static void setVol(const std::string& name, float level);
    static void setMasterVolume(float level = 1);
    // Forgets everything (a new run, a new test).
    static void reset();
};

// Shorthand used all over the game: plays an effect at level 1.
inline void sound(const std::string& name, float level = 1) { FXSounds::doPlay(name, 0, 0, level); }

}  // namespace travelume
