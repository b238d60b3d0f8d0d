#pragma once
// What the menus and the narrator ask of the application around them: its screen stack and
// screens, the saved record, the audio, the store page, the walkthrough pages and the game in
// play. The application implements it and installs itself for as long as it runs, so the screens
// never reach into the application object itself.
#include <string>

#include "app/ScreenStack.h"
#include "app/Settings.h"

namespace eng { struct Event; }

namespace travelume {

class Game;
class Screen;

// The application's screens, each created once.
enum class ScreenId { Menu, Options, Chapters, More, HowToPlay, End, Walktrough };

class MenuShell {
public:
    virtual ~MenuShell() = default;
    // The running application's shell, or null before it starts and after it ends.
    static MenuShell* running() { return running_; }
    static void install(MenuShell* shell) { running_ = shell; }

    // Every show, hide and depth change of the application's layers goes through it.
    virtual ScreenStack& screens() = 0;
    virtual Screen& screen(ScreenId id) = 0;

    // The saved record: a key as an integer (0 when absent), a key set in memory, the save.
    virtual int record(const std::string& key) const = 0;
    virtual void setRecord(const std::string& key, int value) = 0;
    virtual void saveData() = 0;
    virtual const Settings& config() const = 0;
    // The three-letter platform code; "IPH" is iOS.
    virtual const std::string& platform() const = 0;

    // The current game controller, or null before the first chapter is started.
    virtual Game* currentGame() = 0;
    // Replaces the game controller; the caller then starts a chapter on the new one.
    virtual void gotoGame() = 0;

    virtual void onResume(eng::Event* e = nullptr) = 0;
    virtual void rateNowClick(eng::Event* e = nullptr) = 0;
    virtual void playVideo(const std::string& videoId) = 0;

private:
    static inline MenuShell* running_ = nullptr;
};

// The running shell; throws when the application is not running.
MenuShell& shell();

}  // namespace travelume
