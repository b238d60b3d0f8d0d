// Chapter 9, The Gherkin: a drink token from the magazine switches on the vending machine, whose
// rune game pays out a can; the chair goes together from its unfolded frame and its back; the
// case's roll lock gives a towel; then the can breaks the emergency pane, the towel covers its
// glass, the chair goes below it, and the player climbs out to the window cleaners' cradle.
#include <array>
#include <string>
#include <vector>

#include "engine/Timeline.h"
#include "play/Room.h"
#include "play/RoomTable.h"
#include "play/puzzles/StateLock.h"
#include "rooms/room9/RuneMemory.h"

namespace travelume {
namespace {

// The items and where each sets off for its slot.
constexpr Item kCoin{"ItemCoin", {280, 240}};
constexpr Item kChairUnfolded{"ItemChairUnfolded", {300, 300}};
constexpr Item kChairBack{"ItemChairBack", {500, 200}};
constexpr Item kCan{"ItemCanRoom9", {200, 450}};
constexpr Item kTowel{"ItemTowel", {300, 300}};
// The unfolded chair and its back joined in the bar.
constexpr Item kChair{"ItemChair", {}};

// The case's rolls roll_1 … roll_4: state k shows the digit k − 1, so they start at 9 5 7 7 and
// open at 2 0 1 9, the code on the magazine's second page.
constexpr std::array<int, 4> kRollStart{10, 6, 8, 8};
constexpr std::array<Accepts, 4> kRollCode{3, 1, 2, 10};

constexpr eng::Duration kLightsAfter = 400ms;
constexpr eng::Duration kLockViewClosesAfter = 800ms;

// A tap on a roll turns it and the rolls on either side.
std::vector<int> rollAndNeighbours(int k) {
    std::vector<int> rolls;
    for (int n = k - 1; n <= k + 1; ++n)
        if (n >= 1 && n <= static_cast<int>(kRollStart.size())) rolls.push_back(n);
    return rolls;
}

std::string rune(int n) { return "vend_puzzle/b" + std::to_string(n); }

}  // namespace

class Room9 : public Room {
public:
    static inline Room9* _instance = nullptr;

    Room9() : Room(9, 5) { _instance = this; }
    ~Room9() override {
        if (_instance == this) _instance = nullptr;
    }

    void init() override {
        Room::init();
        show({"closeup_btn_1", "closeup_btn_2", "closeup_btn_3", "closeup_btn_4", "closeup_btn_5", "chair_unfolded",
              "chair_part"});
        hide({"magazin_open", "coin", "page_2", "machine_on", "can", "case_opened", "cloth", "window_broken",
              "towel_placed", "chair", "thingy"});
        setAlpha(0);
        showMe();
    }

    // "Click"; the rune game closes first, and stops; then the lock view; then the close-up.
    void goBack(eng::Event* e = nullptr) override;
};

// The magazine on the table: opened on the token, the token taken, the second page turned.
class CloseupRoom9_1 : public CloseupOf<Room9> {
public:
    CloseupRoom9_1() : CloseupOf("CloseupRoom9_1") {
        onTap("btn_magazin", [this] {
            if (!shown("magazin_open")) {
                show({"magazin_open", "coin"}, mirrored);
                sound("Paper");
            } else if (shown("coin")) {
                if (take(kCoin)) hide("coin", mirrored);
            } else if (!shown("page_2")) {
                show("page_2", mirrored);
                stopTaps("btn_magazin");
                sound("Paper");
            }
        });
    }
};

// The folding chair, unfolded, without its back.
class CloseupRoom9_2 : public CloseupOf<Room9> {
public:
    CloseupRoom9_2() : CloseupOf("CloseupRoom9_2") {
        pickUp("chair", kChairUnfolded, [this] { scene().hide("chair_unfolded"); });
    }
};

// The vending machine: the token switches it on, its display plays the rune game, the tray
// gets the can.
class CloseupRoom9_3 : public CloseupOf<Room9> {
public:
    CloseupRoom9_3() : CloseupOf("CloseupRoom9_3") {
        nested("vend_puzzle");
        onUse("btn_coin", kCoin, [this] { insertCoin(); });
        onTap("lights", [this] { openGame(); });
        for (int n = 1; n <= RuneMemory::kRunes; ++n) onTap(rune(n), [this, n] { runeTapped(n); });
        pickUp("can", kCan, [this] { scene().hide("can"); });
    }

    // The player leaves the game's view: nothing more is shown or taken, every rune lit.
    void stopGame() {
        if (game_.gameDone()) return;
        game_.stopGame();
        halt();
    }

private:
    // Everything the game has scheduled goes by this key.
    static constexpr const char* kGame = "rune game";

    void insertCoin() {
        scene().show("machine_on");
        stopTaps("btn_coin");
        sound("MetalDrop");
        // The slot is dead now: the display must light even if the player has stepped back.
        afterAnyway(kLightsAfter, [this] {
            show("lights");
            scene().show("machine_on");
        });
    }

    void openGame() {
        open("vend_puzzle", false);
        after(RuneMemory::kOpenDelay, [this] { startGame(); }, kGame);
    }

    void startGame() {
        setRunes(1);
        game_.startGame();
        present();
    }

    // The new sequence blinks rune by rune, each with "Runes"; then taps are taken.
    void present() {
        for (auto cue : game_.cues())
            after(cue.at, [this, n = cue.rune] { blink(n); sound("Runes"); }, kGame);
        after(game_.acceptFrom(), [this] { game_.activateGame(); }, kGame);
    }

    void runeTapped(int n) {
        if (game_.gameDone() || !game_.canClick() || node(rune(n)).alpha() != 1) return;
        sound("Buttons");
        switch (game_.tap(n)) {
            case RuneMemory::Tap::Correct:
                blink(n);
                after(RuneMemory::kTapAgainAfter, [this] { game_.activateGame(); }, kGame);
                break;
            case RuneMemory::Tap::LevelWon:
                blink(n);
                after(RuneMemory::kSuccessBlinkAfter, [this, chain = game_.curChain()] {
                    for (int r : chain) blink(r);
                    sound("Runes");
                }, kGame);
                after(RuneMemory::kNextLevelAfter, [this] { game_.newChain(); present(); }, kGame);
                break;
            case RuneMemory::Tap::GameWon:
                blink(n);
                sound("Woodstump");
                finishGame();
                break;
            case RuneMemory::Tap::Wrong:
                restartGame();
                break;
            case RuneMemory::Tap::Ignored:
                break;
        }
    }

    // A wrong rune: every rune goes dark, lights up again, and the first level starts over.
    void restartGame() {
        halt();
        after(RuneMemory::kDarkAfter, [this] { setRunes(0); }, kGame);
        after(RuneMemory::kLitAfter, [this] { setRunes(1); }, kGame);
        after(RuneMemory::kStartAgainAfter, [this] { startGame(); }, kGame);
    }

    // The game is won: the machine drops the can half a second later, even if the player has
    // left by then, or the game, over for good, would never pay out.
    void finishGame() {
        for (int n = 1; n <= RuneMemory::kRunes; ++n) stopTaps(rune(n));
        halt();
        stopTaps("lights");
        afterAnyway(RuneMemory::kRewardAfter, [this] { reward(); });
    }

    void reward() {
        show("can", mirrored);
        sound("MetalDrop");
        hide("vend_puzzle");
    }

    // Drops the game's pending blinks, sounds and steps and stops the running blinks, every
    // rune fully shown.
    void halt() {
        cancel(kGame);
        for (int n = 1; n <= RuneMemory::kRunes; ++n) eng::Timeline::current().stopTweens(node(rune(n)));
        setRunes(1);
    }

    void setRunes(float alpha) {
        for (int n = 1; n <= RuneMemory::kRunes; ++n) node(rune(n)).setAlpha(alpha);
    }

    // Out, then back in, both easing out.
    void blink(int n) {
        eng::Node& r = node(rune(n));
        auto& timeline = eng::Timeline::current();
        timeline.stopTweens(r);
        timeline.tweenTo(r, eng::Prop::Alpha, 0, RuneMemory::kFadeOut, eng::Ease::QuadOut, [&r] {
            eng::Timeline::current().tweenTo(r, eng::Prop::Alpha, 1, RuneMemory::kFadeIn, eng::Ease::QuadOut);
        });
    }

    RuneMemory game_;
};

// The aluminium case with its roll lock, and the chair back leaning on the glass.
class CloseupRoom9_4 : public CloseupOf<Room9> {
public:
    CloseupRoom9_4() : CloseupOf("CloseupRoom9_4") {
        nested("lock_puzzle");
        pickUp("chair", kChairBack, [this] { scene().hide("chair_part"); });
        onTap("btn_lock", [this] { open("lock_puzzle"); });
        pickUp("cloth", kTowel, [this] { scene().hide("cloth"); });
    }

private:
    void lockOpened() {
        show({"case_open", "cloth"});
        scene().show({"case_opened", "cloth"});
        hide("btn_lock");
        stopTaps("btn_lock");
        afterAnyway(kLockViewClosesAfter, [this] { hide("lock_puzzle"); });
    }

    StateLock rolls_{*this,
                     StateLock::row("lock_puzzle/roll_", kRollCode, {.starts = {kRollStart.begin(), kRollStart.end()}}),
                     {.tapSound = "MetalRotate", .solvedSound = "Unlock", .links = rollAndNeighbours},
                     [this] { lockOpened(); }};
};

// The emergency pane, the window cleaners' cradle outside it.
class CloseupRoom9_5 : public CloseupOf<Room9> {
public:
    CloseupRoom9_5() : CloseupOf("CloseupRoom9_5") {
        onUse("btn_chair", kChair, [this] {
            show("chair", mirrored);
            stopTaps("btn_chair");
            sound("Woodstump");
        });
        onTap("btn_window", [this] { windowTapped(); });
    }

private:
    void windowTapped() {
        if (!shown("window")) {
            if (!selected(kCan)) return;
            show("window");
            scene().show("window_broken");
            use(kCan);
            sound("VaseBreak");
        } else if (!shown("towel")) {
            if (!selected(kTowel)) return;
            show("towel");
            scene().show("towel_placed");
            use(kTowel);
            sound("Whoosh");
        } else if (shown("chair")) {
            stopTaps("btn_window");
            scene().roomReady();
        }
    }
};

void Room9::goBack(eng::Event*) {
    sound("Click");
    auto& machine = dynamic_cast<CloseupRoom9_3&>(closeup(3));
    if (machine.shown("vend_puzzle")) {
        machine.hide("vend_puzzle");
        machine.stopGame();
    } else if (closeup(4).shown("lock_puzzle")) {
        closeup(4).hide("lock_puzzle");
    } else {
        closeAll();
    }
}

TRAVELUME_ROOM(9, Room9);
TRAVELUME_CLOSEUP(CloseupRoom9_1);
TRAVELUME_CLOSEUP(CloseupRoom9_2);
TRAVELUME_CLOSEUP(CloseupRoom9_3);
TRAVELUME_CLOSEUP(CloseupRoom9_4);
TRAVELUME_CLOSEUP(CloseupRoom9_5);

}  // namespace travelume
