// Chapter 16, Shanghai Tower: a sky lobby whose exit console wants an access card and a code.
// Two hub views lead on: the wall by the exit (phone, magazine corner, console) and the lift core
// (lift, bin, ladder). The ladder reaches a hatch whose four-button lock guards a power handle
// pulled in rhythm; the power opens the lift, where a suitcase opened with the key from behind
// the oak sign holds scissors and the card. Scissors and tape patch the phone's cable; the
// phone's sorted colour lines show the door code, and the sprayed board shows the lock's order.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "play/Room.h"
#include "play/RoomTable.h"
#include "play/puzzles/OrderLock.h"

namespace travelume {
namespace {

// The items and where each sets off for its slot.
constexpr Item kCan{"ItemCanRoom16", {400, 350}};
constexpr Item kPhone{"ItemPhoneRoom16", {700, 350}};
constexpr Item kKey{"ItemKeyRoom16", {660, 230}};
constexpr Item kScissors{"ItemScissorsRoom16", {282, 215}};
constexpr Item kTape{"ItemTapeRoom16", {422, 268}};
// Made in the bar from the scissors and the tape, so it never flies in from the scene.
constexpr Item kTapePieces{"ItemTapePieces", {0, 0}};
constexpr Item kCard{"ItemCardRoom16", {430, 180}};

// The close-ups by what they show.
constexpr int kMagazines = 1, kHatch = 2, kSign = 3, kLift = 4, kBin = 5, kLadder = 6, kPhoneView = 7,
              kExitWall = 8, kConsole = 9, kLiftCore = 10;

// The hatch's four buttons, in the order the sprayed board shows them (btn_4, btn_2, btn_3, btn_3).
const std::vector<int> kLockSequence{4, 2, 3, 3};
constexpr int kLockButtons = 4;
constexpr eng::Duration kWrongMarkShows = 300ms;
constexpr eng::Duration kLockOpensAfter = 700ms;

// The power handle: each tap turns it a quarter clockwise, and it swings back anticlockwise at
// this speed. Five taps that leave it in the green band (270°..325° clockwise from rest, read back
// as −90°..−35°) fill the bar; one that leaves it in the red band (325°..360°) overloads it.
constexpr float kTapTurn = 90;
constexpr float kSwingDegreesPerSecond = 55;
constexpr float kGoodFrom = -90, kGoodTo = -35;
constexpr int kBarStep = 20, kBarFull = 100;
constexpr eng::Duration kOverloadRest = 600ms;
constexpr float kAfterOverload = 90;
constexpr eng::Duration kPowerBackAfter = 1s;

// The phone's six colour lines, as the chapter starts; line n is right when it shows state n.
constexpr std::array<int, 6> kColourStarts{2, 4, 5, 1, 6, 3};

// The console's four displays and the code the phone shows.
constexpr int kDisplays = 4;
constexpr int kKeys = 10;
const std::array<std::string, kDisplays> kDoorCode{"8", "3", "7", "2"};
constexpr eng::Duration kWrongCodeClears = 300ms;
constexpr eng::Duration kDoorHissAfter = 300ms;
constexpr eng::Duration kDoorViewClosesAfter = 500ms;

constexpr eng::Duration kSuitcaseOpensAfter = 400ms;
constexpr eng::Duration kLadderViewClosesAfter = 500ms;


}  // namespace

class Room16 : public Room {
public:
    static inline Room16* _instance = nullptr;

    Room16() : Room(16, 10, {"doorOpen"}) { _instance = this; }
    ~Room16() override {
        if (_instance == this) _instance = nullptr;
    }

    void init() override {
        Room::init();
        hide({"closeup_btn_2", "closeup_btn_4", "closeup_btn_1", "closeup_btn_5", "closeup_btn_7", "closeup_btn_9",
              "doorOpen", "elevator_open", "suitcase_open", "sprayed", "smalldoor_open", "card", "green_light"});
        setAlpha(0);
        showMe();
    }

    // The back button: nested steps of the phone first, then back to the hub a view was reached
    // from, and from a hub (or anything else) back to the scene.
    void goBack(eng::Event* = nullptr) override {
        sound("Click");
        if (closeup(kPhoneView).shown("phone_puzzle")) {
            closeup(kPhoneView).hide("phone_puzzle");
            return;
        }
        if (current(kConsole) && !shown("doorOpen")) return toHub(kExitWall);
        if (current(kLadder) && !closeup(kLiftCore).shown("ladder_closed")) return toHub(kLiftCore);
        if (current(kPhoneView)) return toHub(kExitWall);
        if (current(kMagazines)) {
            closeup(kExitWall).setShown("can", shown("can"));
            return toHub(kExitWall);
        }
        if (current(kLift)) {
            toHub(kLiftCore);
            closeup(kLiftCore).setShown("suitcase_open", shown("suitcase_open"));
            return;
        }
        if (current(kBin)) return toHub(kLiftCore);
        closeAll();
    }

    // A hub's button: back to the scene, then on to the hub's target.
    void fromHub(int target) {
        goBack();
        switchToCloseup(target - 1, false);
    }

    // The close-up the player looks at now.
    bool current(int number) const { return currentCloseup == number - 1 && closeupOpen(number); }

protected:
    void pressed(const std::string& name) override {
        if (name == "doorOpen") roomReady();
        if (name == "closeup_btn_8" && shown("doorOpen")) roomReady();
        if (name == "closeup_btn_10") {
            closeup(kLiftCore).setShown("elevator_open", shown("elevator_open"));
            closeup(kLiftCore).setShown("ladder_closed", shown("ladder_retracted"));
        }
    }

private:
    void toHub(int hub) { switchToCloseup(hub - 1, false); }
};

// The magazine corner: a spray can and the phone's handset on the low table.
class CloseupRoom16_1 : public CloseupOf<Room16> {
public:
    CloseupRoom16_1() : CloseupOf("CloseupRoom16_1") {
        pickUp("spray", kCan, [this] { scene().hide("can"); });
        pickUp("phone", kPhone);
    }
};

// The hatch high on the lift core: a lock of four buttons, and behind it the power handle.
class CloseupRoom16_2 : public CloseupOf<Room16> {
public:
    CloseupRoom16_2() : CloseupOf("CloseupRoom16_2") {
        onTap("electrical_puzzle/handle", [this] { handleTapped(); });
    }

    // The lock's current step, 1 to 4 (5 once open).
    int lockCnt() const { return lock_.solved() ? kLockButtons + 1 : lock_.count() + 1; }
    bool lockGameAvailable() const { return !lock_.solved() && !lock_.pausing(); }
    bool elecHandleAvailable() const { return elecHandleAvailable_; }

private:
    static std::string green(int step) { return numbered("lock_puzzle/green_circle_", step); }
    static std::string red(int step, int button) {
        return "lock_puzzle/red_" + std::to_string(step) + "_" + std::to_string(button);
    }

    void rightButton(int count) {
        if (count == kLockButtons) {
            for (int s = 1; s <= kLockButtons; ++s) show(green(s));
            return;
        }
        hide(green(count));
        show(green(count + 1));
    }

    void wrongButton(int button, int undone) {
        wrongMark_ = red(undone + 1, button);
        markedStep_ = undone + 1;
        show(wrongMark_);
    }

    void restarted() {
        if (!wrongMark_.empty()) hide(wrongMark_);
        hide(green(markedStep_));
        show(green(1));
        wrongMark_.clear();
    }

    void openLock() {
        sound("Unlock");
        hide("lock_puzzle");
        for (int s = 1; s <= kLockButtons; ++s) {
            hide(green(s));
            hide(numbered("lock_puzzle/btn_", s));
            for (int b = 1; b <= kLockButtons; ++b) hide(red(s, b));
        }
        scene().show("smalldoor_open");
        show("electrical_puzzle");
        node("electrical_puzzle/handle").gotoAndPlay(1);
    }

    eng::Node& handle() { return node("electrical_puzzle/handle"); }
    eng::Node& bar() { return node("electrical_puzzle/progress_bar"); }

    void handleTapped() {
        if (!elecHandleAvailable_) return;
        sound("Click");
        handle().setRotation(handle().rotation() + kTapTurn);
        float angle = handle().rotation();
        if (angle < 0 && angle > kGoodFrom && angle < kGoodTo) {
            bar().gotoAndStop(std::min(bar().state() + kBarStep, kBarFull));
            sound("Buttons");
            if (bar().state() >= kBarFull) return powerOn();
        } else if (angle < 0 && angle > kGoodTo) {
            return overload();
        }
        swingBack();
    }

    // Always anticlockwise to rest: to 0° from a positive angle, to −360° (the same place) from a
    // negative one, at the handle's own speed.
    void swingBack() {
        auto& tl = eng::Timeline::current();
        tl.stopTweens(handle());
        float angle = handle().rotation();
        float to = angle > 0 ? 0.f : -360.f;
        float travel = angle - to;
        if (travel <= 0) return;
        tl.tweenTo(handle(), eng::Prop::Rotation, to, eng::Duration(travel / kSwingDegreesPerSecond * 1000.0), eng::Ease::QuadOut);
    }

    void overload() {
        eng::Timeline::current().stopTweens(handle());
        elecHandleAvailable_ = false;
        sound("PowerOff");
        // The handle must come free even if the player looks away meanwhile.
        afterAnyway(kOverloadRest, [this] {
            elecHandleAvailable_ = true;
            handle().setRotation(kAfterOverload);
            bar().gotoAndStop(1);
            swingBack();
        });
    }

    void powerOn() {
        bar().gotoAndStop(kBarFull);
        elecHandleAvailable_ = false;
        stopTaps("electrical_puzzle/handle");
        eng::Timeline::current().stopTweens(handle());
        hide("electrical_puzzle/progress_bar/glass");
        scene().show({"elevator_open", "closeup_btn_4"});
        script().wait(kPowerBackAfter).sound("LeverPulled").then([this] { scene().goBack(); });
    }

    bool elecHandleAvailable_ = true;
    std::string wrongMark_;
    int markedStep_ = 1;
    OrderLock lock_{*this,
                    [] {
                        std::vector<std::string> b;
                        for (int n = 1; n <= kLockButtons; ++n) b.push_back(numbered("lock_puzzle/btn_", n));
                        return b;
                    }(),
                    kLockSequence,
                    {.wrongPause = kWrongMarkShows,
                     .tapSound = "MetalRotate",
                     .right = [this](int, int count) { rightButton(count); },
                     .wrong = [this](int button, int undone) { wrongButton(button, undone); },
                     .restarted = [this] { restarted(); }},
                    // The lock opens even if the player has stepped back meanwhile.
                    [this] { afterAnyway(kLockOpensAfter, [this] { openLock(); }); }};
};

// The oak sign with the key behind it, and the frosted board that the spray paint reads.
class CloseupRoom16_3 : public CloseupOf<Room16> {
public:
    CloseupRoom16_3() : CloseupOf("CloseupRoom16_3") {
        onTapOnce("spray_sign", [this] {
            show("key");
            sound("BreakWood");
            hide("spray_sign");
            scene().hide("sign_spray");
            scene().show("key");
        });
        pickUp("key", kKey, [this] { scene().hide("key"); });
        onUse("sign_interaction", kCan, [this] {
            show("sprayed", mirrored);
            sound("CompressedAir");
        });
    }
};

// Inside the powered lift: a locked suitcase.
class CloseupRoom16_4 : public CloseupOf<Room16> {
public:
    CloseupRoom16_4() : CloseupOf("CloseupRoom16_4") {
        onUse("btn_suitcase", kKey, [this] {
            show("key");
            hide("btn_suitcase");
            stopTaps("btn_suitcase");
            scene().show("suitcase_open");
            sound("Unlock");
            // The lid rises even if the player turns away at once, or the card would be lost.
            afterAnyway(kSuitcaseOpensAfter, [this] { show({"suitcase_open", "scissors", "card"}); });
        });
        pickUp("scissors", kScissors);
        pickUp("card", kCard);
    }
};

// The bin by the lift, a roll of tape on top.
class CloseupRoom16_5 : public CloseupOf<Room16> {
public:
    CloseupRoom16_5() : CloseupOf("CloseupRoom16_5") { pickUp("tape", kTape); }
};

// The folding ladder under the hatch.
class CloseupRoom16_6 : public CloseupOf<Room16> {
public:
    CloseupRoom16_6() : CloseupOf("CloseupRoom16_6") {
        onTapOnce("btn_ladder", [this] {
            show("ladder_extended");
            hide("btn_ladder");
            sound("LeverPulled");
            scene().hide("ladder_retracted");
            afterAnyway(kLadderViewClosesAfter, [this] {
                scene().hide("closeup_btn_6");
                scene().show("closeup_btn_2");
            });
            script().wait(kLadderViewClosesAfter).then([this] { scene().goBack(); });
        });
    }
};

// The service phone: its handset missing, its cable cut; wired up, its screen sorts six lines.
class CloseupRoom16_7 : public CloseupOf<Room16> {
public:
    CloseupRoom16_7() : CloseupOf("CloseupRoom16_7") {
        onTap("btn_phone", [this] { phoneTapped(); });
        onUse("btn_cable", kTapePieces, [this] {
            hide("btn_cable");
            stopTaps("btn_cable");
            show("patched");
            if (shown("phone_off")) show("phone_unfinished");
            sound("Rope");
        });
        for (int i = 1; i <= static_cast<int>(kColourStarts.size()); ++i)
            onTap(colour(i), [this, i] { colourTapped(i); });
    }

    void init() override {
        for (int i = 1; i <= static_cast<int>(kColourStarts.size()); ++i)
            setState(colour(i), kColourStarts[static_cast<size_t>(i - 1)]);
        // The highlight lies over the selected colour; a second tap on that colour must reach it.
        node("phone_puzzle/highlight").setTouchEnabled(false);
    }

    int selectedColorIndex() const { return selectedColorIndex_; }

private:
    static std::string colour(int i) { return numbered("phone_puzzle/col_", i); }

    void phoneTapped() {
        if (selected(kPhone)) {
            sound("Click");
            show("phone_off");
            setShown("phone_unfinished", shown("patched"));
            use(kPhone);
            return;
        }
        if (shown("phone_unfinished")) {
            sound("Click");
            show("phone_puzzle");
        }
    }

    void colourTapped(int i) {
        if (solved_) return;
        sound("TappingOnTheGold");
        if (selectedColorIndex_ == 0) {
            selectedColorIndex_ = i;
            auto& mark = node("phone_puzzle/highlight");
            auto& at = node(colour(i));
            mark.setPosition(at.x(), at.y());
            mark.show();
            return;
        }
        if (selectedColorIndex_ == i) return;
        int a = state(colour(selectedColorIndex_));
        setState(colour(selectedColorIndex_), state(colour(i)));
        setState(colour(i), a);
        selectedColorIndex_ = 0;
        hide("phone_puzzle/highlight");
        for (int n = 1; n <= static_cast<int>(kColourStarts.size()); ++n)
            if (state(colour(n)) != n) return;
        solved_ = true;
        for (int n = 1; n <= static_cast<int>(kColourStarts.size()); ++n) stopTaps(colour(n));
        show({"phone_puzzle/phone_on", "phone_finished"});
        sound("Victory");
    }

    int selectedColorIndex_ = 0;
    bool solved_ = false;
};

// The wall by the exit: the hub for the phone, the magazine corner and the door console.
class CloseupRoom16_8 : public CloseupOf<Room16> {
public:
    CloseupRoom16_8() : CloseupOf("CloseupRoom16_8") {
        onTap("btn_phone_closeup", [this] { scene().fromHub(kPhoneView); });
        onTap("btn_magazin_closeup", [this] { scene().fromHub(kMagazines); });
        onTap("btn_door_closeup", [this] { scene().fromHub(kConsole); });
    }
};

// The door console: a card slot, ten keys and four displays.
class CloseupRoom16_9 : public CloseupOf<Room16> {
public:
    CloseupRoom16_9() : CloseupOf("CloseupRoom16_9") {
        onUse("btn_card", kCard, [this] {
            sound("Click");
            show("card", mirrored);
            hide("btn_card");
            stopTaps("btn_card");
            consoleActivated_ = true;
            for (int t = 1; t <= kDisplays; ++t) show(display(t));
        });
        for (int k = 1; k <= kKeys; ++k) onTap(numbered("n", k), [this, k] { keyTapped(k); });
    }

    bool consoleActivated() const { return consoleActivated_; }
    int nextTextNum() const { return nextTextNum_; }

private:
    static std::string display(int t) { return numbered("t", t); }

    void keyTapped(int k) {
        if (!consoleActivated_ || nextTextNum_ > kDisplays) return;
        sound("Buttons");
        node(display(nextTextNum_)).setText(std::to_string(k));
        ++nextTextNum_;
        if (nextTextNum_ <= kDisplays) return;
        for (int t = 1; t <= kDisplays; ++t)
            if (node(display(t)).text() != kDoorCode[static_cast<size_t>(t - 1)]) return wrongCode();
        scene().show("doorOpen");
        script().wait(kDoorHissAfter).sound("CompressedAir").wait(kDoorViewClosesAfter - kDoorHissAfter).then([this] {
            scene().goBack();
        });
    }

    void wrongCode() {
        // The displays clear even if the player looks away, or the console would stay full.
        afterAnyway(kWrongCodeClears, [this] {
            for (int t = 1; t <= kDisplays; ++t) node(display(t)).setText("0");
            nextTextNum_ = 1;
        });
    }

    bool consoleActivated_ = false;
    int nextTextNum_ = 1;
};

// The lift core: the hub for the lift, the bin and the ladder.
class CloseupRoom16_10 : public CloseupOf<Room16> {
public:
    CloseupRoom16_10() : CloseupOf("CloseupRoom16_10") {
        onTap("btn_elevator_closeup", [this] {
            if (shown("elevator_open")) scene().fromHub(kLift);
        });
        onTap("btn_trash_can_closeup", [this] { scene().fromHub(kBin); });
        onTap("btn_ladder_closeup", [this] { scene().fromHub(kLadder); });
    }
};

TRAVELUME_ROOM(16, Room16);
TRAVELUME_CLOSEUP(CloseupRoom16_1);
TRAVELUME_CLOSEUP(CloseupRoom16_2);
TRAVELUME_CLOSEUP(CloseupRoom16_3);
TRAVELUME_CLOSEUP(CloseupRoom16_4);
TRAVELUME_CLOSEUP(CloseupRoom16_5);
TRAVELUME_CLOSEUP(CloseupRoom16_6);
TRAVELUME_CLOSEUP(CloseupRoom16_7);
TRAVELUME_CLOSEUP(CloseupRoom16_8);
TRAVELUME_CLOSEUP(CloseupRoom16_9);
TRAVELUME_CLOSEUP(CloseupRoom16_10);

}  // namespace travelume
