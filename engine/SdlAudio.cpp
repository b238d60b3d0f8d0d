/*
 * Plays named sounds from one folder through SDL_mixer. Short files are decoded once, kept in
 * chunks_ and played on a pool of channels; large ones go through the single music stream. Both
 * kinds take their ids from nextId_, so an id names one playback, and setVolume(), stop() and
 * playing() try the stream first and then look through owner_. Without an audio device open_ stays
 * false and play() returns -1.
 */
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "engine/Audio.h"
#include "engine/Log.h"

namespace eng {
namespace {

constexpr int kChannels = 48;

class SdlAudio final : public Audio {
public:
    explicit SdlAudio(std::string folder) : folder_(std::move(folder)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
            log(std::string("Audio: no device, playing silent: ") + Mix_GetError());
            return;
        }
        open_ = true;
        Mix_AllocateChannels(kChannels);
        owner_.assign(kChannels, -1);
    }
    // Playback is halted before anything is freed, because the mixer reads the samples while it
    // plays. Views do not own their samples, so freeing one releases just its own record.
    ~SdlAudio() override {
        if (!open_) return;
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        if (stream_) Mix_FreeMusic(stream_);
        for (auto& [_, c] : chunks_) Mix_FreeChunk(c);
        for (auto& [_, c] : views_) Mix_FreeChunk(c);
        Mix_CloseAudio();
    }

    bool has(const std::string& name) override { return !path(name).empty(); }

    int play(const std::string& name, int startMs, int loops) override {
        if (!open_) return -1;
        if (streamed(name)) return playStream(name, startMs, loops);
        Mix_Chunk* chunk = load(name);
        if (!chunk) return -1;
        Mix_Chunk* source = chunk;
        if (startMs > 0) source = view(chunk, startMs);
        // SDL_mixer repeats a channel's sound `loops` more times and takes -1 as endless; 10000 or
        // more is treated as endless too.
        int channel = Mix_PlayChannel(-1, source, loops >= 10000 || loops < 0 ? -1 : loops);
        if (channel < 0) {
            // Every channel busy: take the oldest rather than drop the new sound.
            int oldest = 0;
            // Ids grow with each playback, so the smallest owner is the sound that started first.
            for (int c = 1; c < kChannels; ++c)
                if (owner_[static_cast<size_t>(c)] < owner_[static_cast<size_t>(oldest)]) oldest = c;
            Mix_HaltChannel(oldest);
            channel = Mix_PlayChannel(oldest, source, loops >= 10000 || loops < 0 ? -1 : loops);
            if (channel < 0) return -1;
        }
        int id = nextId_++;
        owner_[static_cast<size_t>(channel)] = id;
        return id;
    }

    bool setVolume(int id, float v) override {
        if (id == streamId_ && Mix_PlayingMusic()) {
            // Adding 0.5 rounds to the nearest step: of 128 steps, 0.25 gives 32.
            Mix_VolumeMusic(static_cast<int>(std::clamp(v, 0.f, 1.f) * MIX_MAX_VOLUME + 0.5f));
            return true;
        }
        int c = channelOf(id);
        if (c < 0) return false;
        Mix_Volume(c, static_cast<int>(std::clamp(v, 0.f, 1.f) * MIX_MAX_VOLUME + 0.5f));
        return true;
    }

    bool stop(int id) override {
        if (id == streamId_ && Mix_PlayingMusic()) {
            Mix_HaltMusic();
            streamId_ = -1;
            return true;
        }
        int c = channelOf(id);
        if (c < 0) return false;
        Mix_HaltChannel(c);
        owner_[static_cast<size_t>(c)] = -1;
        return true;
    }

    bool playing(int id) override { return (id == streamId_ && Mix_PlayingMusic()) || channelOf(id) >= 0; }

private:
    // Long sounds (the music) are streamed from their file instead of held decoded in memory;
    // one plays at a time.
    static constexpr std::uintmax_t kStreamBytes = 1 << 20;
    bool streamed(const std::string& name) {
        std::string p = path(name);
        std::error_code ec;
        // The test is on the size of the file, not of the decoded sound. On an error file_size
        // returns the largest value, which would pass as a long sound, so ec is tested after the
        // call.
        return !p.empty() && std::filesystem::file_size(p, ec) > kStreamBytes && !ec;
    }

    int playStream(const std::string& name, int startMs, int loops) {
        // The same name again reuses the open stream and restarts it. A failed load clears
        // streamName_, so the next request tries the file again.
        if (streamName_ != name) {
            Mix_HaltMusic();
            if (stream_) Mix_FreeMusic(stream_);
            stream_ = Mix_LoadMUS(path(name).c_str());
            streamName_ = stream_ ? name : "";
            if (!stream_) {
                log("Audio: cannot stream " + name + ": " + Mix_GetError());
                return -1;
            }
        }
        // Mix_PlayMusic counts plays, not repeats, hence the + 1: loops of 2 means three plays, as
        // on a channel.
        if (Mix_PlayMusic(stream_, loops >= 10000 || loops < 0 ? -1 : loops + 1) != 0) return -1;
        if (startMs > 0) Mix_SetMusicPosition(startMs / 1000.0);
        streamId_ = nextId_++;
        return streamId_;
    }

    Mix_Music* stream_ = nullptr;
    std::string streamName_;
    int streamId_ = -1;

    // A playback lives on its channel until the channel plays something else or falls silent.
    int channelOf(int id) {
        if (!open_ || id < 0) return -1;
        // owner_ keeps the id of a sound that ended by itself, so Mix_Playing has to confirm the
        // match.
        for (int c = 0; c < kChannels; ++c)
            if (owner_[static_cast<size_t>(c)] == id) return Mix_Playing(c) ? c : -1;
        return -1;
    }

    std::string path(const std::string& name) {
        // A name is a bare file stem; an empty one, or one with a slash or "..", counts as not
        // found. When both files exist, .ogg wins over .wav.
        if (name.empty() || name.find('/') != std::string::npos || name.find("..") != std::string::npos) return {};
        for (const char* ext : {".ogg", ".wav"}) {
            std::string p = folder_ + "/" + name + ext;
            if (std::filesystem::exists(p)) return p;
        }
        return {};
    }

    Mix_Chunk* load(const std::string& name) {
        if (auto it = chunks_.find(name); it != chunks_.end()) return it->second;
        std::string p = path(name);
        Mix_Chunk* c = p.empty() ? nullptr : Mix_LoadWAV(p.c_str());
        if (!c && !p.empty()) log("Audio: cannot decode " + p + ": " + Mix_GetError());
        // Failures are not kept, so a missing sound is looked for again at the next play.
        if (c) chunks_[name] = c;
        return c;
    }

    // A chunk that starts part-way into another; it shares the other's samples.
    Mix_Chunk* view(Mix_Chunk* chunk, int startMs) {
        int freq = 0, channels = 0;
        Uint16 format = 0;
        Mix_QuerySpec(&freq, &format, &channels);
        Uint32 frame = static_cast<Uint32>(SDL_AUDIO_BITSIZE(format) / 8 * channels);
        // Counts whole frames before turning them into bytes, so the left and right samples stay
        // in place. At 44100 Hz, 16-bit stereo, a frame is 4 bytes and 500 ms is 22050 frames, or
        // 88200 bytes. The 64-bit product matters: 60000 ms times 44100 overflows an int.
        Uint32 offset = static_cast<Uint32>(static_cast<int64_t>(startMs) * freq / 1000) * frame;
        if (offset >= chunk->alen) offset = chunk->alen - chunk->alen % frame;
        auto key = std::make_pair(chunk, offset);
        if (auto it = views_.find(key); it != views_.end()) return it->second;
        Mix_Chunk* v = Mix_QuickLoad_RAW(chunk->abuf + offset, chunk->alen - offset);
        views_[key] = v;
        return v;
    }

    std::string folder_;
    bool open_ = false;
    std::map<std::string, Mix_Chunk*> chunks_;
    std::map<std::pair<Mix_Chunk*, Uint32>, Mix_Chunk*> views_;
    std::vector<int> owner_;
    int nextId_ = 1;
};

}  // namespace

std::unique_ptr<Audio> makeSdlAudio(const std::string& folder) { return std::make_unique<SdlAudio>(folder); }

}  // namespace eng
