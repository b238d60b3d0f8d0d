/*
 * Gives chapter views short verbs over the engine and the inventory. Paths name children built
 * from the library entry; item calls forward to the static Inventory, and delayed work goes to the
 * current Timeline under this view as owner, which is how cancelAll finds it. The item handlers
 * are all built on withItem and takeOn, which wrap the caller's function in a check and then
 * attach it to a tap or a press.
 */
#include "play/PlayView.h"

#include "app/FXSounds.h"
#include "engine/Library.h"
#include "engine/Timeline.h"
#include "play/Game.h"
#include "play/Inventory.h"

namespace travelume {

PlayView::PlayView(const std::string& entry) : eng::Node(entry) { eng::Library::current().buildInto(*this, entry); }

void PlayView::show(std::initializer_list<const char*> paths) {
    for (auto* p : paths) child(p).show();
}

void PlayView::hide(std::initializer_list<const char*> paths) {
    for (auto* p : paths) child(p).hide();
}

void PlayView::show(const std::string& path, Mirrored) {
    show(path);
    // The other view gets the plain call, so a mirrored change goes one step and does not bounce
    // back. Without a mirror view only this one changes.
    if (PlayView* other = mirrorView()) other->show(path);
}

void PlayView::hide(const std::string& path, Mirrored) {
    hide(path);
    if (PlayView* other = mirrorView()) other->hide(path);
}

void PlayView::show(std::initializer_list<const char*> paths, Mirrored) {
    // Passing the tag on makes each path go through the mirrored overload, so the scene follows
    // path by path.
    for (auto* p : paths) show(p, mirrored);
}

void PlayView::hide(std::initializer_list<const char*> paths, Mirrored) {
    for (auto* p : paths) hide(p, mirrored);
}

std::string PlayView::selected() { return Inventory::getSelectedType(); }
// Answers false when no bar exists, the same as for an item that is not held.
bool PlayView::holding(const std::string& item) { return Inventory::_instance && Inventory::_instance->hasItem(item); }
void PlayView::use(const std::string& item) {
    if (Inventory::_instance) Inventory::_instance->removeItemOfType(item);
}
bool PlayView::take(const std::string& item, eng::Point from) { return Inventory::takeItem(item, from.x, from.y); }
void PlayView::sound(const std::string& name, float level) { FXSounds::doPlay(name, 0, 0, level); }

// The key is looked up together with this view, so cancel and pending must be called on the view
// that scheduled the work.
void PlayView::after(eng::Duration delay, std::function<void()> fn, std::string key) {
    eng::Timeline::current().after(*this, delay, std::move(fn), std::move(key));
}

void PlayView::cancel(const std::string& key) { eng::Timeline::current().cancel(*this, key); }

bool PlayView::pending(const std::string& key) const { return eng::Timeline::current().pending(*this, key); }

int PlayView::every(eng::Duration period, int repeat, std::function<void(int)> tick, std::function<void()> done) {
    return eng::Timeline::current().every(*this, period, repeat, std::move(tick), std::move(done));
}

Script PlayView::script(std::string key) { return Script(eng::Timeline::current().sequence(*this, std::move(key))); }

void PlayView::cancelAll() { eng::Timeline::current().cancelAll(*this); }

void PlayView::onTap(const std::string& path, std::function<void()> fn) {
    child(path).on(eng::EventType::Tap, [fn = std::move(fn)](eng::Event&) { fn(); });
}

void PlayView::onTapOnce(const std::string& path, std::function<void()> fn) {
    eng::Node* n = &child(path);
    // The handler's id is known only after on returns, so the handler reads it through a shared
    // cell that is filled in afterwards.
    auto id = std::make_shared<int>(0);
    *id = n->on(eng::EventType::Tap, [n, id, fn = std::move(fn)](eng::Event&) {
        // Detached before fn runs, so a tap raised from within fn does not run it a second time.
        n->off(*id);
        fn();
    });
}

void PlayView::onPress(const std::string& path, std::function<void()> fn) {
    child(path).on(eng::EventType::Press, [fn = std::move(fn)](eng::Event&) { fn(); });
}

// The selection is tested at each tap or press, not when the handler is attached, so a rule can be
// set up long before the player has the item.
void PlayView::withItem(const std::string& path, const Item& item, bool consume, bool press, std::function<void()> fn) {
    auto rule = [item, consume, fn = std::move(fn)] {
        if (!selected(item)) return;
        // The item is taken before fn runs. Removing it also clears the selection, so inside fn
        // selected() gives "na" unless something new is selected.
        if (consume) use(item);
        fn();
    };
    if (press) onPress(path, std::move(rule));
    else onTap(path, std::move(rule));
}

void PlayView::onUse(const std::string& path, const Item& item, std::function<void()> fn) {
    withItem(path, item, true, false, std::move(fn));
}

void PlayView::onTapWith(const std::string& path, const Item& item, std::function<void()> fn) {
    withItem(path, item, false, false, std::move(fn));
}

void PlayView::onPressUse(const std::string& path, const Item& item, std::function<void()> fn) {
    withItem(path, item, true, true, std::move(fn));
}

void PlayView::onPressWith(const std::string& path, const Item& item, std::function<void()> fn) {
    withItem(path, item, false, true, std::move(fn));
}

void PlayView::takeOn(const std::string& path, const std::string& item, eng::Point from, std::function<void()> then,
                      bool press) {
    auto pick = [this, path, item, from, then = std::move(then)] {
        // Visibility is tested first because take adds the item at once: a hidden object must not
        // yield one. When take fails on a full bar, the object stays visible and keeps its handler
        // for a later try.
        if (!shown(path) || !take(item, from)) return;
        hide(path);
        // With the handlers gone, showing the object again later does not make it collectable a
        // second time.
        stopTaps(path);
        if (then) then();
    };
    if (press) onPress(path, std::move(pick));
    else onTap(path, std::move(pick));
}

void PlayView::pickUp(const std::string& path, const std::string& item, eng::Point from, std::function<void()> then) {
    takeOn(path, item, from, std::move(then), false);
}

void PlayView::pickUpOnPress(const std::string& path, const Item& item, std::function<void()> then) {
    takeOn(path, item.type, item.from, std::move(then), true);
}

// Clears both kinds of handler, since an object may have been set up for taps or for presses,
// including ones added by other rules.
void PlayView::stopTaps(const std::string& path) {
    child(path).offAll(eng::EventType::Tap);
    child(path).offAll(eng::EventType::Press);
}

// Needs a live game controller, since the narrator is reached through Game::_instance.
Narrator& PlayView::intro() { return *Game::_instance->intro; }

// Each step is added to the timeline's sequence and the same handle is returned for chaining. A
// copied Script holds the same pointer, so it extends the same chain.
Script& Script::then(std::function<void()> fn) {
    seq_->then(std::move(fn));
    return *this;
}

Script& Script::wait(eng::Duration d) {
    seq_->wait(d);
    return *this;
}

Script& Script::sound(const std::string& name) {
    // The name is captured by value, because the step runs after the caller's string may be gone.
    seq_->then([name] { PlayView::sound(name); });
    return *this;
}

Script& Script::tween(eng::Node& node, eng::Prop p, float to, eng::Duration d, eng::Ease e) {
    seq_->tween(node, p, to, d, e);
    return *this;
}

}  // namespace travelume
