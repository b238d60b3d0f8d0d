/*
 * Binds the buttons of the title, options, how-to-play and end screens to handlers that move
 * between screens and store the sound settings. A handler that leaves its screen shows the target
 * and dismisses itself, and the options screen also tells or hides the running game. Handlers use
 * ChapterMenu::_instance and the shell unchecked, so both must exist before the first tap. The
 * visibility of the on and off buttons doubles as the state of the switches.
 */
#include "ui/Menus.h"

#include "app/FXSounds.h"
#include "play/Game.h"
#include "play/Room.h"
#include "ui/ChapterMenu.h"
#include "ui/FeaturedGame.h"
#include "ui/MoreMenu.h"
#include "ui/WalktroughScreen.h"

namespace travelume {

MainMenu::MainMenu() : Screen("MainMenu") {
    _instance = this;
    FeaturedGame::attach(*this);
    onTap("playBtn", [this] {
        ChapterMenu::_instance->initChapter(shell().record("curChapter"));
        showScreen(ScreenId::Chapters);
        dismiss();
        sound("Click");
    });
    onTap("optionsBtn", [] {
        showScreen(ScreenId::Options);
        sound("Click");
    });
    onTap("moreBtn", [] {
        showScreen(ScreenId::More);
        sound("Click");
    });
}

MainMenu::~MainMenu() {
    // Destroying an older menu after a newer one was built must not clear the newer one's pointer.
    if (_instance == this) _instance = nullptr;
}

OptionsMenu::OptionsMenu() : Screen("OptionsMenu") {
    // Both settings start as on, because the switches read a visible off button as off.
    child("soundsOffBtn").hide();
    child("musicOffBtn").hide();
    onTap("musicOnBtn", [this] { musicSwitch(); });
    onTap("musicOffBtn", [this] { musicSwitch(); });
    onTap("soundsBtn", [this] { soundsSwitch(); });
    onTap("soundsOffBtn", [this] { soundsSwitch(); });
    onTap("chaptersBtn", [this] {
        hideScreen(ScreenId::Menu);
        dismiss();
        bringToFront(ScreenId::Chapters);
        ChapterMenu::_instance->resetChapters();
        sound("Click");
    });
    onTap("menuBtn", [this] {
        MenuShell& s = shell();
        showScreen(ScreenId::Menu);
        dismiss();
        // There is no game before the first chapter starts, and a game may have no current scene,
        // so both are checked.
        if (Game* game = s.currentGame()) {
            if (Room* r = game->currentScene()) r->removeBackButton();
            ChapterMenu::_instance->initChapter(s.record("curChapter"));
            s.screens().hide(*game);
        }
        sound("Click");
    });
    onTap("walktroughsBtn", [] {
        bringToFront(ScreenId::Walktrough);
        ChapterMenu::_instance->resetChapters();
        sound("Click");
    });
    onTap("howToPlayBtn", [] {
        bringToFront(ScreenId::HowToPlay);
        sound("Click");
    });
    onTap("moreBtn", [] {
        bringToFront(ScreenId::More);
        sound("Click");
    });
    // The store page only: this button plays no sound of its own.
    onTap("rateBtn", [] { shell().rateNowClick(); });
    onTap("backBtn", [this] {
        dismiss();
        if (Game* game = shell().currentGame()) game->menuClosed();
        sound("Click");
    });
}

void OptionsMenu::musicSwitch() {
    MenuShell& s = shell();
    // Read before the buttons flip: a visible off button means the music is off, so this tap gives
    // volume 1 and record 1, then hides that button.
    bool turnOn = child("musicOffBtn").visible();
    FXSounds::setVol("Melo", turnOn ? 1.f : 0.f);
    s.setRecord("music", turnOn ? 1 : 0);
    child("musicOffBtn").setVisible(!child("musicOffBtn").visible());
    child("musicOnBtn").setVisible(!child("musicOnBtn").visible());
    s.saveData();
    sound("Click");
}

void OptionsMenu::soundsSwitch() {
    MenuShell& s = shell();
    bool turnOn = child("soundsOffBtn").visible();
    FXSounds::setMasterVolume(turnOn ? 1.f : 0.f);
    s.setRecord("effects", turnOn ? 1 : 0);
    // The master volume moved the music too; put it back where its own switch says.
    FXSounds::setVol("Melo", child("musicOffBtn").visible() ? 0.f : 1.f);
    child("soundsOffBtn").setVisible(!child("soundsOffBtn").visible());
    child("soundsBtn").setVisible(!child("soundsBtn").visible());
    s.saveData();
    sound("Click");
}

HowToPlay::HowToPlay() : Screen("HowToPlay") {
    onTap("back", [this] {
        dismiss();
        sound("Click");
    });
}

EndScreen::EndScreen() : Screen("EndScreen") {
    onTap("proceed", [this] {
        // The title screen goes up first, so that it is there once MoreMenu's back button hides
        // that screen.
        showScreen(ScreenId::Menu);
        bringToFront(ScreenId::More);
        dismiss();
        sound("Click");
    });
}

}  // namespace travelume
