// Chapter 12, Petra: loose tiles complete the pairs wall, which hides the gate key; the symbol
// box gives the chest's key, the chest's disc lock the flute, the flute puts the snake to sleep,
// and the gate key opens the gate. The painting's picture-swap puzzle gives a stick that uncovers
// the disc lock's clue in the niche.
#include <array>
#include <string>
#include <vector>

#include "app/FXSounds.h"
#include "engine/Random.h"
#include "play/Room.h"
#include "play/RoomTable.h"
#include "play/puzzles/RingLock.h"
#include "rooms/room12/SwitchGame.h"

namespace travelume {
namespace {

// The items and where each sets off for its slot.
constexpr Item kTiles{"ItemTiles", {540, 200}};
constexpr Item kGateKey{"ItemGateKeyRoom12", {400, 250}};
constexpr Item kKey{"ItemKeyRoom12", {390, 200}};
constexpr Item kFlute{"ItemFlute", {400, 220}};
constexpr Item kStick{"ItemStickRoom12", {400, 260}};

// The chest's disc lock: b1 stands at 90° for good; a tap on b2 turns b2, on b3 turns b2 and b3,
// on b4 turns all three, a quarter turn each. The lock opens as soon as the discs stand as the
// clue in the niche shows them. Turns are immediate, so the lock is judged after every tap.
constexpr float kQuarterTurn = 90;
constexpr float kB2Open = 180, kB3Open = 0, kB4Open = 180;
constexpr eng::Duration kUnlockSoundAfter = 500ms;
constexpr eng::Duration kChestOpensAfter = 1s;

// The symbols s1 … s4 (sun, moon, star, obelisk) in the order the inscription gives them; an
// attempt is judged only once all four are down.
constexpr std::array<int, 4> kSymbolOrder{3, 1, 4, 2};
constexpr int kRaised = 1, kPressed = 2;
constexpr eng::Duration kBoxOpensAfter = 800ms;

// The pairs wall: twelve tiles, six faces on two tiles each (states 1 to 6), face down 7.
constexpr int kWallTiles = 12;
constexpr int kFaceDown = 7;
const std::array<const char*, 3> kMissingTiles{"p1", "p2", "p4"};
constexpr eng::Duration kMatchClears = 300ms;
constexpr eng::Duration kMismatchTurnsBack = 800ms;
constexpr eng::Duration kWallOpensAfter = 700ms;

// Where the picture-swap game lies in the painting's close-up.
constexpr eng::Point kGameAt{61, 23};

std::string tile(int n) { return "p" + std::to_string(n); }
std::string symbolPath(int n) { return "s" + std::to_string(n); }

}  // namespace

class Room12 : public Room {
public:
    static inline Room12* _instance = nullptr;

    Room12() : Room(12, 7, {"doorOpen"}) { _instance = this; }
    ~Room12() override {
        if (_instance == this) _instance = nullptr;
    }

    void init() override {
        Room::init();
        show({"closeup_btn_1", "closeup_btn_2", "closeup_btn_3", "closeup_btn_4", "closeup_btn_5", "closeup_btn_6",
              "closeup_btn_7", "wallpuzzle_tablets", "symbols", "snake_standing", "wand", "hint_1"});
        hide({"doorOpen", "wallpuzzle_open", "symbol_open", "key", "painting_open", "chest_open", "snake_asleep"});
        setAlpha(0);
        showMe();
    }

protected:
    void pressed(const std::string& name) override {
        if (name == "doorOpen") roomReady();
        if (name == "closeup_btn_4" && shown("snake_standing")) sound("Rattle");
    }
};

// The niche: the loose tiles on the ledge, and the sealed panel the stick uncovers.
class CloseupRoom12_1 : public CloseupOf<Room12> {
public:
    CloseupRoom12_1() : CloseupOf("CloseupRoom12_1") {
        // The scene's sketch of the tiles goes with them.
        pickUp("hint_2", kTiles, [this] { scene().hide("hint_2"); });
        onUse("btn_magic", kStick, [this] {
            sound("Magic");
            hide("wand", mirrored);
            show("hint_1");  // the disc lock's clue; the scene's hint_1 is another picture
            stopTaps("btn_magic");
        });
    }
};

// The chest and its disc lock.
class CloseupRoom12_2 : public CloseupOf<Room12> {
public:
    CloseupRoom12_2() : CloseupOf("CloseupRoom12_2") {
        nested("lock_puzzle");
        // The key only opens the lock's view; it is used up when the chest opens.
        onTapWith("btn_lock", kKey, [this] { open("lock_puzzle"); });
        discs_.control("lock_puzzle/b3", {1, 2});
        discs_.control("lock_puzzle/b4", {1, 2, 3});
        pickUp("flute", kFlute);
    }

private:
    void unlocked() {
        FXSounds::delayedPlay(kUnlockSoundAfter, "Unlock");
        // The chest opens even if the player has stepped back meanwhile.
        afterAnyway(kChestOpensAfter, [this] {
            show("chest_open", mirrored);
            show("flute");
            hide("lock_puzzle");
            use(kKey);
        });
    }

    RingLock discs_{*this,
                    {{.path = "lock_puzzle/b2", .step = kQuarterTurn, .time = {}, .target = kB2Open},
                     {.path = "lock_puzzle/b3", .step = kQuarterTurn, .time = {}, .target = kB3Open, .touchable = false},
                     {.path = "lock_puzzle/b4", .step = kQuarterTurn, .time = {}, .target = kB4Open, .touchable = false}},
                    {.tapSound = "HeavySlide"},
                    [this] { unlocked(); }};
};

// The painting, cut up by the picture-swap game; behind it, the stick.
class CloseupRoom12_3 : public CloseupOf<Room12>, public GameCompleteOwner {
public:
    CloseupRoom12_3() : CloseupOf("CloseupRoom12_3") { pickUp("wand", kStick); }

    void init() override {
        hide({"painting_open", "wand"});
        if (SwitchGame* game = game_.open(*this, *this)) game->setPosition(kGameAt.x, kGameAt.y);
    }

    // The painting is whole: it swings open on the stick.
    void gameComplete() override {
        sound("StoneMoving");
        game_.drop();
        show("painting_open", mirrored);
        show("wand");
    }

    // The game, until it has reported.
    SwitchGame* game() const { return game_.get(); }

private:
    GameSlot<SwitchGame> game_;
};

// The snake before the gate, and the gate's lock.
class CloseupRoom12_4 : public CloseupOf<Room12> {
public:
    CloseupRoom12_4() : CloseupOf("CloseupRoom12_4") {
        nested("gate_closeup");
        onUse("snake_awake", kFlute, [this] {
            hide("snake_awake");
            stopTaps("snake_awake");
            show({"snake_asleep", "btn_gate_closeup"});
            scene().show("snake_asleep");
            scene().hide("snake_standing");
            sound("Magic");
        });
        onTap("btn_gate_closeup", [this] { open("gate_closeup"); });
        onTap("gate_closeup/btn_lock", [this] { turnLock(); });
    }

private:
    void turnLock() {
        if (selected(kGateKey)) {
            use(kGateKey);
            show({"key", "gate_closeup/gate_key"});
            sound("Click");
            return;
        }
        if (!shown("gate_closeup/gate_key")) return;
        Room12& room = scene();
        room.show("doorOpen");
        room.hide("closeup_btn_4");
        sound("Unlock");
        room.goBack();  // the gate's lock
        room.goBack();  // the close-up
    }
};

// The inscription: the symbol order.
class CloseupRoom12_5 : public CloseupOf<Room12> {
public:
    CloseupRoom12_5() : CloseupOf("CloseupRoom12_5") {}
};

// The stone box with four symbols.
class CloseupRoom12_6 : public CloseupOf<Room12> {
public:
    CloseupRoom12_6() : CloseupOf("CloseupRoom12_6") {
        for (int n = 1; n <= 4; ++n) onTap(symbolPath(n), [this, n] { pressSymbol(n); });
        pickUp("key", kKey, [this] { scene().hide("key"); });
    }

    int presses() const { return presses_; }

private:
    void pressSymbol(int n) {
        const std::string s = symbolPath(n);
        if (state(s) == kPressed) return;
        sound("Runes");
        setState(s, kPressed);
        if (right_) right_ = n == kSymbolOrder[static_cast<size_t>(presses_)];
        ++presses_;
        if (presses_ < static_cast<int>(kSymbolOrder.size())) return;
        if (right_) return boxOpens();
        for (int k = 1; k <= 4; ++k) setState(symbolPath(k), kRaised);
        presses_ = 0;
        right_ = true;
    }

    void boxOpens() {
        Room12& room = scene();
        room.hide("symbols");
        room.show({"key", "symbol_open"});
        afterAnyway(kBoxOpensAfter, [this] {
            for (int k = 1; k <= 4; ++k) {
                stopTaps(symbolPath(k));
                hide(symbolPath(k));
            }
            show({"box_open", "key"});
            sound("LeverPulled");
        });
    }

    int presses_ = 0;
    bool right_ = true;
};

// The pairs wall behind its door: three tiles missing until the loose ones are set in.
class CloseupRoom12_7 : public CloseupOf<Room12> {
public:
    CloseupRoom12_7() : CloseupOf("CloseupRoom12_7") {
        onUse("btn_activate_puzzle", kTiles, [this] {
            sound("Insert");
            for (const char* t : kMissingTiles) {
                show(t);
                scene().show(std::string("wallpuzzle_tablets/") + t);  // the scene's small wall too
            }
            active_ = true;
            hide("btn_activate_puzzle");
            stopTaps("btn_activate_puzzle");
        });
        for (int n = 1; n <= kWallTiles; ++n) onTap(tile(n), [this, n] { turnTile(n); });
        onTap("key", [this] { takeKey(); });
    }

    void init() override {
        // Faces 1 to 6 twice over, each position exchanged with one drawn from all twelve.
        for (int i = 0; i < kWallTiles; ++i) faces_[static_cast<size_t>(i)] = i / 2 + 1;
        for (size_t i = 0; i < faces_.size(); ++i)
            std::swap(faces_[i], faces_[static_cast<size_t>(eng::randRange(0, kWallTiles - 1))]);
        for (int n = 1; n <= kWallTiles; ++n) setState(tile(n), kFaceDown);
        for (const char* t : kMissingTiles) hide(t);
    }

    // The face tile pN carries (from 1).
    int face(int n) const { return faces_.at(static_cast<size_t>(n - 1)); }
    bool active() const { return active_; }

private:
    void turnTile(int n) {
        if (!active_ || second_ || n == first_) return;
        sound("Insert");
        setState(tile(n), face(n));
        if (!first_) {
            first_ = n;
        } else {
            second_ = n;
            if (face(first_) == face(n)) {
                stopTaps(tile(first_));
                stopTaps(tile(n));
                afterAnyway(kMatchClears, [this] { first_ = second_ = 0; });
            } else {
                afterAnyway(kMismatchTurnsBack, [this, a = first_, b = n] {
                    setState(tile(a), kFaceDown);
                    setState(tile(b), kFaceDown);
                    first_ = second_ = 0;
                });
            }
        }
        for (int k = 1; k <= kWallTiles; ++k)
            if (state(tile(k)) == kFaceDown) return;
        afterAnyway(kWallOpensAfter, [this] { openWall(); });
    }

    void openWall() {
        for (int k = 1; k <= kWallTiles; ++k) {
            hide(tile(k));
            stopTaps(tile(k));
        }
        sound("StoneMoving");
        hide("door");
        keyFree_ = true;
        scene().show("wallpuzzle_open");
        scene().hide("wallpuzzle_tablets");
    }

    void takeKey() {
        if (!keyFree_ || !take(kGateKey)) return;
        hide("key");
        stopTaps("key");
    }

    std::array<int, kWallTiles> faces_{};
    int first_ = 0, second_ = 0;  // the open tiles' numbers, 0 for none
    bool active_ = false, keyFree_ = false;
};

TRAVELUME_ROOM(12, Room12);
TRAVELUME_CLOSEUP(CloseupRoom12_1);
TRAVELUME_CLOSEUP(CloseupRoom12_2);
TRAVELUME_CLOSEUP(CloseupRoom12_3);
TRAVELUME_CLOSEUP(CloseupRoom12_4);
TRAVELUME_CLOSEUP(CloseupRoom12_5);
TRAVELUME_CLOSEUP(CloseupRoom12_6);
TRAVELUME_CLOSEUP(CloseupRoom12_7);

}  // namespace travelume
