// The menu loop around the carousel: the title screen's play button, the options switches and
// ways out, and the end screen.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/FXSounds.h"
#include "app/GameReplay.h"
#include "engine/Replay.h"
#include "menus/MenusFixture.h"
#include "play/Game.h"
#include "ui/IntroScreen.h"
#include "ui/Menus.h"
#include "ui/MoreMenu.h"

using namespace travelume;
using menus_test::Menus;

namespace {

// Adds the expected save record, a way into a close-up and the volume of the last click to the
// shared menu fixture.
class MenuLoop : public Menus {
protected:
    // The complete record, with 1 for a switch that is on and 0 for off. Comparing it whole also
    // catches a key that was lost or added when saving.
    nlohmann::json recordWith(int progress, int music, int effects) {
        return {{"saved", true}, {"curChapter", progress}, {"music", music}, {"effects", effects}};
    }
    // Chapter 1 from its card, past the narrator, with its first close-up open.
    void playChapter1WithACloseupOpen() {
        // Call this only after startWith(3): play focuses card 3, and three steps back then reach
        // card 0, which is chapter 1.
        h->tap("playBtn");
        for (int i = 0; i < 3; ++i) {
            h->tap("ChapterMenu/prev");
            settle();
        }
        h->tap(card(0));
        h->frames(1);
        // The chapter's own walkthrough up to its first close-up, so the narrator is dealt with
        // the way the chapter expects.
        std::ifstream file(TRAVELUME_SOURCE_DIR "/rooms/room1/walkthrough.txt");
        ASSERT_TRUE(file);
        std::stringstream script;
        bool opened = false;
        // Copies the script up to and including the first wait after a close-up is tapped, so the
        // replay ends with the close-up given its time to open. Waits before that tap do not end
        // the copy, because opened is still false.
        for (std::string line; std::getline(file, line);) {
            script << line << "\n";
            if (opened && line.rfind("wait", 0) == 0) break;
            if (line.rfind("tap closeup_btn_", 0) == 0) opened = true;
        }
        ASSERT_TRUE(opened) << "the walkthrough opens a close-up";
        auto r = eng::Replay::parse(script, "into chapter 1");
        // The game's own checks have to be added before the run, since the script may use them.
        addGameChecks(r);
        r.runHeadless(h->engine());
        ASSERT_TRUE(r.failures().empty()) << r.summary();
        // The static pointer may be null, so it is tested before it is used.
        ASSERT_TRUE(Main::backBtn && Main::backBtn->shownOnStage()) << "a close-up shows its back button";
    }
    // Returns -1 when no click has been played, which can match neither the 0 of a silent click
    // nor the 1 of an audible one.
    float clickVolume() {
        int id = audio().latest("Click");
        return id < 0 ? -1.f : audio().playbacks[static_cast<size_t>(id)].volume;
    }
};

TEST_F(MenuLoop, PlayOpensTheCarouselOnTheFrontierCard) {
    startWith(4);
    h->tap("playBtn");
    EXPECT_TRUE(menu().visible());
    EXPECT_FALSE(main->menu->visible());
    EXPECT_EQ(menu().focus, 4);
    EXPECT_NEAR(stageX(card(4)), focusX(), 0.01f);
    // The list holds every card at full size, so this also proves that no other card is enlarged.
    EXPECT_EQ(atFullScale(menu().chapters), std::vector<int>{4});
    // Wander off, leave, and come back: play focuses the frontier again.
    h->tap("ChapterMenu/prev");
    settle();
    h->tap("ChapterMenu/prev");
    settle();
    // Two steps back from 4. This must hold first, or finding 4 again below would not show that
    // play moved the carousel.
    ASSERT_EQ(menu().focus, 2);
    h->tap("ChapterMenu/backBtn");
    h->tap("playBtn");
    EXPECT_EQ(menu().focus, 4);
    EXPECT_NEAR(stageX(card(4)), focusX(), 0.01f);
    EXPECT_EQ(atFullScale(menu().chapters), std::vector<int>{4});
}

TEST_F(MenuLoop, MusicSwitchTurnsTheMusicOffAndOnAndSavesTheWholeRecord) {
    startWith(3);
    const float level = volumeOf("Melo");
    ASSERT_GT(level, 0.f);
    h->tap("optionsBtn");
    int clicks = audio().count("Click");
    h->tap("musicOnBtn");
    EXPECT_EQ(volumeOf("Melo"), 0.f);
    // The button shown tells the present state and a tap on it switches to the other, so exactly
    // one of the two is visible.
    EXPECT_TRUE(main->options->child("musicOffBtn").visible());
    EXPECT_FALSE(main->options->child("musicOnBtn").visible());
    EXPECT_EQ(recordOnDisk(), recordWith(3, 0, 1));
    EXPECT_EQ(audio().count("Click"), clicks + 1);
    // The music switch leaves the effects alone, so its own click is still heard at full volume.
    EXPECT_EQ(clickVolume(), 1.f);

    h->tap("musicOffBtn");
    EXPECT_FLOAT_EQ(volumeOf("Melo"), level);
    EXPECT_TRUE(main->options->child("musicOnBtn").visible());
    EXPECT_FALSE(main->options->child("musicOffBtn").visible());
    EXPECT_EQ(recordOnDisk(), recordWith(3, 1, 1));
}

// Effects off silence the click of that very tap and leave the music where its own switch says.
TEST_F(MenuLoop, SoundSwitchSilencesEffectsButNotTheMusic) {
    // Runs with the music on and off, because switching the effects must neither silence playing
    // music nor start music that is off.
    for (int music : {1, 0}) {
        SCOPED_TRACE("music " + std::to_string(music));
        TearDown();
        SetUp();
        startWith(2, music);
        const float level = volumeOf("Melo");
        h->tap("optionsBtn");

        h->tap("soundsBtn");
        EXPECT_EQ(clickVolume(), 0.f) << "the click of the tap that turned effects off is silent";
        EXPECT_FLOAT_EQ(volumeOf("Melo"), level);
        // Confirms the starting level: above 0 exactly when the music switch is 1. Otherwise the
        // unchanged level could be silence in both rounds.
        EXPECT_EQ(level > 0, music == 1);
        EXPECT_TRUE(main->options->child("soundsOffBtn").visible());
        EXPECT_FALSE(main->options->child("soundsBtn").visible());
        EXPECT_EQ(recordOnDisk(), recordWith(2, music, 0));

        h->tap("soundsOffBtn");
        // Turning the effects on takes effect before the click is played, so that same tap is
        // already heard.
        EXPECT_EQ(clickVolume(), 1.f);
        EXPECT_FLOAT_EQ(volumeOf("Melo"), level);
        EXPECT_TRUE(main->options->child("soundsBtn").visible());
        EXPECT_EQ(recordOnDisk(), recordWith(2, music, 1));
    }
}

TEST_F(MenuLoop, MainMenuButtonWithoutAGame) {
    startWith(2);
    // Card 7 is away from the frontier card 2, so a carousel wrongly sent back to the frontier
    // would show.
    menu().initChapter(7);
    h->tap("optionsBtn");
    h->tap("menuBtn");
    EXPECT_TRUE(main->menu->visible());
    EXPECT_FALSE(main->options->visible());
    EXPECT_FALSE(main->game);
    EXPECT_EQ(menu().focus, 7) << "without a game the carousel is left alone";
    EXPECT_EQ(screenInFront(), "MainMenu");
}

TEST_F(MenuLoop, MainMenuButtonDuringPlay) {
    startWith(3);
    playChapter1WithACloseupOpen();
    // The carousel has to be away from frontier card 3 here, or its return there at the end would
    // prove nothing.
    ASSERT_EQ(menu().focus, 0) << "loading chapter 1 focuses its card";
    // The narrator done with (as after any chapter's start text), the bar's options button works.
    dynamic_cast<IntroScreen&>(*main->game->intro).remove();
    h->wait(1.1);
    h->tap("Inventory/options");
    ASSERT_TRUE(main->options->visible());
    h->tap("menuBtn");
    EXPECT_TRUE(main->menu->visible());
    EXPECT_FALSE(main->options->visible());
    // Going to the main menu hides the game but does not destroy it.
    ASSERT_TRUE(main->game);
    EXPECT_FALSE(main->game->visible());
    EXPECT_FALSE(Main::backBtn) << "the close-up's back button is gone";
    EXPECT_EQ(menu().focus, 3) << "the carousel is back on the frontier card";
    EXPECT_EQ(screenInFront(), "MainMenu");
}

TEST_F(MenuLoop, ChaptersButtonKeepsTheCarouselOnTheChapterBeingPlayed) {
    startWith(3);
    h->tap("playBtn");
    // Moves the carousel straight to chapter 1, since play opened it on card 3.
    menu().initChapter(0);
    h->tap(card(0));
    h->wait(0.5);
    dynamic_cast<IntroScreen&>(*main->game->intro).remove();
    h->wait(1.1);
    h->tap("Inventory/options");
    h->tap("chaptersBtn");
    EXPECT_TRUE(menu().visible());
    EXPECT_FALSE(main->options->visible());
    EXPECT_FALSE(main->menu->visible());
    EXPECT_EQ(screenInFront(), "ChapterMenu");
    // Unlike the main menu button, which goes back to the frontier card 3, this way out stays on
    // the chapter in play.
    EXPECT_EQ(menu().focus, 0);
    EXPECT_NEAR(stageX(card(0)), focusX(), 0.01f);
    EXPECT_EQ(atFullScale(menu().chapters), std::vector<int>{0});
    // The cards still look as they should for progress 3, although an earlier chapter was being
    // played.
    EXPECT_EQ(looks(menu().chapters), expectedLooks(3));
}

TEST_F(MenuLoop, EndScreenLeavesMoreGamesInFrontOfTheMainMenu) {
    startWith(20);
    // Sets up the end screen by hand instead of playing the last chapter through.
    main->menu->hide();
    main->end->bringToFront();
    h->tap("proceed");
    EXPECT_FALSE(main->end->visible());
    EXPECT_TRUE(main->menu->visible());
    EXPECT_TRUE(main->more->visible());
    // A child with a higher index is drawn later and so lies in front. Both screens are visible,
    // so only this order decides which one the player sees.
    EXPECT_GT(main->childIndex(*main->more), main->childIndex(*main->menu));
    EXPECT_EQ(screenInFront(), "MoreMenu");
    h->tap("MoreMenu/backBtn");
    EXPECT_EQ(screenInFront(), "MainMenu");
}

// Both rate buttons open the game's store page; the more-games screen's clicks like every menu
// control, the options overlay's plays no sound of its own.
TEST_F(MenuLoop, RateButtonsOpenTheStorePageAndOnlyTheMoreGamesOneClicks) {
    startWith(1);
    struct Case {
        const char* open;
        const char* rate;
        int clicks;
    };
    for (Case c : {Case{"MainMenu/moreBtn", "MoreMenu/rateBtn", 1}, Case{"MainMenu/optionsBtn", "OptionsMenu/rateBtn", 0}}) {
        SCOPED_TRACE(c.rate);
        h->tap(c.open);
        // Both counts are taken after the screen has been opened, so the click of that first tap
        // is not included.
        size_t opened = h->system().opened.size();
        int clicks = audio().count("Click");
        h->tap(c.rate);
        ASSERT_EQ(h->system().opened.size(), opened + 1);
        EXPECT_EQ(h->system().opened.back(), main->settings.storeUrlAndroid);
        EXPECT_EQ(audio().count("Click"), clicks + c.clicks);
        // Goes back from the screen just used by taking the name before the slash:
        // MoreMenu/rateBtn gives MoreMenu/backBtn. The next case starts from the main menu again.
        h->tap(std::string(c.rate).substr(0, std::string(c.rate).find('/')) + "/backBtn");
    }
}

}  // namespace
