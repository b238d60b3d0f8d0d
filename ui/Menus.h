#pragma once
// The small screens of the menu loop: title, options, how-to-play and the end screen, and the
// more-games screen's shell.
#include <memory>

#include "ui/Screen.h"

namespace travelume {

class MainMenu : public Screen {
public:
    static inline MainMenu* _instance = nullptr;
    MainMenu();
    ~MainMenu() override;
};

class OptionsMenu : public Screen {
public:
    OptionsMenu();
    void musicSwitch();
    void soundsSwitch();
};

class HowToPlay : public Screen {
public:
    HowToPlay();
};

class EndScreen : public Screen {
public:
    EndScreen();
};

}  // namespace travelume
