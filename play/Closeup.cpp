#include "play/Closeup.h"

#include <algorithm>
#include <stdexcept>

#include "play/Room.h"

namespace travelume {

Room& Closeup::room() const {
    if (!scene_) throw std::logic_error(describe() + " has no scene yet (reach it from init or a handler)");
    return *scene_;
}

void Closeup::afterAnyway(eng::Duration delay, std::function<void()> fn, std::string key) {
    // Close-ups live as long as their scene in play; the guard keeps a test's stray one safe.
    room().after(delay, [self = weak_from_this(), fn = std::move(fn)] {
        if (!self.expired()) fn();
    }, std::move(key));
}

bool Closeup::isOpen() const { return scene_ && parent() == scene_; }

PlayView* Closeup::mirrorView() const { return scene_; }

void Closeup::nested(const std::string& view, std::vector<std::string> extras, std::function<void()> onClose) {
    child(view);  // a missing view is a content error; find it now, not on the first back press
    for (auto& e : extras) child(e);
    nested_.push_back({view, std::move(extras), std::move(onClose)});
}

void Closeup::open(const std::string& view, bool click) {
    auto it = std::find_if(nested_.begin(), nested_.end(), [&](const Nested& n) { return n.view == view; });
    if (it == nested_.end()) throw eng::LookupError("'" + view + "' is not a nested view of " + describe());
    it->openedAt = ++openCount_;
    show(view);
    if (click) sound("Click");
}

bool Closeup::nestedShown() const {
    return std::any_of(nested_.begin(), nested_.end(), [this](const Nested& n) { return shown(n.view); });
}

bool Closeup::closeNested() {
    Nested* top = nullptr;
    for (auto& n : nested_) {
        if (!shown(n.view)) continue;
        // Ties (views shown without `open`) go to the one registered later.
        if (!top || n.openedAt >= top->openedAt) top = &n;
    }
    if (!top) return false;
    hide(top->view);
    for (auto& e : top->extras) hide(e);
    top->openedAt = 0;
    if (top->onClose) top->onClose();
    return true;
}

}  // namespace travelume
