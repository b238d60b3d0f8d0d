// Start-up, the background rule, pause and resume, and the video view of the application shell.
#include <gtest/gtest.h>

#include "play/RoomTable.h"

#include "app/FXSounds.h"
#include "play/Game.h"
#include "play/Room.h"
#include "support/GameFixture.h"
#include "ui/ChapterMenu.h"
#include "ui/Menus.h"
#include "ui/MoreMenu.h"
#include "ui/WalktroughScreen.h"

using namespace travelume;

namespace {

// Both helpers read what the player would see or hear, not the record, so a test can tell a stored
// setting from one that has been applied.
class Shell : public testing_support::GameFixture {
protected:
    bool shownBtn(const char* name) { return main->options->child(name).visible(); }
    float music() { return volumeOf("Melo"); }
};

}  // namespace

// With no record on disk the defaults live in memory alone: both switches on, chapter 0, and the
// main menu the one screen showing out of the seven.
TEST_F(Shell, FirstRunStartsWithDefaultsMusicAtSixTenthsAndNothingWritten) {
    startGame();
    EXPECT_EQ(main->gameInfo, (nlohmann::json{{"saved", true}, {"curChapter", 0}, {"music", 1}, {"effects", 1}}));
    EXPECT_TRUE(recordOnDisk().is_null()) << "nothing is written until the first save";
    EXPECT_FLOAT_EQ(music(), 0.6f);
    EXPECT_TRUE(shownBtn("soundsBtn"));
    EXPECT_TRUE(shownBtn("musicOnBtn"));
    EXPECT_FALSE(shownBtn("soundsOffBtn"));
    EXPECT_FALSE(shownBtn("musicOffBtn"));
    EXPECT_EQ(main->chapters->focus, 0);
    EXPECT_EQ(main->walktrough->focus, 0);
    EXPECT_TRUE(main->menu->visible());
    // The screens are held by pointers to different classes; the casts give the list one element
    // type, so a single loop can check them.
    for (auto* s : {static_cast<eng::Node*>(main->options.get()), static_cast<eng::Node*>(main->chapters.get()),
                    static_cast<eng::Node*>(main->more.get()), static_cast<eng::Node*>(main->howToPlay.get()),
                    static_cast<eng::Node*>(main->end.get()), static_cast<eng::Node*>(main->walktrough.get())})
        EXPECT_FALSE(s->visible()) << s->name();
    // The seven screens in their order, bottom to top, above the close-video button.
    std::vector<std::string> order;
    for (auto& c : main->children()) order.push_back(c->name());
    // Gives a child's index, where a higher index lies nearer the front. A name that is not found
    // gives the child count, one past the last index.
    auto pos = [&](const std::string& n) { return std::find(order.begin(), order.end(), n) - order.begin(); };
    EXPECT_LT(pos("CloseVideoButton"), pos("MainMenu"));
    EXPECT_LT(pos("MainMenu"), pos("OptionsMenu"));
    EXPECT_LT(pos("OptionsMenu"), pos("ChapterMenu"));
    EXPECT_LT(pos("ChapterMenu"), pos("MoreMenu"));
    EXPECT_LT(pos("MoreMenu"), pos("HowToPlay"));
    EXPECT_LT(pos("HowToPlay"), pos("EndScreen"));
    EXPECT_LT(pos("EndScreen"), pos("WalktroughScreen"));
    EXPECT_EQ(Main::OS, "LIN");
    EXPECT_TRUE(h->system().awake);
}

TEST_F(Shell, StoredRecordsAreNormalisedAtStartUp) {
    // Chapters are cut to 0 to 21 and lose their fraction: 25 becomes 21, 4.9 becomes 4, -3
    // becomes 0. A switch that is absent, is a number such as 2 or is text such as "x" counts as
    // on; a stored 0 stays off.
    struct Case { nlohmann::json stored; int curChapter, music, effects; } cases[] = {
        {{{"curChapter", 25}, {"music", 0}, {"effects", 1}}, 21, 0, 1},
        {{{"curChapter", 21}}, 21, 1, 1},
        {{{"curChapter", 4.9}, {"music", 2}, {"effects", "x"}}, 4, 1, 1},
        {{{"curChapter", -3}, {"effects", 0}}, 0, 1, 0},
    };
    for (auto& c : cases) {
        // The framework has already run SetUp before the body, so each case first takes that
        // application down and builds a new one. The framework's own TearDown then matches the
        // last SetUp.
        TearDown();
        SetUp();
        // The record has to be stored before startGame, since it is read and corrected at
        // start-up.
        storeRecord(c.stored);
        startGame();
        EXPECT_EQ(main->gameInfo["curChapter"], c.curChapter) << c.stored.dump();
        EXPECT_EQ(main->gameInfo["music"], c.music) << c.stored.dump();
        EXPECT_EQ(main->gameInfo["effects"], c.effects) << c.stored.dump();
        EXPECT_EQ(shownBtn("musicOffBtn"), c.music == 0);
        EXPECT_EQ(shownBtn("musicOnBtn"), c.music == 1);
        EXPECT_EQ(shownBtn("soundsOffBtn"), c.effects == 0);
        EXPECT_FLOAT_EQ(music(), c.music * 0.6f * (c.effects == 0 ? 1.f : 1.f));
    }
}

// The background moves between the two ends of the child list: last while a menu such as the title
// or the options shows, first while a room is played.
TEST_F(Shell, BackgroundGoesToTheBottomDuringPlayAndOnTopOverMenus) {
    startGame();
    EXPECT_EQ(main->children().back(), main->zivozeBg) << "title menu visible: background on top";
    main->gotoGame();
    main->game->gotoRoom(1);
    h->frames(1);
    EXPECT_EQ(main->children().front(), main->zivozeBg) << "during play it lies at the bottom";
    main->options->show();
    h->frames(1);
    EXPECT_EQ(main->children().back(), main->zivozeBg);
}

// Starts with music off and effects on, so that the two levels can be told apart: a pause takes
// both to 0, and a resume brings back the effects alone.
TEST_F(Shell, PauseMutesAndResumeRestoresWhatTheSwitchesShow) {
    storeRecord({{"music", 0}, {"effects", 1}});
    startGame();
    EXPECT_FLOAT_EQ(music(), 0.f);
    h->engine().deactivate();
    EXPECT_FLOAT_EQ(music(), 0.f);
    EXPECT_FLOAT_EQ(FXSounds::effectsLevel, 0.f);
    h->engine().activate();
    EXPECT_FLOAT_EQ(FXSounds::effectsLevel, 1.f);
    EXPECT_FLOAT_EQ(music(), 0.f) << "music switch is off";
    // Only the visibility of the two buttons changes here; neither is tapped and the test writes
    // nothing to gameInfo. Music at 0.6 after the next resume therefore shows that the level is
    // taken from the button on screen.
    main->options->child("musicOffBtn").hide();
    main->options->child("musicOnBtn").show();
    h->engine().deactivate();
    h->engine().activate();
    EXPECT_FLOAT_EQ(music(), 0.6f);
    // While the in-app video view is open, coming back does not restore the audio.
    main->videoPlaying = true;
    h->engine().deactivate();
    h->engine().activate();
    EXPECT_FLOAT_EQ(music(), 0.f);
}

// The same call takes two routes: on the desktop the address goes to the system and videoPlaying
// stays false; under "IPH" the in-app view opens and the flag is set until the close button is
// tapped.
TEST_F(Shell, VideosOpenOutsideOnDesktopAndInTheViewOnIOS) {
    startGame();
    main->settings.videoEmbedPrefix = "https://videos.example/embed/";
    main->playVideo("chapter3.html");
    ASSERT_FALSE(h->system().opened.empty());
    EXPECT_NE(h->system().opened.back().find("chapter3.html"), std::string::npos);
    EXPECT_FALSE(main->videoPlaying);

    Main::OS = "IPH";
    auto view = std::make_unique<RecordingWebView>(eng::Rect{0, 0, 850, 540});
    // Ownership of the view moves to main two lines below; the plain pointer still reaches the
    // recording, and is good for as long as main keeps that view.
    auto* raw = view.get();
    main->webView = std::move(view);
    main->playVideo("abc");
    EXPECT_TRUE(main->videoPlaying);
    EXPECT_TRUE(raw->visible);
    // Above every screen; only the background, transparent over the canvas, lies higher while a
    // menu shows.
    auto top = main->children().rbegin();
    // Walking from the front, the background is stepped over if it comes first, so the next child
    // must be the close button.
    if (*top == main->zivozeBg) ++top;
    EXPECT_EQ(*top, main->closeVideoBtn);
    EXPECT_FLOAT_EQ(FXSounds::effectsLevel, 0.f) << "the video pauses the game's audio";
    h->tap(*main->closeVideoBtn);
    EXPECT_FALSE(main->videoPlaying);
    EXPECT_FALSE(raw->visible);
    EXPECT_EQ(raw->loaded.back(), "") << "empty content stops the video";
    EXPECT_FALSE(main->closeVideoBtn->visible());
    EXPECT_FLOAT_EQ(FXSounds::effectsLevel, 1.f);
}

TEST_F(Shell, CloseVideoTappedWithNoVideoOnlyHidesItAndReappliesTheLevels) {
    startGame();
    // Silencing the audio first makes the last two checks count: levels of 1 and 0.6 can then come
    // only from the button's handler, not from start-up.
    FXSounds::setMasterVolume(0);
    // The button lies beneath the screens; fire its handler as its tap would.
    eng::Event e{eng::EventType::Tap, {900, 500}, main->closeVideoBtn.get(), main->closeVideoBtn.get()};
    main->closeVideoBtn->dispatch(e);
    EXPECT_FALSE(main->closeVideoBtn->visible());
    EXPECT_FALSE(main->videoPlaying);
    EXPECT_FLOAT_EQ(FXSounds::effectsLevel, 1.f);
    EXPECT_FLOAT_EQ(music(), 0.6f);
}

// The first call runs under the desktop value of OS and expects the Android page; after the switch
// to "IPH" the second expects the iOS one.
TEST_F(Shell, RateOpensTheStorePageOfThePlatform) {
    startGame();
    main->rateNowClick();
    Main::OS = "IPH";
    main->rateNowClick();
    // Fatal on purpose, because the next two checks index entries 0 and 1.
    ASSERT_EQ(h->system().opened.size(), 2u);
    EXPECT_EQ(h->system().opened[0], main->settings.storeUrlAndroid);
    EXPECT_EQ(h->system().opened[1], main->settings.storeUrlIOS);
}

TEST_F(Shell, StartingAChapterTwiceReplacesTheControllerAndItsBackButton) {
    startGame();
    main->gotoGame();
    main->game->gotoRoom(1);
    h->wait(0.2);
    // A weak pointer lets the test see the old controller destroyed; a shared one would keep it
    // alive and expired() could not become true.
    std::weak_ptr<Game> first = main->game;
    Game::room->addBackButton();
    ASSERT_TRUE(Main::backBtn);
    // This copy keeps the button alive once Main::backBtn lets go of it, so that its missing
    // parent can still be checked.
    auto button = Main::backBtn;
    main->gotoGame();
    main->game->gotoRoom(1);
    EXPECT_TRUE(first.expired()) << "the old controller is gone";
    EXPECT_EQ(button->parent(), nullptr) << "the old back button is gone from the screen";
    EXPECT_FALSE(Main::backBtn);
    EXPECT_EQ(main->game->currentRoom, 1);
    EXPECT_EQ(std::count_if(main->children().begin(), main->children().end(),
                            [](auto& c) { return c->name() == "Game"; }), 1);
}

TEST_F(Shell, AChapterThatIsNotBuiltReturnsToTheCarousel) {
    auto built = RoomTable::replaceRoom(20, nullptr);  // as if chapter 20 were still to come
    startGame();
    main->gotoGame();
    main->game->gotoRoom(20);
    h->frames(1);
    EXPECT_TRUE(main->chapters->visible());
    EXPECT_TRUE(logged("Chapter 20 is not built yet"));
    // The table is shared with other tests, so the entry taken out at the start must go back. The
    // checks in between are EXPECTs, which carry on after a failure and let this line run.
    RoomTable::replaceRoom(20, built);
}

TEST_F(Shell, TheBackKeyActsOnWhatIsInFront) {
    startGame();
    h->tap("optionsBtn");
    h->tap("OptionsMenu/howToPlayBtn");
    ASSERT_TRUE(main->howToPlay->visible());
    main->backKey();
    EXPECT_FALSE(main->howToPlay->visible()) << "the topmost screen goes first";
    EXPECT_TRUE(main->options->visible());
    main->backKey();
    EXPECT_FALSE(main->options->visible());
    main->gotoGame();
    main->game->gotoRoom(1);
    h->wait(0.9);
    Game::room->interactionAvailable = true;
    // Opening counts close-ups from 0 while closeupOpen counts from 1, so index 0 here is close-up
    // 1 in the last check.
    Game::room->openCloseup(0);
    ASSERT_TRUE(Main::backBtn);
    main->backKey();
    EXPECT_FALSE(Game::room->closeupOpen(1)) << "in play it is the room's back button";
}
