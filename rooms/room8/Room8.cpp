// Chapter 8, Machu Pikcchu: grind the mint into powder, take the tonic from the shaft, put the
// painted picture together and make a crystal in the serpent basin; the crystal lowers the third
// fence over the first cog, the turning circles the first fence over the second, and both cogs
// fitted in the shaft lower the second fence and open the gate.
#include <array>
#include <string>
#include <vector>

#include "play/Room.h"
#include "play/RoomTable.h"
#include "play/puzzles/RingLock.h"
#include "play/puzzles/SwapBoard.h"

namespace travelume {
namespace {

// The items and where each sets off for its slot.
constexpr Item kKnife{"ItemKnifeRoom8", {60, 224}};
constexpr Item kByrkalka{"ItemByrkalka", {760, 150}};
constexpr Item kPlant{"ItemPlant", {470, 200}};
constexpr Item kPowder{"ItemPowder", {300, 350}};
constexpr Item kPotion{"ItemPotion", {300, 200}};
constexpr Item kCubes{"ItemCubes", {320, 150}};
constexpr Item kCrystal{"ItemCrystal", {100, 100}};
constexpr Item kCog1{"ItemCog1", {340, 360}};
constexpr Item kCog2{"ItemCog2", {540, 350}};

constexpr eng::Duration kBackAfterCogs = 800ms;
constexpr eng::Duration kBackAfterCircles = 0.5s;

// The picture: 24 cubes, p_n showing fragment n when right; three wait in the niche.
constexpr int kPieces = 24;
const std::array<std::string, 3> kMissing = {"p_1", "p_2", "p_7"};

// The circles: a button each, a step and a time per turn, and the angles the tablet shows. From
// the start that is one turn of the first, five of the second and three of the third.
const std::vector<RingLock::Ring> kCircles = {
    {.path = "c1", .step = 90, .time = 500ms, .target = 90, .button = "btn1"},
    {.path = "c2", .step = 45, .time = 300ms, .target = -135, .button = "btn2"},
    {.path = "c3", .step = 90, .time = 500ms, .target = -90, .button = "btn3"},
};

}  // namespace

class Room8 : public Room {
public:
    static inline Room8* _instance = nullptr;

    Room8() : Room(8, 7, {"doorOpen"}) { _instance = this; }
    ~Room8() override {
        if (_instance == this) _instance = nullptr;
    }

    void init() override {
        Room::init();
        show({"closeup_btn_1", "closeup_btn_2", "closeup_btn_3", "closeup_btn_4", "closeup_btn_5", "closeup_btn_6",
              "closeup_btn_7", "grid", "fence_1", "fence_2", "fence_3", "shaft", "shaft_potion", "knife", "byrkalka", "plant",
              "miniPuzzle"});
        hide({"doorOpen", "shaft_floor", "cup_chops", "cup_powder", "crystal"});
        for (const auto& c : kCircles) node("miniPuzzle/" + c.path).setRotation(0);
        setAlpha(0);
        showMe();
    }

protected:
    // Whether or not the framework took the press, the open doorway is the exit.
    void pressed(const std::string& name) override {
        if (name == "doorOpen") roomReady();
    }
};

// The slot and the way out; the shaft and the circles reach it to open the gate and free the cogs.
class CloseupRoom8_4 : public CloseupOf<Room8> {
public:
    CloseupRoom8_4() : CloseupOf("CloseupRoom8_4") {
        // The slot keeps responding, but only the crystal does anything.
        onUse("btn_puzzle", kCrystal, [this] {
            sound("HeavySlide");
            show({"crystal", "cog1"});
            hide("fence_3", mirrored);
            scene().show("crystal");
        });
        pickUp("cog1", kCog1);
        pickUp("cog2", kCog2);
        onTap("doorOpen", [this] {
            stopTaps("doorOpen");
            scene().roomReady();
        });
    }
};

// The shaft: the grate, the tonic behind it, the floor over the mechanism, then the two cogs.
class CloseupRoom8_1 : public CloseupOf<Room8> {
public:
    CloseupRoom8_1() : CloseupOf("CloseupRoom8_1") {
        pickUp("knife", kKnife, [this] { scene().hide("knife"); });
        pickUp("byrkalka", kByrkalka, [this] { scene().hide("byrkalka"); });
        onTap("btn_interaction", [this] { interact(); });
    }

private:
    void interact() {
        if (shown("shaft_grid")) {
            hide("shaft_grid");
            show("floor");
            sound("BreakWood");
            scene().hide("shaft");
            scene().show("shaft_floor");
            return;
        }
        if (shown("potion")) {
            if (!take(kPotion)) return;  // no room in the bar: the flask stays on its shelf
            hide("potion");
            scene().hide("shaft_potion");
            return;
        }
        if (shown("floor")) {
            hide("floor");
            scene().hide("shaft_floor");
            sound("DoorCreak");
            return;
        }
        if (selected(kCog1)) fit(kCog1, "cog1");
        else if (selected(kCog2)) fit(kCog2, "cog2");
        if (shown("cog1") && shown("cog2")) openGate();
    }

    void fit(const Item& cog, const std::string& axle) {
        use(cog);
        show(axle);
        sound("MetalRotate");
    }

    void openGate() {
        stopTaps("btn_interaction");
        Closeup& gate = scene().closeup(4);
        scene().hide("fence_2");
        gate.hide("fence_2");
        gate.show("doorOpen");
        gate.hide("grid");
        scene().show("doorOpen");
        scene().hide({"grid", "closeup_btn_4"});
        // The gate grinds open whatever the player does; the view returns to the court only if the
        // player still looks into the shaft.
        afterAnyway(kBackAfterCogs, [] { sound("StoneMoving"); });
        script().wait(kBackAfterCogs).then([this] { scene().goBack(); });
    }
};

// The mortar and the mint.
class CloseupRoom8_2 : public CloseupOf<Room8> {
public:
    CloseupRoom8_2() : CloseupOf("CloseupRoom8_2") {
        onUse("plant", kKnife, [this] {
            take(kPlant);  // the knife has just made room
            sound("Whoosh");
            hide("plant", mirrored);
            stopTaps("plant");
        });
        onTap("btn_pot", [this] { pot(); });
    }

private:
    void pot() {
        if (shown("chops")) {
            if (!selected(kByrkalka)) return;  // with anything else nothing happens
            use(kByrkalka);
            hide("chops");
            scene().hide("cup_chops");
            show("powder");
            scene().show("cup_powder");
            sound("Rope");
            return;
        }
        if (shown("powder")) {
            if (!take(kPowder)) return;
            hide("powder");
            scene().hide("cup_powder");
            stopTaps("btn_pot");
            return;
        }
        if (!selected(kPlant)) return;
        show("chops");
        scene().show("cup_chops");
        use(kPlant);
        sound("Rope");
    }
};

// The niche with the three missing cubes.
class CloseupRoom8_3 : public CloseupOf<Room8> {
public:
    CloseupRoom8_3() : CloseupOf("CloseupRoom8_3") { pickUp("puzzle_parts", kCubes); }
};

// The picture of 24 cubes; whole, it lets the serpent basin make the crystal.
class CloseupRoom8_5 : public CloseupOf<Room8> {
public:
    CloseupRoom8_5() : CloseupOf("CloseupRoom8_5") {
        for (int n = 1; n <= kPieces; ++n) setState("p_" + std::to_string(n), n);
        picture_.shuffle();  // anew each time the chapter is loaded
        for (const auto& p : kMissing) hide(p);
        picture_.setEnabled(false);
        // The highlight lies over the selected cube; a second tap on that cube must reach it.
        node("yellow_highlight").setTouchEnabled(false);
        onTap("btn_interaction", [this] { interact(); });
    }

private:
    void interact() {
        if (!complete_) {
            if (!selected(kCubes)) return;  // the picture waits for its cubes
            for (const auto& p : kMissing) show(p);
            picture_.setEnabled(true);
            use(kCubes);
            hide("btn_interaction");
            sound("HeavySlide");
            return;
        }
        if (shown("crystal")) {
            if (!take(kCrystal)) return;
            hide({"crystal", "potion", "powder"});
            stopTaps("btn_interaction");
        } else if (!shown("powder")) {
            if (!selected(kPowder)) return;
            use(kPowder);
            show("powder");
            sound("Rope");
        } else if (!shown("potion") && selected(kPotion)) {
            use(kPotion);
            show({"potion", "crystal"});
            sound("Flames");
        }
    }

    void whole() {
        complete_ = true;
        show("btn_interaction");
        hide("snake");
        show("glow");
    }

    bool complete_ = false;
    SwapBoard picture_{*this, SwapBoard::row("p_", kPieces),
                       {.highlight = "yellow_highlight", .selectSound = "Click", .swapSound = "HeavySlide", .solvedSound = "RattleToy"},
                       [this] { whole(); }};
};

// The three turning circles, with the scene's small copy.
class CloseupRoom8_6 : public CloseupOf<Room8> {
public:
    CloseupRoom8_6() : CloseupOf("CloseupRoom8_6") {
        onTap("btn_reset", [this] {
            circles_.reset();
            sound("HeavySlide");
        });
    }

    void init() override { circles_.mirrorTo(scene().node("miniPuzzle")); }

private:
    void solved() {
        scene().hide("fence_1");
        scene().closeup(4).hide("fence_1");
        scene().closeup(4).show("cog2");
        stopTaps("btn_reset");
        afterAnyway(kBackAfterCircles, [] { sound("StoneMoving"); });
        script().wait(kBackAfterCircles).then([this] { scene().goBack(); });
    }

    RingLock circles_{*this, kCircles, {.tapSound = "HeavySlide"}, [this] { solved(); }};
};

TRAVELUME_ROOM(8, Room8);
TRAVELUME_CLOSEUP(CloseupRoom8_1);
TRAVELUME_CLOSEUP(CloseupRoom8_2);
TRAVELUME_CLOSEUP(CloseupRoom8_3);
TRAVELUME_CLOSEUP(CloseupRoom8_4);
TRAVELUME_CLOSEUP(CloseupRoom8_5);
TRAVELUME_CLOSEUP(CloseupRoom8_6);

}  // namespace travelume
