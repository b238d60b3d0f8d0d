// Chapter 5, The Pyramids: break the vase with the spear for a spear handle and a lockpick, set
// the sticks that raise the floor tile over the pick blade, open the chest's sliding-block lock
// with the lockpick for a rope, join handle, blade and rope into a pickaxe, and dig through the
// three stones that seal the way out.
#include <array>
#include <string>

#include "app/FXSounds.h"
#include "play/Room.h"
#include "play/RoomTable.h"
#include "rooms/room5/UnblockGame.h"

namespace travelume {
namespace {

// Where each picked-up item sets off for its slot.
constexpr eng::Point kSpearFrom{500, 300};
constexpr eng::Point kHandleFrom{380, 425};
constexpr eng::Point kLockpickFrom{470, 300};
constexpr eng::Point kBladeFrom{360, 250};
constexpr eng::Point kRopeFrom{400, 235};

// The stick panel opens with these sticks standing (true) and the others down, sticks 1 to 8;
// the relief by the doorway shows the same row.
constexpr std::array<bool, 8> kSticksUp = {false, true, true, false, true, false, true, true};
constexpr eng::Duration kTileRisesAfter = 800ms;
constexpr eng::Duration kChestCreaksAfter = 200ms;

// The stones give way from the top of the pile down; the last one opens the passage.
const std::array<std::string, 3> kStones = {"stone_1", "stone_2", "stone_3"};

std::string numbered(const char* prefix, int n) { return prefix + std::to_string(n); }

}  // namespace

class Room5 : public Room {
public:
    static inline Room5* _instance = nullptr;

    Room5() : Room(5, 5, {"closeup_btn_1", "closeup_btn_2", "closeup_btn_3", "closeup_btn_4", "closeup_btn_5", "doorOpen"}) {
        _instance = this;
    }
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

    // "Click"; the vase view closes first, then the close-up.
    void goBack(eng::Event* e = nullptr) override { backStep(); }

protected:
    void pressed(const std::string& name) override {
        if (name == "doorOpen") roomReady();
    }
};

// The chest, locked by the sliding-block puzzle.
class CloseupRoom5_1 : public Closeup, public UnblockHost {
public:
    CloseupRoom5_1() : Closeup("CloseupRoom5_1") {
        onTap("chest_btn", [this] { tryLockpick(); });
        pickUp("rope", "ItemRopeRoom5", kRopeFrom);
    }

    // The puzzle is solved: the chest opens on the rope.
    void gameReady() override {
        show({"rope", "chest_open"});
        if (puzzle_) {
            removeChild(*puzzle_);
            puzzle_.reset();
        }
        FXSounds::delayedPlay(kChestCreaksAfter, "DoorCreak");
        stopTaps("chest_btn");
        hide("chest_btn");
        use("ItemLockpick");
        Room5::_instance->show("chest_open");
    }

private:
    // The lockpick stays in hand while the puzzle is open; it is used up when the chest opens.
    void tryLockpick() {
        if (selected() != "ItemLockpick") return;
        sound("MetalDrop");
        if (!puzzle_) puzzle_ = UnblockGame::create(*this);
        addChild(puzzle_);
    }

    std::shared_ptr<UnblockGame> puzzle_;
};

// The three stones sealing the passage.
class CloseupRoom5_2 : public Closeup {
public:
    CloseupRoom5_2() : Closeup("CloseupRoom5_2") {
        onTap("interaction_btn", [this] { dig(); });
    }

private:
    void dig() {
        if (selected() == "ItemMinepick") {
            for (auto& stone : kStones) {
                if (!shown(stone)) continue;
                removeStone(stone);
                return;  // one stone a tap
            }
        }
        for (auto& stone : kStones)
            if (shown(stone)) return;  // stones left and no pickaxe in hand: nothing happens
        stopTaps("interaction_btn");
        Room5::_instance->roomReady();
    }

    void removeStone(const std::string& stone) {
        Room5& scene = *Room5::_instance;
        hide(stone);
        scene.hide(stone);
        sound("Woodstump");
        if (stone != kStones.back()) return;
        scene.hide("closeup_btn_2");
        scene.show("doorOpen");
        use("ItemMinepick");
    }
};

// The spear against the wall and the vase, with its closer view.
class CloseupRoom5_3 : public Closeup {
public:
    CloseupRoom5_3() : Closeup("CloseupRoom5_3") {
        nested("vase_closeup");
        pickUp("spear", "ItemSpear", kSpearFrom, [] { Room5::_instance->hide("spear"); });
        onTap("vase_closeup_btn", [this] {
            sound("Click");
            show("vase_closeup");
        });
        onTap("vase_closeup/vase_btn", [this] { breakVase(); });
        pickUp("vase_closeup/handle", "ItemSpearHandle", kHandleFrom, [this] {
            hide("spear_handle");
            Room5::_instance->hide("spear_handle");
        });
        pickUp("vase_closeup/lockpick", "ItemLockpick", kLockpickFrom, [this] {
            hide("lockpick");
            Room5::_instance->hide("lockpick");
        });
    }

private:
    void breakVase() {
        if (selected() != "ItemSpear") return;
        use("ItemSpear");
        show({"vase_closeup/vase_broken", "vase_closeup/handle", "vase_closeup/lockpick"});
        Room5& scene = *Room5::_instance;
        scene.show({"vase_broken", "lockpick", "spear_handle"});
        scene.hide("vase");
        hide("vase");
        show({"vase_broken", "spear_handle", "lockpick"});
        stopTaps("vase_closeup/vase_btn");
        hide("vase_closeup/vase_btn");
        sound("VaseBreak");
    }
};

// The floor tile that the stick panel raises, with the pick blade beneath it.
class CloseupRoom5_4 : public Closeup {
public:
    static inline CloseupRoom5_4* _instance = nullptr;

    CloseupRoom5_4() : Closeup("CloseupRoom5_4") {
        _instance = this;
        onTap("elevated_tile", [this] { liftTile(); });
        pickUp("mine_blade", "ItemMineblade", kBladeFrom, [] { Room5::_instance->hide("pick_blade"); });
    }
    ~CloseupRoom5_4() override {
        if (_instance == this) _instance = nullptr;
    }

private:
    void liftTile() {
        hide("elevated_tile");
        stopTaps("elevated_tile");
        show({"mine_blade", "hole"});
        Room5& scene = *Room5::_instance;
        scene.show({"pick_blade", "tile_hole"});
        // The scene mirrors the close-up: the raised tile is set aside over the hole.
        scene.hide("tile_elevated");
        sound("Woodstump");
    }
};

// The stick panel.
class CloseupRoom5_5 : public Closeup {
public:
    CloseupRoom5_5() : Closeup("CloseupRoom5_5") {
        for (int i = 1; i <= static_cast<int>(kSticksUp.size()); ++i)
            onTap(numbered("btn_", i), [this, i] { toggle(i); });
    }

private:
    void toggle(int stick) {
        sound("Unlock");
        eng::Node& s = node(numbered("stick_", stick));
        s.setVisible(!s.visible());
        if (solved()) solve();
    }

    bool solved() const {
        for (int i = 1; i <= static_cast<int>(kSticksUp.size()); ++i)
            if (shown(numbered("stick_", i)) != kSticksUp[static_cast<size_t>(i - 1)]) return false;
        return true;
    }

    void solve() {
        for (int i = 1; i <= static_cast<int>(kSticksUp.size()); ++i) stopTaps(numbered("btn_", i));
        show({"hint", "puzzle_open"});
        sound("HeavySlide");
        // Runs even if the player has left the panel by then: the view returns to the scene.
        after(kTileRisesAfter, [] {
            Room5& scene = *Room5::_instance;
            scene.show("tile_elevated");
            scene.hide("pick_blade");
            scene.show("puzzle1_complete");
            CloseupRoom5_4::_instance->show("elevated_tile");
            scene.goBack();
        });
    }
};

TRAVELUME_ROOM(5, Room5);
TRAVELUME_CLOSEUP(CloseupRoom5_1);
TRAVELUME_CLOSEUP(CloseupRoom5_2);
TRAVELUME_CLOSEUP(CloseupRoom5_3);
TRAVELUME_CLOSEUP(CloseupRoom5_4);
TRAVELUME_CLOSEUP(CloseupRoom5_5);

}  // namespace travelume
