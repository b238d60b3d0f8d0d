#pragma once
// The vending machine's rune game, as rules only: which runes a round shows, which taps count,
// when a round or the game is won. It knows nothing of pictures or clocks; the machine's display
// reads the cues and the timings below and does the blinking and the waiting.
//
// Four runes, numbered 1 to 4. A level of length L shows L runes drawn without putting back
// from the pool 1 2 3 4 1 2 3 4 (so a rune comes at most twice, perhaps twice running); the
// player then taps them in the same order. Levels are 2, 3 and 4 runes long; a wrong tap sends
// the player back to the first level; winning the third level wins the game for good.
#include <chrono>
#include <functional>
#include <vector>

namespace travelume {

class RuneMemory {
public:
    using Duration = std::chrono::duration<double, std::milli>;

    static constexpr int kRunes = 4;
    static constexpr int kFirstLevel = 2;   // a level is named by its length
    static constexpr int kLastLevel = 4;

    // The display's timings.
    static constexpr Duration kBetweenCues{1000};      // one presented rune per second
    static constexpr Duration kFadeOut{500};           // a blink: alpha 1 → 0, then back to 1
    static constexpr Duration kFadeIn{300};
    static constexpr Duration kTapAgainAfter{1000};    // after a correct tap that does not end the level
    static constexpr Duration kSuccessBlinkAfter{1000};
    static constexpr Duration kNextLevelAfter{3000};
    static constexpr Duration kDarkAfter{500};         // after a wrong tap: runes out, back on, level 1
    static constexpr Duration kLitAfter{1000};
    static constexpr Duration kStartAgainAfter{1500};
    static constexpr Duration kOpenDelay{1000};        // from opening the view to the first level
    static constexpr Duration kRewardAfter{500};       // from the win to the can

    // Gives a whole number from min to max inclusive (the game's `randRange` by default).
    using Draw = std::function<int(int min, int max)>;

    // What a tap did.
    enum class Tap {
        Ignored,   // not taking taps now, or the game is won
        Correct,   // the next rune of the level; taps are taken again after kTapAgainAfter
        LevelWon,  // the level's last rune; the next level comes after kNextLevelAfter
        GameWon,   // the last level's last rune: the game is over for good
        Wrong,     // back to the start: nothing to tap until the first level is shown again
    };

    // One rune of the presentation: it blinks `at` after the level starts.
    struct Cue {
        Duration at;
        int rune;
    };

    explicit RuneMemory(Draw draw = {});

    // The first level, freshly drawn (`startGame`). Nothing once the game is won.
    void startGame();
    // A fresh sequence for the current level; taps are not taken until `activateGame`.
    void newChain();
    // The presented runes of the current level and when each blinks; taps are taken from
    // `acceptFrom()` on.
    std::vector<Cue> cues() const;
    Duration acceptFrom() const { return kBetweenCues * curLevel_; }
    void activateGame();

    // The player taps rune n (1 to 4). A wrong rune stops the level, as `stopGame` does; the
    // last rune of the last level finishes the game.
    Tap tap(int rune);

    // Nothing is taken and nothing is left to tap until the next `startGame`; the level is
    // kept. Nothing once won.
    void stopGame();

    int curLevel() const { return curLevel_; }
    bool canClick() const { return canClick_; }
    bool gameDone() const { return gameDone_; }
    // The runes still to tap, in order, and those tapped correctly in this level.
    const std::vector<int>& tarChain() const { return tarChain_; }
    const std::vector<int>& curChain() const { return curChain_; }

private:
    void clear();

    Draw draw_;
    std::vector<int> tarChain_;
    std::vector<int> curChain_;
    std::vector<int> shown_;   // the level's whole sequence, as presented
    int curLevel_ = kFirstLevel;
    bool canClick_ = false;
    bool gameDone_ = false;
};

}  // namespace travelume
