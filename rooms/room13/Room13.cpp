// Chapter 13, The Pantheon: move the disc tower left and then right for a cup of liquid and a
// vase, turn the bath's water blue with the liquid and fill the bronze jar with it twice, which
// turns the column; set the chest's sixteen tiles for a knife and a stone; burn paper, sticks
// and wood in the white urn for the exit lock's missing tile; make the lock's nine tiles alike.
#include <array>
#include <string>

#include "app/FXSounds.h"
#include "play/Room.h"
#include "play/RoomTable.h"
#include "play/puzzles/StateLock.h"
#include "rooms/room13/DiscTower.h"

namespace travelume {
namespace {

// The items and where each sets off for its slot.
constexpr Item kPaper{"ItemPapperRoom13", {420, 200}};
constexpr Item kLiquid{"ItemLiquid", {200, 250}};
constexpr Item kVase{"ItemVaseRoom13", {450, 250}};
constexpr Item kVaseFull{"ItemVaseFull", {450, 350}};
constexpr Item kVaseBack{"ItemVaseRoom13", {400, 300}};  // the empty vase after the first pouring
constexpr Item kKnife{"ItemKnifeRoom13", {360, 400}};
constexpr Item kStone{"ItemStoneRoom13", {200, 360}};
constexpr Item kWood{"ItemWoodRoom13", {480, 340}};
constexpr Item kSticks{"ItemSticksRoom13", {280, 240}};
constexpr Item kTile{"ItemPuzzleRoom13", {350, 400}};

// The full jar: the close-up closes, the column turns.
constexpr eng::Duration kJarCloses = 500ms, kColumnWhooshes = 1300ms, kColumnTurns = 1500ms;
constexpr eng::Duration kUrnBreaks = 1s;

// The disc tower: a disc on post k stands at x (x of ck) + 101, y 386 − 82 × its place from the bottom.
constexpr float kDiscOffsetX = 101, kDiscBottomY = 386, kDiscPitch = 82;
constexpr float kHintOverPost3 = 626;
constexpr eng::Duration kBoxOpens = 500ms;

// The chest's tiles, sq1 … sq16 row by row: 1 round, 2 square. The slab under the oculus shows
// the target; they start alternating like the rest of the floor (even round, odd square).
constexpr Accepts kRound = 1, kSquare = 2;
constexpr std::array<Accepts, 16> kTiles{kSquare, kSquare, kRound,  kSquare, kSquare, kRound,  kSquare, kSquare,
                                         kSquare, kSquare, kRound,  kSquare, kSquare, kSquare, kSquare, kRound};
std::vector<int> alternating() {
    std::vector<int> s;
    for (int n = 1; n <= 16; ++n) s.push_back(n % 2 == 0 ? 1 : 2);
    return s;
}

// The exit lock's tiles p1 … p9 row by row (1 sun, 2 moon); p9 is the missing one.
constexpr int kSide = 3;
const std::vector<int> kLockStarts{1, 1, 2, 2, 1, 1, 1, 2, 1};
constexpr eng::Duration kLockCloses = 500ms;

// A tile switches its whole row and its whole column, itself once.
std::vector<int> rowAndColumn(int n) {
    int r = (n - 1) / kSide, c = (n - 1) % kSide;
    std::vector<int> out;
    for (int i = 0; i < kSide; ++i) out.push_back(r * kSide + i + 1);
    for (int i = 0; i < kSide; ++i)
        if (i != r) out.push_back(i * kSide + c + 1);
    return out;
}

bool allAlike(const StateLock& lock) {
    for (int n = 2; n <= lock.size(); ++n)
        if (lock.state(n) != lock.state(1)) return false;
    return true;
}

}  // namespace

class Room13 : public Room {
public:
    static inline Room13* _instance = nullptr;

    Room13() : Room(13, 7, {"doorOpen"}) { _instance = this; }
    ~Room13() override {
        if (_instance == this) _instance = nullptr;
    }

    void init() override {
        Room::init();
        show({"closeup_btn_1", "closeup_btn_2", "closeup_btn_4", "closeup_btn_5", "closeup_btn_6", "ladder_up",
              "exit_puzzle"});
        hide({"closeup_btn_3", "closeup_btn_7", "doorOpen", "rotate_column", "papper_hidden", "jar_full", "hidden_woods",
              "hidden_sticks", "woods", "jar_sticks", "jar_paper", "fire", "broken_jar", "open_box", "open_box_2"});
        setAlpha(0);
        showMe();
    }

    // The full jar has turned the column: the firewood in its back and the exit lock are reachable.
    void rotateColumn() {
        show({"closeup_btn_3", "closeup_btn_7", "rotate_column"});
        hide("ladder_up");
    }

    // The hint picture over the bath closes before any view.
    void goBack(eng::Event* = nullptr) override {
        sound("Click");
        if (closeup(6).shown("hint")) {
            closeup(6).hide("hint");
            return;
        }
        closeTopView();
    }

protected:
    void pressed(const std::string& name) override {
        if (name == "doorOpen") roomReady();
    }
};

// The bronze jar on its pedestal, a sheet of paper over its mouth.
class CloseupRoom13_1 : public CloseupOf<Room13> {
public:
    CloseupRoom13_1() : CloseupOf("CloseupRoom13_1") {
        pickUpOnPress("papper", kPaper, [this] {
            show("btn_jar");
            scene().show("papper_hidden");
        });
        onPressUse("btn_jar", kVaseFull, [this] { pour(); });
    }

private:
    void pour() {
        sound("WaterBucket");
        if (!shown("water")) {
            show("water");
            take(kVaseBack);
            return;
        }
        show("water_full");
        hide("btn_jar");
        stopTaps("btn_jar");
        scene().show("jar_full");
        // Closing is about this view; the column turns whatever the player does meanwhile.
        after(kJarCloses, [this] { scene().goBack(); });
        afterAnyway(kColumnWhooshes, [] { sound("Whoosh"); });
        afterAnyway(kColumnTurns, [this] { scene().rotateColumn(); });
    }
};

// The white urn: four materials in any order, then the knife strikes the fire.
class CloseupRoom13_2 : public CloseupOf<Room13> {
public:
    CloseupRoom13_2() : CloseupOf("CloseupRoom13_2") {
        onPress("btn_white_jar", [this] { fill(); });
        pickUpOnPress("missing_pieze", kTile);
    }

private:
    void fill() {
        if (selected(kPaper)) return putIn(kPaper, "papper", "jar_paper");
        if (selected(kSticks)) return putIn(kSticks, "wood_sticks", "jar_sticks");
        if (selected(kWood)) return putIn(kWood, "wood", "woods");
        if (selected(kStone)) return putIn(kStone, "rock", "");
        if (shown("rock") && shown("wood") && shown("papper") && shown("wood_sticks") && selected(kKnife)) burn();
    }

    void putIn(const Item& item, const char* here, const char* inScene) {
        show(here);
        if (*inScene) scene().show(inScene);
        use(item);
        sound("Rope");
    }

    void burn() {
        use(kKnife);
        show({"fire_2", "broken_jar", "missing_pieze"});
        scene().show({"fire", "broken_jar"});
        hide("btn_white_jar");
        stopTaps("btn_white_jar");
        sound("Fire");
        FXSounds::delayedPlay(*this, kUrnBreaks, "VaseBreak");
    }
};

// The firewood in the hollow of the turned column.
class CloseupRoom13_3 : public CloseupOf<Room13> {
public:
    CloseupRoom13_3() : CloseupOf("CloseupRoom13_3") {
        pickUpOnPress("wood", kWood, [this] { scene().show("hidden_woods"); });
        pickUpOnPress("sticks", kSticks, [this] { scene().show("hidden_sticks"); });
    }
};

// The disc tower in the niche: the whole tower to the left post, then to the right post.
class CloseupRoom13_4 : public CloseupOf<Room13> {
public:
    CloseupRoom13_4() : CloseupOf("CloseupRoom13_4") {
        for (int p = 1; p <= DiscTower::kPosts; ++p) onTap(post(p), [this, p] { tapPost(p); });
        // Discs, lamps and the arrow lie over the posts; the finger is meant for the post behind.
        for (int d = 1; d <= DiscTower::kDiscs; ++d) node(disc(d)).setTouchEnabled(false);
        for (const char* n : {"puzzle/green_1", "puzzle/green_2", "puzzle/hint_1"}) node(n).setTouchEnabled(false);
        pickUpOnPress("coup", kLiquid, [this] { scene().hide("coup"); });
        pickUpOnPress("vase", kVase, [this] { scene().hide("vase"); });
    }

    void init() override {
        for (int d = 1; d <= DiscTower::kDiscs; ++d) {
            setState(disc(d), 1);
            place(d);
        }
        hide({"puzzle/green_1", "puzzle/green_2"});
        show("puzzle/hint_1");
    }

private:
    static std::string post(int p) { return "puzzle/c" + std::to_string(p); }
    static std::string disc(int d) { return "puzzle/b" + std::to_string(d); }

    void place(int d) {
        auto [p, at] = tower_.where(d);
        node(disc(d)).setPosition(node(post(p)).x() + kDiscOffsetX, kDiscBottomY - kDiscPitch * static_cast<float>(at));
    }

    void tapPost(int p) {
        if (finishing_) return;
        sound("Click");
        int held = tower_.liftedDisc();
        switch (tower_.tap(p)) {
        case DiscTower::Tap::Nothing:
            return;
        case DiscTower::Tap::Lifted:
            setState(disc(tower_.liftedDisc()), 2);
            return;
        case DiscTower::Tap::Dropped:
            setState(disc(held), 1);
            return;
        case DiscTower::Tap::Moved:
            place(held);
            setState(disc(held), 1);
            stageTest();
            return;
        }
    }

    void stageTest() {
        if (!shown("puzzle/green_1") && tower_.whole(1)) {
            show("puzzle/green_1");
            node("puzzle/hint_1").setX(kHintOverPost3);
            sound("LeverPulled");
            return;
        }
        if (shown("puzzle/green_1") && tower_.whole(3)) {
            show("puzzle/green_2");
            sound("HeavySlide");
            // The tower is done: no more lifting, and the box opens even if the player looks away.
            finishing_ = true;
            afterAnyway(kBoxOpens, [this] { finish(); });
        }
    }

    void finish() {
        for (int p = 1; p <= DiscTower::kPosts; ++p) {
            hide(post(p));
            stopTaps(post(p));
        }
        for (int d = 1; d <= DiscTower::kDiscs; ++d) {
            setState(disc(d), 1);
            hide(disc(d));
        }
        scene().show({"open_box", "coup", "vase"});
        show({"open_box", "vase", "coup"});
    }

    DiscTower tower_;
    bool finishing_ = false;
};

// The chest of sixteen tiles, each round or square.
class CloseupRoom13_5 : public CloseupOf<Room13> {
public:
    CloseupRoom13_5() : CloseupOf("CloseupRoom13_5") {
        onPress("btn_reset", [this] {
            if (tiles_.solved()) return;
            sound("Click");
            tiles_.reset();
        });
        pickUpOnPress("knife", kKnife, [this] { scene().hide("knife"); });
        pickUpOnPress("rock", kStone, [this] { scene().hide("rock"); });
    }

private:
    void open() {
        for (int n = 1; n <= tiles_.size(); ++n) hide("sq" + std::to_string(n));
        scene().show({"open_box_2", "rock", "knife"});
        show({"open_box", "rock", "knife"});
    }

    StateLock tiles_{*this, StateLock::row("sq", kTiles, {.starts = alternating()}),
                     {.step = StateLock::Step::Toggle, .trigger = Trigger::Press, .tapSound = "Click", .solvedSound = "HeavySlide"},
                     [this] { open(); }};
};

// The porphyry bath.
class CloseupRoom13_6 : public CloseupOf<Room13> {
public:
    CloseupRoom13_6() : CloseupOf("CloseupRoom13_6") {
        onPressUse("btn_bath", kLiquid, [this] {
            sound("Flames");
            show("blue_water", mirrored);
            hide("btn_bath");
            stopTaps("btn_bath");
        });
        onPress("blue_water", [this] {
            if (selected(kVase)) {
                use(kVase);
                take(kVaseFull);
            } else {
                show("hint");
            }
        });
    }
};

// The exit lock beside the door: nine tiles, the last one missing; each switches its row and column.
class CloseupRoom13_7 : public CloseupOf<Room13> {
public:
    CloseupRoom13_7() : CloseupOf("CloseupRoom13_7") {
        lock_.setEnabled(false);
        onPressUse("btn_activate_puzzle", kTile, [this] {
            show("p9");
            sound("Insert");
            hide("btn_activate_puzzle");
            stopTaps("btn_activate_puzzle");
            lock_.setEnabled(true);
        });
    }

private:
    void unlocked() {
        scene().show("doorOpen");
        after(kLockCloses, [this] { scene().goBack(); });
    }

    StateLock lock_{*this, StateLock::row("p", std::vector<Accepts>(9, Accepts::any()), {.starts = kLockStarts}),
                    {.step = StateLock::Step::Toggle,
                     .trigger = Trigger::Press,
                     .tapSound = "Click",
                     .solvedSound = "HeavySlide",
                     .links = rowAndColumn,
                     .solvedWhen = allAlike},
                    [this] { unlocked(); }};
};

TRAVELUME_ROOM(13, Room13);
TRAVELUME_CLOSEUP(CloseupRoom13_1);
TRAVELUME_CLOSEUP(CloseupRoom13_2);
TRAVELUME_CLOSEUP(CloseupRoom13_3);
TRAVELUME_CLOSEUP(CloseupRoom13_4);
TRAVELUME_CLOSEUP(CloseupRoom13_5);
TRAVELUME_CLOSEUP(CloseupRoom13_6);
TRAVELUME_CLOSEUP(CloseupRoom13_7);

}  // namespace travelume
