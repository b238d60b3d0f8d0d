// Chapter 3, Notre Dame. Move the carpet and take the saw; saw the gold key off its chain; take
// the bronze key from the lectern; set the wall's numerals to open a niche with the silver key.
// The three keys go into the chest, whose key puzzle opens it on a crowbar; the crowbar pries
// the three planks off the great door, and the freed door is the way out.
#include <array>
#include <string>

#include "app/FXSounds.h"
#include "play/Room.h"
#include "play/RoomTable.h"

namespace travelume {
namespace {

// Where each item starts its flight into the inventory: where it lies in its close-up.
constexpr eng::Point kSawFrom{440, 260};
constexpr eng::Point kGoldKeyFrom{400, 350};
constexpr eng::Point kBronzeKeyFrom{400, 250};
constexpr eng::Point kSilverKeyFrom{450, 311};
constexpr eng::Point kCrowbarFrom{200, 200};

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
struct KeyTarget {
    int a, b;
    bool holds(int s) const { return s == a || s == b; }
};
constexpr std::array<KeyTarget, 3> kKeyTargets{{{2, 4}, {1, 3}, {2, 4}}};

// Number puzzle: the states of num1..num4 that open the wall (the hymn board reads I II IV III).
constexpr std::array<int, 4> kNumberCode{1, 2, 4, 3};

constexpr eng::Duration kKeyPuzzleCloses = 800ms;     // after the chest opens
constexpr eng::Duration kChestCreaks = 1s;
constexpr eng::Duration kNumberPuzzleCloses = 1s;  // after the wall opens

std::string numbered(const char* stem, int n) { return stem + std::to_string(n); }

}  // namespace

class Room3 : public Room {
public:
    static inline Room3* _instance = nullptr;

    Room3()
        : Room(3, 6, {"closeup_btn_1", "closeup_btn_2", "closeup_btn_3", "closeup_btn_4", "closeup_btn_5",
                      "closeup_btn_6", "doorOpen"}) {
        _instance = this;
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

    // Nested views first: the key puzzle of the chest, then the number puzzle of the wall.
    void goBack(eng::Event* e = nullptr) override {
        sound("Click");
        Closeup& chest = closeup(3);
        if (closeupOpen(3) && chest.shown("puzzle")) {
            chest.hide("puzzle");
            // Once the chest is open its button has done its job; shown again it would lie
            // dead over the chest and keep the crowbar from being taken.
            if (!chest.shown("chest_opened")) chest.show("btn_chest_puzzle");
            return;
        }
        Closeup& wall = closeup(6);
        if (closeupOpen(6) && wall.shown("puzzle")) {
            wall.hide("puzzle");
            return;
        }
        Room::goBack(e);
    }

protected:
    void pressed(const std::string& name) override {
        if (name == "doorOpen") roomReady();
    }
};

// The gold key chained to the pillar: the saw cuts it free.
class CloseupRoom3_1 : public Closeup {
public:
    CloseupRoom3_1() : Closeup("CloseupRoom3_1") {
        onTap("btn_gold_key", [this] {
            if (!shown("gold_key") || selected() != "ItemSaw") return;
            sound("CuttingCardboard");
            hide("gold_key");
            Room3::_instance->hide("gold_key_hanging");
            // The saw is used up first, so its slot is free for the key even with a full bar.
            use("ItemSaw");
            take("ItemGoldKey", kGoldKeyFrom);
            stopTaps("btn_gold_key");
        });
    }
};

// The bronze key lying on the lectern's book (whose picture is the key puzzle's clue).
class CloseupRoom3_2 : public Closeup {
public:
    CloseupRoom3_2() : Closeup("CloseupRoom3_2") {
        onTap("btn_bronze_key", [this] {
            if (!shown("bronze_key") || !take("ItemBronzeKey", kBronzeKeyFrom)) return;
            hide("bronze_key");
            Room3::_instance->hide("bronze_key_on_book");
            stopTaps("btn_bronze_key");
        });
    }
};

// The chest with three keyholes, its key puzzle, and the crowbar inside.
class CloseupRoom3_3 : public Closeup {
public:
    CloseupRoom3_3() : Closeup("CloseupRoom3_3") {
        onTap("btn_chest_puzzle", [this] { chestTapped(); });
        onTap("puzzle/btn_left", [this] { chooseMode(true); });
        onTap("puzzle/btn_right", [this] { chooseMode(false); });
        for (int d = 1; d <= 3; ++d) onTap(key(d), [this, d] { keyTapped(d); });
        pickUp("bar", "ItemCrowbar", kCrowbarFrom, [] { Room3::_instance->hide("bar"); });
    }

private:
    static std::string key(int d) { return "puzzle/" + numbered("key", d); }
    static std::string glow(int d) { return "puzzle/" + numbered("glow", d); }

    bool allKeysPlaced() const {
        for (auto& k : kChestKeys)
            if (!shown(k.placed)) return false;
        return true;
    }

    void chestTapped() {
        if (allKeysPlaced()) {
            hide("btn_chest_puzzle");
            show("puzzle");
            sound("Click");
            return;
        }
        for (auto& k : kChestKeys) {
            if (selected() != k.item) continue;
            show(k.placed);
            Room3::_instance->show(k.placed);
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

    void keyTapped(int d) {
        if (shown(glow(d))) {
            int partner = d != 2 ? 2 : (shown(glow(1)) ? 1 : 3);
            advance(key(d));
            advance(key(partner));
            sound("Unlock");
        }
        if (solved()) openChest();
    }

    bool solved() const {
        for (int d = 1; d <= 3; ++d)
            if (!kKeyTargets[d - 1].holds(state(key(d)))) return false;
        return true;
    }

    void openChest() {
        show({"chest_opened", "bar"});
        for (int d = 1; d <= 3; ++d) stopTaps(key(d));
        hide("btn_chest_puzzle");
        stopTaps("btn_chest_puzzle");
        Room3& scene = *Room3::_instance;
        scene.show({"chest_opened", "bar"});
        after(kKeyPuzzleCloses, [this] { hide("puzzle"); });
        FXSounds::delayedPlay(kChestCreaks, "DoorCreak");
    }
};

// The great door, boarded up with three planks.
class CloseupRoom3_4 : public Closeup {
public:
    CloseupRoom3_4() : Closeup("CloseupRoom3_4") {
        for (int p = 1; p <= 3; ++p) onTap(numbered("plank", p), [this, p] { pry(p); });
        onTapOnce("doorOpen", [] { Room3::_instance->roomReady(true); });
    }

private:
    void pry(int p) {
        std::string plank = numbered("plank", p);
        if (!shown(plank) || selected() != "ItemCrowbar") return;
        hide(plank);
        stopTaps(plank);
        Room3& scene = *Room3::_instance;
        scene.hide(numbered("plank_", p));
        sound("Woodstump");
        for (int q = 1; q <= 3; ++q)
            if (shown(numbered("plank", q))) return;
        use("ItemCrowbar");
        show("doorOpen");
        scene.show("doorOpen");
        scene.hide("closeup_btn_4");
    }
};

// The carpet in the nave: the first tap pulls it aside, the second takes the saw beneath.
class CloseupRoom3_5 : public Closeup {
public:
    CloseupRoom3_5() : Closeup("CloseupRoom3_5") {
        onTap("btn_saw_interaction", [this] {
            Room3& scene = *Room3::_instance;
            if (!shown("carpet_moved")) {
                show({"carpet_moved", "saw"});
                hide("saw_under_carpet");
                scene.show({"carpet_moved", "saw"});
                scene.hide("carpet");
                sound("Rope");
                return;
            }
            if (!take("ItemSaw", kSawFrom)) return;
            hide("saw");
            scene.hide("saw");
            stopTaps("btn_saw_interaction");
        });
    }
};

// The wall with four numeral tiles; set to the hymn board's numbers it opens on the silver key.
class CloseupRoom3_6 : public Closeup {
public:
    CloseupRoom3_6() : Closeup("CloseupRoom3_6") {
        onTap("btn_puzzle_open", [this] {
            show("puzzle");
            sound("Click");
        });
        for (int i = 1; i <= 4; ++i) onTap(num(i), [this, i] { numberTapped(i); });
        pickUp("silver_key", "ItemSilverKey", kSilverKeyFrom,
               [] { Room3::_instance->hide("silver_key_in_niche"); });
    }

private:
    static std::string num(int i) { return "puzzle/" + numbered("num", i); }

    void numberTapped(int i) {
        sound("Click");
        advance(num(i));
        for (int j = 1; j <= 4; ++j) setState(numbered("puz_num", j), state(num(j)));
        for (int j = 1; j <= 4; ++j)
            if (state(num(j)) != kNumberCode[j - 1]) return;
        openWall();
    }

    void openWall() {
        show({"wall_opened", "silver_key"});
        Room3::_instance->show({"wall_opened", "silver_key_in_niche"});
        for (int j = 1; j <= 4; ++j) stopTaps(num(j));
        after(kNumberPuzzleCloses, [this] { hide("puzzle"); });
        sound("HeavySlide");
        stopTaps("btn_puzzle_open");
    }
};

TRAVELUME_ROOM(3, Room3);
TRAVELUME_CLOSEUP(CloseupRoom3_1);
TRAVELUME_CLOSEUP(CloseupRoom3_2);
TRAVELUME_CLOSEUP(CloseupRoom3_3);
TRAVELUME_CLOSEUP(CloseupRoom3_4);
TRAVELUME_CLOSEUP(CloseupRoom3_5);
TRAVELUME_CLOSEUP(CloseupRoom3_6);

}  // namespace travelume
