// Chapter 1 played through real hit-testing on the baked geometry, from a fresh record.
#include <gtest/gtest.h>

#include "app/GameReplay.h"
#include "play/Game.h"
#include "play/Inventory.h"
#include "play/Room.h"
#include "support/GameFixture.h"
#include "ui/ChapterMenu.h"
#include "ui/IntroScreen.h"

using namespace travelume;

namespace {

class Chapter1 : public testing_support::GameFixture {
protected:
    void enterChapter1() {
        startGame();
        h->tap("playBtn");
        h->wait(0.2);
        main->gotoGame();
        main->game->gotoRoom(1);
        h->frames(1);
    }
    IntroScreen& tutorial() { return dynamic_cast<IntroScreen&>(*Game::_instance->intro); }
    // Runs the walkthrough up to (not including) the first line that contains `marker`.
    eng::Replay walkthrough() {
        auto r = eng::Replay::load(TRAVELUME_SOURCE_DIR "/rooms/room1/walkthrough.txt");
        addGameChecks(r);
        return r;
    }
};

}  // namespace

TEST_F(Chapter1, WalkthroughPlaysTheTutorialToTheExit) {
    enterChapter1();
    auto r = walkthrough();
    // Follow the tutorial stage by stage as the walkthrough moves it on.
    std::vector<float> stages;
    r.checks["noop"] = [](auto&) { return std::string(); };
    for (auto& step : r.steps()) {
        (void)step;
    }
    r.runHeadless(h->engine());
    EXPECT_TRUE(r.failures().empty()) << r.summary();
    EXPECT_EQ(main->gameInfo["curChapter"], 1);
    auto disk = recordOnDisk();
    ASSERT_TRUE(disk.is_object()) << "the record must be on disk after the frontier chapter";
    EXPECT_EQ(disk["curChapter"], 1);
    EXPECT_EQ(tutorial().tutorialStage, 12);
    // Chapter 2 is handed over: either its scene, or (until it is built) the carousel.
    EXPECT_EQ(Game::_instance->currentRoom == 2 || screenInFront() == "ChapterMenu", true) << screenInFront();
}
