// Chapter 5, The Pyramids: break the vase with the spear for a spear handle and a lockpick, set
// the sticks that raise the floor tile over the pick blade, open the chest's sliding-block lock
// with the lockpick for a rope, join handle, blade and rope into a pickaxe, and dig through the
// three stones that seal the way out.
#include <array>
#include <string>

#include "app/FXSounds.h"
#include "play/Room.h"
#include "play/RoomTable.h"
#include "play/puzzles/StateLock.h"
#include "rooms/room5/UnblockGame.h"

namespace travelume {
namespace {

// The items and where each sets off for its slot.
constexpr Item kSpear{"ItemSpear", {500, 300}};
constexpr Item kHandle{"ItemSpearHandle", {380, 425}};
constexpr Item kLockpick{"ItemLockpick", {470, 300}};
constexpr Item kBlade{"ItemMineblade", {360, 250}};
constexpr Item kRope{"ItemRopeRoom5", {400, 235}};
// Handle, blade and rope joined in the bar.
constexpr Item kPickaxe{"ItemMinepick", {}};

// The stick panel opens with these sticks standing and the others down, sticks 1 to 8; the relief
// by the doorway shows the same row.
constexpr Accepts kUp = StateLock::kShown, kDown = StateLock::kHidden;
constexpr std::array<Accepts, 8> kSticks = {kDown, kUp, kUp, kDown, kUp, kDown, kUp, kUp};
constexpr eng::Duration kTileRisesAfter = 800ms;
constexpr eng::Duration kChestCreaksAfter = 200ms;

// The stones give way from the top of the pile down; the last one opens the passage.
const std::array<std::string, 3> kStones = {"stone_1", "stone_2", "stone_3"};

}  // namespace

class Room5 : public Room {
public:
    static inline Room5* _instance = nullptr;

    Room5() : Room(5, 5, {"doorOpen"}) { _instance = this; }
    ~Room5() override {
        if (_instance == this) _instance = nullptr;
    }

    void init() override {
        Room::init();
        show({"closeup_btn_1", "closeup_btn_2", "closeup_btn_3", "closeup_btn_4", "closeup_btn_5", "stone_1", "stone_2",
              "stone_3", "vase", "spear", "tile_hint"});
        hide({"doorOpen", "vase_broken", "spear_handle", "lockpick", "puzzle1_complete", "tile_elevated", "tile_hole",
              "pick_blade", "chest_open"});
        setAlpha(0);
        showMe();
    }

protected:
    void pressed(const std::string& name) override {
        if (name == "doorOpen") roomReady();
    }
};

// The chest, locked by the sliding-block puzzle.
class CloseupRoom5_1 : public CloseupOf<Room5>, public UnblockHost {
public:
    CloseupRoom5_1() : CloseupOf("CloseupRoom5_1") {
        onTapWith("chest_btn", kLockpick, [this] { showPuzzle(); });
        pickUp("rope", kRope);
    }

    // The puzzle is solved: the chest opens on the rope.
    void gameReady() override {
        show({"rope", "chest_open"});
        puzzle_.drop();
        FXSounds::delayedPlay(kChestCreaksAfter, "DoorCreak");
        stopTaps("chest_btn");
        hide("chest_btn");
        use(kLockpick);
        scene().show("chest_open");
    }

private:
    // The lockpick stays in hand while the puzzle is open; it is used up when the chest opens.
    void showPuzzle() {
        sound("MetalDrop");
        puzzle_.open(*this, *this);  // made the first time, then shown as it was left
    }

    GameSlot<UnblockGame> puzzle_;
};

// The three stones sealing the passage.
class CloseupRoom5_2 : public CloseupOf<Room5> {
public:
    CloseupRoom5_2() : CloseupOf("CloseupRoom5_2") {
        onTap("interaction_btn", [this] { dig(); });
    }

private:
    void dig() {
        if (selected(kPickaxe)) {
            for (auto& stone : kStones) {
                if (!shown(stone)) continue;
                removeStone(stone);
                return;  // one stone a tap
            }
        }
        for (auto& stone : kStones)
            if (shown(stone)) return;  // stones left and no pickaxe in hand: nothing happens
        stopTaps("interaction_btn");
        scene().roomReady();
    }

    void removeStone(const std::string& stone) {
        hide(stone, mirrored);
        sound("Woodstump");
        if (stone != kStones.back()) return;
        scene().hide("closeup_btn_2");
        scene().show("doorOpen");
        use(kPickaxe);
    }
};

// The spear against the wall and the vase, with its closer view.
class CloseupRoom5_3 : public CloseupOf<Room5> {
public:
    CloseupRoom5_3() : CloseupOf("CloseupRoom5_3") {
        nested("vase_closeup");
        pickUp("spear", kSpear, [this] { scene().hide("spear"); });
        onTap("vase_closeup_btn", [this] { open("vase_closeup"); });
        onUse("vase_closeup/vase_btn", kSpear, [this] { breakVase(); });
        pickUp("vase_closeup/handle", kHandle, [this] { hide("spear_handle", mirrored); });
        pickUp("vase_closeup/lockpick", kLockpick, [this] { hide("lockpick", mirrored); });
    }

private:
    void breakVase() {
        show({"vase_closeup/vase_broken", "vase_closeup/handle", "vase_closeup/lockpick"});
        show({"vase_broken", "spear_handle", "lockpick"}, mirrored);
        hide("vase", mirrored);
        stopTaps("vase_closeup/vase_btn");
        hide("vase_closeup/vase_btn");
        sound("VaseBreak");
    }
};

// The floor tile that the stick panel raises, with the pick blade beneath it.
class CloseupRoom5_4 : public CloseupOf<Room5> {
public:
    CloseupRoom5_4() : CloseupOf("CloseupRoom5_4") {
        onTap("elevated_tile", [this] { liftTile(); });
        pickUp("mine_blade", kBlade, [this] { scene().hide("pick_blade"); });
    }

private:
    void liftTile() {
        hide("elevated_tile");
        stopTaps("elevated_tile");
        show({"mine_blade", "hole"});
        scene().show({"pick_blade", "tile_hole"});
        // The scene mirrors the close-up: the raised tile is set aside over the hole.
        scene().hide("tile_elevated");
        sound("Woodstump");
    }
};

// The stick panel.
class CloseupRoom5_5 : public CloseupOf<Room5> {
public:
    CloseupRoom5_5() : CloseupOf("CloseupRoom5_5") {}

private:
    void solve() {
        show({"hint", "puzzle_open"});
        // Runs even if the player has left the panel by then: the view returns to the scene.
        afterAnyway(kTileRisesAfter, [this] {
            Room5& room = scene();
            room.show({"tile_elevated", "puzzle1_complete"});
            room.hide("pick_blade");
            room.closeup(4).show("elevated_tile");
            room.goBack();
        });
    }

    StateLock sticks_{*this, StateLock::row("stick_", kSticks, {.button = "btn_"}),
                      {.step = StateLock::Step::Toggle,
                       .display = StateLock::Display::Visibility,
                       .tapSound = "Unlock",
                       .solvedSound = "HeavySlide"},
                      [this] { solve(); }};
};

TRAVELUME_ROOM(5, Room5);
TRAVELUME_CLOSEUP(CloseupRoom5_1);
TRAVELUME_CLOSEUP(CloseupRoom5_2);
TRAVELUME_CLOSEUP(CloseupRoom5_3);
TRAVELUME_CLOSEUP(CloseupRoom5_4);
TRAVELUME_CLOSEUP(CloseupRoom5_5);

}  // namespace travelume
