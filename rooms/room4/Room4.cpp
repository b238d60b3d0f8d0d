// Chapter 4, Burj Khalifa: an observation deck at dusk, far above Dubai. Two branches meet at the
// window. Rescue: solve the tablet's stick puzzle and send the SOS, and a helicopter comes.
// Window: mist the flowers for a diamond, take the lamp's pole and the suction cup, fix the three
// to the glass as a circle cutter, cut and break out the circle. With both done the way is open.
#include <array>
#include <functional>
#include <string>

#include "app/FXSounds.h"
#include "play/Room.h"
#include "play/RoomTable.h"

namespace travelume {
namespace {

// The items and where each starts its flight into the inventory.
constexpr Item kSpray{"ItemSpray", {640, 240}};
constexpr Item kDiamond{"ItemDiamond", {370, 250}};
constexpr Item kPole{"ItemStickRoom3", {200, 200}};
constexpr Item kVen{"ItemVen", {500, 380}};

constexpr const char* kHelicopter = "Helicopter";
constexpr int kHelicopterLoops = 100;
constexpr eng::Duration kSosDelay = 500ms;

// The tablet's stick puzzle: 24 places, the sides of a 3 × 3 grid. Places 1 to 12 start with a
// stick; the four corner squares each lack one side (17, 23, 13 and 20).
constexpr int kPlaces = 24;
constexpr int kStartSticks = 12;
constexpr int kMovesPerTry = 3;
constexpr int kSquaresToSolve = 3;
enum StickState { kStick = 1, kPicked = 2, kEmpty = 3 };
constexpr std::array<std::array<int, 4>, 4> kSquares{{
    {17, 6, 12, 5},
    {4, 23, 11, 1},
    {7, 13, 8, 3},
    {2, 9, 20, 10},
}};

// The cutting animation runs from this visual state to its last, where the circle is scored.
constexpr int kCutFromState = 3;

std::string place(int n) { return "ipad_closeup/stick_" + std::to_string(n); }

}  // namespace

class Room4 : public Room {
public:
    static inline Room4* _instance = nullptr;

    Room4() : Room(4, 4, {"doorOpen"}) { _instance = this; }
    ~Room4() override {
        if (_instance == this) _instance = nullptr;
    }

    void init() override {
        Room::init();
        show({"closeup_btn_1", "closeup_btn_2", "closeup_btn_3", "closeup_btn_4", "spray", "ipad"});
        hide({"doorOpen", "lamp_hidden", "glass_ven", "glass_lamp", "glass_broken", "helicopter", "helicopter_glass",
              "flowers"});
        setAlpha(0);
        showMe();
    }

    // A menu covers the scene: the loop must not play under it.
    void deactivateMe() override {
        Room::deactivateMe();
        stopHelicopter();
    }
    // A menu was closed. Not every close follows an open (the chapter menu's back button), so the
    // loop starts only if it is not already playing: a second playback could never be stopped.
    void activateMe() override {
        Room::activateMe();
        startHelicopter();
    }

    // The glass is broken and the helicopter is there.
    void openExit() {
        show({"helicopter_glass", "doorOpen"});
        hide("closeup_btn_1");
        closeup(3).show("glass_broken_vert");
        startHelicopter();
    }

    // Out through the ladder: the loop ends with the chapter.
    void flyOut() {
        stopHelicopter();
        roomReady();
    }

protected:
    void pressed(const std::string& name) override {
        if (name == "doorOpen") flyOut();
    }

private:
    bool exitOpen() const { return roomState == "play" && shown("doorOpen"); }
    // One playback at most: started only while the way out is open and nothing plays.
    void startHelicopter() {
        if (!exitOpen() || helicopterPlaying_) return;
        FXSounds::doPlay(kHelicopter, 0, kHelicopterLoops);
        helicopterPlaying_ = true;
    }
    void stopHelicopter() {
        if (!helicopterPlaying_) return;
        FXSounds::doStop(kHelicopter);
        helicopterPlaying_ = false;
    }

    bool helicopterPlaying_ = false;
};

// The console table: the mister and the emergency tablet with its stick puzzle and SOS button.
class CloseupRoom4_1 : public CloseupOf<Room4> {
public:
    CloseupRoom4_1() : CloseupOf("CloseupRoom4_1") {
        nested("ipad_closeup");
        pickUp("spray_bottle", kSpray, [this] { scene().hide("spray"); });
        onTap("ipad", [this] { open("ipad_closeup"); });
        for (int n = 1; n <= kPlaces; ++n) onTap(place(n), [this, n] { tapPlace(n); });
        onTapOnce("ipad_closeup/SOS", [this] { sendSos(); });
        startLayout();
    }

private:
    void startLayout() {
        for (int n = 1; n <= kPlaces; ++n) setState(place(n), n <= kStartSticks ? kStick : kEmpty);
        picked_ = 0;
        moves_ = 0;
    }

    void tapPlace(int n) {
        const std::string p = place(n);
        if (picked_ == 0) {
            if (state(p) == kEmpty) return;
            setState(p, kPicked);
            picked_ = n;
            sound("Buttons");
        } else if (picked_ == n) {
            setState(p, kStick);
            picked_ = 0;
            sound("Buttons");
        } else if (state(p) == kEmpty) {
            setState(p, kStick);
            setState(place(picked_), kEmpty);
            picked_ = 0;
            ++moves_;
            sound("Buttons");
            if (solved()) solve();
            else if (moves_ >= kMovesPerTry) startLayout();
        }
        // A place that holds a stick cannot take a second: the picked stick stays picked.
    }

    bool solved() const {
        int complete = 0;
        for (auto& square : kSquares) {
            bool whole = true;
            for (int side : square) whole = whole && state(place(side)) == kStick;
            complete += whole ? 1 : 0;
        }
        return complete >= kSquaresToSolve;
    }

    void solve() {
        for (int n = 1; n <= kPlaces; ++n) stopTaps(place(n));
        sound("TappingOnTheGold");
        show("ipad_closeup/SOS");
    }

    void sendSos() {
        sound("SOS");
        // The helicopter comes even if the player has left the tablet meanwhile, so the call
        // belongs to the scene; only the closing waits for the close-up to be still open.
        afterAnyway(kSosDelay, [this] {
            hide("ipad_closeup/SOS");
            stopTaps("ipad");
            hide("ipad_closeup");
            scene().show("helicopter");
            if (scene().shown("glass_broken")) scene().openExit();
            scene().closeup(3).show("helicopter");
            if (isOpen()) scene().goBack();
        });
    }

    int picked_ = 0;  // the place whose stick is picked up, 0 for none
    int moves_ = 0;
};

// The floor lamp, taken apart in three taps for its pole, and the suction cup beside it.
class CloseupRoom4_2 : public CloseupOf<Room4> {
public:
    CloseupRoom4_2() : CloseupOf("CloseupRoom4_2") {
        onTap("btn_lamp", [this] { dismantle(); });
        pickUp("ven", kVen);
    }

private:
    void dismantle() {
        if (shown("lamp1")) {
            hide("lamp1");
            show("lamp2");
            sound("MetalRotate");
        } else if (shown("lamp2")) {
            hide("lamp2");
            show("lamp3");
            sound("MetalRotate");
        } else if (take(kPole)) {
            hide("lamp3");
            scene().show("lamp_hidden");
            stopTaps("btn_lamp");
        }
    }
};

// The window pane: the cutter goes on in the order suction cup, pole, diamond; then cut, then break.
class CloseupRoom4_3 : public CloseupOf<Room4> {
public:
    CloseupRoom4_3() : CloseupOf("CloseupRoom4_3") {
        onTap("btn_glass_interaction", [this] { tapGlass(); });
    }

private:
    void tapGlass() {
        Room4& scene = this->scene();
        if (shown("animation_movie")) {
            // The circle breaks out once it is scored all round, not halfway through the cut.
            if (node("animation_movie").playing()) return;
            breakGlass(scene);
        } else if (shown("glass_broken_vert") && shown("helicopter")) {
            stopTaps("btn_glass_interaction");
            scene.flyOut();
        } else if (!shown("ven")) {
            attach(kVen, "ven", "CompressedAir", [&] { scene.show("glass_ven"); });
        } else if (!shown("stick")) {
            attach(kPole, "stick", "MetalRotate", [&] { scene.show("glass_lamp"); });
        } else if (!shown("diamond")) {
            attach(kDiamond, "diamond", "MetalRotate");
        } else {
            hide({"diamond", "ven", "stick"});
            show("animation_movie");
            eng::Node& cut = node("animation_movie");
            cut.gotoAndPlay(kCutFromState, cut.stateCount());
            sound("CuttingGlass");
        }
    }

    // Fixes the next part of the cutter to the glass if it is the selected item; else nothing.
    void attach(const Item& item, const std::string& part, const std::string& effect,
                const std::function<void()>& mirror = {}) {
        if (!selected(item)) return;
        show(part);
        use(item);
        if (mirror) mirror();
        sound(effect);
    }

    void breakGlass(Room4& scene) {
        hide("animation_movie");
        show("glass_broken_novert");
        sound("VaseBreak");
        scene.hide({"glass_lamp", "glass_ven"});
        scene.show("glass_broken");
        if (shown("helicopter")) scene.openExit();
    }
};

// The planter: its thirsty flowers open when misted and give up the diamond they hid.
class CloseupRoom4_4 : public CloseupOf<Room4> {
public:
    CloseupRoom4_4() : CloseupOf("CloseupRoom4_4") {
        onTap("btn_flower_interaction", [this] {
            if (!shown("flowers")) mist();
            else takeDiamond();
        });
    }

private:
    void mist() {
        if (!selected(kSpray)) return;
        use(kSpray);
        show({"flowers", "diamond"});
        scene().show("flowers");
        sound("CompressedAir");
    }

    void takeDiamond() {
        if (!take(kDiamond)) return;
        hide("diamond");
        stopTaps("btn_flower_interaction");
    }
};

TRAVELUME_ROOM(4, Room4);
TRAVELUME_CLOSEUP(CloseupRoom4_1);
TRAVELUME_CLOSEUP(CloseupRoom4_2);
TRAVELUME_CLOSEUP(CloseupRoom4_3);
TRAVELUME_CLOSEUP(CloseupRoom4_4);

}  // namespace travelume
