// Every chapter built so far, in one game, from a fresh record and the title screen's play button,
// each played by its walkthrough file and handed over to the next by the game itself.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/GameReplay.h"
#include "play/Game.h"
#include "play/RoomTable.h"
#include "support/GameFixture.h"
#include "ui/ChapterMenu.h"
#include "ui/Menus.h"

using namespace travelume;

namespace {
class Sequence : public testing_support::GameFixture {};
}  // namespace

TEST_F(Sequence, EveryBuiltChapterInOrderFromAFreshRecord) {
    // The chapters are built in order: 1 to kLast, the first gap ends the journey for now.
    int kLast = 0;
    while (kLast < Game::kChapters && RoomTable::hasRoom(kLast + 1)) ++kLast;
    ASSERT_GE(kLast, 5) << "chapters 1 to 5 are built";
    startGame();
    h->tap("playBtn");
    h->wait(0.3);
    h->tap(*main->chapters->chapters[0]);
    for (int n = 1; n <= kLast; ++n) {
        ASSERT_EQ(Game::_instance->currentRoom, n) << "the game hands chapter " << n - 1 << " over";
        std::string file = std::string(TRAVELUME_SOURCE_DIR) + "/rooms/room" + std::to_string(n) + "/walkthrough.txt";
        auto r = eng::Replay::load(file);
        addGameChecks(r);
        r.runHeadless(h->engine());
        ASSERT_TRUE(r.failures().empty()) << r.summary();
        // Let the exit transition finish and the next chapter begin.
        for (int i = 0; i < 120 && Game::_instance->currentRoom == n; ++i) h->frames(1);
        EXPECT_EQ(main->gameInfo["curChapter"], n);
    }
    EXPECT_EQ(recordOnDisk()["curChapter"], kLast);
    // After the last built chapter: the carousel until the next is built; after the twentieth, the
    // end of the journey.
    if (kLast < Game::kChapters) {
        EXPECT_EQ(screenInFront(), "ChapterMenu");
        return;
    }
    EXPECT_EQ(screenInFront(), "EndScreen");
    for (auto& card : main->chapters->chapters)
        EXPECT_TRUE(card->child("complete").visible()) << card->child("num").text() << " shows complete";
    // The end screen leads back to the title with the more-games screen on top.
    h->tap("EndScreen/proceed");
    h->wait(0.3);
    EXPECT_EQ(screenInFront(), "MoreMenu");
    EXPECT_TRUE(main->menu->visible());
    EXPECT_FALSE(main->end->visible());
}
