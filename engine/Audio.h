#pragma once
// Sound playback by name. Each start gives a playback of its own, with its own volume.
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class Audio {
public:
    virtual ~Audio() = default;
    // True when a sound of this name can be played.
    virtual bool has(const std::string& name) = 0;
    // Starts `name` at `startMs`, repeating it `loops` more times (a negative count: forever).
    // Returns a playback id, or a negative number when it cannot start.
    virtual int play(const std::string& name, int startMs, int loops) = 0;
    // Volume 0..1 of a playback; false when it is gone.
    virtual bool setVolume(int playback, float volume) = 0;
    virtual bool stop(int playback) = 0;
    virtual bool playing(int playback) = 0;
};

// SDL_mixer; sounds are `<folder>/<name>.ogg` or `.wav`. Without an audio device it still
// answers (every start fails quietly) so the game runs silent.
std::unique_ptr<Audio> makeSdlAudio(const std::string& folder);

// Remembers every call, for tests. Playbacks run until stopped or `finish`ed.
class RecordingAudio : public Audio {
public:
    struct Playback {
        std::string name;
        int startMs = 0, loops = 0;
        float volume = 1;
        bool stopped = false;
    };
    // Names that `has` denies, to test missing sounds.
    std::vector<std::string> missing;
    std::vector<Playback> playbacks;   // index = playback id

    bool has(const std::string& name) override;
    int play(const std::string& name, int startMs, int loops) override;
    bool setVolume(int playback, float volume) override;
    bool stop(int playback) override;
    bool playing(int playback) override;
    void finish(int playback);
    // Playbacks of a name in start order.
    std::vector<int> of(const std::string& name) const;
    // The number of starts of `name`.
    int count(const std::string& name) const;
    // The newest playback of `name`, or -1.
    int latest(const std::string& name) const;
};

}  // namespace eng
