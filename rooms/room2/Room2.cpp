// Chapter 2, Empire State Building: a service landing high up the tower at night. Wedge the
// faulty lift doors with the stick to reach the technician's bag and its hacking device; find the
// knife and a screwdriver handle under the towel; let the running vacuum cleaner suck the
// screwdriver's spike out from under the radiator; then unscrew the door's access panel, cut its
// wires, fit the device and walk out down the stairs.
#include "app/FXSounds.h"
#include "play/Room.h"
#include "play/RoomTable.h"

namespace travelume {
namespace {

// Items and where each starts its flight into the bar (where it lay in its close-up).
constexpr Item kStick{"ItemStickRoom2", {576, 200}};
constexpr Item kHackDevice{"ItemHackDevice", {440, 200}};
constexpr Item kKnife{"ItemKnifeRoom2", {425, 221}};
constexpr Item kScrewHandle{"ItemScrewHandle", {527, 188}};
constexpr Item kScrewSpike{"ItemScrewSpike", {337, 229}};
// Made from the handle and the spike in the bar; used on the panel's screws.
constexpr Item kScrewDriver{"ItemScrewDriverRoom2", {}};

// The vacuum cleaner: where it stands in the scene, and where the push leaves it in the scene
// and in close-up 3 (its body and its filter lid move together).
constexpr eng::Point kCleanerInScene{208, 426};
constexpr eng::Point kCleanerPushedInScene{206, 428};
constexpr float kCleanerPushedX = 340;
constexpr float kFilterLidPushedX = 410;
constexpr eng::Duration kSpikeRattleDelay = 1s;

// The two screws of the panel lid in close-up 4, each with the button over it.
struct Screw {
    const char* button;
    const char* screw;
};
constexpr Screw kScrews[] = {{"btn_screw_1", "screw_1"}, {"btn_screw_2", "screw_2"}};

}  // namespace

class Room2 : public Room {
public:
    static inline Room2* _instance = nullptr;

    Room2() : Room(2, 4, {"doorOpen"}) { _instance = this; }
    ~Room2() override {
        if (_instance == this) _instance = nullptr;
    }

    void init() override {
        Room::init();
        show({"closeup_btn_1", "closeup_btn_2", "closeup_btn_3", "closeup_btn_4", "towel", "vc_off", "knife",
              "screw_handle"});
        hide({"doorOpen", "wooden_stick_hidden", "stick_in_hole", "bag_open", "vc_on", "vc_moved", "panel_open",
              "hack_device"});
        node("vc_off").setPosition(kCleanerInScene.x, kCleanerInScene.y);
        node("vc_on").setPosition(kCleanerInScene.x, kCleanerInScene.y);
        setAlpha(0);
        showMe();
    }

protected:
    void pressed(const std::string& name) override {
        // Once the door is open, the door itself and the way to it both lead out; the close-up
        // the base rule has just opened is closed again by the exit.
        if (name == "doorOpen" || (name == "closeup_btn_4" && shown("doorOpen"))) roomReady(true);
    }
};

// The lift doors jammed ajar, the stick in the umbrella stand, and the bag in the shaft.
class CloseupRoom2_1 : public CloseupOf<Room2> {
public:
    CloseupRoom2_1() : CloseupOf("CloseupRoom2_1") {
        nested("bag_background", {"bag_device", "bag_open", "btn_bag_interaction"});
        pickUp("vertical_stick", kStick, [this] { scene().show("wooden_stick_hidden"); });
        onUse("btn_hole", kStick, [this] {
            show("horizontal_stick");
            scene().show("stick_in_hole");
            sound("Woodstump");
            stopTaps("btn_hole");
        });
        onTap("btn_bag", [this] {
            if (shown("horizontal_stick")) openBagView();
        });
        onTap("btn_bag_interaction", [this] {
            if (!shown("bag_device")) revealDevice();
            else takeDevice();
        });
    }

private:
    // The bag view shows the bag as it was left.
    void openBagView() {
        open("bag_background");
        setShown("bag_device", shown("hack_device"));
        setShown("bag_open", shown("open_bag"));
        show("btn_bag_interaction");
    }

    void revealDevice() {
        show({"bag_device", "hack_device"});
        scene().show("bag_open");
        sound("TapingWires");
    }

    void takeDevice() {
        if (!take(kHackDevice)) return;
        hide({"bag_device", "hack_device"});
        show({"bag_open", "open_bag"});
        hide("btn_bag_interaction");
        stopTaps("btn_bag_interaction");
    }
};

// The console table: a towel thrown over the knife and the screwdriver handle.
class CloseupRoom2_2 : public CloseupOf<Room2> {
public:
    CloseupRoom2_2() : CloseupOf("CloseupRoom2_2") {
        onTapOnce("towel", [this] {
            sound("Collect");
            hide("towel", mirrored);
        });
        pickUp("knife", kKnife, [this] { scene().hide("knife"); });
        pickUp("screw_handle", kScrewHandle, [this] { scene().hide("screw_handle"); });
    }
};

// The radiator, the vacuum cleaner and the wall socket.
class CloseupRoom2_3 : public CloseupOf<Room2> {
public:
    CloseupRoom2_3() : CloseupOf("CloseupRoom2_3") {
        onTapOnce("btn_plug_in", [this] {
            hide("btn_plug_in");  // the loose plug is now in the socket
            show({"plug_in", "vc_on_btn"});
            scene().show("vc_on");
            scene().hide("vc_off");
            sound("VCOn");
        });
        onTap("btn_vc_interaction", [this] {
            if (!shown("plug_in")) return;
            if (!shown("vc_moved")) pushCleaner();
            else if (!shown("filter_open")) openFilter();
            else takeSpike();
        });
    }

private:
    // The running cleaner, pushed against the radiator, sucks the spike out from under it.
    void pushCleaner() {
        show("vc_moved", mirrored);
        scene().node("vc_on").setPosition(kCleanerPushedInScene.x, kCleanerPushedInScene.y);
        hide("vc_off_btn");
        node("vc_on_btn").setX(kCleanerPushedX);
        node("open_vc_btn").setX(kFilterLidPushedX);
        show("spike_in_vc");
        sound("VCOn");
        FXSounds::delayedPlay(kSpikeRattleDelay, "MetalDrop");
    }

    void openFilter() {
        show({"filter_open", "spike_in_filter"});
        sound("DoorCreak");
    }

    void takeSpike() {
        if (!take(kScrewSpike)) return;
        hide("spike_in_filter");
        stopTaps("btn_vc_interaction");
    }
};

// The stairway door and its access panel.
class CloseupRoom2_4 : public CloseupOf<Room2> {
public:
    CloseupRoom2_4() : CloseupOf("CloseupRoom2_4") {
        for (const Screw& s : kScrews) onTap(s.button, [this, s] { unscrew(s); });
        onTap("btn_panel_interaction", [this] { workOnPanel(); });
        onTapOnce("hack_closed", [this] {
            hide("hack_closed");
            show("hack_open");
            sound("CompressedAir");
            show("door_open");
            scene().show("doorOpen");
        });
        onTapOnce("door_open", [this] { scene().roomReady(true); });
    }

private:
    void unscrew(const Screw& s) {
        if (selected(kScrewDriver)) {
            hide({s.button, s.screw});
            sound("MetalRotate");
        }
        if (shown("screw_1") || shown("screw_2")) return;
        show({"btn_panel_interaction", "lid_open"});
        use(kScrewDriver);
        sound("MetalDrop");
        scene().show("panel_open");
    }

    // The wires first, then the device in the port they covered.
    void workOnPanel() {
        if (!shown("wires_cut")) {
            if (!selected(kKnife)) return;
            use(kKnife);
            show("wires_cut");
            sound("Rope");
            return;
        }
        if (!selected(kHackDevice) || shown("hack_closed")) return;
        show("hack_closed");
        scene().show("hack_device");
        hide("btn_panel_interaction");
        stopTaps("btn_panel_interaction");
        use(kHackDevice);
        sound("MetalRotate");
    }
};

TRAVELUME_ROOM(2, Room2);
TRAVELUME_CLOSEUP(CloseupRoom2_1);
TRAVELUME_CLOSEUP(CloseupRoom2_2);
TRAVELUME_CLOSEUP(CloseupRoom2_3);
TRAVELUME_CLOSEUP(CloseupRoom2_4);

}  // namespace travelume
