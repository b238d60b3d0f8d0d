#pragma once
// A close-up: a detailed view of part of a scene, covering the scene area. It keeps its state
// while closed, may hold nested views that the back button closes one at a time, and hosts
// mini-games. Its scene attaches and detaches it and tells it so (`opened`, `closed`); leaving a
// close-up cancels the work it scheduled, so a delayed step of a view the player has left never
// acts on whatever is open by then. Work that must run anyway belongs to the scene
// (`afterAnyway`).
#include <functional>
#include <string>
#include <vector>

#include "play/PlayView.h"

namespace travelume {

class Room;

class Closeup : public PlayView {
public:
    explicit Closeup(const std::string& entry) : PlayView(entry) {}

    // Called by the scene right after it attached this close-up, and right after it detached it
    // (by back, by switching close-ups, by the exit, by leaving the chapter).
    virtual void opened() {}
    virtual void closed() {}

    // The scene this close-up belongs to.
    Room& room() const;
    // A delayed step that runs even if the player has left this close-up by then (a change of
    // the chapter's state, not of what is on screen): the scene owns it.
    void afterAnyway(eng::Duration delay, std::function<void()> fn, std::string key = {});
    // Attached to its scene now.
    bool isOpen() const;

    // A view inside the close-up (a keyhole, a drawer, a puzzle) that the back button closes
    // before the close-up; the extra children are hidden with it and `onClose` runs after.
    void nested(const std::string& view, std::vector<std::string> extras = {}, std::function<void()> onClose = {});
    // Shows a nested view (with "Click" when `click`), on top of those already shown.
    void open(const std::string& view, bool click = true);
    bool nestedShown() const;
    // Hides the nested view opened last that is still shown (views shown some other way count
    // by their order of registration, later above earlier); false when none is shown.
    bool closeNested();

protected:
    PlayView* mirrorView() const override;

private:
    friend class Room;
    friend class RoomTable;
    struct Nested {
        std::string view;
        std::vector<std::string> extras;
        std::function<void()> onClose;
        unsigned long openedAt = 0;
    };
    std::vector<Nested> nested_;
    unsigned long openCount_ = 0;
    Room* scene_ = nullptr;
};

// A close-up that reaches its own scene class by type: `scene().show("gate_open")`.
template <class Scene>
class CloseupOf : public Closeup {
public:
    using Closeup::Closeup;
    Scene& scene() const {
        auto* s = dynamic_cast<Scene*>(&room());
        if (!s) throw eng::LookupError(describe() + " does not belong to the expected scene");
        return *s;
    }
};

}  // namespace travelume
