// Chapter 15, Taj Mahal: gather a pin, a saw, an arrow and a bow; shoot the roll off its rope and
// unroll it for the light sequence, saw the cage open for the piston setting, fill the colour bar
// for the numeral sum; open the chest's piston lock for a lever, wake the wall mechanism with its
// lights, fill its numeral panel, and pull the lever that opens the gate.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "app/FXSounds.h"
#include "play/Room.h"
#include "play/RoomTable.h"
#include "play/puzzles/OrderLock.h"
#include "play/puzzles/StateLock.h"

namespace travelume {
namespace {

// The items and where each sets off for its slot.
constexpr Item kPin{"ItemPinRoom15", {570, 220}};
constexpr Item kSaw{"ItemSawRoom15", {570, 220}};
constexpr Item kArrow{"ItemArrow", {570, 220}};
constexpr Item kBow{"ItemBow", {145, 520}};
constexpr Item kBowAndArrow{"ItemBowAndArrow", {0, 0}};   // made in the bar, never picked up
constexpr Item kLever{"ItemLeverRoom15", {420, 300}};

constexpr eng::Duration kShotClosesAfter = 800ms;
constexpr eng::Duration kPulledClosesAfter = 700ms;

// The colour bar: what each pot col1 … col6 pours, the level it starts from, the solving range
// (only 73 can be reached in it: the recipe card's red and green pots) and the top of the tube.
constexpr std::array<int, 6> kPours{48, 24, 36, 48, 60, 86};
constexpr int kBarStart = 1, kBarFullFrom = 62, kBarFullTo = 77, kBarTop = 100;
enum BarColor { kBarNormal = 1, kBarRight = 2, kBarOverflow = 3 };
constexpr eng::Duration kOverflowEmptiesAfter = 800ms;
constexpr eng::Duration kBarSolvedAfter = 500ms;

// The chest's pistons p1 … p5 (1 down, 2 half up, 3 up), as the cage's note draws them.
constexpr std::array<Accepts, 5> kPistons{3, 1, 2, 1, 3};
constexpr eng::Duration kUnlockSoundAfter = 500ms, kCreakAfter = 800ms, kChestOpensAfter = 900ms;

// The wall's light buttons b1 … b12, in the order the unrolled paper shows them.
constexpr int kLights = 12;
const std::vector<int> kLightOrder{1, 7, 4};
constexpr eng::Duration kLightFade = 800ms;
constexpr eng::Duration kPanelOpensAfter = 500ms;

// The numeral panel: the circles' values, the squares' empty state, the sum the second scroll asks.
constexpr std::array<int, 5> kNumerals{1, 4, 5, 9, 10};
constexpr int kSquares = 4, kEmptySquare = 11, kNumeralSum = 26;
enum NumeralLook { kNumeralSelected = 1, kNumeralNormal = 2 };
constexpr eng::Duration kBoxOpensAfter = 800ms;

std::string numbered(const char* stem, int n) { return stem + std::to_string(n); }

}  // namespace

class Room15 : public Room {
public:
    static inline Room15* _instance = nullptr;

    Room15() : Room(15, 10, {"doorOpen"}) { _instance = this; }
    ~Room15() override {
        if (_instance == this) _instance = nullptr;
    }

    void init() override {
        Room::init();
        hide({"doorOpen", "paper", "paper_unfolded", "scroll_hint", "chest_open", "secret_revealed", "secret_open",
              "cage_cut", "cage_paper"});
        setAlpha(0);
        showMe();
    }

protected:
    void pressed(const std::string& name) override {
        if (name == "doorOpen") roomReady();
        // The roll lies where it fell; it waits there, rolled up, until the player unrolls it.
        if (name == "closeup_btn_4" && shown("paper")) {
            auto& floor = closeup(4);
            floor.show("paper");
            if (!floor.shown("paper_unfolded")) floor.show("btn_roll");
        }
    }
};

// The loose items: each is taken with a press, and the scene's picture of it goes too.
template <int Number>
class LooseItem : public CloseupOf<Room15> {
public:
    LooseItem(const char* object, const Item& item) : CloseupOf("CloseupRoom15_" + std::to_string(Number)) {
        std::string name = object;
        pickUpOnPress(name, item, [this, name] { scene().hide(name); });
    }
};

class CloseupRoom15_1 : public LooseItem<1> {
public:
    CloseupRoom15_1() : LooseItem("pin", kPin) {}
};
class CloseupRoom15_2 : public LooseItem<2> {
public:
    CloseupRoom15_2() : LooseItem("saw", kSaw) {}
};
class CloseupRoom15_3 : public LooseItem<3> {
public:
    CloseupRoom15_3() : LooseItem("arrow", kArrow) {}
};
class CloseupRoom15_7 : public LooseItem<7> {
public:
    CloseupRoom15_7() : LooseItem("bow", kBow) {}
};

// The floor under the rope, where the shot roll lands and is unrolled.
class CloseupRoom15_4 : public CloseupOf<Room15> {
public:
    CloseupRoom15_4() : CloseupOf("CloseupRoom15_4") {
        onPress("btn_roll", [this] {
            if (!shown("paper")) return;
            sound("Paper");
            show({"paper_unfolded", "hint"});
            hide("btn_roll");
            stopTaps("btn_roll");
            scene().show("paper_unfolded");
        });
    }
};

// The birdcage: sawn open, its note can be turned over.
class CloseupRoom15_5 : public CloseupOf<Room15> {
public:
    CloseupRoom15_5() : CloseupOf("CloseupRoom15_5") {
        onPress("btn_cage", [this] {
            if (selected(kSaw)) {
                use(kSaw);
                show({"cage_cut", "paper"});
                sound("CuttingCardboard");
                return;
            }
            if (!shown("paper")) return;
            sound("Paper");
            hide("paper");
            show("paper_flip");
            hide("btn_cage");
            stopTaps("btn_cage");
        });
    }
};

// The rope with the roll; an arrow shot from the bow brings the roll down.
class CloseupRoom15_6 : public CloseupOf<Room15> {
public:
    CloseupRoom15_6() : CloseupOf("CloseupRoom15_6") {
        onPressUse("roll", kBowAndArrow, [this] {
            sound("Whoosh");
            hide("roll");
            stopTaps("roll");
            scene().show("paper");
            scene().hide("rope_intact");
            script().wait(kShotClosesAfter).then([this] { scene().goBack(); });
        });
    }
};

// The wall mechanism: twelve light buttons, then the numeral panel they uncover, then the box
// for the lever that opens the gate.
class CloseupRoom15_8 : public CloseupOf<Room15> {
public:
    CloseupRoom15_8() : CloseupOf("CloseupRoom15_8") {
        for (int v : kNumerals) onPress(numeral(v), [this, v] { pickNumeral(v); });
        for (int k = 1; k <= kSquares; ++k) onPress(square(k), [this, k] { fillSquare(k); });
        onPress("btn_box", [this] { boxPressed(); });
    }

    void init() override {
        for (int k = 1; k <= kLights; ++k) node(numbered("l", k)).setAlpha(0);
        for (int v : kNumerals) setState(numeral(v), kNumeralNormal);
        for (int k = 1; k <= kSquares; ++k) setState(square(k), kEmptySquare);
    }

    // A light left half-faded when the player walks away goes dark.
    void closed() override {
        for (int k = 1; k <= kLights; ++k) node(numbered("l", k)).setAlpha(0);
    }

    // The numeral the player has picked up, 0 for none (tests read it).
    int selectedNumeral() const { return selected_; }

private:
    static std::string numeral(int v) { return numbered("rome_puzzle/n", v); }
    static std::string square(int k) { return numbered("rome_puzzle/sqr", k); }

    void flash(int n) {
        auto& light = node(numbered("l", n));
        script(numbered("light", n))
            .tween(light, eng::Prop::Alpha, 1, kLightFade, eng::Ease::QuadOut)
            .tween(light, eng::Prop::Alpha, 0, kLightFade, eng::Ease::QuadOut);
    }

    void lightsDone() {
        FXSounds::delayedPlay(*this, kPanelOpensAfter, "StoneMoving");
        afterAnyway(kPanelOpensAfter, [this] {
            for (int k = 1; k <= kLights; ++k) hide(numbered("b", k));
            show({"rome_puzzle", "revealed"});
            scene().show("secret_revealed");
        });
    }

    void pickNumeral(int v) {
        if (solved_) return;
        if (selected_ != 0 && selected_ != v) setState(numeral(selected_), kNumeralNormal);
        selected_ = v;
        setState(numeral(v), kNumeralSelected);
        sound("Click");
    }

    void fillSquare(int k) {
        if (solved_ || selected_ == 0) return;
        setState(square(k), selected_);
        sound("Click");
        setState(numeral(selected_), kNumeralNormal);
        selected_ = 0;
        int sum = 0;
        for (int s = 1; s <= kSquares; ++s) {
            int shows = state(square(s));
            if (shows != kEmptySquare) sum += shows;
        }
        if (sum != kNumeralSum) return;
        solved_ = true;
        afterAnyway(kBoxOpensAfter, [this] {
            hide("rome_puzzle");
            show({"opened", "btn_box"});
            scene().show("secret_open");
            sound("StoneMoving");
        });
    }

    void boxPressed() {
        if (selected(kLever)) {
            use(kLever);
            show("lever_placed");
            sound("MetalRotate");
            return;
        }
        if (!shown("lever_placed")) return;
        hide("lever_placed");
        show("lever_pulled");
        stopTaps("btn_box");
        scene().show("doorOpen");
        sound("LeverPulled");
        script().wait(kPulledClosesAfter).then([this] { scene().goBack(); });
    }

    int selected_ = 0;
    bool solved_ = false;
    OrderLock lights_{*this,
                      [] {
                          std::vector<std::string> b;
                          for (int k = 1; k <= kLights; ++k) b.push_back(numbered("b", k));
                          return b;
                      }(),
                      kLightOrder,
                      {.trigger = Trigger::Press,
                       .tapSound = "Runes",
                       .right = [this](int n, int) { flash(n); },
                       .wrong = [this](int n, int) { flash(n); }},
                      [this] { lightsDone(); }};
};

// The chest: the pin opens its piston lock, the five pistons set as the cage's note shows open it.
class CloseupRoom15_9 : public CloseupOf<Room15> {
public:
    CloseupRoom15_9() : CloseupOf("CloseupRoom15_9") {
        nested("chest_puzzle");   // the back button closes the lock before the close-up
        onPressWith("btn_keyhole", kPin, [this] {
            sound("MetalRotate");
            open("chest_puzzle", false);
        });
        pickUpOnPress("lever", kLever);
    }

private:
    void unlocked() {
        FXSounds::delayedPlay(*this, kUnlockSoundAfter, "Unlock");
        FXSounds::delayedPlay(*this, kCreakAfter, "DoorCreak");
        afterAnyway(kChestOpensAfter, [this] {
            hide("chest_puzzle");
            show({"chest_open", "lever"});
            stopTaps("btn_keyhole");
            use(kPin);
            scene().show("chest_open");
        });
    }

    StateLock pistons_{*this, StateLock::row("chest_puzzle/p", kPistons),
                       {.trigger = Trigger::Press, .tapSound = "Click"}, [this] { unlocked(); }};
};

// The colour bar: each pot pours its share into the tube; the right level uncovers a scroll.
class CloseupRoom15_10 : public CloseupOf<Room15> {
public:
    CloseupRoom15_10() : CloseupOf("CloseupRoom15_10") {
        for (int k = 1; k <= static_cast<int>(kPours.size()); ++k) onPress(pot(k), [this, k] { pour(k); });
    }

    void init() override { showLevel(kBarStart, kBarNormal); }

    // The bar's fill level now (tests read it).
    int level() const { return level_; }

private:
    static std::string pot(int k) { return numbered("col", k); }

    void showLevel(int level, BarColor color) {
        level_ = level;
        setState("progress_bar/bar_mask", std::min(level, kBarTop));
        setState("progress_bar/bar_color", color);
    }

    void pour(int k) {
        if (!accepting_) return;
        sound("Water");
        int level = level_ + kPours[static_cast<size_t>(k - 1)];
        if (level > kBarFullTo) {
            accepting_ = false;
            showLevel(level, kBarOverflow);
            // The bar empties whether or not the player is still looking at it.
            afterAnyway(kOverflowEmptiesAfter, [this] {
                accepting_ = true;
                showLevel(kBarStart, kBarNormal);
            });
            return;
        }
        if (level >= kBarFullFrom) {
            accepting_ = false;
            showLevel(level, kBarRight);
            afterAnyway(kBarSolvedAfter, [this] { solved(); });
            return;
        }
        showLevel(level, kBarNormal);
    }

    void solved() {
        for (int k = 1; k <= static_cast<int>(kPours.size()); ++k) {
            hide(pot(k));
            stopTaps(pot(k));
        }
        sound("Paper");
        show("paper");
        scene().show("scroll_hint");
    }

    int level_ = kBarStart;
    bool accepting_ = true;
};

TRAVELUME_ROOM(15, Room15);
TRAVELUME_CLOSEUP(CloseupRoom15_1);
TRAVELUME_CLOSEUP(CloseupRoom15_2);
TRAVELUME_CLOSEUP(CloseupRoom15_3);
TRAVELUME_CLOSEUP(CloseupRoom15_4);
TRAVELUME_CLOSEUP(CloseupRoom15_5);
TRAVELUME_CLOSEUP(CloseupRoom15_6);
TRAVELUME_CLOSEUP(CloseupRoom15_7);
TRAVELUME_CLOSEUP(CloseupRoom15_8);
TRAVELUME_CLOSEUP(CloseupRoom15_9);
TRAVELUME_CLOSEUP(CloseupRoom15_10);

}  // namespace travelume
