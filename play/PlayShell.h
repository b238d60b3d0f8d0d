#pragma once
// What the play framework needs of the application around it, without knowing its menus: the
// layers above the play area, the screens that a chapter's exit puts away, the progress that the
// chapter menu keeps, and the narrator overlay. The application implements `PlayShell` and
// installs it for as long as it runs; the menus implement `Narrator`.
#include <memory>
#include <string>

#include "engine/Node.h"

namespace travelume {

class Inventory;

// The narrator overlay as play sees it: the guide a game controller owns and the scenes call on.
class Narrator {
public:
    virtual ~Narrator() = default;
    // The overlay itself, for placing, hiding and reading its visibility and alpha.
    virtual eng::Node& view() = 0;
    // The current chapter's start text.
    virtual void showLevelStartText(bool rate = false) = 0;
    // The help with its way to the walkthrough.
    virtual void showHelp() = 0;
    // Chapter 1's tutorial, from its welcome text.
    virtual void startTutorial() = 0;
    // Tells the tutorial of an action in the scene that it may be waiting for: "closeup_btn_1"
    // and "closeup_btn_3" pressed, "back" pressed. True when the tutorial counted it.
    virtual bool sceneAction(const std::string& action) = 0;
};

class PlayShell {
public:
    virtual ~PlayShell() = default;
    // The running application's, or null before it starts and after it ends.
    static PlayShell* running() { return running_; }
    static void install(PlayShell* shell) { running_ = shell; }

    // A narrator overlay for a new game controller, following that controller's inventory bar.
    virtual std::shared_ptr<Narrator> makeNarrator(Inventory& bar) = 0;
    // Puts a layer (the narrator) on top of the application's screens.
    virtual void putOnTop(eng::NodePtr layer) = 0;
    // The scene's back button, drawn above every screen and published as the shell's back
    // button; and taken away again (only clearing the record when it is still this button).
    virtual void showBackButton(eng::NodePtr button) = 0;
    virtual void dropBackButton(eng::Node& button) = 0;
    // A chapter's exit: the title, options, how-to-play, walkthrough and more-games screens go.
    virtual void hideMenus() = 0;
    // Chapters completed, as saved; the chapter menu records one more.
    virtual int progress() const = 0;
    virtual void chapterComplete() = 0;
    // The chapter menu stands on chapter n (1..20) once it is loaded.
    virtual void chapterStarted(int n) = 0;
    // A chapter that cannot be loaded: back to the chapter menu.
    virtual void chapterMissing() = 0;
    // After the last chapter.
    virtual void showEndScreen() = 0;
    // The inventory bar's buttons.
    virtual void openOptions() = 0;
    virtual void openMoreGames() = 0;

private:
    static inline PlayShell* running_ = nullptr;
};

// The running shell; throws when the application is not running.
PlayShell& playShell();

}  // namespace travelume
