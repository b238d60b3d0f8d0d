// Chapter 10, Versailles: set the casket's eight symbol dials for a picture piece, restore the
// sixteen-piece picture for a knife, set the clock's three rings so that the sun goes down, cut
// the king's portrait for the heart-shaped diamond, set it in the casket for the crystal tear,
// and give the tear to the mourning statue, which steps aside from the door.
#include <array>
#include <string>
#include <vector>

#include "play/Room.h"
#include "play/RoomTable.h"
#include "play/puzzles/StateLock.h"
#include "play/puzzles/SwapBoard.h"

namespace travelume {
namespace {

// The items and where each sets off for its slot.
constexpr Item kPiece{"ItemPartRoom10", {400, 350}};
constexpr Item kKnife{"ItemKnifeRoom10", {300, 400}};
constexpr Item kHeart{"ItemHeart", {350, 260}};
constexpr Item kTear{"ItemTear", {315, 160}};

// The casket's dials sym_1 … sym_8 (eight symbols each) as the chapter starts, and as the
// clockmaker's letter on the writing table shows them set.
const std::vector<int> kDialStarts{3, 7, 8, 4, 6, 1, 5, 2};
constexpr std::array<Accepts, 8> kDials{8, 2, 3, 4, 5, 6, 7, 1};
// A push button's press runs through its states and rests on the last, which looks like the first.
constexpr int kPushButtonLastState = 5;

// The clock's rings ring_1 … ring_3 (eight positions each, all at 1 to begin with), set as the
// letter shows them for sunset: the sun to the right, the moon at the bottom, the star to the left.
constexpr std::array<Accepts, 3> kRings{3, 5, 7};
constexpr eng::Duration kRingsCloseAfter = 800ms;

// The picture's sixteen pieces; the highlight sits this far from the selected piece's origin.
constexpr int kPieces = 16;
constexpr eng::Point kHighlightOffset{13, -11};
const std::string kMissingPiece = "puz_16";

constexpr eng::Duration kStatueViewClosesAfter = 500ms;

}  // namespace

class Room10 : public Room {
public:
    static inline Room10* _instance = nullptr;

    Room10() : Room(10, 6, {"doorOpen"}) { _instance = this; }
    ~Room10() override {
        if (_instance == this) _instance = nullptr;
    }

    void init() override {
        Room::init();
        hide({"statue_moved", "doorOpen", "sun_down", "closeup_btn_5"});
        setAlpha(0);
        showMe();
    }

protected:
    void pressed(const std::string& name) override {
        if (name == "doorOpen") roomReady();
    }
};

// The casket with its eight symbol dials; opened, its lid holds the settings for the heart and
// the tear.
class CloseupRoom10_1 : public CloseupOf<Room10> {
public:
    CloseupRoom10_1() : CloseupOf("CloseupRoom10_1") {
        pickUp("piece", kPiece);
        onUse("diamond_hole", kHeart, [this] {
            stopTaps("diamond_hole");
            show({"diamond", "tear_hole", "tear"});
            sound("Insert");
        });
        pickUp("tear", kTear);
    }

private:
    void pressButton(int n) { node("puzzle_btn_" + std::to_string(n)).gotoAndPlay(1, kPushButtonLastState); }

    void openCasket() {
        for (int n = 1; n <= static_cast<int>(kDials.size()); ++n) {
            auto i = std::to_string(n);
            hide("puzzle_btn_" + i);
            hide("puz_" + i);
            hide("sym_" + i);
        }
        show({"open_box", "piece", "diamond_hole"});
    }

    StateLock dials_{*this, StateLock::row("sym_", kDials, {.button = "puz_", .starts = kDialStarts}),
                     {.tapSound = "Click", .solvedSound = "Woodstump", .touched = [this](int n) { pressButton(n); }},
                     [this] { openCasket(); }};
};

// The box with the palace picture in sixteen pieces, one of them missing at the start; behind
// the whole picture, a knife.
class CloseupRoom10_2 : public CloseupOf<Room10> {
public:
    CloseupRoom10_2() : CloseupOf("CloseupRoom10_2") {
        onTap("interaction_btn", [this] { slotTapped(); });
    }

    void init() override {
        // The highlight lies over the selected piece; a second tap on that piece must reach it.
        node("yellow_highlight").setTouchEnabled(false);
        for (int n = 1; n <= kPieces; ++n) setState("puz_" + std::to_string(n), n);
        picture_.shuffle();
        hide(kMissingPiece);
        picture_.setEnabled(false);
    }

    // Whether the missing piece has been put in (tests read it).
    bool piecePresent() const { return piecePresent_; }

private:
    void slotTapped() {
        if (selected(kPiece)) {
            use(kPiece);
            piecePresent_ = true;
            hide("interaction_btn");
            sound("Insert");
            show(kMissingPiece);
            picture_.setEnabled(true);
            return;
        }
        if (shown("knife") && take(kKnife)) {
            hide("knife");
            stopTaps("interaction_btn");
        }
    }

    void pictureWhole() {
        show("interaction_btn");
        for (int n = 1; n <= kPieces; ++n) hide("puz_" + std::to_string(n));
        hide("wood_background");
        show({"knife", "open_box"});
    }

    bool piecePresent_ = false;
    SwapBoard picture_{*this, SwapBoard::row("puz_", kPieces),
                       {.highlight = "yellow_highlight",
                        .highlightOffset = kHighlightOffset,
                        .selectSound = "HeavySlide",
                        .swapSound = "HeavySlide",
                        .solvedSound = "Woodstump"},
                       [this] { pictureWhole(); }};
};

// The mourning statue before the door, and her face seen close, with a hollow for a tear.
class CloseupRoom10_3 : public CloseupOf<Room10> {
public:
    CloseupRoom10_3() : CloseupOf("CloseupRoom10_3") {
        nested("statue_closeup", {}, [this] { show("btn_statue"); });
        onTap("btn_statue", [this] {
            open("statue_closeup");
            hide("btn_statue");
        });
        onUse("statue_closeup/btn_tear", kTear, [this] { tearGiven(); });
        onTap("doorOpen", [this] {
            stopTaps("doorOpen");
            scene().roomReady();
        });
    }

private:
    void tearGiven() {
        show("statue_closeup/tear");
        stopTaps("statue_closeup/btn_tear");
        sound("Insert");
        show({"statue_moved", "doorOpen"}, mirrored);
        // The statue's face closes by itself; a back pressed meanwhile closes it first, and then
        // this step closes the close-up (so the creak comes first: closing ends the script).
        script().wait(kStatueViewClosesAfter).sound("DoorCreak").then([this] { scene().goBack(); });
    }
};

// The clock's base: a cover that slides away from three rings.
class CloseupRoom10_4 : public CloseupOf<Room10> {
public:
    CloseupRoom10_4() : CloseupOf("CloseupRoom10_4") {
        onTapOnce("background", [this] {
            hide("background");
            sound("HeavySlide");
            show({"open_box", "ring_1", "ring_2", "ring_3"});
        });
    }

private:
    void sunGoesDown() {
        scene().show({"sun_down", "closeup_btn_5"});
        script().wait(kRingsCloseAfter).then([this] { scene().goBack(); });
    }

    StateLock rings_{*this, StateLock::row("ring_", kRings), {.tapSound = "Woodstump", .solvedSound = "HeavySlide"},
                     [this] { sunGoesDown(); }};
};

// The king's portrait; something heart-shaped lies behind the canvas.
class CloseupRoom10_5 : public CloseupOf<Room10> {
public:
    CloseupRoom10_5() : CloseupOf("CloseupRoom10_5") {
        onTap("btn_interaction", [this] {
            if (selected(kKnife)) {
                use(kKnife);
                show({"diamond", "hole"});
                sound("CuttingCardboard");
                return;
            }
            if (shown("diamond") && take(kHeart)) {
                hide("diamond");
                stopTaps("btn_interaction");
            }
        });
    }
};

TRAVELUME_ROOM(10, Room10);
TRAVELUME_CLOSEUP(CloseupRoom10_1);
TRAVELUME_CLOSEUP(CloseupRoom10_2);
TRAVELUME_CLOSEUP(CloseupRoom10_3);
TRAVELUME_CLOSEUP(CloseupRoom10_4);
TRAVELUME_CLOSEUP(CloseupRoom10_5);

}  // namespace travelume
