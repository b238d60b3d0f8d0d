// The application's screen stack: changes asked for while a touch is handled wait until its
// handlers are done and then apply in the order asked; at any other time they apply at once.
#include <gtest/gtest.h>

#include "app/ScreenStack.h"
#include "engine/Stage.h"
#include "engine/Timeline.h"
#include "play/Game.h"
#include "play/Room.h"
#include "support/GameFixture.h"
#include "ui/ChapterMenu.h"
#include "ui/Menus.h"

using namespace travelume;

namespace {

eng::NodePtr layer(const std::string& name) {
    auto n = std::make_shared<eng::Node>(name);
    auto art = std::make_shared<eng::Node>("", eng::NodeKind::Art);
    art->hitArea = {0, 0, 960, 540};
    n->addChild(art);
    return n;
}

struct Stack : ::testing::Test {
    eng::Timeline timeline;
    eng::Stage stage;
    std::shared_ptr<eng::Node> host = std::make_shared<eng::Node>("host");
    ScreenStack stack{*host};
    eng::NodePtr a = layer("a"), b = layer("b"), c = layer("c");
    int rounds = 0;

    void SetUp() override {
        stage.root().addChild(host);
        stack.onChanged = [this] { ++rounds; };
        for (auto& l : {a, b, c}) stack.push(l);
        rounds = 0;
    }
    std::string order() const {
        std::string s;
        for (auto& l : host->children()) s += l->name() + (l->visible() ? "" : "-");
        return s;
    }
    void tapAt(eng::Point p) {
        stage.press(p);
        stage.release(p);
    }
};

}  // namespace

TEST_F(Stack, OutsideATouchChangesApplyAtOnce) {
    stack.bringToFront(*a);
    EXPECT_EQ(order(), "bca");
    stack.hide(*c);
    EXPECT_EQ(order(), "bc-a");
    stack.remove(*b);
    EXPECT_EQ(order(), "c-a");
    EXPECT_EQ(rounds, 3);
    stack.remove(*b);  // no longer a layer: nothing happens
    EXPECT_EQ(order(), "c-a");
}

TEST_F(Stack, ChangesAskedDuringATouchWaitForItsEndAndKeepTheirOrder) {
    auto d = layer("d");
    std::string during;
    size_t waiting = 0;
    c->on(eng::EventType::Tap, [&](eng::Event&) {
        stack.hide(*c);
        stack.bringToFront(*a);
        stack.push(d);
        stack.show(*c);  // asked last: wins over the hide
        stack.hide(*b);
        during = order();
        waiting = stack.waiting();
    });
    tapAt({10, 10});
    EXPECT_EQ(during, "abc") << "nothing moves while the handlers run";
    EXPECT_EQ(waiting, 5u);
    EXPECT_EQ(order(), "b-cad");
    EXPECT_EQ(rounds, 1) << "one round after the touch";
    EXPECT_EQ(stack.waiting(), 0u);
}

// The press and the release are touches of their own: what a press asked for is in place before
// the release finds its target, as it always was.
TEST_F(Stack, EachTouchSettlesBeforeTheNext) {
    c->on(eng::EventType::Press, [&](eng::Event&) { stack.hide(*c); });
    std::vector<std::string> released;
    for (auto& l : {a, b, c}) {
        eng::Node* n = l.get();
        l->on(eng::EventType::Release, [&released, n](eng::Event&) { released.push_back(n->name()); });
    }
    tapAt({10, 10});
    EXPECT_EQ(released, std::vector<std::string>{"b"}) << "c was hidden when the finger lifted";
}

TEST_F(Stack, ABatchHoldsChangesUntilItEnds) {
    {
        ScreenStack::Batch batch(stack);
        stack.hide(*a);
        stack.push(a);
        EXPECT_EQ(order(), "abc");
        EXPECT_TRUE(stack.holding());
    }
    EXPECT_EQ(order(), "bca-");
    EXPECT_EQ(rounds, 1);
}

// A change that the round's own reaction asks for joins the round instead of being lost.
TEST_F(Stack, ChangesAskedWhileApplyingJoinTheRound) {
    bool once = false;
    stack.onChanged = [&] {
        ++rounds;
        if (!once) {
            once = true;
            stack.bringToFront(*b);
        }
    };
    stack.hide(*a);
    EXPECT_EQ(order(), "a-cb");
    EXPECT_EQ(rounds, 2);
}

// In the game: the background's depth follows the stack's changes at once, with no frame between.
class ShellStack : public testing_support::GameFixture {};

TEST_F(ShellStack, TheBackgroundFollowsTheScreensWhereTheyChange) {
    startGame();
    ASSERT_EQ(main->children().back(), main->zivozeBg);
    ScreenStack& screens = main->screens();
    screens.hide(*main->menu);
    EXPECT_EQ(main->children().front(), main->zivozeBg) << "no menu shows: at the bottom";
    screens.bringToFront(*main->options);
    EXPECT_EQ(main->children().back(), main->zivozeBg) << "over the options overlay";
    screens.hide(*main->options);
    screens.bringToFront(*main->howToPlay);
    EXPECT_EQ(main->children().front(), main->zivozeBg) << "how-to-play is no menu of the rule";
    // Through the screens' own buttons, one touch each and no frame after it.
    screens.hide(*main->howToPlay);
    screens.show(*main->menu);
    auto tapNow = [this](const std::string& path) {
        eng::Point p = h->touchPoint(h->find(path));
        h->stage().press(p);
        h->stage().release(p);
    };
    tapNow("MainMenu/optionsBtn");
    tapNow("OptionsMenu/howToPlayBtn");
    EXPECT_EQ(main->children().back(), main->zivozeBg);
    EXPECT_EQ(*(main->children().rbegin() + 1), main->howToPlay) << "how-to-play in front of the screens";
    tapNow("HowToPlay/back");
    tapNow("OptionsMenu/backBtn");
    tapNow("MainMenu/playBtn");
    EXPECT_TRUE(main->chapters->visible());
    EXPECT_FALSE(main->menu->visible());
    EXPECT_EQ(main->children().back(), main->zivozeBg);
}

// A back button added and replaced within one touch: the replaced one never reaches the screen.
TEST_F(ShellStack, ABackButtonReplacedDuringOneTouchLeavesOnlyTheNewOne) {
    startGame();
    main->gotoGame();
    main->game->gotoRoom(1);
    h->wait(0.9);
    Game::room->interactionAvailable = true;
    {
        ScreenStack::Batch touch(main->screens());
        Game::room->openCloseup(0);
        Game::room->switchToCloseup(2);
        EXPECT_EQ(Main::backBtn->parent(), nullptr) << "still waiting for the safe point";
    }
    auto buttons = std::count_if(main->children().begin(), main->children().end(),
                                 [](auto& c) { return c->symbol() == "BackButton"; });
    EXPECT_EQ(buttons, 1);
    ASSERT_TRUE(Main::backBtn);
    EXPECT_EQ(Main::backBtn->parent(), main.get());
    EXPECT_TRUE(Game::room->closeupOpen(3));
}
