#include "app/FXSounds.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace travelume {
namespace {

constexpr const char* kMusic = "Melo";
constexpr float kMusicBase = 0.6f;
constexpr int kMusicLoops = 10000;

eng::Audio& audio() { return eng::Engine::current().audio(); }

// Delayed plays need an owner in the timeline; this one lives for the whole run.
eng::Node& soundClock() {
    static eng::NodePtr owner = eng::makeNode("FXSounds");
    return *owner;
}

// Every delayed sound carries this key, and its owner is remembered, so all can be cancelled.
const std::string kDelayedKey = "FXSounds.delayedPlay";
std::vector<std::weak_ptr<eng::Node>> delayedOwners;

}  // namespace

void FXSounds::init() {
    $sounds.clear();
    addSound(kMusic, kMusicBase);
    inited = true;
    doPlay(kMusic, 0, kMusicLoops, 1, true);
}

void FXSounds::addSound(const std::string& name, float v) {
    Entry e;
    e.hasSound = audio().has(name);
    e.v = v;
    $sounds[name] = e;
}

void FXSounds::doPlay(const std::string& name, int start, int loops, float level, bool music) {
    if (!$sounds.count(name)) addSound(name, 1);
    Entry& e = $sounds[name];
    int id = e.hasSound ? audio().play(name, start, loops) : -1;
    if (id < 0) {
        eng::log("Couldnt play " + name);
    } else {
        e.channel = id;
    }
    float x = music ? musicLevel * e.v : effectsLevel * level;
    setVol(name, x);
}

void FXSounds::delayedPlay(eng::Duration delay, const std::string& name, int start, int loops, float level, bool music) {
    delayedPlay(soundClock(), delay, name, start, loops, level, music);
}

void FXSounds::delayedPlay(eng::Node& owner, eng::Duration delay, const std::string& name, int start, int loops,
                           float level, bool music) {
    eng::Timeline::current().after(owner, delay, [=] { doPlay(name, start, loops, level, music); }, kDelayedKey);
    std::erase_if(delayedOwners, [](auto& w) { return w.expired(); });
    bool known = std::any_of(delayedOwners.begin(), delayedOwners.end(), [&](auto& w) { return w.lock().get() == &owner; });
    if (!known) delayedOwners.push_back(owner.weak_from_this());
}

void FXSounds::cancelDelayed() {
    if (delayedOwners.empty()) return;
    auto& timeline = eng::Timeline::current();
    for (auto& w : delayedOwners)
        if (auto owner = w.lock()) timeline.cancel(*owner, kDelayedKey);
    delayedOwners.clear();
}

void FXSounds::doStop(const std::string& name) {
    auto it = $sounds.find(name);
    if (it == $sounds.end() || it->second.channel < 0) {
        eng::log("sound stop error: " + name + " was never played");
        return;
    }
    audio().stop(it->second.channel);
}

void FXSounds::setVol(const std::string& name, float x) {
    auto it = $sounds.find(name);
    if (name == kMusic) musicLevel = x;
    if (it == $sounds.end() || it->second.channel < 0 || !audio().setVolume(it->second.channel, x * it->second.v)) {
        // A playback that has simply ended is not worth a line; one that never was, is.
        if (it == $sounds.end() || it->second.channel < 0) eng::log("Couldnt change volume");
    }
}

void FXSounds::setMasterVolume(float level) {
    effectsLevel = level;
    // setVol may not add to the registry, but keep the walk safe against it anyway.
    std::vector<std::string> names;
    for (auto& [name, _] : $sounds) names.push_back(name);
    for (auto& name : names) setVol(name, name == kMusic ? level * kMusicBase : level);
}

void FXSounds::reset() {
    $sounds.clear();
    effectsLevel = musicLevel = 1;
    inited = false;
}

}  // namespace travelume
