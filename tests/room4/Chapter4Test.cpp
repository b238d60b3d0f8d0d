// Chapter 4, Burj Khalifa, played through real hit-testing on the baked art: both orders of the
// two branches (SOS first and out through the glass, glass first and out through the scene's
// ladder), the helicopter loop under menus, and the rules a walkthrough does not reach.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameReplay.h"
#include "app/Main.h"
#include "engine/Library.h"
#include "play/Game.h"
#include "play/Inventory.h"
#include "play/Room.h"
#include "support/ChapterFixture.h"
#include "ui/ChapterMenu.h"

using namespace travelume;

namespace {

const char* const kWalkthrough = TRAVELUME_SOURCE_DIR "/rooms/room4/walkthrough.txt";
const char* const kGlassFirst = TRAVELUME_SOURCE_DIR "/tests/room4/glass-first.txt";
constexpr int kHelicopterLoops = 100;
constexpr int kLying = 1, kPicked = 2, kEmpty = 3;

std::string place(int n) { return "ipad_closeup/stick_" + std::to_string(n); }

// The lines of a script from the first line holding `from` (the start when empty) up to, not
// including, the first line after it holding `to` (the end when empty).
std::string scriptBetween(const char* file, const std::string& from, const std::string& to) {
    std::ifstream in(file);
    std::ostringstream text;
    bool started = from.empty(), ended = false;
    for (std::string line; std::getline(in, line) && !ended;) {
        started = started || line.find(from) != std::string::npos;
        ended = started && !to.empty() && line.find(to) != std::string::npos;
        if (started && !ended) text << line << "\n";
    }
    EXPECT_TRUE(started && (to.empty() || ended)) << "no '" << from << "' .. '" << to << "' in " << file;
    return text.str();
}

class Chapter4 : public testing_support::ChapterFixture<4> {
protected:

    int heard(const std::string& sound) { return audio().count(sound); }
    // Helicopter playbacks that are still running.
    int helicoptersPlaying() {
        int n = 0;
        for (int id : audio().of("Helicopter")) n += audio().playbacks[static_cast<size_t>(id)].stopped ? 0 : 1;
        return n;
    }
    const eng::RecordingAudio::Playback& latestHelicopter() {
        int id = audio().latest("Helicopter");
        EXPECT_GE(id, 0) << "the helicopter was never heard";
        return audio().playbacks.at(static_cast<size_t>(id < 0 ? 0 : id));
    }

    void tapPlace(int n) { h->tap(cu(1).node(place(n))); }
    // Opens the tablet view and moves sticks: each pair is (from, to).
    void openTablet() {
        h->tap("closeup_btn_1");
        h->wait(0.3);
        h->tap("CloseupRoom4_1/ipad");
        ASSERT_TRUE(cu(1).shown("ipad_closeup"));
    }
    void move(int from, int to) {
        tapPlace(from);
        tapPlace(to);
    }
    void expectStartLayout() {
        for (int n = 1; n <= 24; ++n) EXPECT_EQ(cu(1).state(place(n)), n <= 12 ? kLying : kEmpty) << "place " << n;
    }
};

}  // namespace

TEST_F(Chapter4, WalkthroughCallsTheHelicopterFirstAndLeavesThroughTheGlass) {
    enterChapter();
    playFile(kWalkthrough);
    EXPECT_EQ(heard("Success"), 1) << "the exit sequence runs once";
    EXPECT_EQ(main->gameInfo["curChapter"], 4);
    auto disk = recordOnDisk();
    ASSERT_TRUE(disk.is_object()) << "the record must be on disk after the frontier chapter";
    EXPECT_EQ(disk["curChapter"], 4);
    // The loop started once, when the glass broke under the hovering helicopter, and the exit stopped it.
    EXPECT_EQ(heard("Helicopter"), 1);
    EXPECT_EQ(latestHelicopter().loops, kHelicopterLoops);
    EXPECT_EQ(helicoptersPlaying(), 0);
    // Chapter 5 is handed over: its scene, or (until it is built) the carousel.
    bool nextScene = Game::_instance && Game::_instance->currentRoom == 5;
    bool carousel = screenInFront() == "ChapterMenu" && logged("Chapter 5 is not built yet");
    EXPECT_TRUE(nextScene || carousel) << screenInFront();
}

TEST_F(Chapter4, GlassFirstOpensTheWayAtTheSosAndTheSceneLadderLeadsOut) {
    enterChapter();
    play(scriptBetween(kGlassFirst, "", "tap doorOpen"), "glass-first");
    EXPECT_TRUE(scene().shown("doorOpen"));
    EXPECT_FALSE(scene().closeupOpen(1)) << "the SOS closes the tablet's close-up";
    EXPECT_TRUE(cu(3).shown("glass_broken_vert"));
    EXPECT_TRUE(cu(3).shown("helicopter"));
    EXPECT_EQ(helicoptersPlaying(), 1) << "the loop starts the moment the way out opens";
    EXPECT_EQ(latestHelicopter().loops, kHelicopterLoops);
    std::shared_ptr<Room> room = Game::room;  // the game moves on to chapter 5 meanwhile
    play(scriptBetween(kGlassFirst, "tap doorOpen", ""), "glass-first");
    EXPECT_EQ(room->roomState, "over");
    EXPECT_EQ(heard("Success"), 1);
    EXPECT_EQ(helicoptersPlaying(), 0) << "leaving stops the loop";
    EXPECT_EQ(recordOnDisk()["curChapter"], 4);
}

TEST_F(Chapter4, OptionsOverTheOpenExitSilenceTheHelicopterAndClosingThemRestartsIt) {
    enterChapter();
    play(scriptBetween(kWalkthrough, "", "The helicopter's ladder"));
    ASSERT_TRUE(scene().shown("doorOpen"));
    int first = audio().latest("Helicopter");
    ASSERT_EQ(helicoptersPlaying(), 1);

    h->tap("Inventory/options");
    EXPECT_TRUE(audio().playbacks[static_cast<size_t>(first)].stopped);
    EXPECT_EQ(helicoptersPlaying(), 0);

    h->tap("OptionsMenu/backBtn");
    int second = audio().latest("Helicopter");
    EXPECT_NE(second, first) << "closing the options plays the loop again";
    EXPECT_EQ(audio().playbacks[static_cast<size_t>(second)].startMs, 0) << "from the beginning";
    EXPECT_EQ(audio().playbacks[static_cast<size_t>(second)].loops, kHelicopterLoops);
    EXPECT_EQ(helicoptersPlaying(), 1);

    // The way out still works, and silences the loop.
    play("tap CloseupRoom4_3/btn_glass_interaction\nwait 1.2\nexpect record curChapter 4\n");
    EXPECT_EQ(helicoptersPlaying(), 0);
}

// The chapter menu's back button reports a closed menu even when no menu stopped the loop: that
// must not start a second playback, which nothing could stop any more.
TEST_F(Chapter4, AClosedMenuThatNothingOpenedLeavesOneLoopThatCanStillBeStopped) {
    enterChapter();
    play(scriptBetween(kWalkthrough, "", "The helicopter's ladder"));
    ASSERT_EQ(helicoptersPlaying(), 1);
    // Options, then on to the chapter menu and back: one stop, one restart.
    h->tap("Inventory/options");
    h->tap("OptionsMenu/chaptersBtn");
    h->tap("ChapterMenu/backBtn");
    EXPECT_EQ(heard("Helicopter"), 2);
    EXPECT_EQ(helicoptersPlaying(), 1);
    // The chapter menu again, opened from the title (no menu over the scene reported), and back.
    main->chapters->bringToFront();
    h->tap("ChapterMenu/backBtn");
    EXPECT_EQ(heard("Helicopter"), 2) << "the loop already plays";
    EXPECT_EQ(helicoptersPlaying(), 1);
    main->game->menuClosed();
    EXPECT_EQ(heard("Helicopter"), 2);
    // The next menu over the scene silences the one playback there is.
    main->game->menuOpened();
    EXPECT_EQ(helicoptersPlaying(), 0);
    main->game->menuOpened();
    EXPECT_EQ(helicoptersPlaying(), 0) << "a second stop finds nothing to stop";
    main->game->menuClosed();
    EXPECT_EQ(helicoptersPlaying(), 1);
}

TEST_F(Chapter4, MenusBeforeTheWayOutOpensPlayNoHelicopter) {
    enterAndLook();
    h->tap("Inventory/options");
    h->tap("OptionsMenu/backBtn");
    main->game->menuClosed();
    EXPECT_EQ(heard("Helicopter"), 0);
    // Even with the helicopter outside, the loop waits for the broken glass.
    play(scriptBetween(kWalkthrough, "Look at the table", "Open the planter"));
    ASSERT_TRUE(scene().shown("helicopter"));
    h->tap("Inventory/options");
    h->tap("OptionsMenu/backBtn");
    EXPECT_EQ(heard("Helicopter"), 0);
    EXPECT_FALSE(scene().shown("doorOpen"));
}

TEST_F(Chapter4, ThreeMovesThatDoNotSolveTheSticksPutThemBack) {
    enterAndLook();
    openTablet();
    // Taking a stick from a square that must stay whole spoils the three moves.
    move(6, 17);
    move(9, 23);
    EXPECT_EQ(cu(1).state(place(6)), kEmpty);
    EXPECT_EQ(cu(1).state(place(23)), kLying);
    move(10, 13);
    expectStartLayout();
    EXPECT_FALSE(cu(1).shown("ipad_closeup/SOS"));
    // The count starts again: the right three moves now solve it.
    move(2, 17);
    move(9, 23);
    EXPECT_FALSE(cu(1).shown("ipad_closeup/SOS"));
    move(10, 13);
    EXPECT_TRUE(cu(1).shown("ipad_closeup/SOS"));
    EXPECT_EQ(heard("TappingOnTheGold"), 1);
}

TEST_F(Chapter4, APickedStickStaysPickedUntilItGoesToAnEmptyPlace) {
    enterAndLook();
    openTablet();
    expectStartLayout();
    for (int n = 1; n <= 24; ++n) EXPECT_NO_THROW(h->touchPoint(cu(1).node(place(n)))) << "place " << n << " takes its own touch";
    int buttons = heard("Buttons");
    tapPlace(17);  // nothing picked: an empty place does nothing
    EXPECT_EQ(cu(1).state(place(17)), kEmpty);
    EXPECT_EQ(heard("Buttons"), buttons);
    tapPlace(2);
    EXPECT_EQ(cu(1).state(place(2)), kPicked);
    tapPlace(6);  // a place with a stick cannot take another
    EXPECT_EQ(cu(1).state(place(2)), kPicked);
    EXPECT_EQ(cu(1).state(place(6)), kLying);
    tapPlace(2);  // the picked stick is put back, and that is no move
    EXPECT_EQ(cu(1).state(place(2)), kLying);
    EXPECT_EQ(heard("Buttons"), buttons + 2);
    move(2, 17);
    move(9, 23);
    move(10, 13);
    EXPECT_TRUE(cu(1).shown("ipad_closeup/SOS")) << "putting a stick back did not count as a move";
    // Solved: the sticks stop reacting.
    buttons = heard("Buttons");
    tapPlace(6);
    EXPECT_EQ(cu(1).state(place(6)), kLying);
    EXPECT_EQ(heard("Buttons"), buttons);
}

TEST_F(Chapter4, BackClosesTheTabletViewFirstThenTheCloseup) {
    enterAndLook();
    openTablet();
    int clicks = heard("Click");
    h->tap("BackButton");
    EXPECT_FALSE(cu(1).shown("ipad_closeup"));
    EXPECT_TRUE(scene().closeupOpen(1));
    EXPECT_TRUE(Main::backBtn);
    h->tap("BackButton");
    EXPECT_FALSE(scene().closeupOpen(1));
    EXPECT_FALSE(Main::backBtn);
    EXPECT_EQ(heard("Click"), clicks + 2);
}

TEST_F(Chapter4, TheSosGoesOutOnceAndLeavesACloseupOpenedMeanwhile) {
    enterAndLook();
    openTablet();
    move(2, 17);
    move(9, 23);
    move(10, 13);
    h->tap("CloseupRoom4_1/ipad_closeup/SOS");
    h->tap("CloseupRoom4_1/ipad_closeup/SOS");
    EXPECT_EQ(heard("SOS"), 1);
    // Within the half second before the helicopter comes, the player goes to the window.
    h->tap("BackButton");
    h->tap("BackButton");
    h->tap("closeup_btn_3");
    h->wait(0.6);
    EXPECT_TRUE(scene().shown("helicopter"));
    EXPECT_TRUE(cu(3).shown("helicopter"));
    EXPECT_TRUE(scene().closeupOpen(3)) << "the SOS closes only its own close-up";
    EXPECT_FALSE(scene().shown("doorOpen")) << "the glass is still whole";
    h->tap("BackButton");
    h->tap("closeup_btn_1");
    h->wait(0.3);
    h->tap("CloseupRoom4_1/ipad");
    EXPECT_FALSE(cu(1).shown("ipad_closeup")) << "the tablet has done its job";
    EXPECT_FALSE(cu(1).shown("ipad_closeup/SOS"));
}

TEST_F(Chapter4, TheCutterGoesOnOnlyCupRodDiamondAndBreaksOnceTheCircleIsCut) {
    enterAndLook();
    give("ItemStickRoom3");
    give("ItemDiamond");
    give("ItemVen");
    h->tap("closeup_btn_3");
    h->wait(0.3);
    auto tapGlass = [&] { h->tap("CloseupRoom4_3/btn_glass_interaction"); };
    select("ItemStickRoom3");
    tapGlass();
    EXPECT_FALSE(cu(3).shown("stick")) << "the rod needs the cup first";
    EXPECT_TRUE(Inventory::_instance->hasItem("ItemStickRoom3"));
    EXPECT_FALSE(scene().shown("glass_lamp"));
    select("ItemDiamond");
    tapGlass();
    EXPECT_FALSE(cu(3).shown("diamond"));
    select("ItemVen");
    tapGlass();
    EXPECT_TRUE(cu(3).shown("ven"));
    EXPECT_TRUE(scene().shown("glass_ven"));
    EXPECT_FALSE(Inventory::_instance->hasItem("ItemVen"));
    select("ItemDiamond");
    tapGlass();
    EXPECT_FALSE(cu(3).shown("diamond")) << "the diamond needs the rod first";
    select("ItemStickRoom3");
    tapGlass();
    EXPECT_TRUE(cu(3).shown("stick"));
    EXPECT_TRUE(scene().shown("glass_lamp"));
    select("ItemDiamond");
    tapGlass();
    EXPECT_TRUE(cu(3).shown("diamond"));
    // Cut: the parts turn into the cutting animation, which plays from its third state.
    tapGlass();
    eng::Node& cut = cu(3).node("animation_movie");
    EXPECT_TRUE(cut.visible());
    EXPECT_FALSE(cu(3).shown("ven") || cu(3).shown("stick") || cu(3).shown("diamond"));
    EXPECT_EQ(cut.state(), 3);
    EXPECT_EQ(heard("CuttingGlass"), 1);
    h->frames(3);
    tapGlass();
    EXPECT_TRUE(cut.visible()) << "half a circle does not come out";
    EXPECT_EQ(heard("VaseBreak"), 0);
    h->wait(1.2);
    EXPECT_EQ(cut.state(), cut.stateCount()) << "the cut holds at its end";
    tapGlass();
    EXPECT_FALSE(cut.visible());
    EXPECT_TRUE(cu(3).shown("glass_broken_novert"));
    EXPECT_TRUE(scene().shown("glass_broken"));
    EXPECT_FALSE(scene().shown("glass_ven") || scene().shown("glass_lamp"));
    EXPECT_EQ(heard("VaseBreak"), 1);
    // No helicopter: the glass is inert now.
    tapGlass();
    EXPECT_FALSE(cu(3).shown("glass_broken_vert"));
    EXPECT_EQ(scene().roomState, "play");
}

TEST_F(Chapter4, TheFlowersWantTheMisterAndKeepTheirDiamondUntilThereIsRoom) {
    enterAndLook();
    give("ItemVen");
    give("ItemSpray");
    h->tap("closeup_btn_4");
    h->wait(0.3);
    auto tapPlant = [&] { h->tap("CloseupRoom4_4/btn_flower_interaction"); };
    tapPlant();
    select("ItemVen");
    tapPlant();
    EXPECT_FALSE(cu(4).shown("flowers")) << "only the mister wakes the flowers";
    select("ItemSpray");
    tapPlant();
    EXPECT_TRUE(cu(4).shown("flowers"));
    EXPECT_TRUE(cu(4).shown("diamond"));
    EXPECT_TRUE(scene().shown("flowers")) << "the scene's planter blooms too";
    EXPECT_FALSE(Inventory::_instance->hasItem("ItemSpray"));
    EXPECT_EQ(heard("CompressedAir"), 1);
    // A full bar leaves the diamond among the flowers.
    while (Inventory::findFirstFreeSlot() >= 0) Inventory::addItem("ItemVen", 425, 270);
    h->wait(0.7);
    tapPlant();
    EXPECT_TRUE(cu(4).shown("diamond"));
    Inventory::_instance->removeItemOfType("ItemVen");
    tapPlant();
    h->wait(0.7);
    EXPECT_FALSE(cu(4).shown("diamond"));
    EXPECT_TRUE(Inventory::_instance->hasItem("ItemDiamond"));
    int collects = heard("Collect");
    tapPlant();
    EXPECT_EQ(heard("Collect"), collects) << "the plant has done its job";
}

TEST_F(Chapter4, TheLampComesApartInThreeTapsAndWaitsForRoomForItsRod) {
    enterAndLook();
    h->tap("closeup_btn_2");
    h->wait(0.3);
    auto tapLamp = [&] { h->tap("CloseupRoom4_2/btn_lamp"); };
    tapLamp();
    EXPECT_TRUE(cu(2).shown("lamp2"));
    EXPECT_FALSE(cu(2).shown("lamp1"));
    tapLamp();
    EXPECT_TRUE(cu(2).shown("lamp3"));
    EXPECT_EQ(heard("MetalRotate"), 2);
    while (Inventory::findFirstFreeSlot() >= 0) Inventory::addItem("ItemDiamond", 425, 270);
    h->wait(0.7);
    tapLamp();
    EXPECT_TRUE(cu(2).shown("lamp3")) << "a full bar leaves the rod in the lamp";
    EXPECT_FALSE(scene().shown("lamp_hidden"));
    Inventory::_instance->removeItemOfType("ItemDiamond");
    tapLamp();
    h->wait(0.7);
    EXPECT_FALSE(cu(2).shown("lamp3"));
    EXPECT_TRUE(scene().shown("lamp_hidden"));
    EXPECT_TRUE(Inventory::_instance->hasItem("ItemStickRoom3"));
    int collects = heard("Collect");
    tapLamp();
    EXPECT_EQ(heard("Collect"), collects) << "the lamp has nothing more to give";
    EXPECT_EQ(heard("MetalRotate"), 2);
}

TEST_F(Chapter4, EveryNameTheRulesUseIsInTheLibrary) {
    eng::Library lib(TRAVELUME_DATA_DIR "/library", nullptr);
    const std::pair<const char*, std::vector<std::string>> uses[] = {
        {"Room4", {"closeup_btn_1", "closeup_btn_2", "closeup_btn_3", "closeup_btn_4", "doorOpen", "spray", "ipad",
                   "lamp_hidden", "glass_ven", "glass_lamp", "glass_broken", "helicopter", "helicopter_glass", "flowers"}},
        {"CloseupRoom4_1", {"spray_bottle", "ipad", "ipad_closeup", "ipad_closeup/SOS"}},
        {"CloseupRoom4_2", {"btn_lamp", "lamp1", "lamp2", "lamp3", "ven"}},
        {"CloseupRoom4_3", {"btn_glass_interaction", "ven", "stick", "diamond", "animation_movie", "glass_broken_novert",
                            "glass_broken_vert", "helicopter"}},
        {"CloseupRoom4_4", {"btn_flower_interaction", "flowers", "diamond"}},
    };
    for (auto& [entry, names] : uses) {
        auto n = lib.create(entry);
        for (auto& name : names) EXPECT_NE(n->findChild(name), nullptr) << entry << " lacks " << name;
    }
    auto tablet = lib.create("CloseupRoom4_1");
    for (int p = 1; p <= 24; ++p) {
        eng::Node* stick = tablet->findChild(place(p));
        ASSERT_NE(stick, nullptr) << place(p);
        EXPECT_EQ(stick->stateCount(), 3) << place(p) << ": lying, picked up, empty";
    }
    auto window = lib.create("CloseupRoom4_3");
    EXPECT_GT(window->child("animation_movie").stateCount(), 3) << "the cut plays on from its third state";
    for (const char* item : {"ItemSpray", "ItemDiamond", "ItemStickRoom3", "ItemVen"}) EXPECT_TRUE(lib.has(item)) << item;
}
