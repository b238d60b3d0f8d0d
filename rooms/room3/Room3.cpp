// Chapter 3, Notre Dame. Move the carpet and take the saw; saw the gold key off its chain; take
// the bronze key from the lectern; set the wall's numerals to open a niche with the silver key.
// The three keys go into the chest, whose key puzzle opens it on a crowbar; the crowbar pries
// the three planks off the great door, and the freed door is the way out.
#include <array>
#include <string>

#include "app/FXSounds.h"
#include "play/Room.h"
#include "play/RoomTable.h"
#include "play/puzzles/StateLock.h"

namespace travelume {
namespace {

// The items and where each starts its flight into the inventory: where it lies in its close-up.
constexpr Item kSaw{"ItemSaw", {440, 260}};
constexpr Item kGoldKey{"ItemGoldKey", {400, 350}};
constexpr Item kBronzeKey{"ItemBronzeKey", {400, 250}};
constexpr Item kSilverKey{"ItemSilverKey", {450, 311}};
constexpr Item kCrowbar{"ItemCrowbar", {200, 200}};

// The three keys of the chest: the item, and the child that shows it in the lock (in the chest
// close-up and in the scene alike).
struct ChestKey {
    const char* item;
    const char* placed;
};
constexpr std::array<ChestKey, 3> kChestKeys{{
    {"ItemGoldKey", "gold_key"},
    {"ItemSilverKey", "silver_key"},
    {"ItemBronzeKey", "bronze_key"},
}};

// Key puzzle: the turning keys key1..key3 and the two states in which each stands right. With
// four states a key lies horizontally in states 2 and 4 and upright in 1 and 3; the book on the
// lectern shows gold and bronze lying, silver upright.
constexpr std::array<Accepts, 3> kKeyTargets{{{2, 4}, {1, 3}, {2, 4}}};

// Number puzzle: the states of num1..num4 that open the wall (the hymn board reads I II IV III).
constexpr std::array<Accepts, 4> kNumberCode{1, 2, 4, 3};

constexpr eng::Duration kKeyPuzzleCloses = 800ms;  // after the chest opens
constexpr eng::Duration kChestCreaks = 1s;
constexpr eng::Duration kNumberPuzzleCloses = 1s;  // after the wall opens

}  // namespace

class Room3 : public Room {
public:
    static inline Room3* _instance = nullptr;

    Room3() : Room(3, 6, {"doorOpen"}) { _instance = this; }
    ~Room3() override {
        if (_instance == this) _instance = nullptr;
    }

    void init() override {
        Room::init();
        show({"closeup_btn_1", "closeup_btn_2", "closeup_btn_3", "closeup_btn_4", "closeup_btn_5", "closeup_btn_6",
              "plank_1", "plank_2", "plank_3", "carpet", "gold_key_hanging", "bronze_key_on_book"});
        hide({"doorOpen", "carpet_moved", "saw", "wall_opened", "silver_key_in_niche", "gold_key", "silver_key",
              "bronze_key", "chest_opened", "bar"});
        setAlpha(0);
        showMe();
    }

protected:
    void pressed(const std::string& name) override {
        if (name == "doorOpen") roomReady();
    }
};

// The gold key chained to the pillar: the saw cuts it free.
class CloseupRoom3_1 : public CloseupOf<Room3> {
public:
    CloseupRoom3_1() : CloseupOf("CloseupRoom3_1") {
        // The saw is used up first, so its slot is free for the key even with a full bar.
        onUse("btn_gold_key", kSaw, [this] {
            sound("CuttingCardboard");
            hide("gold_key");
            scene().hide("gold_key_hanging");
            take(kGoldKey);
            stopTaps("btn_gold_key");
        });
    }
};

// The bronze key lying on the lectern's book (whose picture is the key puzzle's clue).
class CloseupRoom3_2 : public CloseupOf<Room3> {
public:
    CloseupRoom3_2() : CloseupOf("CloseupRoom3_2") {
        onTap("btn_bronze_key", [this] {
            if (!shown("bronze_key") || !take(kBronzeKey)) return;
            hide("bronze_key");
            scene().hide("bronze_key_on_book");
            stopTaps("btn_bronze_key");
        });
    }
};

// The chest with three keyholes, its key puzzle, and the crowbar inside.
class CloseupRoom3_3 : public CloseupOf<Room3> {
public:
    CloseupRoom3_3() : CloseupOf("CloseupRoom3_3") {
        // Once the chest is open its button has done its job; shown again it would lie dead over
        // the chest and keep the crowbar from being taken.
        nested("puzzle", {}, [this] {
            if (!shown("chest_opened")) show("btn_chest_puzzle");
        });
        onTap("btn_chest_puzzle", [this] { chestTapped(); });
        onTap("puzzle/btn_left", [this] { chooseMode(true); });
        onTap("puzzle/btn_right", [this] { chooseMode(false); });
        pickUp("bar", kCrowbar, [this] { scene().hide("bar"); });
    }

private:
    static std::string glow(int d) { return "puzzle/" + numbered("glow", d); }

    bool allKeysPlaced() const {
        for (auto& k : kChestKeys)
            if (!shown(k.placed)) return false;
        return true;
    }

    void chestTapped() {
        if (allKeysPlaced()) {
            hide("btn_chest_puzzle");
            open("puzzle");
            return;
        }
        for (auto& k : kChestKeys) {
            if (selected() != k.item) continue;
            show(k.placed, mirrored);
            use(k.item);
            sound("Unlock");
            return;
        }
    }

    // Left couples keys 1 and 2, right couples keys 2 and 3.
    void chooseMode(bool left) {
        node(glow(1)).setVisible(left);
        show(glow(2));
        node(glow(3)).setVisible(!left);
        node("puzzle/left_active").setVisible(left);
        node("puzzle/right_active").setVisible(!left);
        sound("RattleToy");
    }

    // A glowing key turns with its partner: key 2 with the other glowing one.
    std::vector<int> turnsWith(int d) const {
        if (!shown(glow(d))) return {};
        return {d, d != 2 ? 2 : (shown(glow(1)) ? 1 : 3)};
    }

    void openChest() {
        show({"chest_opened", "bar"}, mirrored);
        hide("btn_chest_puzzle");
        stopTaps("btn_chest_puzzle");
        // The chest stays open whether or not the player is still looking at it.
        afterAnyway(kKeyPuzzleCloses, [this] { hide("puzzle"); });
        FXSounds::delayedPlay(kChestCreaks, "DoorCreak");
    }

    StateLock keys_{*this, StateLock::row("puzzle/key", kKeyTargets),
                    {.tapSound = "Unlock", .links = [this](int d) { return turnsWith(d); }}, [this] { openChest(); }};
};

// The great door, boarded up with three planks.
class CloseupRoom3_4 : public CloseupOf<Room3> {
public:
    CloseupRoom3_4() : CloseupOf("CloseupRoom3_4") {
        for (int p = 1; p <= 3; ++p) onTapWith(numbered("plank", p), kCrowbar, [this, p] { pry(p); });
        onTapOnce("doorOpen", [this] { scene().roomReady(true); });
    }

private:
    void pry(int p) {
        std::string plank = numbered("plank", p);
        if (!shown(plank)) return;
        hide(plank);
        stopTaps(plank);
        scene().hide(numbered("plank_", p));
        sound("Woodstump");
        for (int q = 1; q <= 3; ++q)
            if (shown(numbered("plank", q))) return;
        use(kCrowbar);
        show("doorOpen", mirrored);
        scene().hide("closeup_btn_4");
    }
};

// The carpet in the nave: the first tap pulls it aside, the second takes the saw beneath.
class CloseupRoom3_5 : public CloseupOf<Room3> {
public:
    CloseupRoom3_5() : CloseupOf("CloseupRoom3_5") {
        onTap("btn_saw_interaction", [this] {
            if (!shown("carpet_moved")) {
                show({"carpet_moved", "saw"}, mirrored);
                hide("saw_under_carpet");
                scene().hide("carpet");
                sound("Rope");
                return;
            }
            if (!take(kSaw)) return;
            hide("saw", mirrored);
            stopTaps("btn_saw_interaction");
        });
    }
};

// The wall with four numeral tiles; set to the hymn board's numbers it opens on the silver key.
class CloseupRoom3_6 : public CloseupOf<Room3> {
public:
    CloseupRoom3_6() : CloseupOf("CloseupRoom3_6") {
        nested("puzzle");
        onTap("btn_puzzle_open", [this] { open("puzzle"); });
        pickUp("silver_key", kSilverKey, [this] { scene().hide("silver_key_in_niche"); });
        numbers_.mirrorTo(*this);  // the wall's own numerals follow the puzzle's
    }

private:
    void openWall() {
        show({"wall_opened", "silver_key"});
        scene().show({"wall_opened", "silver_key_in_niche"});
        afterAnyway(kNumberPuzzleCloses, [this] { hide("puzzle"); });
        stopTaps("btn_puzzle_open");
    }

    StateLock numbers_{*this, StateLock::row("puzzle/num", kNumberCode, {.mirror = "puz_num"}),
                       {.tapSound = "Click", .solvedSound = "HeavySlide"}, [this] { openWall(); }};
};

TRAVELUME_ROOM(3, Room3);
TRAVELUME_CLOSEUP(CloseupRoom3_1);
TRAVELUME_CLOSEUP(CloseupRoom3_2);
TRAVELUME_CLOSEUP(CloseupRoom3_3);
TRAVELUME_CLOSEUP(CloseupRoom3_4);
TRAVELUME_CLOSEUP(CloseupRoom3_5);
TRAVELUME_CLOSEUP(CloseupRoom3_6);

}  // namespace travelume
