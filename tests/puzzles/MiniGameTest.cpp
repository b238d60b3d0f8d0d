// The mini-game life cycle: made on first use, hidden and shown again with its state, reporting
// once after its delay (even behind a closed close-up), dropped for good by its owner.
#include <gtest/gtest.h>

#include <memory>

#include "play/puzzles/MiniGame.h"
#include "play/puzzles/WheelLock.h"
#include "Trees.h"

using namespace travelume;
using namespace std::chrono_literals;
using testing_support::field;
using testing_support::stated;

namespace {

// A two-wheel code lock that tells its owner `puzzleReady` 0.6 s after it opens.
class CodeGame : public MiniGame {
public:
    explicit CodeGame(PuzzleReadyOwner& owner) : MiniGame("", owner) {
        addChild(field("num1", 100, 100, "0"));
        addChild(field("num2", 160, 100, "0"));
        wheels_ = std::make_unique<WheelLock>(*this, WheelLock::row("num", 2), "12", WheelLock::Options{.tapSound = "Buttons"},
                                              [this] { finish(600ms); });
    }
    WheelLock& wheels() { return *wheels_; }

private:
    std::unique_ptr<WheelLock> wheels_;
};

// A door whose single bolt, shown half a second after the game is made, opens it and tells
// `lockPuzzleReady` at once.
class DoorGame : public MiniGame {
public:
    explicit DoorGame(LockPuzzleReadyOwner& owner) : MiniGame("", owner) {
        addChild(stated("bolt", 300, 300, 0));
        child("bolt").hide();
        child("bolt").on(eng::EventType::Tap, [this](eng::Event&) { finish(0ms); });
    }
    // Work a constructor could not schedule.
    void setup() override { eng::Timeline::current().after(*this, 500ms, [this] { child("bolt").show(); }); }
};

// A close-up that owns both.
class Owner : public eng::Node, public PuzzleReadyOwner, public LockPuzzleReadyOwner {
public:
    Owner() : eng::Node("CloseupOwner") { addChild(stated("btn_box", 0, 0, 0, 500)); }
    GameSlot<CodeGame> code;
    GameSlot<DoorGame> door;
    std::vector<std::string> heard;
    std::shared_ptr<int> reports = std::make_shared<int>(0);  // outlives the owner
    bool dropOnReport = true;
    void puzzleReady() override {
        ++*reports;
        heard.push_back("puzzleReady");
        if (dropOnReport) code.drop();
    }
    void lockPuzzleReady() override {
        heard.push_back("lockPuzzleReady");
        door.drop();
    }
};

class MiniGameTest : public testing_support::PuzzleFixture {
protected:
    std::shared_ptr<Owner> owner;
    void SetUp() override {
        PuzzleFixture::SetUp();
        owner = std::make_shared<Owner>();
        view->addChild(owner);
    }
    void TearDown() override {
        owner.reset();
        PuzzleFixture::TearDown();
    }
    void tapIn(eng::Node& game, const std::string& path, int times = 1) {
        for (int i = 0; i < times; ++i) h->tap(game.child(path));
    }
};

}  // namespace

TEST_F(MiniGameTest, MadeOnFirstUseShownAgainAsItWasAndReportedOnceAfterItsDelay) {
    EXPECT_FALSE(owner->code.exists());
    EXPECT_FALSE(owner->code.hide()) << "nothing to hide: a back press goes on to the next layer";
    CodeGame* game = owner->code.open(*owner, *owner);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(owner->children().back().get(), game) << "on top of the close-up";
    tapIn(*game, "num1");
    EXPECT_TRUE(owner->code.hide());
    EXPECT_FALSE(owner->code.shown());

    owner->addChild(stated("later", 0, 0, 0));
    EXPECT_EQ(owner->code.open(*owner, *owner), game) << "the same game, not a new one";
    EXPECT_EQ(owner->children().back().get(), game) << "on top again";
    EXPECT_EQ(game->wheels().symbol(1), "1") << "as the player left it";

    tapIn(*game, "num2", 2);
    EXPECT_TRUE(game->finished());
    h->wait(0.5);
    EXPECT_TRUE(owner->heard.empty()) << "not before its delay";
    h->wait(0.2);
    EXPECT_EQ(owner->heard, std::vector<std::string>{"puzzleReady"});
    EXPECT_FALSE(owner->code.exists()) << "the owner dropped it from the report";
    EXPECT_EQ(owner->code.open(*owner, *owner), nullptr) << "a dropped game is never made again";
    h->wait(2);
    EXPECT_EQ(owner->heard.size(), 1u);
}

TEST_F(MiniGameTest, TheReportComesEvenWhenTheCloseUpIsLeftDuringTheDelay) {
    owner->dropOnReport = false;
    CodeGame* game = owner->code.open(*owner, *owner);
    tapIn(*game, "num1");
    tapIn(*game, "num2", 2);
    owner->removeFromParent();  // the player backs out of the close-up at once, which cancels its work
    eng::Timeline::current().cancelAll(*owner);
    h->wait(0.7);
    EXPECT_EQ(owner->heard, std::vector<std::string>{"puzzleReady"});
    game->finish(0ms);
    EXPECT_EQ(owner->heard.size(), 1u) << "once";
    EXPECT_TRUE(owner->code.exists()) << "kept, when the owner keeps it";
}

TEST_F(MiniGameTest, EachGameTellsItsOwnOperationAndAGoneOwnerHearsNothing) {
    owner->code.open(*owner, *owner);
    DoorGame* door = owner->door.open(*owner, *owner);
    EXPECT_FALSE(door->child("bolt").visible());
    h->wait(0.5);
    EXPECT_TRUE(door->child("bolt").visible()) << "the slot made the game through its set-up";
    tapIn(*door, "bolt");
    EXPECT_EQ(owner->heard, std::vector<std::string>{"lockPuzzleReady"}) << "a zero delay reports at once";
    EXPECT_FALSE(owner->door.exists());
    EXPECT_TRUE(owner->code.exists());

    CodeGame* game = owner->code.get();
    std::weak_ptr<eng::Node> alive = game->weak_from_this();
    tapIn(*game, "num1");
    tapIn(*game, "num2", 2);
    auto reports = owner->reports;
    owner->removeFromParent();  // the chapter ends during the delay: the owner and its games go
    owner.reset();
    EXPECT_TRUE(alive.expired());
    h->wait(1);
    EXPECT_EQ(*reports, 0) << "the pending report died with its game";
}
