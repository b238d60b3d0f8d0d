#pragma once
// The vocabulary that chapter scenes, close-ups and mini-games share, so a rule reads as what
// happens: show, hide, shown, state, advance, take, use, selected, holding, sound, after, every,
// script, onTap, onUse.
//
// A view is made with `eng::make<View>()`; its `init` runs once it is owned, and is where it
// schedules work and sets its starting state. Work a view schedules belongs to it: a close-up's
// pending steps are cancelled when the player leaves it, a scene's when the chapter goes.
#include <chrono>
#include <functional>
#include <initializer_list>
#include <string>

#include "engine/Node.h"
#include "engine/Timeline.h"

namespace travelume {

using namespace std::chrono_literals;

class Narrator;

// An inventory item as the rules give it: its type and the canvas point its flight starts from.
struct Item {
    const char* type;
    eng::Point from;
};

// Tag for changes made in a close-up and in its scene alike: `show("drawer_open", mirrored)`.
struct Mirrored {};
inline constexpr Mirrored mirrored{};

class Script;

class PlayView : public eng::Node {
public:
    explicit PlayView(const std::string& entry);

    // Once owned: runs the view's `init`.
    void setup() final { init(); }
    // The view's own set-up: starting visibility, scheduled steps, listeners.
    virtual void init() {}

    using eng::Node::show;
    using eng::Node::hide;
    eng::Node& node(const std::string& path) const { return child(path); }
    void show(std::initializer_list<const char*> paths);
    void hide(std::initializer_list<const char*> paths);
    void show(const std::string& path) { child(path).show(); }
    void hide(const std::string& path) { child(path).hide(); }
    // The same change here and on the same-named child of the scene (close-ups).
    void show(const std::string& path, Mirrored);
    void hide(const std::string& path, Mirrored);
    void show(std::initializer_list<const char*> paths, Mirrored);
    void hide(std::initializer_list<const char*> paths, Mirrored);
    void setShown(const std::string& path, bool visible) { child(path).setVisible(visible); }
    bool shown(const std::string& path) const { return child(path).visible(); }
    int state(const std::string& path) const { return child(path).state(); }
    void setState(const std::string& path, int n) { child(path).gotoAndStop(n); }
    void advance(const std::string& path) { child(path).advance(); }

    // The selected inventory item's type, or "na".
    static std::string selected();
    static bool selected(const Item& item) { return selected() == item.type; }
    static bool holding(const std::string& item);
    static bool holding(const Item& item) { return holding(std::string(item.type)); }
    // Takes the item out of the inventory (every item of that type).
    static void use(const std::string& item);
    static void use(const Item& item) { use(std::string(item.type)); }
    // Puts `item` into the inventory, flying from the canvas point `from`. False, with nothing
    // changed, when all six slots are full: the caller leaves the object where it is.
    static bool take(const std::string& item, eng::Point from);
    static bool take(const Item& item) { return take(item.type, item.from); }
    static void sound(const std::string& name, float level = 1);

    // A delayed call that belongs to this view; a key lets `cancel` and `pending` find it again
    // (keys are this view's own: another view's "blink" is another call).
    void after(eng::Duration delay, std::function<void()> fn, std::string key = {});
    void cancel(const std::string& key);
    bool pending(const std::string& key) const;
    // A timer: `tick(count)` every `period`, `repeat` times (0: until stopped), then `done`.
    int every(eng::Duration period, int repeat, std::function<void(int)> tick, std::function<void()> done = {});
    // A chain of waits, calls, sounds and tweens that this view owns and that stops as one.
    Script script(std::string key = {});
    // Drops every delayed call, timer and script this view has pending.
    void cancelAll();

    // Runs `fn` on each tap of the named child.
    void onTap(const std::string& path, std::function<void()> fn);
    // Runs `fn` on the first tap only.
    void onTapOnce(const std::string& path, std::function<void()> fn);
    // Runs `fn` on each press (finger down) of the named child.
    void onPress(const std::string& path, std::function<void()> fn);
    // Taps that count only with `item` selected; `onUse` also takes the item out of the
    // inventory before `fn` runs, `onTapWith` leaves it there.
    void onUse(const std::string& path, const Item& item, std::function<void()> fn);
    void onTapWith(const std::string& path, const Item& item, std::function<void()> fn);
    // The same for objects that react to a press.
    void onPressUse(const std::string& path, const Item& item, std::function<void()> fn);
    void onPressWith(const std::string& path, const Item& item, std::function<void()> fn);
    // Tapping the named object picks up `item`, flying from `from`: the object hides, stops
    // reacting, and `then` runs. While the bar is full the tap does nothing, so it can be taken later.
    void pickUp(const std::string& path, const std::string& item, eng::Point from, std::function<void()> then = {});
    void pickUp(const std::string& path, const Item& item, std::function<void()> then = {}) {
        pickUp(path, item.type, item.from, std::move(then));
    }
    // The same for an object that reacts to a press.
    void pickUpOnPress(const std::string& path, const Item& item, std::function<void()> then = {});
    // Ends every handler of the named child: the object has done its last job.
    void stopTaps(const std::string& path);

    // The narrator overlay of the current game.
    static Narrator& intro();

protected:
    // Where mirrored changes also go: a close-up's scene; none for a scene itself.
    virtual PlayView* mirrorView() const { return nullptr; }

private:
    void withItem(const std::string& path, const Item& item, bool consume, bool press, std::function<void()> fn);
    void takeOn(const std::string& path, const std::string& item, eng::Point from, std::function<void()> then,
                bool press);
};

// A chain of steps owned by a view, built in one statement and started at once:
//   script().sound("Unlock").wait(1s).then([this] { scene().goBack(); });
// Waits are counted from the moment the chain was made; leaving the view (or its scene going)
// cancels what is still to come.
class Script {
public:
    Script& then(std::function<void()> fn);
    Script& wait(eng::Duration d);
    Script& sound(const std::string& name);
    Script& tween(eng::Node& node, eng::Prop p, float to, eng::Duration d, eng::Ease e = eng::Ease::Linear);

private:
    friend class PlayView;
    explicit Script(eng::Sequence& s) : seq_(&s) {}
    eng::Sequence* seq_;
};

}  // namespace travelume
