#pragma once
// The vocabulary that chapter scenes and close-ups share, so a rule reads as what happens:
// show, hide, shown, state, advance, take, use, selected, holding, sound, after, every, onTap.
#include <functional>
#include <initializer_list>
#include <string>

#include "engine/Node.h"
#include "engine/Timeline.h"

namespace travelume {

// Chapters say their times in units: after(800ms, …), tweenTo(…, 0.5s, …).
using namespace std::chrono_literals;

class IntroScreen;

class PlayView : public eng::Node {
public:
    explicit PlayView(const std::string& entry);

    using eng::Node::show;
    using eng::Node::hide;
    eng::Node& node(const std::string& path) const { return child(path); }
    void show(std::initializer_list<const char*> paths);
    void hide(std::initializer_list<const char*> paths);
    void show(const std::string& path) { child(path).show(); }
    void hide(const std::string& path) { child(path).hide(); }
    bool shown(const std::string& path) const { return child(path).visible(); }
    int state(const std::string& path) const { return child(path).state(); }
    void setState(const std::string& path, int n) { child(path).gotoAndStop(n); }
    void advance(const std::string& path) { child(path).advance(); }

    // The selected inventory item's type, or "na".
    static std::string selected();
    static bool holding(const std::string& item);
    // Takes the item out of the inventory (every item of that type).
    static void use(const std::string& item);
    // Puts `item` into the inventory, flying from the canvas point `from`. False, with nothing
    // changed, when all six slots are full: the caller leaves the object where it is.
    static bool take(const std::string& item, eng::Point from);
    static void sound(const std::string& name, float level = 1);

    // A delayed call and a repeating timer that die with this view.
    void after(eng::Duration delay, std::function<void()> fn, std::string key = {});
    int every(eng::Duration period, int repeat, std::function<void(int)> tick, std::function<void()> done = {});

    // Runs `fn` on each tap of the named child.
    void onTap(const std::string& path, std::function<void()> fn);
    // Runs `fn` on the first tap only.
    void onTapOnce(const std::string& path, std::function<void()> fn);
    // Runs `fn` on each press (finger down) of the named child.
    void onPress(const std::string& path, std::function<void()> fn);
    // Tapping the named object picks up `item`, flying from `from`: the object hides, stops
    // reacting, and `then` runs. While the bar is full the tap does nothing, so it can be taken later.
    void pickUp(const std::string& path, const std::string& item, eng::Point from, std::function<void()> then = {});
    // Ends every handler of the named child: the object has done its last job.
    void stopTaps(const std::string& path);

    // The narrator overlay of the current game.
    static IntroScreen& intro();
};

}  // namespace travelume
