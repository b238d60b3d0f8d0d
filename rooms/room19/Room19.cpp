// Chapter 19, Eiffel Tower: the telescope's rooftop sign opens the strongbox for the first key, the
// screwdriver opens the vent for the second; the hammer breaks the electrical box's glass, the
// shifting panel inside frees the power cell, both keys open the box, and its memory game puts the
// power on. With the cell in its slot and the lever down, the lift comes up and takes you down.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "play/Room.h"
#include "play/RoomTable.h"
#include "play/puzzles/StateLock.h"
#include "play/puzzles/WheelLock.h"

namespace travelume {
namespace {

// The items and where each sets off for its slot (where it lies in its close-up).
constexpr Item kHammer{"ItemHammerRoom19", {540, 140}};
constexpr Item kScrewDriver{"ItemScrewDriverRoom19", {560, 380}};
constexpr Item kLens{"ItemLensRoom19", {420, 215}};
constexpr Item kKey1{"ItemKey1Room19", {480, 400}};
constexpr Item kKey2{"ItemKey2Room19", {420, 220}};
constexpr Item kCell{"ItemCellRoom19", {150, 240}};

// The strongbox's wheels num1 … num4 show digit (state - 1): the rooftop sign's 7 2 9 6.
const WheelLock::Combination kStrongboxCode{8, 3, 10, 7};
constexpr eng::Duration kStrongboxOpensAfter = 400ms;
constexpr eng::Duration kFocusAfter = 400ms;
constexpr eng::Duration kVentSoundAfter = 300ms;

// The panel's cells elec1 … elec16 row by row (1 dark, 2 lit): lit on top, dark below, as its
// plate shows, from the start the box was left in.
constexpr int kDark = 1, kLit = 2;
constexpr std::array<Accepts, 16> kPanelTarget{kLit, kLit, kLit, kLit, kLit, kLit, kLit, kLit,
                                               kDark, kDark, kDark, kDark, kDark, kDark, kDark, kDark};
const std::vector<int> kPanelStart{1, 1, 2, 2, 2, 1, 1, 2, 2, 1, 2, 1, 2, 2, 1, 1};
constexpr int kGrid = 4;

// The memory game: six symbols (states 2 to 7 of show_sym and sym1 … sym6, 1 is blank).
constexpr int kSymbols = 6, kBlank = 1;
constexpr eng::Duration kNextSymbolAfter = 400ms;
constexpr eng::Duration kWrongResetsAfter = 800ms;
constexpr eng::Duration kPowerOnSoundAfter = 300ms;
constexpr eng::Duration kBoxClosesAfter = 500ms;
constexpr eng::Duration kLiftSoundAfter = 300ms;

const std::array<std::string, 4> kBolts{"bolt1", "bolt2", "bolt3", "bolt4"};

const std::string kBox = "box_closeup/";
const std::string kPanelView = "box_closeup/panel_puzzle", kPanel = kPanelView + "/";
const std::string kGuessView = "box_closeup/guess_puzzle", kGuess = kGuessView + "/";

}  // namespace

class Room19 : public Room {
public:
    static inline Room19* _instance = nullptr;
    bool powerON = false;     // the memory game is solved
    bool elevatorON = false;  // the lift is on its way up

    Room19() : Room(19, 8, {"doorOpen"}) { _instance = this; }
    ~Room19() override {
        if (_instance == this) _instance = nullptr;
    }

    void init() override {
        Room::init();
        hide({"doorOpen", "elevator_open", "lens_open", "lens", "vent_open", "key2", "glass_broken", "lights",
              "key1_inserted", "key2_inserted", "box_open", "cell", "lever_down", "panel_open"});
        setAlpha(0);
        showMe();
    }

    // The screwdriver goes once both the vent and the box's panel have lost their bolts.
    void CheckScrewRemovalCondition() {
        if (closeup(5).shown("open") && closeup(6).shown(kBox + "panel_revealed")) use(kScrewDriver);
    }

    // The telescope's view, then the box's puzzles close first; leaving the opened box once the
    // power is on starts the lift if the cell and the lever are ready.
    void goBack(eng::Event* = nullptr) override {
        sound("Click");
        Closeup& telescope = closeup(4);
        if (telescope.shown("telescope_view")) {
            telescope.hide("telescope_view");
            return;
        }
        Closeup& box = closeup(6);
        if (box.shown("box_closeup")) {
            if (box.shown(kPanelView)) {
                box.hide(kPanelView);
                return;
            }
            if (box.shown(kGuessView) && powerON) {
                Closeup& power = closeup(7);
                if (power.shown("cell") && power.shown("power_pulled")) {
                    power.hide("btn_power");
                    elevatorON = true;
                    sound("Lift");
                }
                box.hide("box_closeup");
                closeAll();
                return;
            }
            box.hide("box_closeup");
            return;
        }
        closeAll();
    }

protected:
    void pressed(const std::string& name) override {
        if (name == "doorOpen") {
            roomReady();
        } else if (name == "closeup_btn_6") {
            closeup(6).hide(kGuess + "start_button_off");
            closeup(6).show(kGuess + "start_button_on");
        } else if (name == "closeup_btn_8" && elevatorON) {
            closeup(8).show("elevator_on");
        }
    }
};

// The strongbox: four digit wheels; open, the brass key lies inside.
class CloseupRoom19_1 : public CloseupOf<Room19> {
public:
    CloseupRoom19_1() : CloseupOf("CloseupRoom19_1") {
        onTap("keys", [this] {
            if (!keysFree_ || !take(kKey1)) return;
            hide("keys");
            stopTaps("keys");
        });
    }

private:
    // The lid swings open even if the player has already gone back: the lock stays open.
    void unlocked() {
        afterAnyway(kStrongboxOpensAfter, [this] {
            hide({"num1", "num2", "num3", "num4", "panel", "lid"});
            sound("DoorCreak");
            keysFree_ = true;
        });
    }

    bool keysFree_ = false;
    WheelLock wheels_{*this, WheelLock::row("num", 4), kStrongboxCode, {.tapSound = "Click"}, [this] { unlocked(); }};
};

// The pegboard over the tool crate.
class CloseupRoom19_2 : public CloseupOf<Room19> {
public:
    CloseupRoom19_2() : CloseupOf("CloseupRoom19_2") {
        pickUp("screwdriver", kScrewDriver, [this] { hide("screwdriver", mirrored); });
        pickUp("hammer", kHammer, [this] { hide("hammer", mirrored); });
    }
};

// The optics locker: the first tap opens it, the second takes the lens.
class CloseupRoom19_3 : public CloseupOf<Room19> {
public:
    CloseupRoom19_3() : CloseupOf("CloseupRoom19_3") {
        onTap("btn_lens_interaction", [this] {
            if (!shown("open")) {
                show({"open", "lens"});
                sound("Insert");
                scene().show("lens_open");
                return;
            }
            if (!take(kLens)) return;
            hide({"lens", "btn_lens_interaction"});
            stopTaps("btn_lens_interaction");
        });
    }
};

// The coin telescope: the lens goes in, then its view of the rooftops, brought into focus.
class CloseupRoom19_4 : public CloseupOf<Room19> {
public:
    CloseupRoom19_4() : CloseupOf("CloseupRoom19_4") {
        onTap("btn_telescope", [this] {
            if (selected(kLens)) {
                use(kLens);
                sound("MetalRotate");
                show("lens", mirrored);
            } else if (shown("lens")) {
                show("telescope_view");
            }
        });
        onTap("telescope_view/adjuster", [this] {
            sound("Click");
            eng::Node& knob = node("telescope_view/adjuster");
            knob.gotoAndPlay(1, knob.stateCount());
            stopTaps("telescope_view/adjuster");
            // The knob has turned: the sign is sharp from now on, whether or not anyone looks.
            afterAnyway(kFocusAfter, [this] {
                show("telescope_view/code");
                if (isOpen()) sound("Click");
            });
        });
    }
};

// The vent under the power panel, with the steel key behind its grille.
class CloseupRoom19_5 : public CloseupOf<Room19> {
public:
    CloseupRoom19_5() : CloseupOf("CloseupRoom19_5") {
        for (const std::string& b : kBolts) onTapWith(b, kScrewDriver, [this, b] { unbolt(b); });
        pickUp("keys", kKey2, [this] {
            hide("keys");
            stopTaps("keys");
            scene().hide("key2");
        });
    }

private:
    void unbolt(const std::string& b) {
        sound("MetalRotate");
        hide(b);
        stopTaps(b);
        for (const std::string& other : kBolts)
            if (shown(other)) return;
        scene().show({"vent_open", "key2"});
        script().wait(kVentSoundAfter).sound("HeavyIronMove");
        show({"open", "keys"});
        scene().CheckScrewRemovalCondition();
    }
};

// The electrical box: its glass, the bolted panel cover, the shifting panel that holds the cell,
// two key slots, and behind the opened box the memory game that switches the power on.
class CloseupRoom19_6 : public CloseupOf<Room19> {
public:
    bool GuessPuzzleTouchable = true;
    int seqCnt = 0;                                       // symbols found in this attempt
    std::array<int, kSymbols> seqGuessPuzzleShow{2, 3, 4, 5, 6, 7};  // the order they are asked for

    CloseupRoom19_6() : CloseupOf("CloseupRoom19_6") {
        onTap("btn_electrobox", [this] { boxTapped(); });
        for (const std::string& b : kBolts) onTapWith(kBox + b, kScrewDriver, [this, b] { unbolt(kBox + b); });
        onTap(kBox + "panel_revealed", [this] {
            sound("Click");
            show(kPanelView);
        });
        for (int row = 1; row <= kGrid; ++row) panel_.control(kPanel + "btn" + std::to_string(row), [this, row] { turnRow(row); });
        for (int col = 1; col <= kGrid; ++col)
            panel_.control(kPanel + "btn" + std::to_string(kGrid + col), [this, col] { turnColumn(col); });
        pickUp(kPanel + "cell2", kCell, [this] {
            hide(kPanel + "cell2");
            hide(kBox + "cell");
            show({"light1", "light2", "light3", "light4"});
        });
        onUse(kBox + "btn_key1", kKey1, [this] { insertKey(1); });
        onUse(kBox + "btn_key2", kKey2, [this] { insertKey(2); });
        onTap(kBox + "btn_box_open", [this] { openBox(); });
        onTap(kGuess + "start_button_on", [this] { startAttempt(); });
        for (int k = 1; k <= kSymbols; ++k) onTap(kGuess + "btn" + std::to_string(k), [this, k] { guess(k); });
    }

    void init() override {
        setState(kGuess + "symbol_display/show_sym", kBlank);
        for (int k = 1; k <= kSymbols; ++k) setState(sym(k), k + 1);
        mix();
    }

private:
    static std::string sym(int k) { return kGuess + "sym" + std::to_string(k); }

    void boxTapped() {
        if (selected(kHammer)) {
            sound("VaseBreak");
            show("broken");
            scene().show("glass_broken");
            use(kHammer);
        } else if (shown("broken")) {
            show("box_closeup");
        }
    }

    void unbolt(const std::string& bolt) {
        sound("MetalRotate");
        hide(bolt);
        stopTaps(bolt);
        for (const std::string& b : kBolts)
            if (shown(kBox + b)) return;
        show("panel_open");
        sound("DoorCreak");
        show(kBox + "panel_revealed");
        show(kBox + "cell");
        scene().CheckScrewRemovalCondition();
    }

    // --- the shifting panel ------------------------------------------------------------------
    int cell(int row, int col) const { return (row - 1) * kGrid + col; }  // elec number

    // Every cell of the row takes its left neighbour's state; the first takes the last's.
    void turnRow(int row) {
        int last = panel_.state(cell(row, kGrid));
        for (int col = kGrid; col > 1; --col) panel_.set(cell(row, col), panel_.state(cell(row, col - 1)));
        panel_.set(cell(row, 1), last);
    }

    // Every cell of the column takes the state of the one below; the bottom takes the top's.
    void turnColumn(int col) {
        int top = panel_.state(cell(1, col));
        for (int row = 1; row < kGrid; ++row) panel_.set(cell(row, col), panel_.state(cell(row + 1, col)));
        panel_.set(cell(kGrid, col), top);
    }

    void panelSolved() {
        scene().show("lights");
        hide(kPanel + "cell");
        show(kPanel + "cell2");
        stopTaps(kBox + "panel_revealed");
        for (int n = 1; n <= 4; ++n) show(kBox + "light" + std::to_string(n));
        offerBoxButton();
    }

    // --- the key slots and the box's door ----------------------------------------------------
    void insertKey(int n) {
        std::string k = "key" + std::to_string(n);
        sound("Unlock");
        show(kBox + k);
        show(k);
        hide(kBox + "btn_" + k);
        stopTaps(kBox + "btn_" + k);
        scene().show(k + "_inserted");
        offerBoxButton();
    }

    void offerBoxButton() {
        if (shown("key1") && shown("key2") && shown(kBox + "light1")) show(kBox + "btn_box_open");
    }

    void openBox() {
        sound("DoorCreak");
        hide("panel_open");
        show(kBox + "box_open");
        show("box_open");
        show(kGuessView);
        scene().show("box_open");
    }

    // --- the memory game ---------------------------------------------------------------------
    // Deals the symbols to new places under the buttons and a new order to ask them in.
    void mix() {
        for (int i = 1; i <= kSymbols; ++i) {
            int j = eng::randRange(1, kSymbols);
            int s = state(sym(i));
            setState(sym(i), state(sym(j)));
            setState(sym(j), s);
        }
        for (int i = 0; i < kSymbols; ++i) std::swap(seqGuessPuzzleShow[i], seqGuessPuzzleShow[eng::randRange(1, kSymbols) - 1]);
    }

    void setSymbolsShown(bool on) {
        for (int k = 1; k <= kSymbols; ++k) setShown(sym(k), on);
    }

    void ask() { setState(kGuess + "symbol_display/show_sym", seqGuessPuzzleShow[static_cast<size_t>(seqCnt)]); }

    void startAttempt() {
        if (!GuessPuzzleTouchable || !shown(kGuess + "start_button_on")) return;
        hide(kGuess + "start_button_on");
        show(kGuess + "start_button_off");
        sound("Click");
        setSymbolsShown(false);
        ask();
    }

    // The steps that follow a guess run even if the player leaves the box meanwhile: input must
    // never stay blocked, nor the red lamp lit.
    void guess(int k) {
        if (!GuessPuzzleTouchable || shown(kGuess + "start_button_on") || shown(sym(k))) return;
        GuessPuzzleTouchable = false;
        show(sym(k));
        sound("Buttons");
        if (state(sym(k)) != seqGuessPuzzleShow[static_cast<size_t>(seqCnt)]) {
            seqCnt = 0;
            show(kGuess + "start_button_off/red");
            afterAnyway(kWrongResetsAfter, [this] { newDeal(); }, "guess");
            return;
        }
        if (++seqCnt == kSymbols) {
            solved();
            return;
        }
        afterAnyway(kNextSymbolAfter, [this] {
            GuessPuzzleTouchable = true;
            ask();
        }, "guess");
    }

    void newDeal() {
        setState(kGuess + "symbol_display/show_sym", kBlank);
        setSymbolsShown(false);
        mix();
        hide(kGuess + "start_button_off/red");
        hide(kGuess + "start_button_off");
        show(kGuess + "start_button_on");
        setSymbolsShown(true);
        GuessPuzzleTouchable = true;
    }

    void solved() {
        show(kGuess + "start_button_off");
        hide(kGuess + "start_button_on");
        stopTaps(kGuess + "start_button_on");
        Room19& room = scene();
        room.powerON = true;
        room.closeup(7).hide("lights_off");
        room.hide("lights_off");
        script().wait(kPowerOnSoundAfter).sound("PowerOn");
        stopTaps("btn_electrobox");
        setState(kGuess + "symbol_display/show_sym", kBlank);
        after(kBoxClosesAfter, [&room] { room.goBack(); });
    }

    StateLock panel_{*this, StateLock::row(kPanel + "elec", kPanelTarget, {.starts = kPanelStart}),
                     {.tapSound = "Buttons",
                      .solvedSound = "MetalDrop",
                      .links = [](int) { return std::vector<int>{}; }},  // the cells move only by the buttons
                     [this] { panelSolved(); }};
};

// The lift's power panel: the cell slot and the lever.
class CloseupRoom19_7 : public CloseupOf<Room19> {
public:
    CloseupRoom19_7() : CloseupOf("CloseupRoom19_7") {
        onUse("btn_cell", kCell, [this] {
            sound("Insert");
            show("cell", mirrored);
            stopTaps("btn_cell");
            if (!shown("lights_off") && shown("power_pulled")) liftComes();
        });
        onTap("btn_power", [this] {
            bool down = !shown("power_pulled");
            setShown("power_pulled", down);
            scene().setShown("lever_down", down);
            sound("LeverPulled");
            if (shown("cell") && !shown("lights_off") && shown("power_pulled")) liftComes();
        });
    }

private:
    void liftComes() {
        script().wait(kLiftSoundAfter).sound("Lift");
        scene().elevatorON = true;
        stopTaps("btn_power");
    }
};

// The lift's gate; the cabin waits behind it once the lift has come up.
class CloseupRoom19_8 : public CloseupOf<Room19> {
public:
    CloseupRoom19_8() : CloseupOf("CloseupRoom19_8") {
        onTap("elevator_on", [this] {
            sound("CompressedAir");
            scene().show({"elevator_open", "doorOpen"});
            scene().goBack();
        });
    }
};

TRAVELUME_ROOM(19, Room19);
TRAVELUME_CLOSEUP(CloseupRoom19_1);
TRAVELUME_CLOSEUP(CloseupRoom19_2);
TRAVELUME_CLOSEUP(CloseupRoom19_3);
TRAVELUME_CLOSEUP(CloseupRoom19_4);
TRAVELUME_CLOSEUP(CloseupRoom19_5);
TRAVELUME_CLOSEUP(CloseupRoom19_6);
TRAVELUME_CLOSEUP(CloseupRoom19_7);
TRAVELUME_CLOSEUP(CloseupRoom19_8);

}  // namespace travelume
