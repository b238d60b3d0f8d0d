#pragma once
// The base of every screen: a library picture that builds itself by entry name, with a small
// vocabulary for wiring its buttons and for moving between the shell's screens.
#include <functional>
#include <string>

#include "engine/Node.h"
#include "ui/MenuShell.h"

namespace travelume {

class Screen : public eng::Node {
public:
    explicit Screen(const std::string& entry);

    // Shows the screen and draws it above the shell's other screens.
    void bringToFront();
    // Hides the screen.
    void dismiss();

protected:
    // Runs `fn` when the named child is tapped (finger lifted over it). The button darkens while
    // a finger is on it, so the player sees the touch land.
    void onTap(const std::string& path, std::function<void()> fn);
    void onTap(eng::Node& button, std::function<void()> fn);

    // The shell's other screens, through its stack: shown where they lie, hidden, or shown and
    // drawn above the rest.
    static void showScreen(ScreenId id);
    static void hideScreen(ScreenId id);
    static void bringToFront(ScreenId id);
};

// Pressed-look feedback for any button: darker while a finger is on it.
void addPressFeedback(eng::Node& button);

}  // namespace travelume
