#include "ui/Menus.h"

#include "app/FXSounds.h"
#include "app/Main.h"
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
        Main& m = *Main::_instance;
        m.chapters->initChapter(m.record("curChapter"));
        m.chapters->show();
        hide();
        sound("Click");
    });
    onTap("optionsBtn", [] {
        Main::_instance->options->show();
        sound("Click");
    });
    onTap("moreBtn", [] {
        Main::_instance->more->show();
        sound("Click");
    });
}

MainMenu::~MainMenu() {
    if (_instance == this) _instance = nullptr;
}

OptionsMenu::OptionsMenu() : Screen("OptionsMenu") {
    child("soundsOffBtn").hide();
    child("musicOffBtn").hide();
    onTap("musicOnBtn", [this] { musicSwitch(); });
    onTap("musicOffBtn", [this] { musicSwitch(); });
    onTap("soundsBtn", [this] { soundsSwitch(); });
    onTap("soundsOffBtn", [this] { soundsSwitch(); });
    onTap("chaptersBtn", [this] {
        Main& m = *Main::_instance;
        m.menu->hide();
        hide();
        m.chapters->bringToFront();
        m.chapters->resetChapters();
        sound("Click");
    });
    onTap("menuBtn", [this] {
        Main& m = *Main::_instance;
        m.menu->show();
        hide();
        if (m.game) {
            if (Room* r = m.game->currentScene()) r->removeBackButton();
            m.chapters->initChapter(m.record("curChapter"));
            m.game->hide();
        }
        sound("Click");
    });
    onTap("walktroughsBtn", [] {
        Main& m = *Main::_instance;
        m.walktrough->bringToFront();
        m.chapters->resetChapters();
        sound("Click");
    });
    onTap("howToPlayBtn", [] {
        Main::_instance->howToPlay->bringToFront();
        sound("Click");
    });
    onTap("moreBtn", [] {
        Main::_instance->more->bringToFront();
        sound("Click");
    });
    onTap("rateBtn", [] { Main::_instance->rateNowClick(); });
    onTap("backBtn", [this] {
        hide();
        if (Main::_instance->game) Main::_instance->game->menuClosed();
        sound("Click");
    });
}

void OptionsMenu::musicSwitch() {
    Main& m = *Main::_instance;
    bool turnOn = child("musicOffBtn").visible();
    FXSounds::setVol("Melo", turnOn ? 1.f : 0.f);
    m.gameInfo["music"] = turnOn ? 1 : 0;
    child("musicOffBtn").setVisible(!child("musicOffBtn").visible());
    child("musicOnBtn").setVisible(!child("musicOnBtn").visible());
    m.saveData();
    sound("Click");
}

void OptionsMenu::soundsSwitch() {
    Main& m = *Main::_instance;
    bool turnOn = child("soundsOffBtn").visible();
    FXSounds::setMasterVolume(turnOn ? 1.f : 0.f);
    m.gameInfo["effects"] = turnOn ? 1 : 0;
    // The master volume moved the music too; put it back where its own switch says.
    FXSounds::setVol("Melo", child("musicOffBtn").visible() ? 0.f : 1.f);
    child("soundsOffBtn").setVisible(!child("soundsOffBtn").visible());
    child("soundsBtn").setVisible(!child("soundsBtn").visible());
    m.saveData();
    sound("Click");
}

HowToPlay::HowToPlay() : Screen("HowToPlay") {
    onTap("back", [this] {
        hide();
        sound("Click");
    });
}

EndScreen::EndScreen() : Screen("EndScreen") {
    onTap("proceed", [this] {
        Main& m = *Main::_instance;
        m.menu->show();
        m.more->bringToFront();
        hide();
        sound("Click");
    });
}

}  // namespace travelume
