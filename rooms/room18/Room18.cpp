// Chapter 18, The Forbidden City: assemble the rabbit for the matches, burn the rope to light the
// lanterns and wake the chicks, clear the chick screen, open the chest by its sticks and clear the
// mahjong board under its lid; the lanterns, the chicks and the picture under the plank show the
// seven runes that open the cabinet, the way out.
#include <array>
#include <set>
#include <string>

#include "app/FXSounds.h"
#include "play/Room.h"
#include "play/RoomTable.h"
#include "play/puzzles/MiniGame.h"
#include "play/puzzles/StateLock.h"
#include "rooms/room18/MajongPuzzle.h"
#include "rooms/room18/PieceByPiecePuzzle.h"

namespace travelume {
namespace {

// The one item, and where it sets off for the bar.
constexpr Item kMatches{"ItemMatchesRoom18", {415, 177}};

// The sticks stick1..stick4 (eight states, a turn of 45° each) along the lines the scroll paints;
// a stick reads the same turned half round, so two states fit each.
constexpr std::array<Accepts, 4> kSticks{{{4, 8}, {3, 7}, {2, 6}, {3, 7}}};
constexpr eng::Duration kSlideAfter = 600ms, kLockClosesAfter = 800ms;

constexpr eng::Duration kRopeBurnsFor = 1s;

// The chick screen: 5 x 5 cells, row by row; the pattern left when it is cleared.
constexpr int kSide = 5, kCells = kSide * kSide;
constexpr std::array<int, 8> kChickPattern{1, 7, 17, 21, 20, 19, 9, 10};
constexpr eng::Duration kPatternAfter = 0.5s;

// The runes that open the cabinet, in any order; seven lit with a wrong one among them go dark.
const std::set<int> kRunes{1, 11, 3, 5, 8, 10, 4};
constexpr int kRuneButtons = 12;
constexpr int kRunesToLight = 7;
constexpr eng::Duration kRunesDarkAfter = 0.5s, kCabinetSlidesAfter = 0.5s;

std::string cell(const std::string& stem, int k) { return stem + std::to_string(k); }

}  // namespace

class CloseupRoom18_2;
class CloseupRoom18_5;
class CloseupRoom18_6;

class Room18 : public Room {
public:
    static inline Room18* _instance = nullptr;

    Room18() : Room(18, 6) { _instance = this; }
    ~Room18() override {
        if (_instance == this) _instance = nullptr;
    }

    void init() override {
        Room::init();
        show({"closeup_btn_1", "closeup_btn_2", "closeup_btn_3", "closeup_btn_4", "closeup_btn_5", "closeup_btn_6",
              "rabbit_puzzle"});
        hide({"lamps_on", "lamps_hint", "open_box", "vaze_open", "open_cabinet"});
        setAlpha(0);
        showMe();
    }

    // One overlay closed per press, innermost first, before the close-up itself.
    void goBack(eng::Event* e = nullptr) override;

protected:
    // The base rule has opened close-up 6; with the cabinet open that is the way out.
    void pressed(const std::string& name) override {
        if (name == "closeup_btn_6" && shown("open_cabinet")) roomReady();
    }
};

// A view without interaction: the moon window and the scroll of canes.
class CloseupRoom18_1 : public CloseupOf<Room18> {
public:
    CloseupRoom18_1() : CloseupOf("CloseupRoom18_1") {}
};

// The chest: its stick lock, and the mahjong board under its lid.
class CloseupRoom18_2 : public CloseupOf<Room18> {
public:
    CloseupRoom18_2() : CloseupOf("CloseupRoom18_2") {
        onTap("btn_stick_puzzle", [this] { show("stick_puzzle"); });
        onTap("btn_majong_puzzle", [this] { mahjongPuzzle.open(*this, *this); });
    }

    // The mahjong board, made on its first opening and kept.
    GameSlot<MajongPuzzle> mahjongPuzzle;
    bool stickLockShown() const { return shown("stick_puzzle"); }
    void hideStickLock() { hide("stick_puzzle"); }

private:
    void lockOpened() {
        show("open_box", mirrored);
        FXSounds::delayedPlay(*this, kSlideAfter, "HeavySlide");
        stopTaps("btn_stick_puzzle");
        hide("btn_stick_puzzle");
        show("btn_majong_puzzle");
        // The closing back is for the stick overlay: a player who has closed it already stays here.
        after(kLockClosesAfter, [this] {
            if (shown("stick_puzzle")) scene().goBack();
        });
    }

    StateLock sticks_{*this, StateLock::row("stick_puzzle/stick", kSticks, {.starts = {1, 1, 1, 1}}),
                      {.tapSound = "MetalRotate"}, [this] { lockOpened(); }};
};

// The rabbit puzzle over its tray, and the vase it opens.
class CloseupRoom18_3 : public CloseupOf<Room18>, public GameReadyOwner {
public:
    CloseupRoom18_3() : CloseupOf("CloseupRoom18_3") {
        pickUp("matches", kMatches);
    }

    void init() override {
        CloseupOf::init();
        RabbitPuzzle.open(*this, *this);
    }

    // The rabbit is whole: the puzzle goes for good and the vase gives up the matches.
    void gameReady() override {
        RabbitPuzzle.drop();
        scene().hide("rabbit_puzzle");
        show({"matches", "open_vase"});
        sound("StoneMoving");
        scene().show("vaze_open");
    }

    GameSlot<PieceByPiecePuzzle> RabbitPuzzle;
};

// The chick screen, a game of lights: each nest wakes or hushes itself and its four neighbours.
class CloseupRoom18_5 : public CloseupOf<Room18> {
public:
    CloseupRoom18_5() : CloseupOf("CloseupRoom18_5") {
        for (int k = 1; k <= kCells; ++k) onTap(cell("b", k), [this, k] { pressedCell(k); });
        onTap("reset", [this] {
            if (!bChickPuzzleActive) return;
            sound("Click");
            setAll(true);
        });
        turnChicksOff();
    }

    // The rope has burnt: every chick wakes and the screen can be played.
    void turnChicksOn() {
        setAll(true);
        bChickPuzzleActive = true;
    }
    void turnChicksOff() { setAll(false); }

    bool bChickPuzzleActive = false;

private:
    void setAll(bool on) {
        for (int k = 1; k <= kCells; ++k) setShown(cell("chick", k), on);
    }
    void toggle(int k) { setShown(cell("chick", k), !shown(cell("chick", k))); }

    void pressedCell(int k) {
        if (!bChickPuzzleActive) return;
        sound("Click");
        toggle(k);
        if (k > kSide) toggle(k - kSide);
        if (k <= kCells - kSide) toggle(k + kSide);
        if (k % kSide != 1) toggle(k - 1);
        if (k % kSide != 0) toggle(k + 1);
        for (int c = 1; c <= kCells; ++c)
            if (shown(cell("chick", c))) return;
        solved();
    }

    void solved() {
        bChickPuzzleActive = false;
        scene().show("lamps_hint");
        sound("Magic");
        // The pattern is a clue: it must come even if the player has turned away.
        afterAnyway(kPatternAfter, [this] {
            for (int c : kChickPattern) show(cell("chick", c));
        });
    }
};

// The rope on the column: the matches set it alight, and the fire runs up to the lanterns.
class CloseupRoom18_4 : public CloseupOf<Room18> {
public:
    CloseupRoom18_4() : CloseupOf("CloseupRoom18_4") {
        onUse("btn_rope", kMatches, [this] {
            show("fire");
            stopTaps("btn_rope");
            hide("btn_rope");
            scene().show("lamps_on");
            dynamic_cast<CloseupRoom18_5&>(scene().closeup(5)).turnChicksOn();
            sound("Fire");
            // The rope burns out whether or not the player watches.
            afterAnyway(kRopeBurnsFor, [this] {
                hide("fire");
                show("burned_rope");
            });
        });
    }
};

// The cabinet and its rune tablet: light the seven right runes and the doors open.
class CloseupRoom18_6 : public CloseupOf<Room18> {
public:
    CloseupRoom18_6() : CloseupOf("CloseupRoom18_6") {
        onTap("secret_tablet", [this] { show("secret_puzzle"); });
        for (int k = 1; k <= kRuneButtons; ++k) onTap(rune("b", k), [this, k] { pressedRune(k); });
        onTap("door_open", [this] {
            stopTaps("door_open");
            scene().roomReady(false);
        });
    }

    bool runesShown() const { return shown("secret_puzzle"); }
    void hideRunes() { hide("secret_puzzle"); }

    int symPressed = 0;
    int correctCnt = 0;
    bool symInteractionAvailable = true;

private:
    static std::string rune(const std::string& stem, int k) { return "secret_puzzle/" + cell(stem, k); }

    void pressedRune(int k) {
        if (!symInteractionAvailable) return;
        sound("Runes");
        const bool right = kRunes.contains(k);
        if (shown(rune("sym", k))) {
            hide(rune("sym", k));
            --symPressed;
            if (right) --correctCnt;
            return;
        }
        if (right) ++correctCnt;
        ++symPressed;
        show(rune("sym", k));
        if (symPressed < kRunesToLight) return;
        if (correctCnt == kRunesToLight) return solved();
        symInteractionAvailable = false;
        // The tablet must wake again even if the player walks off in that half second.
        afterAnyway(kRunesDarkAfter, [this] {
            symPressed = correctCnt = 0;
            for (int r = 1; r <= kRuneButtons; ++r) hide(rune("sym", r));
            symInteractionAvailable = true;
        });
    }

    void solved() {
        hide("secret_puzzle");
        show("door_open");
        scene().show("open_cabinet");
        hide("secret_tablet");
        stopTaps("secret_tablet");
        afterAnyway(kCabinetSlidesAfter, [] { sound("StoneMoving"); });
    }
};

void Room18::goBack(eng::Event*) {
    sound("Click");
    auto& chest = dynamic_cast<CloseupRoom18_2&>(closeup(2));
    auto& cabinet = dynamic_cast<CloseupRoom18_6&>(closeup(6));
    if (chest.mahjongPuzzle.hide()) return;
    if (chest.stickLockShown()) return chest.hideStickLock();
    if (cabinet.runesShown()) return cabinet.hideRunes();
    closeAll();
}

TRAVELUME_ROOM(18, Room18);
TRAVELUME_CLOSEUP(CloseupRoom18_1);
TRAVELUME_CLOSEUP(CloseupRoom18_2);
TRAVELUME_CLOSEUP(CloseupRoom18_3);
TRAVELUME_CLOSEUP(CloseupRoom18_4);
TRAVELUME_CLOSEUP(CloseupRoom18_5);
TRAVELUME_CLOSEUP(CloseupRoom18_6);

}  // namespace travelume
