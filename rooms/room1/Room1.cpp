// Chapter 1, Angkor Wat: the tutorial chapter. Take the hammer, break the brick for the second
// key segment, take the first, combine them, and unlock the door through the keyhole view.
#include "app/FXSounds.h"
#include "engine/Timeline.h"
#include "play/Game.h"
#include "play/Inventory.h"
#include "play/Room.h"
#include "play/RoomTable.h"

namespace travelume {
namespace {

// Every item of the chapter flies from the same point: the middle of its close-up.
constexpr eng::Point kItemFlight{320, 260};
constexpr Item kHammer{"ItemHammerRoom1", kItemFlight};
constexpr Item kSegment1{"ItemKeySegment1", kItemFlight};
constexpr Item kSegment2{"ItemKeySegment2", kItemFlight};
// The two segments joined in the bar.
constexpr Item kKey{"ItemKeyRoom1", kItemFlight};
constexpr eng::Duration kTutorialDelay = 600ms;
constexpr eng::Duration kGlassAfterUnlock = 1s;

}  // namespace

class Room1 : public Room {
public:
    static inline Room1* _instance = nullptr;
    static inline bool& disableHelp = chapterOneHelpDisabled();

    Room1() : Room(1, 4, {"door_open"}) { _instance = this; }
    ~Room1() override {
        if (_instance == this) _instance = nullptr;
    }

    void init() override {
        Room::init();
        show({"closeup_btn_1", "closeup_btn_2", "closeup_btn_3", "closeup_btn_4", "hammer", "key_segment_1",
              "brick_whole"});
        hide({"door_open", "key_segment_2", "brick_broken", "key_inserted"});
        setAlpha(0);
        after(kTutorialDelay, [] {
            Game& g = *Game::_instance;
            g.addChild(g.intro->view().self());
            g.intro->startTutorial();
        });
        showMe();
    }

    // The usual back step (the keyhole view first), and a step of the tutorial.
    void goBack(eng::Event* e = nullptr) override {
        sound("Click");
        intro().sceneAction("back");
        closeTopView();
    }

protected:
    void pressed(const std::string& name) override {
        if (name == "door_open") {
            roomReady();
        } else if (name == "closeup_btn_1") {
            if (intro().sceneAction(name) && backBtn) backBtn->setTouchEnabled(false);
        } else if (name == "closeup_btn_3") {
            intro().sceneAction(name);
        }
    }
};

// The hammer.
class CloseupRoom1_1 : public CloseupOf<Room1> {
public:
    CloseupRoom1_1() : CloseupOf("CloseupRoom1_1") {
        pickUp("hammer", kHammer, [this] { scene().hide("hammer"); });
    }
};

// The first key segment.
class CloseupRoom1_2 : public CloseupOf<Room1> {
public:
    CloseupRoom1_2() : CloseupOf("CloseupRoom1_2") {
        pickUp("key_segment_1", kSegment1, [this] { scene().hide("key_segment_1"); });
    }
};

// The loose brick hiding the second key segment.
class CloseupRoom1_3 : public CloseupOf<Room1> {
public:
    CloseupRoom1_3() : CloseupOf("CloseupRoom1_3") {
        onTap("btn", [this] {
            if (!shown("brick_broken")) breakBrick();
            else takeSegment();
        });
    }

private:
    void breakBrick() {
        if (!selected(kHammer)) return;
        show({"brick_broken", "key_segment_2"}, mirrored);
        scene().hide("brick_whole");
        use(kHammer);
        sound("MetalBreak");
    }

    void takeSegment() {
        if (!take(kSegment2)) return;
        hide("key_segment_2", mirrored);
        stopTaps("btn");
    }
};

// The door, its lock and the keyhole view.
class CloseupRoom1_4 : public CloseupOf<Room1> {
public:
    CloseupRoom1_4() : CloseupOf("CloseupRoom1_4") {
        nested("keyhole_closeup", {"key_closeup", "btn_key_hole"});
        onTap("closeup_btn_2", [this] {
            open("keyhole_closeup");
            show("btn_key_hole");
            setShown("key_closeup", shown("key"));
        });
        onTap("btn_key_hole", [this] {
            if (shown("key") || !selected(kKey)) return;
            show("key_closeup");
            scene().show({"key_inserted", "door_open"});
            scene().hide("closeup_btn_4");
            show({"key", "door_opened"});
            hide("door_closed");
            use(kKey);
            sound("Unlock");
            FXSounds::delayedPlay(kGlassAfterUnlock, "CuttingGlass");
        });
        onTapOnce("door_opened", [this] { scene().roomReady(false); });
    }
};

TRAVELUME_ROOM(1, Room1);
TRAVELUME_CLOSEUP(CloseupRoom1_1);
TRAVELUME_CLOSEUP(CloseupRoom1_2);
TRAVELUME_CLOSEUP(CloseupRoom1_3);
TRAVELUME_CLOSEUP(CloseupRoom1_4);

}  // namespace travelume
