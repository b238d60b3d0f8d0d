/*
 * Screens build themselves from a library entry and pass showing, hiding and raising to the
 * running shell's screen stack; their buttons get a tap handler together with pressed-look
 * feedback.
 */
#include "ui/Screen.h"

#include "engine/Library.h"
#include "engine/Stage.h"

#include <stdexcept>

namespace travelume {

// Throws when no shell is running, so callers use the reference unchecked; code that may run
// without one asks MenuShell::running() itself.
MenuShell& shell() {
    if (MenuShell* s = MenuShell::running()) return *s;
    throw std::logic_error("No application is running");
}

Screen::Screen(const std::string& entry) : eng::Node(entry) { eng::Library::current().buildInto(*this, entry); }

void Screen::bringToFront() { shell().screens().bringToFront(*this); }
void Screen::dismiss() { shell().screens().hide(*this); }

void Screen::showScreen(ScreenId id) {
    MenuShell& s = shell();
    s.screens().show(s.screen(id));
}

void Screen::hideScreen(ScreenId id) {
    MenuShell& s = shell();
    s.screens().hide(s.screen(id));
}

void Screen::bringToFront(ScreenId id) {
    MenuShell& s = shell();
    s.screens().bringToFront(s.screen(id));
}

void addPressFeedback(eng::Node& button) {
    constexpr eng::Color kPressed{0.78f, 0.78f, 0.78f};
    eng::Node* b = &button;
    button.on(eng::EventType::Press, [b](eng::Event&) {
        b->setTint(kPressed);
        if (eng::Stage* s = b->stage()) {
            // Restore on the release wherever it happens; the listener goes with the button.
            auto id = std::make_shared<int>(0);
            *id = s->onStage(*b, eng::EventType::Release, [b, s, id](eng::Event&) {
                b->setTint({});
                // Each press adds its own listener, which removes itself here. The id sits behind
                // a shared pointer because onStage returns it only after this lambda has captured
                // its values.
                s->offStage(*id);
            });
        }
    });
}

void Screen::onTap(const std::string& path, std::function<void()> fn) { onTap(child(path), std::move(fn)); }

void Screen::onTap(eng::Node& button, std::function<void()> fn) {
    addPressFeedback(button);
    button.on(eng::EventType::Tap, [fn = std::move(fn)](eng::Event&) { fn(); });
}

}  // namespace travelume
