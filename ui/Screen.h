#pragma once
// The base of every screen: a library picture that builds itself by entry name, with a small
// vocabulary for wiring its buttons.
#include <functional>
#include <string>

#include "engine/Node.h"

namespace travelume {

class Screen : public eng::Node {
public:
    explicit Screen(const std::string& entry);

    // Shows the screen and draws it above the shell's other screens.
    void bringToFront();

protected:
    // Runs `fn` when the named child is tapped (finger lifted over it). The button darkens while
    // a finger is on it, so the player sees the touch land.
    void onTap(const std::string& path, std::function<void()> fn);
    void onTap(eng::Node& button, std::function<void()> fn);
};

// Pressed-look feedback for any button: darker while a finger is on it.
void addPressFeedback(eng::Node& button);

}  // namespace travelume
