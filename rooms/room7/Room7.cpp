// Chapter 7, The Colosseum: four gems for the altar, whose shrine holds the key to the gate. The
// sword cuts the rope, the rope pulls down the pike, pike and hammer split the glowing stone for
// the yellow gem; the blue and the green gem lie about; the lantern's dirty red gem is washed in
// the cup. Behind the gate's lock a symbol puzzle must be solved before the bar can be lifted.
#include <array>
#include <string>
#include <string_view>

#include "play/Room.h"
#include "play/RoomTable.h"
#include "rooms/room7/SymbolLock.h"

namespace travelume {
namespace {

// Items: type and the point its flight into the bar starts from (where it lies in its close-up).
constexpr Item kSword{"ItemSwordRoom7", {450, 250}};
constexpr Item kRope{"ItemRopeRoom7", {400, 200}};
constexpr Item kPike{"ItemPike", {420, 60}};
constexpr Item kHammer{"ItemHammerRoom7", {530, 200}};
constexpr Item kYellowGem{"ItemGemyellow", {420, 220}};
constexpr Item kBlueGem{"ItemGemblue", {220, 100}};
constexpr Item kGreenGem{"ItemGemgreen", {560, 160}};
constexpr Item kDirtyGem{"ItemRedDirty", {140, 360}};
constexpr Item kRedGem{"ItemGemred", {210, 260}};
constexpr Item kKey{"ItemKeyRoom7", {460, 200}};

// A gem's item type is this prefix and its colour; the altar's sockets are named by colour.
constexpr std::string_view kGemPrefix = "ItemGem";
constexpr std::array<const char*, 4> kGemColours = {"red", "blue", "green", "yellow"};

// The lock's frames by column, left to right: the top one, the one under it, and the move a tap on
// either makes.
struct Column {
    const char* top;
    const char* bottom;
    SymbolLock::Move swap;
};
constexpr std::array<Column, 3> kColumns = {{
    {"puzzle/frame_1", "puzzle/frame_9", SymbolLock::Move::SwapLeft},
    {"puzzle/frame_3", "puzzle/frame_11", SymbolLock::Move::SwapMiddle},
    {"puzzle/frame_5", "puzzle/frame_13", SymbolLock::Move::SwapRight},
}};

}  // namespace

class Room7 : public Room {
public:
    static inline Room7* _instance = nullptr;

    Room7() : Room(7, 8, {"doorOpen"}) { _instance = this; }
    ~Room7() override {
        if (_instance == this) _instance = nullptr;
    }

    void init() override {
        Room::init();
        hide({"doorOpen", "rope_cut", "rope_on_pike", "pike_placed", "rubble", "lantern_open", "red_dirty", "redgem_clean",
              "yellow_gem", "red_placed", "blue_placed", "green_placed", "yellow_placed", "artifact_open", "key",
              "lock_open", "bar_lifted"});
        setAlpha(0);
        showMe();
    }

protected:
    void pressed(const std::string& name) override {
        if (name == "doorOpen") roomReady();
    }
};

// The altar: four shaped sockets, and the shrine that opens when all four hold their gems.
class CloseupRoom7_1 : public CloseupOf<Room7> {
public:
    CloseupRoom7_1() : CloseupOf("CloseupRoom7_1") {
        onTap("btn_altar", [this] { setGem(); });
        pickUp("key", kKey, [this] { scene().hide("key"); });
    }

private:
    void setGem() {
        const std::string item = selected();
        if (!item.starts_with(kGemPrefix)) return;
        const std::string colour = item.substr(kGemPrefix.size());
        use(item);
        show(colour);
        scene().show(colour + "_placed");
        sound("Insert");
        for (const char* c : kGemColours)
            if (!shown(c)) return;
        show({"artifact_open", "key"}, mirrored);
        hide("btn_altar");
        stopTaps("btn_altar");
        scene().hide({"red_placed", "green_placed", "yellow_placed", "blue_placed"});
    }
};

// The cup under the lion spout, and the green gem in the niche beside it.
class CloseupRoom7_2 : public CloseupOf<Room7> {
public:
    CloseupRoom7_2() : CloseupOf("CloseupRoom7_2") {
        pickUp("green_gem", kGreenGem, [this] { scene().hide("green_gem"); });
        onTap("btn_cup", [this] {
            if (shown("gem_clean")) {
                if (!take(kRedGem)) return;   // the bar is full: the gem stays in the cup
                stopTaps("btn_cup");
                hide("gem_clean");
                scene().hide("redgem_clean");
                return;
            }
            if (!selected(kDirtyGem)) return;
            use(kDirtyGem);
            show("gem_clean");
            scene().show("redgem_clean");
            sound("WaterBucket");
        });
    }
};

// The gate: its lock seen close, and the symbol puzzle behind the lock.
class CloseupRoom7_3 : public CloseupOf<Room7> {
public:
    CloseupRoom7_3() : CloseupOf("CloseupRoom7_3") {
        // The back button closes the puzzle, then the lock view, each putting back what opened it.
        nested("lock_closeup", {"lock_closeup/btn_keylock"}, [this] { show("btn_lock"); });
        nested("puzzle", {}, [this] { show("lock_closeup/btn_keylock"); });
        onTap("btn_lock", [this] {
            open("lock_closeup");   // with "Click"
            show("lock_closeup/btn_keylock");
            hide("btn_lock");
        });
        onTap("lock_closeup/btn_keylock", [this] { keyhole(); });
        onTap("btn_lift_bar", [this] {
            if (!shown("bar_lifted")) {
                liftBar();
                return;
            }
            stopTaps("btn_lift_bar");   // the bar is off: the doors give way
            scene().roomReady();
        });
        for (const Column& c : kColumns) {
            onTap(c.top, [this, &c] { move(c.swap, "Insert"); });
            onTap(c.bottom, [this, &c] { move(c.swap, "Insert"); });
        }
        onTap("puzzle/key_left", [this] { move(SymbolLock::Move::KeyLeft, "HeavySlide"); });
        onTap("puzzle/key_right", [this] { move(SymbolLock::Move::KeyRight, "HeavySlide"); });
        onTap("puzzle/reset_btn", [this] {   // silent
            lock_.reset();
            showLock();
        });
    }

    void init() override { showLock(); }

private:
    void keyhole() {
        if (shown("lock_closeup/lock_open")) {   // the puzzle is solved
            liftBar();
            stopTaps("lock_closeup/btn_keylock");
            return;
        }
        if (!shown("lock_closeup/lock_key")) {
            if (!selected(kKey)) return;
            open("puzzle", false);
            show({"lock_closeup/lock_key", "small_key_in_lock"});
            sound("Unlock");
            use(kKey);
            return;
        }
        open("puzzle");   // with "Click"
    }

    void move(SymbolLock::Move m, const char* moveSound) {
        sound(moveSound);
        lock_.apply(m);
        showLock();
        if (lock_.open()) unlock();
    }

    void showLock() {
        for (size_t i = 0; i < kColumns.size(); ++i) {
            setState(kColumns[i].top, lock_.top()[i]);
            setState(kColumns[i].bottom, lock_.bottom()[i]);
        }
        setState("puzzle/key", lock_.key());
    }

    void unlock() {
        for (const Column& c : kColumns) {
            stopTaps(c.top);
            stopTaps(c.bottom);
        }
        stopTaps("puzzle/key_left");
        stopTaps("puzzle/key_right");
        hide("puzzle");
        show({"lock_open", "lock_closeup/lock_open"});
        sound("Unlock");
        stopTaps("puzzle/reset_btn");
        hide("puzzle/reset_btn");
        show("btn_lift_bar");
        scene().show("lock_open");
    }

    void liftBar() {
        show({"bar_lifted", "lock_closeup/bar_lifted"});
        scene().show({"bar_lifted", "doorOpen"});
        sound("Woodstump");
    }

    SymbolLock lock_;
};

// The lantern on the bench, the hammer on its pegs.
class CloseupRoom7_4 : public CloseupOf<Room7> {
public:
    CloseupRoom7_4() : CloseupOf("CloseupRoom7_4") {
        pickUp("hammer", kHammer, [this] { scene().hide("hammer"); });
        onTap("btn_interaction", [this] {
            if (!shown("opened")) {
                show({"opened", "gem"});
                scene().show({"lantern_open", "red_dirty"});
                sound("DoorCreak");
                return;
            }
            if (!shown("gem") || !take(kDirtyGem)) return;
            hide("gem");
            scene().hide("red_dirty");
            stopTaps("btn_interaction");
        });
    }
};

// The pike stuck in the tier wall: tie the rope to it, then pull it down.
class CloseupRoom7_5 : public CloseupOf<Room7> {
public:
    CloseupRoom7_5() : CloseupOf("CloseupRoom7_5") {
        onUse("pike", kRope, [this] {
            show("rope");
            scene().show("rope_on_pike");
            stopTaps("pike");
            sound("Rope");
        });
        onTap("rope", [this] {
            if (!take(kPike)) return;
            hide({"rope", "pike"});
            stopTaps("rope");
            sound("MetalBreak");
            scene().hide({"rope_on_pike", "pike"});
        });
    }
};

// The rope from the jib; the sword cuts it down.
class CloseupRoom7_6 : public CloseupOf<Room7> {
public:
    CloseupRoom7_6() : CloseupOf("CloseupRoom7_6") {
        onUse("rope", kSword, [this] {
            hide("rope", mirrored);
            show("rope_cut", mirrored);
            take(kRope);
            sound("Rope");
            stopTaps("rope");
        });
    }
};

// The glowing stone: the pike goes into its notch, the hammer drives it in, the yellow gem is inside.
class CloseupRoom7_7 : public CloseupOf<Room7> {
public:
    CloseupRoom7_7() : CloseupOf("CloseupRoom7_7") {
        onTap("btn_interaction", [this] { strike(); });
    }

private:
    void strike() {
        if (shown("yellow")) {
            if (!take(kYellowGem)) return;
            hide("yellow");
            scene().hide("yellow_gem");
            stopTaps("btn_interaction");
            return;
        }
        if (!shown("pike")) {
            if (!selected(kPike)) return;
            show("pike");
            scene().show("pike_placed");
            use(kPike);
            sound("MetalBreak");
            return;
        }
        if (!selected(kHammer)) return;
        hide({"pike", "stone", "glow"});
        show({"yellow", "rubble"});
        sound("MetalBreak");
        scene().hide("pike_placed");
        scene().show({"rubble", "yellow_gem"});
        use(kHammer);
    }
};

// The shield on the sand: the sword on it, the blue gem beside it.
class CloseupRoom7_8 : public CloseupOf<Room7> {
public:
    CloseupRoom7_8() : CloseupOf("CloseupRoom7_8") {
        pickUp("sword", kSword, [this] { scene().hide("sword"); });
        pickUp("blue_gem", kBlueGem, [this] { scene().hide("blue_gem"); });
    }
};

TRAVELUME_ROOM(7, Room7);
TRAVELUME_CLOSEUP(CloseupRoom7_1);
TRAVELUME_CLOSEUP(CloseupRoom7_2);
TRAVELUME_CLOSEUP(CloseupRoom7_3);
TRAVELUME_CLOSEUP(CloseupRoom7_4);
TRAVELUME_CLOSEUP(CloseupRoom7_5);
TRAVELUME_CLOSEUP(CloseupRoom7_6);
TRAVELUME_CLOSEUP(CloseupRoom7_7);
TRAVELUME_CLOSEUP(CloseupRoom7_8);

}  // namespace travelume
