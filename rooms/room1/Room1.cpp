// Chapter 1, Angkor Wat: the tutorial chapter. Take the hammer, break the brick for the second
// key segment, take the first, combine them, and unlock the door through the keyhole view.
#include "app/FXSounds.h"
#include "engine/Timeline.h"
#include "play/Game.h"
#include "play/Inventory.h"
#include "play/Room.h"
#include "play/RoomTable.h"
#include "ui/IntroScreen.h"

namespace travelume {
namespace {

constexpr eng::Point kItemFlight{320, 260};
constexpr eng::Duration kTutorialDelay = 600ms;

// Advances the tutorial when it waits at `stage` for this action.
void tutorialStep(float stage) {
    IntroScreen& t = PlayView::intro();
    if (t.tutorialStage != stage) return;
    t.actionsDone += 1;
    t.onClick2();
}

}  // namespace

class Room1 : public Room {
public:
    static inline Room1* _instance = nullptr;
    static inline bool& disableHelp = chapterOneHelpDisabled();

    Room1() : Room(1, 4, {"closeup_btn_1", "closeup_btn_2", "closeup_btn_3", "closeup_btn_4", "door_open"}) {
        _instance = this;
    }

    void init() override {
        Room::init();
        show({"closeup_btn_1", "closeup_btn_2", "closeup_btn_3", "closeup_btn_4", "hammer", "key_segment_1",
              "brick_whole"});
        hide({"door_open", "key_segment_2", "brick_broken", "key_inserted"});
        setAlpha(0);
        after(kTutorialDelay, [] {
            Game& g = *Game::_instance;
            g.addChild(g.intro);
            g.intro->startTutorial();
        });
        showMe();
    }

    void goBack(eng::Event* e = nullptr) override {
        sound("Click");
        tutorialStep(3);
        Closeup& door = closeup(4);
        if (door.shown("keyhole_closeup")) {
            door.hide({"keyhole_closeup", "key_closeup", "btn_key_hole"});
            return;
        }
        Room::goBack(e);
    }

protected:
    void pressed(const std::string& name) override {
        IntroScreen& t = intro();
        if (name == "door_open") {
            roomReady();
        } else if (name == "closeup_btn_1") {
            if (t.actionsDone == 0) {
                t.actionsDone = 1;
                t.onClick2();
                if (backBtn) backBtn->setTouchEnabled(false);
            }
        } else if (name == "closeup_btn_3") {
            if (t.actionsDone == 3) {
                t.actionsDone = 4;
                t.onClick2();
                t.showTutorial();
            }
        }
    }
};

// The hammer.
class CloseupRoom1_1 : public Closeup {
public:
    CloseupRoom1_1() : Closeup("CloseupRoom1_1") {
        pickUp("hammer", "ItemHammerRoom1", kItemFlight, [] {
            Room1::_instance->hide("hammer");
            tutorialStep(2);
        });
    }
};

// The first key segment.
class CloseupRoom1_2 : public Closeup {
public:
    CloseupRoom1_2() : Closeup("CloseupRoom1_2") {
        pickUp("key_segment_1", "ItemKeySegment1", kItemFlight, [] {
            Room1::_instance->hide("key_segment_1");
            tutorialStep(8);
        });
    }
};

// The loose brick hiding the second key segment.
class CloseupRoom1_3 : public Closeup {
public:
    CloseupRoom1_3() : Closeup("CloseupRoom1_3") {
        onTap("btn", [this] {
            if (!shown("brick_broken")) breakBrick();
            else takeSegment();
        });
    }

private:
    void breakBrick() {
        if (selected() != "ItemHammerRoom1") return;
        show({"brick_broken", "key_segment_2"});
        Room1& scene = *Room1::_instance;
        scene.show({"key_segment_2", "brick_broken"});
        scene.hide("brick_whole");
        use("ItemHammerRoom1");
        sound("MetalBreak");
        tutorialStep(6);
    }

    void takeSegment() {
        if (!take("ItemKeySegment2", kItemFlight)) return;
        hide("key_segment_2");
        Room1::_instance->hide("key_segment_2");
        stopTaps("btn");
        IntroScreen& t = intro();
        if (t.tutorialStage != 7) return;
        if (holding("ItemKeySegment1")) {
            t.actionsDone = 8;
            t.tutorialStage = 8;
        } else {
            t.actionsDone += 1;
        }
        t.onClick2();
    }
};

// The door, its lock and the keyhole view.
class CloseupRoom1_4 : public Closeup {
public:
    CloseupRoom1_4() : Closeup("CloseupRoom1_4") {
        nested("keyhole_closeup", {"key_closeup", "btn_key_hole"});
        onTap("closeup_btn_2", [this] {
            sound("Click");
            show({"keyhole_closeup", "btn_key_hole"});
            node("key_closeup").setVisible(shown("key"));
        });
        onTap("btn_key_hole", [this] {
            if (shown("key") || selected() != "ItemKeyRoom1") return;
            tutorialStep(11);
            show("key_closeup");
            Room1& scene = *Room1::_instance;
            scene.show({"key_inserted", "door_open"});
            scene.hide("closeup_btn_4");
            show({"key", "door_opened"});
            hide("door_closed");
            use("ItemKeyRoom1");
            sound("Unlock");
            FXSounds::delayedPlay(1s, "CuttingGlass");
        });
        onTapOnce("door_opened", [] { Room1::_instance->roomReady(false); });
    }
};

TRAVELUME_ROOM(1, Room1);
TRAVELUME_CLOSEUP(CloseupRoom1_1);
TRAVELUME_CLOSEUP(CloseupRoom1_2);
TRAVELUME_CLOSEUP(CloseupRoom1_3);
TRAVELUME_CLOSEUP(CloseupRoom1_4);

}  // namespace travelume
