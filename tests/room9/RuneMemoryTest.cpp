// The rune game's rules on their own: how sequences are drawn, which taps count, how levels are
// won and lost, and that a won game stays won.
#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <random>

#include "rooms/room9/RuneMemory.h"

using namespace travelume;
using Tap = RuneMemory::Tap;

namespace {

// Hands out the given pool indexes in turn, then the first of the pool.
class Draws {
public:
    explicit Draws(std::deque<int> picks) : picks_(std::move(picks)) {}
    RuneMemory::Draw fn() {
        // The returned function holds a pointer to this object and uses up its queue, so the Draws
        // must outlive the RuneMemory built on it. Tests therefore keep it as a named local
        // declared before the game.
        return [this](int, int) {
            if (picks_.empty()) return 0;
            int i = picks_.front();
            picks_.pop_front();
            return i;
        };
    }

private:
    std::deque<int> picks_;
};

// Always the first index of what is left in the pool.
RuneMemory firstOfPool() {
    // With the pool ordered 1 2 3 4 1 2 3 4, this makes the levels 1 2, then 1 2 3, then 1 2 3 4,
    // so tests can write the expected runes as literals.
    return RuneMemory([](int, int) { return 0; });
}

// Taps the whole current sequence in order, accepting taps before each; returns the last result.
Tap tapThrough(RuneMemory& g) {
    Tap last = Tap::Ignored;
    // A correct tap removes the front of the target sequence, so the loop ends when the level is
    // won and the target is empty. Called with an empty target it taps nothing and returns
    // Ignored.
    while (!g.tarChain().empty()) {
        g.activateGame();
        last = g.tap(g.tarChain().front());
        if (last == Tap::Wrong) break;
    }
    return last;
}

}  // namespace

TEST(RuneDraw, SequencesComeFromThePoolOfEachRuneTwice) {
    // The picks are indexes into what is left of the pool, not runes, and the level number is also
    // the length of its sequence. For picks 2, 5 the first takes a 3 and leaves 1 2 4 1 2 3 4,
    // where index 5 is the other 3.
    struct Case {
        std::deque<int> picks;
        int level;
        std::vector<int> expected;
    } cases[] = {
        {{0, 0}, 2, {1, 2}},              // the pool is 1 2 3 4 1 2 3 4, taken from the front
        {{7, 6}, 2, {4, 3}},              // from the back: the last 4 is gone, then the last 3
        {{2, 5}, 2, {3, 3}},              // the same rune twice running
        {{0, 3, 0, 2}, 4, {1, 1, 2, 2}},  // each of two runes twice
        {{3, 2, 1, 0}, 4, {4, 3, 2, 1}},
    };
    for (auto& c : cases) {
        auto picks = c.picks;
        RuneMemory g([&picks](int, int max) {
            int i = picks.front();
            picks.pop_front();
            // The upper bound is inclusive and shrinks with each rune taken. This checks that the
            // scripted index still lies in the pool: picks 7, 6 meet bounds 7 and 6 exactly.
            EXPECT_LE(i, max);
            return i;
        });
        g.startGame();
        // Level 2 cases skip this loop, as startGame has already drawn their sequence. Level 4
        // cases go round twice, winning levels 2 and 3 on the way.
        while (g.curLevel() < c.level) {
            ASSERT_EQ(tapThrough(g), Tap::LevelWon);
            // Refill before newChain, because that call does the drawing. Level 3 uses up three of
            // the four picks, so without this level 4 would run out of them.
            picks = c.picks;
            g.newChain();
        }
        EXPECT_EQ(g.tarChain(), c.expected);
    }
}

TEST(RuneDraw, EachDrawSpansWhatIsLeftOfThePool) {
    std::vector<std::pair<int, int>> spans;
    RuneMemory g([&spans](int min, int max) {
        spans.emplace_back(min, max);
        // The middle index is valid for a pool of any size above zero, so the spans recorded
        // depend only on how many runes are left.
        return max / 2;
    });
    g.startGame();
    EXPECT_EQ(spans, (std::vector<std::pair<int, int>>{{0, 7}, {0, 6}}));
    tapThrough(g);
    // Drop the first level's draws so that the next check sees only those of newChain. They start
    // at 7 again, which shows that each level draws from a full pool.
    spans.clear();
    g.newChain();
    EXPECT_EQ(spans, (std::vector<std::pair<int, int>>{{0, 7}, {0, 6}, {0, 5}}));
}

TEST(RuneDraw, NoRuneMoreThanTwiceAndEveryRuneEquallyLikely) {
    // A fixed seed repeats the same games on every run with the same standard library, so the
    // statistical checks below do not fail now and then by chance.
    std::mt19937 rng(9);
    RuneMemory::Draw draw = [&rng](int min, int max) { return std::uniform_int_distribution<int>(min, max)(rng); };
    std::array<int, 5> firsts{}, lasts{};
    int doubles = 0;
    const int games = 4000;
    for (int n = 0; n < games; ++n) {
        RuneMemory g(draw);
        g.startGame();
        ASSERT_EQ(tapThrough(g), Tap::LevelWon);
        g.newChain();
        ASSERT_EQ(tapThrough(g), Tap::LevelWon);
        g.newChain();
        std::vector<int> seq = g.tarChain();
        ASSERT_EQ(seq.size(), 4u);
        // Indexed by the rune itself, 1 to 4; slot 0 stays unused.
        std::array<int, 5> count{};
        for (int r : seq) {
            ASSERT_GE(r, 1);
            ASSERT_LE(r, 4);
            ++count[r];
        }
        for (int r = 1; r <= 4; ++r) EXPECT_LE(count[r], 2) << "rune " << r << " three times";
        // Four runes give three neighbouring pairs, so 4000 games give 12000 pairs. A seventh of
        // them is about 1714 doubles, with 200 allowed either way.
        for (size_t k = 1; k < seq.size(); ++k) doubles += seq[k] == seq[k - 1];
        ++firsts[seq.front()];
        ++lasts[seq.back()];
    }
    for (int r = 1; r <= 4; ++r) {
        // Each rune should come first in about 1000 of the 4000 games. The margin of 200 is some
        // seven standard deviations, wide for chance but narrow enough to show a biased draw.
        EXPECT_NEAR(firsts[r], games / 4, games / 20) << "rune " << r << " first";
        EXPECT_NEAR(lasts[r], games / 4, games / 20) << "rune " << r << " last";
    }
    // a rune right after itself: 1/7 of the pairs (one of the seven runes left is its twin)
    EXPECT_NEAR(doubles, games * 3 / 7, games / 20);
}

TEST(RuneMemoryPlay, ThreeLevelsOfTwoThreeAndFourRunesWinTheGame) {
    RuneMemory g = firstOfPool();
    g.startGame();
    EXPECT_EQ(g.curLevel(), 2);
    EXPECT_EQ(g.tarChain(), (std::vector<int>{1, 2}));
    EXPECT_FALSE(g.canClick()) << "taps wait until the sequence has been shown";

    g.activateGame();
    EXPECT_EQ(g.tap(1), Tap::Correct);
    EXPECT_FALSE(g.canClick()) << "an accepted tap closes taps until they are accepted again";
    EXPECT_EQ(g.tap(2), Tap::Ignored);
    g.activateGame();
    EXPECT_EQ(g.tap(2), Tap::LevelWon);
    EXPECT_EQ(g.curChain(), (std::vector<int>{1, 2})) << "the success blink shows what was tapped";
    // Winning raises the level at once, while the next sequence is drawn only by newChain. Until
    // then the target is empty and the tapped runes stay readable.
    EXPECT_EQ(g.curLevel(), 3);

    g.newChain();
    EXPECT_TRUE(g.curChain().empty());
    EXPECT_EQ(g.tarChain(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(tapThrough(g), Tap::LevelWon);
    EXPECT_EQ(g.curLevel(), 4);

    g.newChain();
    EXPECT_EQ(g.tarChain(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(tapThrough(g), Tap::GameWon);
    EXPECT_TRUE(g.gameDone());
    EXPECT_FALSE(g.canClick());
}

TEST(RuneMemoryPlay, TheSameRuneTwiceIsTappedTwice) {
    Draws d({2, 5});
    RuneMemory g(d.fn());
    g.startGame();
    ASSERT_EQ(g.tarChain(), (std::vector<int>{3, 3}));
    g.activateGame();
    EXPECT_EQ(g.tap(3), Tap::Correct);
    EXPECT_EQ(g.tap(3), Tap::Ignored) << "the second 3 must wait for taps to be accepted again";
    g.activateGame();
    EXPECT_EQ(g.tap(3), Tap::LevelWon);
}

TEST(RuneMemoryPlay, AWrongRuneInAnyLevelGoesBackToTheFirst) {
    // (level reached, correct taps before the wrong one)
    for (auto [level, rightFirst] : {std::pair{2, 0}, {3, 1}, {4, 3}}) {
        // The wrong tap comes at a different place each time: first of two runes, second of three,
        // and last of four.
        RuneMemory g = firstOfPool();
        g.startGame();
        while (g.curLevel() < level) {
            tapThrough(g);
            g.newChain();
        }
        for (int k = 0; k < rightFirst; ++k) {
            g.activateGame();
            ASSERT_EQ(g.tap(g.tarChain().front()), Tap::Correct);
        }
        g.activateGame();
        // The next rune round, with 4 wrapping to 1, so it stays within 1 to 4 and never equals
        // the right one. At level 4 after three correct taps the front is 4 and the wrong tap is
        // 1.
        int wrong = g.tarChain().front() % 4 + 1;
        EXPECT_EQ(g.tap(wrong), Tap::Wrong) << "level " << level;
        EXPECT_FALSE(g.canClick());
        EXPECT_TRUE(g.tarChain().empty());
        EXPECT_TRUE(g.curChain().empty());
        EXPECT_EQ(g.tap(1), Tap::Ignored) << "nothing is taken until the game starts again";

        g.startGame();
        EXPECT_EQ(g.curLevel(), 2);
        EXPECT_EQ(g.tarChain().size(), 2u);
        EXPECT_FALSE(g.gameDone());
    }
}

TEST(RuneMemoryPlay, StoppingHalfWayLeavesNothingToTapAndStartsOverNextTime) {
    RuneMemory g = firstOfPool();
    g.startGame();
    // Win the first level, so that the stop falls in the second one with one of its three runes
    // tapped. Starting over at level 2 then differs from carrying on.
    tapThrough(g);
    g.newChain();
    g.activateGame();
    ASSERT_EQ(g.tap(1), Tap::Correct);
    // Taps are open again and 2 is the next right rune, so the refusals below can only come from
    // stopGame.
    g.activateGame();

    g.stopGame();
    EXPECT_FALSE(g.canClick());
    EXPECT_TRUE(g.tarChain().empty());
    EXPECT_TRUE(g.curChain().empty());
    EXPECT_EQ(g.tap(2), Tap::Ignored);

    g.startGame();
    EXPECT_EQ(g.curLevel(), 2);
    EXPECT_EQ(g.tarChain(), (std::vector<int>{1, 2}));
}

TEST(RuneMemoryPlay, AWonGameStaysWon) {
    RuneMemory g = firstOfPool();
    g.startGame();
    for (Tap expected : {Tap::LevelWon, Tap::LevelWon, Tap::GameWon}) {
        ASSERT_EQ(tapThrough(g), expected);
        if (expected != Tap::GameWon) g.newChain();
    }
    ASSERT_TRUE(g.gameDone());
    int level = g.curLevel();

    // None of these calls may reopen a finished game. The level is compared with the value read
    // before them, and the sequence must stay empty.
    g.startGame();
    g.newChain();
    g.activateGame();
    g.stopGame();
    EXPECT_TRUE(g.gameDone());
    EXPECT_EQ(g.curLevel(), level);
    EXPECT_TRUE(g.tarChain().empty());
    EXPECT_FALSE(g.canClick());
    for (int r = 1; r <= 4; ++r) EXPECT_EQ(g.tap(r), Tap::Ignored);
    EXPECT_TRUE(g.cues().empty());
}

TEST(RuneMemoryTiming, RuneKBlinksAtKSecondsAndTapsAreTakenAfterTheWholeSequence) {
    // The first two picks serve level 2. Level 3 takes index 4 and then 0, both 1s, and its third
    // draw finds index 0 again on the empty queue, giving 1 1 2.
    Draws d({3, 0, 4, 0});
    RuneMemory g(d.fn());
    g.startGame();
    tapThrough(g);
    g.newChain();
    auto cues = g.cues();
    ASSERT_EQ(cues.size(), 3u);
    EXPECT_EQ(cues[0].at.count(), 0);
    EXPECT_EQ(cues[1].at.count(), 1000);
    EXPECT_EQ(cues[2].at.count(), 2000);
    EXPECT_EQ(std::vector<int>({cues[0].rune, cues[1].rune, cues[2].rune}), g.tarChain());
    // Taps open one full interval after the last cue: three runes at 1000 ms apart, the last
    // starting at 2000, give 3000.
    EXPECT_EQ(g.acceptFrom().count(), 3000);
    // the cues are the level's sequence even while it is being tapped
    g.activateGame();
    g.tap(g.tarChain().front());
    EXPECT_EQ(g.cues().size(), 3u);
    // a blink (out, then in) is over before the next rune's
    EXPECT_LT((RuneMemory::kFadeOut + RuneMemory::kFadeIn).count(), RuneMemory::kBetweenCues.count());
}
