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
constexpr const char* kStick = "ItemStickRoom2";
constexpr const char* kHackDevice = "ItemHackDevice";
constexpr const char* kKnife = "ItemKnifeRoom2";
constexpr const char* kScrewHandle = "ItemScrewHandle";
constexpr const char* kScrewSpike = "ItemScrewSpike";
constexpr const char* kScrewDriver = "ItemScrewDriverRoom2";

constexpr eng::Point kStickFrom{576, 200};
constexpr eng::Point kHackDeviceFrom{440, 200};
constexpr eng::Point kKnifeFrom{425, 221};
constexpr eng::Point kScrewHandleFrom{527, 188};
constexpr eng::Point kScrewSpikeFrom{337, 229};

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

    Room2() : Room(2, 4, {"closeup_btn_1", "closeup_btn_2", "closeup_btn_3", "closeup_btn_4", "doorOpen"}) {
        _instance = this;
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

    // "Click", then the bag view if it is open, otherwise the close-ups.
    void goBack(eng::Event* = nullptr) override { backStep(); }

protected:
    void pressed(const std::string& name) override {
        // Once the door is open, the door itself and the way to it both lead out; the close-up
        // the base rule has just opened is closed again by the exit.
        if (name == "doorOpen" || (name == "closeup_btn_4" && shown("doorOpen"))) roomReady(true);
    }
};

// The lift doors jammed ajar, the stick in the umbrella stand, and the bag in the shaft.
class CloseupRoom2_1 : public Closeup {
public:
    CloseupRoom2_1() : Closeup("CloseupRoom2_1") {
        nested("bag_background", {"bag_device", "bag_open", "btn_bag_interaction"});
        pickUp("vertical_stick", kStick, kStickFrom, [] { Room2::_instance->show("wooden_stick_hidden"); });
        onTap("btn_hole", [this] { wedgeDoors(); });
        onTap("btn_bag", [this] {
            if (shown("horizontal_stick")) openBagView();
        });
        onTap("btn_bag_interaction", [this] {
            if (!shown("bag_device")) revealDevice();
            else takeDevice();
        });
    }

private:
    void wedgeDoors() {
        if (selected() != kStick) return;
        show("horizontal_stick");
        Room2::_instance->show("stick_in_hole");
        use(kStick);
        sound("Woodstump");
        stopTaps("btn_hole");
    }

    // The bag view shows the bag as it was left.
    void openBagView() {
        show("bag_background");
        node("bag_device").setVisible(shown("hack_device"));
        node("bag_open").setVisible(shown("open_bag"));
        sound("Click");
        show("btn_bag_interaction");
    }

    void revealDevice() {
        show({"bag_device", "hack_device"});
        Room2::_instance->show("bag_open");
        sound("TapingWires");
    }

    void takeDevice() {
        if (!take(kHackDevice, kHackDeviceFrom)) return;
        hide({"bag_device", "hack_device"});
        show({"bag_open", "open_bag"});
        hide("btn_bag_interaction");
        stopTaps("btn_bag_interaction");
    }
};

// The console table: a towel thrown over the knife and the screwdriver handle.
class CloseupRoom2_2 : public Closeup {
public:
    CloseupRoom2_2() : Closeup("CloseupRoom2_2") {
        onTapOnce("towel", [this] {
            sound("Collect");
            hide("towel");
            Room2::_instance->hide("towel");
        });
        pickUp("knife", kKnife, kKnifeFrom, [] { Room2::_instance->hide("knife"); });
        pickUp("screw_handle", kScrewHandle, kScrewHandleFrom, [] { Room2::_instance->hide("screw_handle"); });
    }
};

// The radiator, the vacuum cleaner and the wall socket.
class CloseupRoom2_3 : public Closeup {
public:
    CloseupRoom2_3() : Closeup("CloseupRoom2_3") {
        onTapOnce("btn_plug_in", [this] {
            hide("btn_plug_in");  // the loose plug is now in the socket
            show({"plug_in", "vc_on_btn"});
            Room2& scene = *Room2::_instance;
            scene.show("vc_on");
            scene.hide("vc_off");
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
        show("vc_moved");
        Room2& scene = *Room2::_instance;
        scene.show("vc_moved");
        scene.node("vc_on").setPosition(kCleanerPushedInScene.x, kCleanerPushedInScene.y);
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
        if (!take(kScrewSpike, kScrewSpikeFrom)) return;
        hide("spike_in_filter");
        stopTaps("btn_vc_interaction");
    }
};

// The stairway door and its access panel.
class CloseupRoom2_4 : public Closeup {
public:
    CloseupRoom2_4() : Closeup("CloseupRoom2_4") {
        for (const Screw& s : kScrews) onTap(s.button, [this, s] { unscrew(s); });
        onTap("btn_panel_interaction", [this] { workOnPanel(); });
        onTapOnce("hack_closed", [this] {
            hide("hack_closed");
            show("hack_open");
            sound("CompressedAir");
            show("door_open");
            Room2::_instance->show("doorOpen");
        });
        onTapOnce("door_open", [] { Room2::_instance->roomReady(true); });
    }

private:
    void unscrew(const Screw& s) {
        if (selected() == kScrewDriver) {
            hide({s.button, s.screw});
            sound("MetalRotate");
        }
        if (shown("screw_1") || shown("screw_2")) return;
        show({"btn_panel_interaction", "lid_open"});
        use(kScrewDriver);
        sound("MetalDrop");
        Room2::_instance->show("panel_open");
    }

    // The wires first, then the device in the port they covered.
    void workOnPanel() {
        if (!shown("wires_cut")) {
            if (selected() != kKnife) return;
            use(kKnife);
            show("wires_cut");
            sound("Rope");
            return;
        }
        if (selected() != kHackDevice || shown("hack_closed")) return;
        show("hack_closed");
        Room2::_instance->show("hack_device");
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
