#include "play/PlayView.h"

#include "app/FXSounds.h"
#include "engine/Library.h"
#include "engine/Timeline.h"
#include "play/Game.h"
#include "play/Inventory.h"
#include "ui/IntroScreen.h"

namespace travelume {

PlayView::PlayView(const std::string& entry) : eng::Node(entry) { eng::Library::current().buildInto(*this, entry); }

void PlayView::show(std::initializer_list<const char*> paths) {
    for (auto* p : paths) child(p).show();
}

void PlayView::hide(std::initializer_list<const char*> paths) {
    for (auto* p : paths) child(p).hide();
}

std::string PlayView::selected() { return Inventory::getSelectedType(); }
bool PlayView::holding(const std::string& item) { return Inventory::_instance && Inventory::_instance->hasItem(item); }
void PlayView::use(const std::string& item) {
    if (Inventory::_instance) Inventory::_instance->removeItemOfType(item);
}
bool PlayView::take(const std::string& item, eng::Point from) { return Inventory::takeItem(item, from.x, from.y); }
void PlayView::sound(const std::string& name, float level) { FXSounds::doPlay(name, 0, 0, level); }

void PlayView::after(eng::Duration delay, std::function<void()> fn, std::string key) {
    eng::Timeline::current().after(*this, delay, std::move(fn), std::move(key));
}

int PlayView::every(eng::Duration period, int repeat, std::function<void(int)> tick, std::function<void()> done) {
    return eng::Timeline::current().every(*this, period, repeat, std::move(tick), std::move(done));
}

void PlayView::onTap(const std::string& path, std::function<void()> fn) {
    child(path).on(eng::EventType::Tap, [fn = std::move(fn)](eng::Event&) { fn(); });
}

void PlayView::onTapOnce(const std::string& path, std::function<void()> fn) {
    eng::Node* n = &child(path);
    auto id = std::make_shared<int>(0);
    *id = n->on(eng::EventType::Tap, [n, id, fn = std::move(fn)](eng::Event&) {
        n->off(*id);
        fn();
    });
}

void PlayView::onPress(const std::string& path, std::function<void()> fn) {
    child(path).on(eng::EventType::Press, [fn = std::move(fn)](eng::Event&) { fn(); });
}

void PlayView::pickUp(const std::string& path, const std::string& item, eng::Point from, std::function<void()> then) {
    onTap(path, [this, path, item, from, then = std::move(then)] {
        if (!shown(path) || !take(item, from)) return;
        hide(path);
        stopTaps(path);
        if (then) then();
    });
}

void PlayView::stopTaps(const std::string& path) {
    child(path).offAll(eng::EventType::Tap);
    child(path).offAll(eng::EventType::Press);
}

IntroScreen& PlayView::intro() { return *Game::_instance->intro; }

}  // namespace travelume
