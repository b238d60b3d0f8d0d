// The narrator's tutorial in chapter 1: its quoted texts, and how the inventory's notices move it
// on whoever put the items in or took them out.
#include <gtest/gtest.h>

#include <functional>

#include "play/Game.h"
#include "play/Inventory.h"
#include "support/ChapterFixture.h"
#include "ui/IntroScreen.h"

using namespace travelume;

namespace {

class Tutorial : public testing_support::ChapterFixture<1> {
protected:
    IntroScreen& narrator() { return dynamic_cast<IntroScreen&>(*Game::_instance->intro); }
    std::string text() { return narrator().child("introText/text1").text(); }
    void at(float stage, int done) {
        narrator().tutorialStage = stage;
        narrator().actionsDone = done;
    }
};

}  // namespace

TEST_F(Tutorial, TheQuotedTextsAreShownAsWritten) {
    enterChapter();
    play("wait 1.2\ntap IntroScreen\nwait 0.8\n", "welcome");
    ASSERT_EQ(narrator().tutorialStage, 0.5f);
    EXPECT_EQ(text(), "Your first destination is Angkor Wat! Let me help you escape from here...");
    play(walkthroughUntil("expect holding ItemKeyRoom1"), "to the combined key");
    ASSERT_EQ(narrator().tutorialStage, 11);
    EXPECT_EQ(text(), "Hmmm, I wonder where it goes\u2026 look around!");
}

// Each case sets the counters as the tutorial would stand, then acts on the bar directly, with no
// help from the chapter: the notice alone moves the tutorial on, or leaves it where it is.
TEST_F(Tutorial, InventoryNoticesMoveItOn) {
    auto add = [this](const char* type) { return [this, type] { Inventory::addItem(type, 320, 260); }; };
    auto use = [](const char* type) { return [type] { Inventory::_instance->removeItemOfType(type); }; };
    auto press = [this](const char* type) { return [this, type] { select(type); }; };
    struct Case {
        const char* what;
        std::vector<const char*> held;
        const char* selected;  // pressed before the counters are set, or null
        float stage;
        int done;
        std::function<void()> act;
        float stageAfter;
        int doneAfter;
    };
    const Case cases[] = {
        {"taking the hammer", {}, nullptr, 2, 1, add("ItemHammerRoom1"), 3, 2},
        {"the hammer taken once its step is past", {}, nullptr, 3, 2, add("ItemHammerRoom1"), 3, 2},
        {"selecting the hammer", {"ItemHammerRoom1"}, nullptr, 5, 4, press("ItemHammerRoom1"), 6, 5},
        {"using the hammer up", {"ItemHammerRoom1"}, nullptr, 6, 5, use("ItemHammerRoom1"), 7, 6},
        {"taking segment 2 alone", {}, nullptr, 7, 6, add("ItemKeySegment2"), 8, 7},
        {"taking segment 2 with segment 1 held", {"ItemKeySegment1"}, nullptr, 7, 6, add("ItemKeySegment2"), 9, 8},
        {"taking segment 1", {"ItemKeySegment2"}, nullptr, 8, 7, add("ItemKeySegment1"), 9, 8},
        {"selecting a segment", {"ItemKeySegment1", "ItemKeySegment2"}, nullptr, 9, 8, press("ItemKeySegment1"), 10, 9},
        {"combining the segments", {"ItemKeySegment1", "ItemKeySegment2"}, "ItemKeySegment1", 10, 9,
         press("ItemKeySegment2"), 11, 10},
        {"deselecting a segment", {"ItemKeySegment1", "ItemKeySegment2"}, "ItemKeySegment2", 10, 9,
         press("ItemKeySegment2"), 9, 8},
        {"using the key up", {"ItemKeyRoom1"}, nullptr, 11, 10, use("ItemKeyRoom1"), 12, 11},
        {"a segment removed is no step", {"ItemKeySegment1"}, nullptr, 11, 10, use("ItemKeySegment1"), 11, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        enterChapter();
        h->wait(1.0);
        for (const char* type : c.held) give(type);
        if (c.selected) select(c.selected);
        at(c.stage, c.done);
        c.act();
        EXPECT_EQ(narrator().tutorialStage, c.stageAfter);
        EXPECT_EQ(narrator().actionsDone, c.doneAfter);
    }
}

// What the tutorial follows: the bar tells of every item that comes and goes, and of a
// combination once its result is in.
TEST_F(Tutorial, TheBarSendsANoticeForEveryChange) {
    enterChapter();
    h->wait(1.0);
    std::vector<std::string> notices;
    Inventory::_instance->listeners.push_back([&](const InventoryEvent& e) {
        notices.push_back(e.type + ":" + e.data.itemId + (e.data.otherId.empty() ? "" : "+" + e.data.otherId));
    });
    give("ItemKeySegment1");
    give("ItemKeySegment2");
    select("ItemKeySegment2");
    select("ItemKeySegment1");
    EXPECT_EQ(notices, (std::vector<std::string>{
                           "itemAdded:ItemKeySegment1", "itemAdded:ItemKeySegment2", "itemSelected:ItemKeySegment2",
                           "itemRemoved:ItemKeySegment2", "itemRemoved:ItemKeySegment1", "itemAdded:ItemKeyRoom1",
                           "itemsCombined:ItemKeySegment2+ItemKeySegment1"}));
}
