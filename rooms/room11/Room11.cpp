// Chapter 11, Big Ben: wet the rag in the pail and wash the bell, whose band shows the padlock's
// code; open the window for the spanner, take the five gears off the lift's wall, mount them in
// the clock's going train for a screwdriver, unbolt the box behind the gears for the lift's drive
// part, fit it and set the lift's twelve dials, then unbolt the glass door the lift uncovers.
#include <array>
#include <string>

#include "play/Room.h"
#include "play/RoomTable.h"
#include "play/puzzles/StateLock.h"
#include "play/puzzles/WheelLock.h"

namespace travelume {
namespace {

// The items and where each sets off for its slot.
constexpr Item kTowel{"ItemTowelRoom11", {200, 200}};
constexpr Item kWetTowel{"ItemWetTowel", {400, 300}};
constexpr Item kWrench{"ItemWrench", {400, 200}};
constexpr Item kGear1{"ItemGear11_1", {380, 320}};
constexpr Item kGear2{"ItemGear11_2", {300, 50}};
constexpr Item kGear3{"ItemGear11_3", {430, 170}};
constexpr Item kGear4{"ItemGear11_4", {450, 280}};
constexpr Item kGear5{"ItemGear11_5", {360, 200}};
constexpr Item kScrewDriver{"ItemScrewDriverRoom11", {500, 400}};
constexpr Item kMachinePart{"ItemMachinePart", {200, 200}};

// The wall gears gear_1 … gear_5 and the gear each one is.
constexpr std::array<const Item*, 5> kWallGears{&kGear5, &kGear1, &kGear3, &kGear2, &kGear4};

// The clock view's wheels wheel_1 … wheel_5: the offset that centres each on a peg, and where the
// going train needs it (either value of x with either value of y). Large 1 and 2, medium 3 and 4,
// small 5; the plate's engraved rings mark the pegs.
struct WheelPlace {
    float offset;
    std::array<float, 2> xs, ys;
};
constexpr std::array<WheelPlace, 5> kWheels{{
    {110, {603, 110}, {128, 182}},
    {110, {603, 110}, {128, 182}},
    {50, {338, 497}, {208, 152}},
    {50, {338, 497}, {208, 152}},
    {40, {408, 408}, {136, 136}},  // the small wheel has one place
}};
constexpr int kPegs = 8;
constexpr int kWheelNormal = 1, kWheelSelected = 2;

// The padlock's code, cast into the bell's band in Roman numerals.
constexpr const char* kPadlockCode = "4529";
constexpr eng::Duration kPadlockClosesAfter = 800ms;

// The lift's twelve dials (1 up, 2 right, 3 down, 4 left) stand up when it is set to rise, as the
// maker's plate shows; the round (odd) dials start pointing left, the square (even) ones down.
constexpr int kUp = 1, kLeft = 4, kDown = 3;
constexpr std::array<Accepts, 12> kDials{kUp, kUp, kUp, kUp, kUp, kUp, kUp, kUp, kUp, kUp, kUp, kUp};
const std::vector<int> kDialStarts{kLeft, kDown, kLeft, kDown, kLeft, kDown, kLeft, kDown, kLeft, kDown, kLeft, kDown};
const std::vector<int> kRoundDials{1, 3, 5, 7, 9, 11}, kSquareDials{2, 4, 6, 8, 10, 12};
constexpr eng::Duration kLiftLeavesAfter = 700ms;

const std::array<std::string, 4> kBolts{"bolt_1", "bolt_2", "bolt_3", "bolt_4"};

}  // namespace

class Room11 : public Room {
public:
    static inline Room11* _instance = nullptr;

    Room11() : Room(11, 5, {"doorOpen"}) { _instance = this; }
    ~Room11() override {
        if (_instance == this) _instance = nullptr;
    }

    void init() override {
        Room::init();
        hide({"doorOpen", "all_gears_hidden", "open_box", "mechanism_part", "gears_hidden", "open_window", "clean_bell",
              "closeup_btn_5"});
        setAlpha(0);
        showMe();
    }

    // The innermost open view closes first, one per press; the lift's panel, once the lift has
    // risen, takes its close-up with it.
    void goBack(eng::Event* = nullptr) override {
        sound("Click");
        Closeup& clockwork = closeup(1);
        if (clockwork.shown("machine_puzzle")) {
            clockwork.hide("machine_puzzle");
            if (shown("all_gears_hidden")) closeAll();
            return;
        }
        if (clockwork.shown("bucket_closeup")) {
            clockwork.hide("bucket_closeup");
        } else if (clockwork.shown("clock_closeup")) {
            clockwork.hide("clock_closeup");
            clockwork.show("rag_closeup");  // the clock view returns to the rag view
        } else if (clockwork.shown("rag_closeup")) {
            clockwork.hide("rag_closeup");
        } else if (closeup(3).shown("lock_puzzle")) {
            closeup(3).hide("lock_puzzle");
        } else if (closeup(4).shown("box_closeup")) {
            closeup(4).hide("box_closeup");
        } else {
            closeAll();
        }
    }

protected:
    void pressed(const std::string& name) override {
        if (name == "doorOpen") roomReady();
    }
};

// The clockwork: the hatch over the going train (rag view, then clock view), the pail, the lift's
// cabinet with its twelve dials, and the empty bracket for the lift's drive part.
class CloseupRoom11_1 : public CloseupOf<Room11> {
public:
    CloseupRoom11_1() : CloseupOf("CloseupRoom11_1") {
        for (const char* view : {"rag_closeup", "clock_closeup", "bucket_closeup", "machine_puzzle"}) nested(view);
        onTap("btn_rag", [this] { open("rag_closeup"); });
        onTap("btn_bucket", [this] { open("bucket_closeup"); });
        onTap("btn_machine_puzzle", [this] { open("machine_puzzle"); });
        onTap("rag_closeup/btn_interaction", [this] { ragTapped(); });
        onTap("bucket_closeup/bucket_interaction", [this] { bucketTapped(); });
        for (int w = 1; w <= 5; ++w) onTap(wheel(w), [this, w] { wheelTapped(w); });
        for (int p = 1; p <= kPegs; ++p) onTap(peg(p), [this, p] { pegTapped(p); });
        onTap("clock_closeup/screw_driver", [this] { takeScrewDriver(); });
        onUse("btn_machine_part", kMachinePart, [this] { fitMachinePart(); });
        dials_.control("machine_puzzle/left_btn", kRoundDials);
        dials_.control("machine_puzzle/right_btn", kSquareDials);
    }

    void init() override {
        for (int w = 1; w <= 5; ++w) {
            hide(wheel(w));
            setState(wheel(w), kWheelNormal);
        }
        hide("clock_closeup/g");
        setState("clock_closeup/screw_driver", 1);
    }

private:
    static std::string wheel(int n) { return numbered("clock_closeup/wheel_", n); }
    static std::string peg(int n) { return numbered("clock_closeup/btn_", n); }

    void ragTapped() {
        if (shown("rag_closeup/rag")) {
            if (take(kTowel)) hide("rag_closeup/rag");
            return;
        }
        open("clock_closeup");
    }

    void bucketTapped() {
        if (selected(kTowel)) {
            show("bucket_closeup/wet_rag");
            use(kTowel);
            sound("WaterBucket");
            return;
        }
        if (!shown("bucket_closeup/wet_rag") || !take(kWetTowel)) return;
        hide("bucket_closeup/wet_rag");
        stopTaps("bucket_closeup/bucket_interaction");
    }

    // --- the going train: wheels picked up and put on pegs, gears mounted from the bar ---------
    void wheelTapped(int w) {
        sound("MetalDrop");
        if (wheelSelected_ == w) {
            setState(wheel(w), kWheelNormal);
            wheelSelected_ = 0;
            return;
        }
        if (wheelSelected_) setState(wheel(wheelSelected_), kWheelNormal);
        setState(wheel(w), kWheelSelected);
        wheelSelected_ = w;
    }

    void pegTapped(int p) {
        if (wheelSelected_) {
            putOnPeg(wheelSelected_, p);
            setState(wheel(wheelSelected_), kWheelNormal);
            wheelSelected_ = 0;
            sound("MetalRotate");
            testTrain();
            return;
        }
        const std::string item = selected();
        int target = 0;
        if (item == kGear1.type || item == kGear2.type) target = shown(wheel(1)) ? 2 : 1;
        else if (item == kGear3.type || item == kGear4.type) target = shown(wheel(4)) ? 3 : 4;
        else if (item == kGear5.type) target = 5;
        if (target) {
            putOnPeg(target, p);
            show(wheel(target));
            use(item);
            sound("MetalRotate");
        }
        for (int w = 1; w <= 5; ++w) setShown(numbered("rag_closeup/gear_", w), shown(wheel(w)));
        testTrain();
    }

    void putOnPeg(int w, int p) {
        const eng::Node& at = node(peg(p));
        float offset = kWheels[static_cast<size_t>(w - 1)].offset;
        node(wheel(w)).setPosition(at.x() - offset, at.y() - offset);
    }

    // Hidden wheels count too: they wait away from every place the train needs.
    void testTrain() {
        for (int w = 1; w <= 5; ++w) {
            const WheelPlace& place = kWheels[static_cast<size_t>(w - 1)];
            const eng::Node& n = node(wheel(w));
            bool x = n.x() == place.xs[0] || n.x() == place.xs[1];
            bool y = n.y() == place.ys[0] || n.y() == place.ys[1];
            if (!x || !y) return;
        }
        sound("MechLever");
        node("clock_closeup/screw_driver").gotoAndPlay(1, node("clock_closeup/screw_driver").stateCount());
        screwDriverFree_ = true;
        show("clock_closeup/g");
        for (int w = 1; w <= 5; ++w) stopTaps(wheel(w));
        for (int p = 1; p <= kPegs; ++p) stopTaps(peg(p));
    }

    void takeScrewDriver() {
        if (!screwDriverFree_ || !take(kScrewDriver)) return;
        stopTaps("clock_closeup/screw_driver");
        hide("clock_closeup/screw_driver");
    }

    // --- the lift ---------------------------------------------------------------------------
    void fitMachinePart() {
        show("machine_part");
        sound("MetalRotate");
        hide("btn_machine_part");
        stopTaps("btn_machine_part");
        hide({"red", "machine_puzzle/red_buttons"});
        show({"machine_puzzle/left_btn", "machine_puzzle/right_btn"});
    }

    void liftRises() {
        Room11& room = scene();
        room.show("all_gears_hidden");
        room.hide("closeup_btn_4");
        room.show("closeup_btn_5");
        // The panel closes with its close-up even if the player has already gone back.
        afterAnyway(kLiftLeavesAfter, [&room] { room.goBack(); });
    }

    int wheelSelected_ = 0;  // the wheel picked up (1 to 5), 0 for none
    bool screwDriverFree_ = false;
    StateLock dials_{*this, StateLock::row("machine_puzzle/arrow_", kDials, {.starts = kDialStarts}),
                     {.tapSound = "CompressedAir",
                      .solvedSound = "Lift",
                      .links = [](int) { return std::vector<int>{}; }},  // the dials turn only from the buttons
                     [this] { liftRises(); }};
};

// The bell: the wet rag washes its band clean.
class CloseupRoom11_2 : public CloseupOf<Room11> {
public:
    CloseupRoom11_2() : CloseupOf("CloseupRoom11_2") {
        onUse("btn_bell", kWetTowel, [this] {
            show("clean_place");
            stopTaps("btn_bell");
            sound("Rope");
            scene().show("clean_bell");
        });
    }
};

// The window: its padlock, then the casement, then the spanner hanging outside.
class CloseupRoom11_3 : public CloseupOf<Room11> {
public:
    CloseupRoom11_3() : CloseupOf("CloseupRoom11_3") {
        nested("lock_puzzle");
        onTap("btn_window", [this] { windowTapped(); });
    }

private:
    void windowTapped() {
        if (!shown("hidden_lockpad")) {
            open("lock_puzzle");
            return;
        }
        if (!shown("open_window")) {
            show("open_window", mirrored);
            sound("DoorCreak");
            show("wrench");
            return;
        }
        if (!shown("wrench") || !take(kWrench)) return;
        hide("wrench");
        stopTaps("btn_window");
    }

    void unlocked() {
        show("hidden_lockpad");
        use(kWetTowel);
        use(kTowel);
        after(kPadlockClosesAfter, [this] { hide("lock_puzzle"); });
    }

    WheelLock padlock_{*this, WheelLock::row("lock_puzzle/num_", 4), kPadlockCode,
                       {.tapSound = "Buttons", .solvedSound = "Unlock"}, [this] { unlocked(); }};
};

// The lift's gear wall, and the bolted box the gears cover.
class CloseupRoom11_4 : public CloseupOf<Room11> {
public:
    CloseupRoom11_4() : CloseupOf("CloseupRoom11_4") {
        nested("box_closeup");
        for (int n = 1; n <= 5; ++n) onTap(numbered("gear_", n), [this, n] { gearTapped(n); });
        onTap("btn_box", [this] { open("box_closeup"); });
        for (const std::string& b : kBolts) {
            std::string bolt = "box_closeup/" + b;
            onTapWith(bolt, kScrewDriver, [this, bolt] {
                hide(bolt);
                stopTaps(bolt);
                sound("MetalRotate");
            });
        }
        onTap("box_closeup/btn_box_door", [this] { openBox(); });
        onTap("box_closeup/mechanical_part", [this] { takePart(); });
    }

private:
    void gearTapped(int n) {
        std::string gear = numbered("gear_", n);
        // A full bar leaves the gear on the wall, to be taken later.
        if (selected(kWrench) && shown(gear) && take(*kWallGears[static_cast<size_t>(n - 1)])) {
            sound("MetalRotate");
            hide(gear);
            stopTaps(gear);
        }
        for (int g = 1; g <= 5; ++g)
            if (shown(numbered("gear_", g))) return;
        use(kWrench);
        scene().show("gears_hidden");
        show("btn_box");
    }

    void openBox() {
        for (const std::string& b : kBolts)
            if (shown("box_closeup/" + b)) return;
        show({"box_closeup/open_box", "box_closeup/mechanical_part"});
        show({"open_box", "mechanism_part"}, mirrored);
        hide("box_closeup/btn_box_door");
        stopTaps("box_closeup/btn_box_door");
        sound("DoorCreak");
    }

    void takePart() {
        if (!shown("box_closeup/open_box") || !take(kMachinePart)) return;
        hide("mechanism_part", mirrored);
        hide("box_closeup/mechanical_part");
        stopTaps("box_closeup/mechanical_part");
    }
};

// The glass door the lift uncovered, held by four bolted clamps.
class CloseupRoom11_5 : public CloseupOf<Room11> {
public:
    CloseupRoom11_5() : CloseupOf("CloseupRoom11_5") {
        for (const std::string& b : kBolts) onTapWith(b, kScrewDriver, [this, b] { unbolt(b); });
        onTap("btn_glass", [this] { openDoor(); });
        onTap("doorOpen", [this] { scene().roomReady(); });
    }

private:
    bool boltsLeft() const {
        for (const std::string& b : kBolts)
            if (shown(b)) return true;
        return false;
    }

    void unbolt(const std::string& b) {
        hide(b);
        stopTaps(b);
        sound("MetalRotate");
        if (!boltsLeft()) use(kScrewDriver);
    }

    void openDoor() {
        if (boltsLeft()) return;
        scene().show("doorOpen");
        scene().hide("closeup_btn_5");
        sound("HeavyIronMove");
        show("doorOpen");
    }
};

TRAVELUME_ROOM(11, Room11);
TRAVELUME_CLOSEUP(CloseupRoom11_1);
TRAVELUME_CLOSEUP(CloseupRoom11_2);
TRAVELUME_CLOSEUP(CloseupRoom11_3);
TRAVELUME_CLOSEUP(CloseupRoom11_4);
TRAVELUME_CLOSEUP(CloseupRoom11_5);

}  // namespace travelume
