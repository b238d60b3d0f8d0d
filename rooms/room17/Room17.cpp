// Chapter 17, Kremlin: sweep the floor with the duster from the closet and the cupboard opens on the
// sceptre's ornament; the complete sceptre in its holder wakes eight symbols, and the right three
// move the stone plate off one key half; the letter wheels switch off the defence grid over the
// other. The joined key opens the chest's ring lock, and the gate key inside opens the way out.
#include <array>
#include <string>
#include <vector>

#include "play/Room.h"
#include "play/RoomTable.h"
#include "play/puzzles/OrderLock.h"
#include "play/puzzles/RingLock.h"
#include "play/puzzles/WheelLock.h"

namespace travelume {
namespace {

// The items and where each sets off for its slot.
constexpr Item kDuster{"ItemDuster", {440, 230}};
constexpr Item kSceptre{"ItemScepter", {530, 340}};
constexpr Item kOrnament{"ItemOrnament", {330, 330}};
constexpr Item kSceptreComplete{"ItemScepterComplete", {0, 0}};  // made in the bar, never picked up
constexpr Item kKeyHalfUnderPlate{"ItemKeyPiece2Room17", {550, 270}};
constexpr Item kKeyHalfOnAltar{"ItemKeyPiece1Room17", {380, 280}};
constexpr Item kChestKey{"ItemKeyRoom17", {0, 0}};  // joined in the bar
constexpr Item kGateKey{"ItemGateKeyRoom17", {420, 270}};

constexpr eng::Duration kBackAfterButton = 0.6s;
constexpr eng::Duration kBackAfterLetters = 0.6s;
constexpr eng::Duration kWrongSymbolShows = 0.5s;
constexpr eng::Duration kPlateMovesAfter = 0.4s;
constexpr eng::Duration kLockViewAfterKey = 0.5s;
constexpr eng::Duration kClickAfterRings = 0.3s;

// The eight symbols around the plate (star, eagle, dome, crown, bell, cannon, tower, orb); the
// closet's card shows the three that count, in any order: eagle, crown, orb.
const std::vector<std::string> kSymbols = {"sym1", "sym2", "sym3", "sym4", "sym5", "sym6", "sym7", "sym8"};
const std::vector<int> kRightSymbols = {2, 4, 8};
constexpr eng::Color kRight{0, 1, 0}, kWrong{1, 0, 0};
constexpr float kTintAmount = 0.8f;

// The letter wheels (A R L C E P round each) start on states 1..6 and must spell PALACE, the word
// the plaque over the gate adds to the panel's "GRAND KREMLIN".
const WheelLock::Combination kPalace{6, 1, 3, 1, 4, 5};
const WheelLock::Combination kLettersStart{1, 2, 3, 4, 5, 6};

// The ring lock: ring k starts 45° × k beyond its drawn angle, each button k turns rings k..4 an
// eighth, and every ring's gem stands under the crown (0°) when it opens: seven presses of each.
constexpr float kRingStep = 45;
constexpr eng::Duration kRingTurn = 200ms;
constexpr int kRings = 4;

std::vector<RingLock::Ring> ringTable() {
    std::vector<RingLock::Ring> rings;
    for (int k = 1; k <= kRings; ++k)
        rings.push_back({.path = "lock_puzzle/spin" + std::to_string(k), .step = kRingStep, .time = kRingTurn,
                         .target = 0, .startTurn = kRingStep * static_cast<float>(k), .touchable = false});
    return rings;
}

}  // namespace

class Room17 : public Room {
public:
    static inline Room17* _instance = nullptr;
    bool altarBlocked = true;

    Room17() : Room(17, 9) { _instance = this; }
    ~Room17() override {
        if (_instance == this) _instance = nullptr;
    }

    void init() override {
        Room::init();
        show({"closeup_btn_1", "closeup_btn_2", "closeup_btn_3", "closeup_btn_4", "closeup_btn_5", "closeup_btn_6",
              "closeup_btn_7", "closeup_btn_8", "closeup_btn_9", "dust", "scepter", "red_highlight", "red_button"});
        hide({"doorOpen", "cableft_open", "duster_opened", "button_pressed", "cabright_open", "ornament",
              "scepter_placed", "chest_open", "key_chest", "key_gate"});
        setAlpha(0);
        showMe();
    }

    // The chest's lock view closes before the close-up does.
    void goBack(eng::Event* = nullptr) override {
        sound("Click");
        Closeup& chest = closeup(7);
        if (chest.shown("lock_puzzle")) {
            chest.hide("lock_puzzle");
            return;
        }
        closeAll();
    }

protected:
    void pressed(const std::string& name) override {
        if (name == "closeup_btn_6") {
            // The grid only goes off as the altar is looked at again after the letters are set.
            if (!altarBlocked && closeup(6).shown("defence_grid")) closeup(6).hide("defence_grid");
        } else if (name == "closeup_btn_9") {
            if (shown("doorOpen")) roomReady();
        }
    }
};

// The closet: its doors open on the duster and on a card pinned inside.
class CloseupRoom17_1 : public CloseupOf<Room17> {
public:
    CloseupRoom17_1() : CloseupOf("CloseupRoom17_1") {
        onTap("btn_closet_click", [this] {
            sound("DoorCreak");
            show({"duster_opened", "hint"});
            hide("btn_closet_click");
            stopTaps("btn_closet_click");
            scene().show({"cableft_open", "duster_opened"});
        });
        pickUp("duster_opened", kDuster, [this] { scene().hide("duster_opened"); });
    }
};

// The cupboard: swept dust opens it on the ornament.
class CloseupRoom17_4 : public CloseupOf<Room17> {
public:
    CloseupRoom17_4() : CloseupOf("CloseupRoom17_4") {
        onTap("btn_cupboard", [this] {
            if (!shown("ornament")) return;
            if (!take(kOrnament)) return;  // no room in the bar: the ornament stays on its shelf
            hide("ornament", mirrored);
            hide("btn_cupboard");
            stopTaps("btn_cupboard");
        });
    }

    void OpenCupboard() {
        show({"cupboard_open", "ornament"});
        scene().show({"cabright_open", "ornament"});
    }
};

// The floor in front of the gate: the duster sweeps the dust off a button that does nothing more
// than click; sweeping is what opens the cupboard.
class CloseupRoom17_2 : public CloseupOf<Room17> {
public:
    CloseupRoom17_2() : CloseupOf("CloseupRoom17_2") {
        onTap("btn_floor", [this] { floorTapped(); });
    }

private:
    void floorTapped() {
        if (selected(kDuster)) {
            hide("dust", mirrored);
            use(kDuster);
            sound("Rope");
            dynamic_cast<CloseupRoom17_4&>(scene().closeup(4)).OpenCupboard();
            return;
        }
        if (shown("dust")) return;
        show("button_pressed", mirrored);
        hide("btn_floor");
        stopTaps("btn_floor");
        sound("LeverPulled");
        script().wait(kBackAfterButton).then([this] {
            sound("DoorCreak");
            scene().goBack();
        });
    }
};

// The sceptre on its cushion.
class CloseupRoom17_3 : public CloseupOf<Room17> {
public:
    CloseupRoom17_3() : CloseupOf("CloseupRoom17_3") {
        pickUp("scepter", kSceptre, [this] { scene().hide("scepter"); });
    }
};

// The sceptre holder: the complete sceptre wakes the eight symbols; eagle, crown and orb move
// the plate off the key half.
class CloseupRoom17_5 : public CloseupOf<Room17> {
public:
    CloseupRoom17_5() : CloseupOf("CloseupRoom17_5") {
        symbols_.setEnabled(false);
        onUse("btn_skepeter", kSceptreComplete, [this] {
            show("skepeter");
            hide("btn_skepeter");
            stopTaps("btn_skepeter");
            for (const auto& s : kSymbols) show(s);
            symbols_.setEnabled(true);
            sound("Magic");
            scene().show("scepter_placed");
        });
    }

private:
    void tint(int n, eng::Color c, float amount) { node(kSymbols[static_cast<size_t>(n - 1)]).setOverlay(c, amount); }
    void clearTints() {
        for (int n = 1; n <= static_cast<int>(kSymbols.size()); ++n) tint(n, {}, 0);
    }

    void plateFree() {
        // The plate moves even if the player turns away at once; the key waits under it.
        afterAnyway(kPlateMovesAfter, [this] {
            hide("plate");
            sound("StoneMoving");
            pickUp("key", kKeyHalfUnderPlate);
        });
    }

    // The wrong symbol's red and the right ones' green stay for the pause, whether or not the
    // player still looks: the game must come back on either way.
    OrderLock symbols_{*this, kSymbols, kRightSymbols,
                       {.anyOrder = true,
                        .again = OrderLock::Again::Ignore,
                        .wrongPause = kWrongSymbolShows,
                        .tapSound = "Runes",
                        .right = [this](int n, int) { tint(n, kRight, kTintAmount); },
                        .wrong = [this](int n, int) { tint(n, kWrong, kTintAmount); },
                        .restarted = [this] { clearTints(); }},
                       [this] { plateFree(); }};
};

// The altar niche; the grid over the key half goes off as the room rule says.
class CloseupRoom17_6 : public CloseupOf<Room17> {
public:
    CloseupRoom17_6() : CloseupOf("CloseupRoom17_6") { pickUp("key_part", kKeyHalfOnAltar); }
};

// The chest: the joined key opens the way to the ring lock, the rings free the key's turn, and the
// chest opens on the gate key.
class CloseupRoom17_7 : public CloseupOf<Room17> {
public:
    CloseupRoom17_7() : CloseupOf("CloseupRoom17_7") {
        onTap("btn_lock", [this] { lockTapped(); });
        for (int k = 1; k <= kRings; ++k) {
            std::vector<int> turned;
            for (int j = k; j <= kRings; ++j) turned.push_back(j);
            rings_.control("lock_puzzle/btn" + std::to_string(k), turned);
        }
        onTap("lock_puzzle/key", [this] { turnKey(); });
        pickUp("gate_key", kGateKey);
    }

private:
    void lockTapped() {
        if (selected(kChestKey)) {
            use(kChestKey);
            show("key");
            scene().show("key_chest");
            sound("Unlock");
            after(kLockViewAfterKey, [this] { show("lock_puzzle"); });
            return;
        }
        if (shown("key")) show("lock_puzzle");
    }

    void ringsSet() {
        keyWayFree_ = true;
        after(kClickAfterRings, [] { sound("Click"); });
    }

    void turnKey() {
        if (!keyWayFree_) return;
        stopTaps("lock_puzzle/key");
        eng::Node& key = node("lock_puzzle/key");
        key.gotoAndPlay(1, key.stateCount());
        show({"chest_open", "gate_key"});
        stopTaps("btn_lock");
        hide("btn_lock");
        scene().show("chest_open");
        // The closing back is for the lock view: a player who has closed it already stays here.
        script().wait(0.5s).sound("Unlock").wait(0.4s).sound("DoorCreak").wait(0.1s).then([this] {
            if (shown("lock_puzzle")) scene().goBack();
        });
    }

    bool keyWayFree_ = false;
    RingLock rings_{*this, ringTable(), {.tapSound = "MetalRotate"}, [this] { ringsSet(); }};
};

// The six letter wheels beside the niche: PALACE switches the defence grid off.
class CloseupRoom17_8 : public CloseupOf<Room17> {
public:
    CloseupRoom17_8() : CloseupOf("CloseupRoom17_8") {}

private:
    void lettersSet() {
        scene().altarBlocked = false;
        scene().hide("red_highlight");
        script().wait(kBackAfterLetters).then([this] { scene().goBack(); });
    }

    WheelLock letters_{*this, WheelLock::row("let", 6), kPalace,
                       {.start = kLettersStart, .tapSound = "Click", .solvedSound = "PowerOff"},
                       [this] { lettersSet(); }};
};

// The gate: the gate key opens it; through it the chapter ends.
class CloseupRoom17_9 : public CloseupOf<Room17> {
public:
    CloseupRoom17_9() : CloseupOf("CloseupRoom17_9") {
        onTap("btn_gate", [this] {
            if (selected(kGateKey)) {
                use(kGateKey);
                show("doorOpen", mirrored);
                sound("Unlock");
                return;
            }
            if (!shown("doorOpen")) return;
            stopTaps("btn_gate");
            scene().roomReady(false);
        });
    }
};

TRAVELUME_ROOM(17, Room17);
TRAVELUME_CLOSEUP(CloseupRoom17_1);
TRAVELUME_CLOSEUP(CloseupRoom17_2);
TRAVELUME_CLOSEUP(CloseupRoom17_3);
TRAVELUME_CLOSEUP(CloseupRoom17_4);
TRAVELUME_CLOSEUP(CloseupRoom17_5);
TRAVELUME_CLOSEUP(CloseupRoom17_6);
TRAVELUME_CLOSEUP(CloseupRoom17_7);
TRAVELUME_CLOSEUP(CloseupRoom17_8);
TRAVELUME_CLOSEUP(CloseupRoom17_9);

}  // namespace travelume
