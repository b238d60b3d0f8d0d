// Chapter 20, White House: a strip of tape lifts a fingerprint off a glass in the cabinet (whose
// colourful lock the desk's note explains); the drawer, behind its sewer lock, holds the clock's
// winding key; the wound clock's hand shows the order of the letter dial on the chair's box; that
// box holds the key of the desk's box, whose code the closet's water flask magnifies; the print
// pressed onto the hand inside opens the garden door, and the journey ends.
#include <array>
#include <string>

#include "app/FXSounds.h"
#include "play/Room.h"
#include "play/RoomTable.h"
#include "play/puzzles/MiniGame.h"
#include "rooms/room20/BoxLettersPuzzle.h"
#include "rooms/room20/ColorfulLockPuzzle.h"
#include "rooms/room20/EnterCodePuzzle.h"
#include "rooms/room20/SewerMinigame.h"

namespace travelume {
namespace {

// The items and where each sets off for its slot.
constexpr Item kTape{"ItemPieceRoom20", {412, 280}};
constexpr Item kPrint{"ItemDarkPieceRoom20", {440, 330}};
constexpr Item kClockKey{"ItemPartRoom20", {225, 490}};
constexpr Item kBoxKey{"ItemKeyRoom20", {440, 340}};
constexpr Item kBottle{"ItemBottleRoom20", {390, 300}};

// The desk's box.
constexpr eng::Duration kCodeFlapAfter = 500ms;
constexpr eng::Duration kExitAfterPrint = 600ms;

// The clock: the hand shows the letter dial's order, one hour a second, once the key is wound.
constexpr std::array<int, 12> kArrowSeq{12, 6, 10, 11, 8, 9, 7, 1, 5, 4, 3, 2};
static_assert(kArrowSeq == BoxLettersPuzzle::correctSequence, "the clock shows the dial's order");
constexpr float kKeyWound = 135;   // degrees; the key runs back one a tick
constexpr eng::Duration kKeyTick = 84ms;
constexpr eng::Duration kHandTick = 1000ms;
constexpr eng::Duration kClockStartsAfter = 200ms;
constexpr eng::Duration kHandRestsAfter = 600ms;
constexpr int kHandAtRest = 1;

}  // namespace

class Room20 : public Room {
public:
    static inline Room20* _instance = nullptr;

    Room20() : Room(20, 4, {"exit"}) { _instance = this; }
    ~Room20() override {
        if (_instance == this) _instance = nullptr;
    }

    void init() override {
        Room::init();
        hide({"exit", "hint_table", "open_doors", "small_table_open"});
        setAlpha(0);
        showMe();
    }

    // One layer a press, innermost first, in the order of the close-ups.
    void goBack(eng::Event* = nullptr) override;

protected:
    void pressed(const std::string& name) override {
        if (name == "exit") roomReady();
    }
};

// The writing desk: the note, the roll of tape, and the box with its keyhole, its code lock and,
// inside, the hand that takes the fingerprint.
class CloseupRoom20_1 : public CloseupOf<Room20>, public PuzzleReadyOwner {
public:
    CloseupRoom20_1() : CloseupOf("CloseupRoom20_1") {
        onTap("btn_hint", [this] { openView("closeup_hint"); });
        onTap("btn_box", [this] { openView("closeup_box"); });
        onTap("btn_scotch", [this] { openView("closeup_scotch"); });
        onTapOnce("closeup_hint/hint_btn", [this] { readNote(); });
        onTap("closeup_scotch/btn_scotch", [this] { tearTape(); });
        onUse("closeup_box/key_btn", kBoxKey, [this] { unlockBox(); });
        onTap("closeup_box/code_open", [this] { codePuzzle.open(*this, *this); });
        onUse("closeup_box/hand", kPrint, [this] { pressPrint(); });
    }

    // The code lock opened: the lid comes up on the hand.
    void puzzleReady() override {
        codePuzzle.drop();
        show({"closeup_box/box_open", "closeup_box/hand"});
        hide({"closeup_box/ducktape", "closeup_box/code_open"});
        show("open_box");
    }

    GameSlot<EnterCodePuzzle> codePuzzle;

private:
    void openView(const std::string& view) {
        sound("Click");
        show(view);
    }

    void readNote() {
        show("closeup_hint/hint");
        hide("closeup_hint/hint_btn");
        scene().show("hint_table");
        sound("Paper");
        show("hint");
    }

    void tearTape() {
        if (!take(kTape)) return;   // a full bar leaves the tape on its roll
        show("closeup_scotch/scotch_invisible");
        hide("scotch", mirrored);
        stopTaps("closeup_scotch/btn_scotch");
    }

    void unlockBox() {
        sound("Unlock");
        show("closeup_box/key");
        hide("closeup_box/key_btn");
        stopTaps("closeup_box/key_btn");
        // The flap comes up even if the player leaves meanwhile: it is the only way to the code.
        afterAnyway(kCodeFlapAfter, [this] { show("closeup_box/code_open"); });
    }

    void pressPrint() {
        show("closeup_box/ducktape");
        sound("Paper");
        stopTaps("closeup_box/hand");
        Room20& room = scene();
        afterAnyway(kExitAfterPrint, [&room] {
            room.show("exit");
            FXSounds::doPlay("StoneMoving");
        });
        after(kExitAfterPrint, [&room] { room.goBack(); });   // only while the box is still in view
    }
};

// The drawer table, locked by the sewer game; the drawer holds the clock's key and a card.
class CloseupRoom20_2 : public CloseupOf<Room20>, public PuzzleReadyOwner {
public:
    CloseupRoom20_2() : CloseupOf("CloseupRoom20_2") {
        onTap("btn_drawer", [this] { drawerTapped(); });
        onTap("drawer_closeup/key_part", [this] { takeKeyPart(); });
    }

    // The sewer game is won: the drawer slides open.
    void puzzleReady() override {
        sewerGameComplete = true;
        sewerGame.drop();
        show({"clock_key", "drawer_closeup", "hint"});
        scene().show("small_table_open");
    }

    GameSlot<SewerMinigame> sewerGame;
    bool sewerGameComplete = false;

private:
    void drawerTapped() {
        sound("Click");
        if (!sewerGameComplete) sewerGame.open(*this, *this);
        else show("drawer_closeup");
    }

    void takeKeyPart() {
        if (!take(kClockKey)) return;
        stopTaps("drawer_closeup/key_part");
        hide({"drawer_closeup/key_part", "clock_key"});
    }
};

// The wall clock: its winding key, once fitted and wound, runs the hand through the letter dial's
// order while the key springs back.
class CloseupRoom20_3 : public CloseupOf<Room20> {
public:
    CloseupRoom20_3() : CloseupOf("CloseupRoom20_3") {
        onTap("btn_key", [this] { keyTapped(); });
    }

    void init() override { Reset(); }
    // Leaving the clock, by any way, stops it.
    void closed() override { Reset(); }

    // The hand back at rest, the key unwound and free, both timers stopped, a start still waiting
    // out its delay cancelled.
    void Reset() {
        stopClock();
        keyAvailable = true;
        node("key").setRotation(0);
    }

    bool keyAvailable = true;
    int arrowCnt = 0;
    const std::array<int, 12>& arrowSeq = kArrowSeq;

private:
    void keyTapped() {
        if (!keyAvailable) return;
        if (selected(kClockKey)) {
            show("key");
            sound("Unlock");
            use(kClockKey);
            return;
        }
        if (shown("key")) wind();
    }

    // One hand sequence at a time: winding again starts the hand from the first hour.
    void wind() {
        stopClock();
        node("key").setRotation(kKeyWound);
        keyAvailable = false;
        after(kClockStartsAfter, [this] { startClock(); }, "start");
    }

    void startClock() {
        keyTimer_ = every(kKeyTick, static_cast<int>(kKeyWound), [this](int) {
            node("key").setRotation(node("key").rotation() - 1);
        }, [this] {
            keyTimer_ = 0;
            node("key").setRotation(0);
            keyAvailable = true;
        });
        handTimer_ = every(kHandTick, static_cast<int>(arrowSeq.size()), [this](int) {
            setState("arrow", arrowSeq[static_cast<size_t>(arrowCnt)]);
            ++arrowCnt;
            sound("TappingOnTheGold");
        }, [this] {
            handTimer_ = 0;
            arrowCnt = 0;
            after(kHandRestsAfter, [this] {
                setState("arrow", kHandAtRest);
                sound("TappingOnTheGold");
            }, "rest");
        });
    }

    void stopClock() {
        for (int* timer : {&keyTimer_, &handTimer_}) {
            if (*timer) eng::Timeline::current().stopTimer(*timer);
            *timer = 0;
        }
        cancel("start");
        cancel("rest");
        arrowCnt = 0;
        setState("arrow", kHandAtRest);
    }

    int keyTimer_ = 0, handTimer_ = 0;
};

// The chair with its lettered box, and the cabinet behind its colourful lock: the glass with the
// fingerprint, the closet with the bottles.
class CloseupRoom20_4 : public CloseupOf<Room20>, public PuzzleReadyOwner, public LockPuzzleReadyOwner {
public:
    CloseupRoom20_4() : CloseupOf("CloseupRoom20_4") {
        onTap("btn_chair", [this] { openView("chair_closeup"); });
        onTap("chair_closeup/btn_puzzle", [this] {
            sound("Click");
            boxLetterPuzzle.open(*this, *this);
        });
        onTap("chair_closeup/key", [this] { takeBoxKey(); });
        onTap("btn_lock", [this] {
            sound("Click");
            colorfullLock.open(*this, *this);
        });
        onTap("open_doors", [this] { openView("cabinet_closeup"); });
        onTap("cabinet_closeup/btn_glass", [this] { openView("glass_closeup"); });
        onTap("cabinet_closeup/btn_closet", [this] { openView("closet_closeup"); });
        onTap("glass_closeup/btn_glass", [this] { glassTapped(); });
        onTap("closet_closeup/btn_fullbottle", [this] { takeBottle(); });
        onTap("closet_closeup/btn_emptybottle", [this] { emptyBottleTapped(); });
        // What lies over the bottles only shows; the touch is the bottle's.
        for (const char* over : {"grab_bottle", "grab_plug", "fill_bottle", "numbers_blured", "numbers_large"})
            node(std::string("closet_closeup/") + over).setTouchEnabled(false);
    }

    // The letter dial is solved: the box opens on its key.
    void puzzleReady() override {
        boxLetterPuzzle.drop();
        show({"chair_closeup/box_open", "chair_closeup/key"});
        stopTaps("chair_closeup/btn_puzzle");
        hide("closed_box", mirrored);
    }

    // The colourful lock is open: so is the cabinet.
    void lockPuzzleReady() override {
        colorfullLock.drop();
        stopTaps("btn_lock");
        hide("btn_lock");
        show("open_doors", mirrored);
    }

    GameSlot<BoxLettersPuzzle> boxLetterPuzzle;
    GameSlot<ColorfulLockPuzzle> colorfullLock;

private:
    void openView(const std::string& view) {
        sound("Click");
        show(view);
    }

    void takeBoxKey() {
        if (!take(kBoxKey)) return;
        hide("chair_closeup/key");
        stopTaps("chair_closeup/key");
    }

    // Two taps: the tape onto the print, then the taped print off the glass.
    void glassTapped() {
        if (selected(kTape)) {
            sound("TapingWires");
            use(kTape);
            show("glass_closeup/scotch");
            return;
        }
        if (!shown("glass_closeup/scotch") || !take(kPrint)) return;
        sound("TapingWires");
        hide({"glass_closeup/scotch", "glass_closeup/fingerprint", "glass_closeup/btn_glass"});
        stopTaps("glass_closeup/btn_glass");
    }

    void takeBottle() {
        if (!take(kBottle)) return;
        hide("closet_closeup/btn_fullbottle");
        stopTaps("closet_closeup/btn_fullbottle");
        show({"closet_closeup/grab_bottle", "cabinet_closeup/grab_bottle"});
    }

    // The plug comes out first; only then does the full bottle fill the flask.
    void emptyBottleTapped() {
        if (!shown("closet_closeup/grab_plug")) {
            show("closet_closeup/grab_plug");
            sound("Rope");
            show("cabinet_closeup/grab_plug");
            return;
        }
        if (!selected(kBottle)) return;
        show("closet_closeup/fill_bottle");
        use(kBottle);
        show("closet_closeup/numbers_large");
        sound("Water");
        show("cabinet_closeup/numbers_large");
    }
};

void Room20::goBack(eng::Event*) {
    sound("Click");
    auto& desk = dynamic_cast<CloseupRoom20_1&>(closeup(1));
    auto& drawer = dynamic_cast<CloseupRoom20_2&>(closeup(2));
    auto& clock = dynamic_cast<CloseupRoom20_3&>(closeup(3));
    auto& chair = dynamic_cast<CloseupRoom20_4&>(closeup(4));
    // A step looks only at the close-up on screen: a view a delayed report left shown in a
    // close-up the player had already left must not swallow a back press elsewhere.
    if (closeupOpen(1)) {
        if (desk.shown("closeup_hint")) return desk.hide("closeup_hint");
        if (desk.shown("closeup_box")) {
            if (desk.codePuzzle.shown()) {
                desk.codePuzzle->onResetClick();
                desk.codePuzzle.hide();
                return;
            }
            // With the print on the hand the box view stays, and back goes on to the room.
            if (!desk.shown("closeup_box/ducktape")) return desk.hide("closeup_box");
        }
        if (desk.shown("closeup_scotch")) return desk.hide("closeup_scotch");
    }
    if (closeupOpen(2) && drawer.sewerGame.hide()) return;
    clock.Reset();
    if (closeupOpen(2) && drawer.shown("drawer_closeup")) return drawer.hide("drawer_closeup");
    if (closeupOpen(4)) {
        if (chair.colorfullLock.hide()) return;
        if (chair.shown("chair_closeup")) {
            if (chair.boxLetterPuzzle.shown()) {
                chair.boxLetterPuzzle->ResetPuzzle();
                chair.boxLetterPuzzle.hide();
                return;
            }
            return chair.hide("chair_closeup");
        }
        if (chair.shown("cabinet_closeup")) {
            if (chair.shown("glass_closeup")) return chair.hide("glass_closeup");
            if (chair.shown("closet_closeup")) return chair.hide("closet_closeup");
            return chair.hide("cabinet_closeup");
        }
    }
    closeAll();
}

TRAVELUME_ROOM(20, Room20);
TRAVELUME_CLOSEUP(CloseupRoom20_1);
TRAVELUME_CLOSEUP(CloseupRoom20_2);
TRAVELUME_CLOSEUP(CloseupRoom20_3);
TRAVELUME_CLOSEUP(CloseupRoom20_4);

}  // namespace travelume
