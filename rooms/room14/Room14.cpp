// Chapter 14, Christ The Redeemer: open the chest's padlock for the key and the lighter, read back
// the door panel's squares for the explosive and the rope, blow the old wall open for a knife,
// plug the electrical box's sockets and pull its lever to cut the power, cut the dead wire, wind
// it round the rope, and climb to the statue's hand.
#include <algorithm>
#include <array>
#include <string>

#include "app/FXSounds.h"
#include "engine/Random.h"
#include "play/RoomTable.h"
#include "play/puzzles/MiniGame.h"
#include "play/puzzles/WheelLock.h"
#include "rooms/room14/Colorsock.h"
#include "rooms/room14/Room14.h"

namespace travelume {
namespace {

// The items and where each sets off for its slot.
constexpr Item kRing{"ItemRing", {200, 400}};
constexpr Item kKey{"ItemKeyRoom14", {200, 200}};
constexpr Item kLighter{"ItemLighter", {200, 200}};
constexpr Item kC4{"ItemC4", {200, 200}};
constexpr Item kGreenWire{"ItemGreenWire", {300, 450}};
constexpr Item kRope{"ItemRopeRoom14", {300, 300}};
constexpr Item kKnife{"ItemKnifeRoom14", {450, 200}};
constexpr Item kCutWire{"ItemWireRoom14", {200, 100}};
// Rope and cut wire joined in the bar.
constexpr Item kRopeWire{"ItemRopeWire", {}};

// The chest's padlock; the brass plate on the chest spells it in Roman numerals.
constexpr const char* kPadlockCode = "7136";

// The door panel: sixteen squares, five of them numbered and lit one after another.
constexpr int kSquares = 16;
constexpr int kShown = 5;
constexpr int kLit = 1, kDark = 2;
constexpr eng::Duration kLitFor = 1s;

constexpr eng::Duration kPowerOffAfter = 300ms;

std::string square(int n) { return "door_closeup/sqr_" + std::to_string(n); }
std::string squareNumber(int n) { return square(n) + "/num"; }

}  // namespace

void Room14::init() {
    Room::init();
    show({"closeup_btn_1", "closeup_btn_2", "closeup_btn_3", "closeup_btn_4", "closeup_btn_5", "board", "elBoxDoor",
          "box_lever", "electricity", "wire", "rope", "stair"});
    hide("elBoxLight");
    setAlpha(0);
    showMe();
}

void Room14::itemClicked(eng::Event& e) {
    if (roomState == "over") return;
    Room::itemClicked(e);
}

// The hut door's wall: the live wire, the green wire on its nail, and the door's number panel.
class CloseupRoom14_1 : public CloseupOf<Room14> {
public:
    CloseupRoom14_1() : CloseupOf("CloseupRoom14_1") {
        onPress("wire", [this] { cutWire(); });
        pickUp("wire_green", kGreenWire);
        onTap("btn_door_closeup", [this] {
            show("door_closeup");
            StartPuzzle();
        });
        pickUp("door_closeup/invisible_rope", kRope, [this] {
            show("door_closeup/no_rope");
            hide("rope", mirrored);
        });
        pickUp("door_closeup/c4ex", kC4);
        for (int n = 1; n <= kSquares; ++n) onTap(square(n), [this, n] { squareTapped(n); });
    }

    void init() override {
        for (int n = 1; n <= kSquares; ++n) {
            node(squareNumber(n)).setText(std::to_string(n));
            setState(square(n), kLit);
            hide(squareNumber(n));
        }
    }

    // Opening the door view: a new showing, unless the panel has been read back already.
    void StartPuzzle() {
        if (!shown("closed")) return;
        restart();
        for (int n = kShown + 1; n <= kSquares; ++n) hide(square(n));
    }

    // Leaving the door view: the showing stops and every square goes back to lit, unnumbered.
    void StopPuzzle() {
        cancelShowing();
        for (int n = 1; n <= kSquares; ++n) {
            setState(square(n), kLit);
            hide(squareNumber(n));
        }
    }

    // The number the panel expects next (1 to 5; 6 once read back).
    int expected() const { return expected_; }

private:
    void cutWire() {
        if (!scene().wireAvailable || !selected(kKnife)) return;
        use(kKnife);
        hide("wire");
        stopTaps("wire");
        take(kCutWire);
        scene().hide("wire");
        sound("Whoosh");
    }

    void cancelShowing() {
        for (int k = 0; k < kShown; ++k) {
            cancel("show" + std::to_string(k));
            cancel("hide" + std::to_string(k));
        }
    }

    // New places for the squares, a new order for the numbers, and the showing from the start.
    void restart() {
        cancelShowing();
        for (int i = 1; i <= kSquares; ++i) {
            int r = eng::randRange(1, kSquares);
            eng::Node &a = node(square(i)), &b = node(square(r));
            eng::Point at = a.position();
            a.setPosition(b.x(), b.y());
            b.setPosition(at.x, at.y);
        }
        expected_ = 1;
        std::array<int, kShown> order{1, 2, 3, 4, 5};
        for (int p = 0; p < kShown; ++p) std::swap(order[p], order[eng::randRange(0, kShown - 1)]);
        for (int k = 0; k < kShown; ++k) {
            int s = order[k];
            setState(square(s), kLit);
            hide(squareNumber(s));
            after(kLitFor * k, [this, s] { light(s); }, "show" + std::to_string(k));
            after(kLitFor * (k + 1), [this, s] { darken(s); }, "hide" + std::to_string(k));
        }
    }

    void light(int s) {
        setState(square(s), kLit);
        show(squareNumber(s));
        sound("Buttons");
    }

    void darken(int s) {
        setState(square(s), kDark);
        hide(squareNumber(s));
        FXSounds::doStop("Buttons");
    }

    void squareTapped(int n) {
        for (int s = 1; s <= kShown; ++s)
            if (state(square(s)) != kDark) return;  // still showing
        if (shown(squareNumber(n))) return;         // read back already
        sound("Buttons");
        if (n != expected_) {
            restart();
            return;
        }
        show(squareNumber(n));
        if (++expected_ > kShown) panelRead();
    }

    void panelRead() {
        for (int n = 1; n <= kSquares; ++n) {
            hide(square(n));
            stopTaps(square(n));
        }
        sound("Unlock");
        hide("closed");
        scene().hide("board");
        hide("door_closeup/screen");
    }

    int expected_ = 1;
};

// The electrical box, its lever, and the box-pushing puzzle behind its inner cover.
class CloseupRoom14_2 : public CloseupOf<Room14>, public GameReadyOwner {
public:
    CloseupRoom14_2() : CloseupOf("CloseupRoom14_2") {
        onTap("btn_box_open", [this] { sockPuzzle.open(*this, *this, *this); });
        onPress("btn_handle", [this] { leverPulled(); });
    }

    // The plugs are in: the puzzle goes, and the power goes off if the lever is down already.
    void gameReady() override {
        sockPuzzle.drop();
        sockComplete = true;
        stopTaps("btn_box_open");
        if (!shown("handle_up")) {
            show("red_light");
            sound("PowerOff");
            stopTaps("btn_handle");
            powerOff();
        }
        tellScene();
    }

    GameSlot<Colorsock> sockPuzzle;
    bool sockComplete = false;

private:
    void leverPulled() {
        sound("LeverPulled");
        if (sockComplete) {
            hide("handle_up");
            show("red_light");
            FXSounds::delayedPlay(kPowerOffAfter, "PowerOff");
            powerOff();
            stopTaps("btn_handle");
        } else {
            setShown("handle_up", !shown("handle_up"));
        }
        tellScene();
    }

    void powerOff() {
        scene().closeup(1).hide("electricity");
        scene().hide("electricity");
    }

    // The scene's box shows what the close-up shows; the wire may be cut while the light is on.
    void tellScene() {
        scene().setShown("elBoxLight", shown("red_light"));
        scene().wireAvailable = shown("red_light");
        scene().setShown("box_lever", shown("handle_up"));
    }
};

// The chest, its padlock and the ring beside it.
class CloseupRoom14_3 : public CloseupOf<Room14> {
public:
    CloseupRoom14_3() : CloseupOf("CloseupRoom14_3") {
        pickUp("ring", kRing);
        onTap("btn_chest", [this] { show("lock_closeup"); });
        pickUp("lock_closeup/key", kKey);
        pickUp("lock_closeup/lighter", kLighter);
    }

private:
    void chestOpened() {
        for (int n = 1; n <= padlock_.size(); ++n) hide("lock_closeup/num_" + std::to_string(n));
        hide("lock_closeup/lock_closed");
        show("chest_open");
    }

    WheelLock padlock_{*this, WheelLock::row("lock_closeup/num_", 4), kPadlockCode,
                       {.start = "0000", .tapSound = "Buttons", .solvedSound = "Unlock"}, [this] { chestOpened(); }};
};

// The old wall: explosive, then the green wire, then the lighter.
class CloseupRoom14_4 : public CloseupOf<Room14> {
public:
    CloseupRoom14_4() : CloseupOf("CloseupRoom14_4") {
        onTap("btn_wall_interaction", [this] { wallTapped(); });
        pickUp("knife", kKnife);
    }

private:
    void wallTapped() {
        if (!shown("c4")) {
            if (!selected(kC4)) return;
            use(kC4);
            sound("Squish");
            show("c4");
            return;
        }
        if (!shown("wire")) {
            if (!selected(kGreenWire)) return;
            use(kGreenWire);
            sound("Squish");
            show("wire");
            return;
        }
        if (selected(kLighter) && !shown("whole_in_wall")) {
            use(kLighter);
            sound("Explosion");
            show({"whole_in_wall", "knife"});
            hide("btn_wall_interaction");
            stopTaps("btn_wall_interaction");
        }
    }
};

// The steps to the pedestal, the rolling stair across them, and the statue's hand above.
class CloseupRoom14_5 : public CloseupOf<Room14> {
public:
    CloseupRoom14_5() : CloseupOf("CloseupRoom14_5") {
        onTap("btn_stair", [this] { stairTapped(); });
        onTap("jesus_closeup/btn_interaction", [this] { handTapped(); });
    }

private:
    void stairTapped() {
        if (selected(kKey)) {
            hide("stair");
            sound("HeavyIronMove");
            use(kKey);
            scene().hide("stair");
            return;
        }
        if (shown("stair")) return;
        show("jesus_closeup");
        sound("Click");
    }

    void handTapped() {
        if (selected(kRing)) {
            use(kRing);
            show("jesus_closeup/ring");
            sound("MetalBreak");
            return;
        }
        if (shown("jesus_closeup/ring") && selected(kRopeWire)) {
            use(kRopeWire);
            show("jesus_closeup/rope");
            sound("Rope");
            return;
        }
        if (shown("jesus_closeup/rope") && shown("jesus_closeup/ring")) {
            stopTaps("jesus_closeup/btn_interaction");
            scene().roomReady(false);
        }
    }
};

// Back: the door view (which stops its showing), the box-pushing puzzle (kept as it is), the
// padlock view, in that order; otherwise every close-up closes, the statue view left open.
void Room14::goBack(eng::Event*) {
    sound("Click");
    auto& door = dynamic_cast<CloseupRoom14_1&>(closeup(1));
    if (door.shown("door_closeup")) {
        door.hide("door_closeup");
        door.StopPuzzle();
        return;
    }
    auto& box = dynamic_cast<CloseupRoom14_2&>(closeup(2));
    if (box.sockPuzzle.hide()) return;
    Closeup& chest = closeup(3);
    if (chest.shown("lock_closeup")) {
        chest.hide("lock_closeup");
        return;
    }
    closeAll();
}

TRAVELUME_ROOM(14, Room14);
TRAVELUME_CLOSEUP(CloseupRoom14_1);
TRAVELUME_CLOSEUP(CloseupRoom14_2);
TRAVELUME_CLOSEUP(CloseupRoom14_3);
TRAVELUME_CLOSEUP(CloseupRoom14_4);
TRAVELUME_CLOSEUP(CloseupRoom14_5);

}  // namespace travelume
