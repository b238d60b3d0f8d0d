// Chapter 6, Space Needle: take the apples from the bowl and load them into the fruit press,
// swap the apples and pears on its tray for juice and a key, unlock the bar's drawer for the
// halo lights' card, set the lights' switches for the elevator's service code, and type it.
#include <array>
#include <memory>
#include <string>

#include "play/Room.h"
#include "play/RoomTable.h"
#include "play/puzzles/StateLock.h"
#include "rooms/room6/ApplePuzzle.h"

namespace travelume {
namespace {

// Items and where each sets off for its slot.
constexpr Item kApples{"ItemApple6", {425, 230}};
constexpr Item kKey{"ItemKey6", {410, 260}};

// The press's small copy of the tray is the puzzle's board at this scale, its corner here.
constexpr float kCopyScale = 0.32f;
constexpr eng::Point kCopyAt{276, 341};
// What the apples bring to the tray: the apples below its first two.
constexpr std::array<const char*, 4> kLoadedApples = {"item3", "item4", "item5", "item6"};
constexpr int kPressEmpty = 1, kPressLoaded = 2;   // `resetBtn`'s states

// The halo lights' night setting, switches 1 to 14: 2 up, 1 down. The card in the bar's drawer
// shows it.
constexpr std::array<Accepts, 14> kNightLights{2, 1, 1, 1, 2, 1, 1, 1, 2, 1, 1, 2, 1, 2};
constexpr eng::Duration kCabinetOpensAfter = 1s;

// The elevator's service code, on the plate inside the lights cabinet.
constexpr const char* kCode = "5659";
constexpr size_t kCodeLength = 4;
constexpr eng::Color kTyping{1, 1, 1};   // 16777215
constexpr eng::Color kWrong{0, 0, 0};    // 0
constexpr eng::Duration kElevatorOpensAfter = 1s;

// Hides the sub-view showing, the later one first; false when neither shows.
bool hideEither(PlayView& view, const char* later, const char* earlier) {
    for (const char* sub : {later, earlier}) {
        if (!view.shown(sub)) continue;
        view.hide(sub);
        return true;
    }
    return false;
}

}  // namespace

class Room6 : public Room {
public:
    static inline Room6* _instance = nullptr;

    Room6() : Room(6, 5, {"doorOpen"}) { _instance = this; }
    ~Room6() override {
        if (_instance == this) _instance = nullptr;
    }

    void init() override {
        Room::init();
        hide({"doorOpen", "openDoor", "greenLight", "noApples", "openDrawer"});
        setAlpha(0);
        showMe();
    }

    // "Click", then the press's sub-views, then the cabinet's, one a press; then the framework's back.
    void goBack(eng::Event* = nullptr) override;

protected:
    void pressed(const std::string& name) override {
        if (name == "doorOpen") roomReady();
    }
};

// The drawer in the bar's front: the press's key opens it on the lights card.
class CloseupRoom6_1 : public CloseupOf<Room6> {
public:
    CloseupRoom6_1() : CloseupOf("CloseupRoom6_1") {
        onPressUse("btn", kKey, [this] {
            stopTaps("btn");
            hide("btn");
            show({"openDrawer", "key"});
            scene().show("openDrawer");
            sound("Unlock");
        });
    }

    void init() override { hide({"openDrawer", "key"}); }
};

// The fruit press: the apples go into its hopper, its tray is the apple puzzle, and its hatch
// gives juice and the key once the sides are swapped.
class CloseupRoom6_2 : public CloseupOf<Room6>, public ApplePuzzleOwner {
public:
    // The rules' counter `state`: 0 until the apples are in, then 1.
    int loaded = 0;

    CloseupRoom6_2() : CloseupOf("CloseupRoom6_2") {
        onPress("btn2", [this] {
            show("subcam1");
            sound("Click");
        });
        onPress("btn", [this] { pressHopper(); });
        pickUpOnPress("subcam1/key", kKey);
    }

    void init() override {
        hide({"subcam1", "subcam1/juice", "subcam1/key", "subcam2"});
        for (const char* apple : kLoadedApples) hide(apple);
        setState("resetBtn", kPressEmpty);
        node("subcam1/key").setTouchEnabled(false);
    }

    // The puzzle is set up the first time the press is looked at, and keeps its board after.
    void opened() override {
        if (puzzle_) return;
        puzzle_ = eng::make<ApplePuzzle>(node("subcam2"), *this);
        node("subcam2").addChild(puzzle_);
    }

    // The puzzle before the juice view.
    bool hideSubcloseup() { return hideEither(*this, "subcam2", "subcam1"); }

    void updatePositions() override {
        for (int n = 1; n <= AppleBoard::kPieces; ++n) {
            const eng::Node& piece = node(numbered("subcam2/item", n));
            node(numbered("item", n))
                .setPosition(kCopyAt.x + (piece.x() - ApplePuzzle::gridStart.x) * kCopyScale,
                             kCopyAt.y + (piece.y() - ApplePuzzle::gridStart.y) * kCopyScale);
        }
    }

    void puzzleComplete() override {
        sound("WaterBucket");
        hide("subcam2");
        show({"subcam1/juice", "subcam1/key"});
        node("subcam1/key").setTouchEnabled(true);
        stopTaps("btn");
    }

private:
    void pressHopper() {
        if (loaded == 0) {
            if (!selected(kApples)) return;
            for (const char* apple : kLoadedApples) show(apple);
            setState("resetBtn", kPressLoaded);
            use(kApples);
            sound("Woodstump");
            loaded = 1;
            return;
        }
        show("subcam2");
        sound("Click");
    }

    std::shared_ptr<ApplePuzzle> puzzle_;
};

// The halo lights cabinet: fourteen switches; the night setting opens it on the elevator's code.
class CloseupRoom6_3 : public CloseupOf<Room6> {
public:
    // The rules' counter `state`: 1 once the pattern is right.
    int lightsSet = 0;

    CloseupRoom6_3() : CloseupOf("CloseupRoom6_3") {
        onPress("btn", [this] {
            show(lightsSet == 0 ? "subcam1" : "subcam2");
            sound("Click");
        });
        switches_.mirrorTo(*this);
    }

    void init() override { hide({"subcam1", "subcam2"}); }

    bool hideSubcloseup() { return hideEither(*this, "subcam2", "subcam1"); }

private:
    void nightSetting() {
        lightsSet = 1;
        after(kCabinetOpensAfter, [this] {
            hide("subcam1");
            show("subcam2");
        });
    }

    StateLock switches_{*this,
                        StateLock::row("subcam1/item", kNightLights, {.button = "subcam1/item#/btn", .mirror = "item"}),
                        {.step = StateLock::Step::Toggle,
                         .trigger = Trigger::Press,
                         .tapSound = "Buttons",
                         .solvedSound = "MechLever",
                         .tapSoundOnSolve = false},
                        [this] { nightSetting(); }};
};

// The elevator keypad.
class CloseupRoom6_4 : public CloseupOf<Room6> {
public:
    CloseupRoom6_4() : CloseupOf("CloseupRoom6_4") {
        for (int d = 0; d <= 9; ++d) onPress(numbered("btn", d), [this, d] { type(d); });
    }

    void init() override {
        hide("greenLight");
        node("tb").setText("");
    }

private:
    void type(int digit) {
        if (digits_.size() == kCodeLength) digits_.clear();
        digits_ += static_cast<char>('0' + digit);
        eng::Node& field = node("tb");
        field.setText(digits_);
        field.setTextColor(kTyping);
        sound("Buttons");
        if (digits_.size() < kCodeLength) return;
        if (digits_ == kCode) return codeComplete();
        field.setTextColor(kWrong);   // shown until the next press starts a new code
    }

    void codeComplete() {
        for (int d = 0; d <= 9; ++d) stopTaps(numbered("btn", d));
        show("greenLight", mirrored);
        scene().show({"doorOpen", "openDoor"});
        script().wait(kElevatorOpensAfter).sound("CompressedAir").then([this] { scene().goBack(); });
    }

    std::string digits_;
};

// The bowl of apples on the bar.
class CloseupRoom6_5 : public CloseupOf<Room6> {
public:
    CloseupRoom6_5() : CloseupOf("CloseupRoom6_5") {
        pickUpOnPress("apples", kApples, [this] { scene().show("noApples"); });
    }
};

void Room6::goBack(eng::Event*) {
    sound("Click");
    if (dynamic_cast<CloseupRoom6_2&>(closeup(2)).hideSubcloseup()) return;
    if (dynamic_cast<CloseupRoom6_3&>(closeup(3)).hideSubcloseup()) return;
    closeTopView();
}

TRAVELUME_ROOM(6, Room6);
TRAVELUME_CLOSEUP(CloseupRoom6_1);
TRAVELUME_CLOSEUP(CloseupRoom6_2);
TRAVELUME_CLOSEUP(CloseupRoom6_3);
TRAVELUME_CLOSEUP(CloseupRoom6_4);
TRAVELUME_CLOSEUP(CloseupRoom6_5);

}  // namespace travelume
