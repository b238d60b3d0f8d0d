/*
 * Shows one text panel over the game in several modes: a chapter's opening text, the help offer,
 * the rating prompt and the step-by-step tutorial of the first chapter. The function that opens a
 * mode sets which children show, whether touches are taken and which Tap handler is hooked, and
 * remove() fades the panel out again. The tutorial runs on two shared values, tutorialStage for
 * the step on show and actionsDone for what the player has done. sceneAction() and
 * inventoryChanged() raise the count and then call onClick2(), which moves on only when stage and
 * count fit one of its steps.
 */
#include "ui/IntroScreen.h"

#include "app/FXSounds.h"
#include "engine/Timeline.h"
#include "play/Game.h"
#include "play/Inventory.h"
#include "play/Room.h"
#include "ui/WalktroughScreen.h"

namespace travelume {
namespace {

constexpr eng::Duration kFade = 1000ms;
constexpr eng::Duration kSlide = 400ms;

const char* kWelcome =
    "Welcome to <b>Travelume</b>, traveller!\nTogether we will journey around the whole world to its most epic buildings.";
const char* kFinale =
    "Wonderful! You are ready for every chapter of <b>Travelume</b> - the world's greatest landmarks are waiting!";

Room* scene() { return Game::_instance ? Game::_instance->currentScene() : nullptr; }

bool isKeySegment(const std::string& t) { return t == "ItemKeySegment1" || t == "ItemKeySegment2"; }

}  // namespace

// Indexed by chapter number, so entry 2 is the Empire State Building and entry 0 only fills the
// place before chapter 1. Entry 1 is empty; onClick2() sets the Angkor Wat text itself.
const std::array<std::string, 21> IntroScreen::roomTexts = {
    "",
    "",
    "The <b>Empire State Building</b> rose 102 floors in just 410 days.\nFind your way out before the lift comes back up!",
    "<b>Notre Dame</b> took almost two hundred years to build.\nThree keys guard this cathedral - can you find them all?",
    "The <b>Burj Khalifa</b> is the tallest building on Earth, 828 metres high.\nYou are stuck at the very top - call for help!",
    "The Great <b>Pyramids</b> of Giza are the last wonder of the ancient world still standing.\nDig your way out of the pharaoh's tomb!",
    "The <b>Space Needle</b> was built for the 1962 World's Fair in Seattle.\nThe elevator is locked - work out its code!",
    "Fifty thousand spectators once filled this amphitheatre in Rome.\nFind the four gems and open the gladiators' gate!",
    "<b>Machu Picchu</b> sits 2,430 metres up in the Andes, hidden from the world for centuries.\nPiece its secrets together to escape!",
    "London's <b>Gherkin</b> is wrapped in 7,429 diamond-shaped panes of glass.\nA snack and a chair might be all you need...",
    "The Hall of Mirrors at <b>Versailles</b> holds 357 mirrors.\nReflect carefully and turn the dials right!",
    "<b>Big Ben</b> is really the name of the great bell inside the clock tower.\nSet the gears turning and climb out!",
    "<b>Petra</b> was carved straight into rose-red rock over two thousand years ago.\nRead the symbols on the walls to leave the city!",
    "The dome of <b>The Pantheon</b> is still the largest unreinforced concrete dome in the world.\nFind the light through the oculus!",
    "<b>Christ The Redeemer</b> stands 30 metres tall above Rio de Janeiro.\nPush the boxes and bring the power back!",
    "The <b>Taj Mahal</b> changes colour with the light of the day.\nWatch the lights closely and remember their order!",
    "<b>Shanghai Tower</b> twists a full 120 degrees as it climbs.\nRestore the power and get through the door!",
    "The <b>Kremlin</b>'s red walls stretch for more than two kilometres.\nRebuild the tsar's sceptre to open the gate!",
    "<b>The Forbidden City</b> is said to have 9,999 rooms.\nSolve the emperor's puzzles to find the way out of this one!",
    "The <b>Eiffel Tower</b> grows about 15 centimetres taller in summer heat.\nRemember the sequence and ride the elevator down!",
    "The <b>White House</b> has 132 rooms and 35 bathrooms.\nThis is your last escape - make it count!",
};

IntroScreen::IntroScreen() : Screen("IntroScreen") {
    child("selectorBlock").setTouchChildren(true);
    opening().gotoAndStop(kOpeningStates);
    child("selector").hide();
    // `back` takes touches in the modes that can be read at leisure (opening text, help, rating)
    // and gives them up while a tutorial step wants a tap in the scene.
    child("back").setTouchEnabled(false);
    child("selector").setTouchEnabled(false);
    child("selector").setTouchChildren(false);
    child("watchBtn").hide();
    child("closeBtn").hide();
    addPressFeedback(child("watchBtn"));
    addPressFeedback(child("closeBtn"));
    addPressFeedback(child("rateBtn"));
    child("watchBtn").on(eng::EventType::Tap, [](eng::Event&) {
        if (Game::_instance && WalktroughScreen::_instance) WalktroughScreen::_instance->playVideo(Game::_instance->currentRoom);
    });
    child("closeBtn").on(eng::EventType::Tap, [this](eng::Event& e) {
        // Keeps the tap from travelling on to handlers further up, such as a Tap handler on the
        // screen itself.
        e.stopPropagation();
        close();
    });
    child("rateBtn").on(eng::EventType::Tap, [this](eng::Event& e) {
        e.stopPropagation();
        shell().rateNowClick(&e);
        remove();
    });
    child("introText/roomPostCard").hide();
}

void IntroScreen::keepBlockOffTheBar() {
    // The block guides the player to one spot of the scene; the inventory strip stays free, so
    // items can always be selected, deselected and combined.
    eng::Node& block = child("selectorBlock");
    // The clip is in the block's own coordinates, so the scene's origin is found by taking away
    // the block's position and the screen's slide. With the block at (303, 432) and y at 0 the
    // clip starts at (-303, -432); a slide changes y and so needs a new clip.
    block.setClip(eng::Rect{-block.x(), -block.y() - y(), Room::kSceneWidth, Room::kSceneHeight});
}

// Finds the node that holds the opening animation: the screen itself when it has states, otherwise
// the first child with at least kOpeningStates of them. With neither, the screen is returned, so
// callers always get a node.
eng::Node& IntroScreen::opening() {
    if (stateCount() > 0) return *this;
    for (auto& c : children())
        if (c->stateCount() >= kOpeningStates) return *c;
    return *this;
}

void IntroScreen::playOpening() { opening().gotoAndPlay(1, kOpeningStates); }

void IntroScreen::home() {
    // A slide still running would move the screen away from 0 again, and a fade begun by remove()
    // would go on dimming a screen that is being shown anew.
    eng::Timeline::current().stopTweens(*this);
    setY(0);
}

void IntroScreen::setText(const std::string& formatted) { child("introText/text1").setText(formatted); }

void IntroScreen::pointAt(float x, float y) {
    child("selector").setPosition(x, y);
    child("selectorBlock").setPosition(x, y);
    // The clip is relative to the block, so it is out of date as soon as the block moves.
    keepBlockOffTheBar();
}

void IntroScreen::dropHandlers() {
    if (closeHandler_) off(closeHandler_);
    if (stepHandler_) off(stepHandler_);
    // Zero means "not hooked"; the two listen functions rely on it to know whether they may hook
    // again.
    closeHandler_ = stepHandler_ = 0;
}

void IntroScreen::listenForSteps() {
    // Steps ask for this handler repeatedly. A second one would run onClick2() twice for a single
    // tap.
    if (stepHandler_) return;
    stepHandler_ = on(eng::EventType::Tap, [this](eng::Event& e) { onClick2(&e); });
}

void IntroScreen::listenForClose() {
    if (closeHandler_) return;
    closeHandler_ = on(eng::EventType::Tap, [this](eng::Event&) { close(); });
}

void IntroScreen::remove() {
    FXSounds::doStop("God");
    child("watchBtn").hide();
    // Handlers and touches go before the fade starts, so a tap during that second can neither
    // close the panel twice nor advance the tutorial.
    dropHandlers();
    setTouchEnabled(false);
    setTouchChildren(false);
    eng::Timeline::current().stopTweens(*this);
    // The screen is hidden only when the fade ends. Whoever shows it again sooner has to stop this
    // tween first, as home() and showTutorial() do.
    eng::Timeline::current().tweenTo(*this, eng::Prop::Alpha, 0, kFade, eng::Ease::QuadOut, [this] { hide(); });
}

void IntroScreen::showLevelStartText(bool rate) {
    // A true value here keeps close() from following the text with the rating prompt in chapter 5.
    isRate = rate;
    for (const char* n : {"selectorBlock", "selector", "rateBtn", "watchBtn", "closeBtn"}) child(n).hide();
    child("back").setTouchEnabled(true);
    home();
    setAlpha(1);
    show();
    setTouchEnabled(true);
    setTouchChildren(true);
    playOpening();
    // Without a game n is 0, which picks the empty text.
    int n = Game::_instance ? Game::_instance->currentRoom : 0;
    setText(n >= 0 && n < static_cast<int>(roomTexts.size()) ? roomTexts[static_cast<size_t>(n)] : "");
    child("introText/roomPostCard").show();
    // Picture states count from 1 and the first belongs to number 0, so chapter 2 shows state 3.
    child("introText/roomPostCard/pictureFrame").gotoAndStop(n + 1);
    dropHandlers();
    listenForClose();
    FXSounds::doPlay("God");
}

void IntroScreen::close() {
    sound("Click");
    shell().onResume();
    // Rooms are indexed by chapter number, hence the range from 1 to kChapters; a slot can still
    // be empty, which the next test covers.
    if (Game::_instance && Game::_instance->currentRoom >= 1 && Game::_instance->currentRoom <= Game::kChapters)
        if (auto& r = Game::rooms[static_cast<size_t>(Game::_instance->currentRoom)]) r->interactionAvailable = true;
    // Closing the chapter 5 text leads to the rating prompt one second later, the length of the
    // fade. startRate() sets isRate, so closing the prompt itself comes past this test and does
    // not open it again.
    if (Game::_instance && Game::_instance->currentRoom == 5 && !isRate) {
        remove();
        eng::Timeline::current().after(*this, 1s, [this] { startRate(); });
        return;
    }
    remove();
}

void IntroScreen::startRate() {
    // The fade from close() is due to end at about this moment; left running, it could hide the
    // prompt just shown.
    eng::Timeline::current().stopTweens(*this);
    child("selectorBlock").hide();
    child("selector").hide();
    child("back").setTouchEnabled(true);
    home();
    shell().screens().push(self());
    isRate = true;
    child("watchBtn").hide();
    child("closeBtn").show();
    child("rateBtn").show();
    setAlpha(1);
    show();
    setTouchEnabled(true);
    setTouchChildren(true);
    playOpening();
    setText(likeText);
    child("introText/roomPostCard").hide();
    // No Tap handler is hooked afterwards, so a tap beside the buttons does not close the prompt.
    dropHandlers();
}

void IntroScreen::showHelp() {
    // Chapter 1 offers no help while this flag is set; the last tutorial step clears it.
    if (Game::_instance && Game::_instance->currentRoom == 1 && chapterOneHelpDisabled()) return;
    child("back").setTouchEnabled(true);
    home();
    child("rateBtn").hide();
    child("selector").hide();
    child("watchBtn").show();
    child("closeBtn").show();
    setAlpha(1);
    show();
    setTouchEnabled(true);
    setTouchChildren(true);
    playOpening();
    setText("\n Stuck? Get hints from the walkthrough!");
    child("introText/roomPostCard").hide();
    shell().screens().push(self());
    dropHandlers();
    FXSounds::doPlay("God");
}

void IntroScreen::startTutorial() {
    // The frame handler is added once, however often the tutorial starts. It renews the clip on
    // each frame because onClick2() slides the screen, and the clip depends on y.
    if (!followingSlide_) {
        followingSlide_ = true;
        onFrame([this] { keepBlockOffTheBar(); });
    }
    child("back").setTouchEnabled(false);
    for (const char* n : {"rateBtn", "watchBtn", "closeBtn"}) child(n).hide();
    setAlpha(1);
    show();
    // Stage and count start together at 0, the pair that the first tap in onClick2() expects.
    actionsDone = 0;
    tutorialStage = 0;
    child("selectorBlock").show();
    child("selector").setPosition(303, 432);
    child("selectorBlock").setPosition(303, 432);
    playOpening();
    setText(kWelcome);
    setTouchEnabled(true);
    setTouchChildren(true);
    dropHandlers();
    listenForSteps();
    FXSounds::doPlay("God");
}

// Brings the panel back during the tutorial, even from the middle of a fade. Text, position,
// counters and handlers stay as they are, and so does the screen's own touch flag: a step that
// wants a tap anywhere sets that flag and hooks listenForSteps() itself.
void IntroScreen::showTutorial() {
    eng::Timeline::current().stopTweens(*this);
    child("back").setTouchEnabled(false);
    for (const char* n : {"rateBtn", "watchBtn", "closeBtn"}) child(n).hide();
    setAlpha(1);
    show();
    playOpening();
    setTouchChildren(true);
    child("selectorBlock").show();
}

// Advances the tutorial by at most one step, chosen by the pair of stage and count; a pair that
// fits no branch changes nothing, so stray taps and extra events are harmless to call with. For
// example, stage 2 waits for count 2: picking up the hammer raises the count from 1 to 2, and the
// call that follows sets stage 3 and asks for the return button.
void IntroScreen::onClick2(eng::Event*) {
    auto& tl = eng::Timeline::current();
    float st = tutorialStage;
    int done = actionsDone;
    ScreenStack& screens = shell().screens();
    if (st == 0) {
        // remove() drops the tap handler, so further taps do nothing until the timer hooks it
        // again. The timer fires halfway through the one-second fade, and showTutorial() stops
        // that fade before it can hide the screen.
        remove();
        tl.after(*this, 0.5s, [this] {
            setText("Your first destination is Angkor Wat! Let me help you escape from here...");
            child("introText/roomPostCard").show();
            child("introText/roomPostCard/pictureFrame").gotoAndStop(2);
            tutorialStage = 0.5f;
            sound("Click");
            showTutorial();
            setTouchEnabled(true);
            listenForSteps();
        });
    } else if (st == 0.5f) {
        tl.tweenTo(*this, eng::Prop::Y, kSlideUp, kSlide);
        tutorialStage = 1;
        child("introText/roomPostCard").hide();
        setText("First, tap on the hammer to zoom-in!");
        if (Room* r = scene()) r->interactionAvailable = true;
        sound("Click");
        // The wait matches the 400 ms slide, so the pointer appears where the screen comes to
        // rest. From then on the screen gives up its own touches, and the hammer in the scene can
        // be tapped.
        tl.after(*this, 0.4s, [this] {
            setTouchEnabled(false);
            child("selector").show();
            pointAt(385, 700);
        });
    } else if (st == 1 && done == 1) {
        // Undoes the slide of the step before, so the positions from here on count from y = 0.
        tl.tweenTo(*this, eng::Prop::Y, 0, kSlide);
        screens.push(self());
        setText("Great! Now tap on the hammer to pick it up!");
        child("selector").show();
        pointAt(443, 260);
        tutorialStage = 2;
    } else if (st == 2 && done == 2) {
        tutorialStage = 3;
        child("selector").hide();
        setText("You are very good! Now tap on the button to return.");
        // The room gets its back button only now, together with the pointer to it;
        // sceneAction("back") then raises the count to 3.
        tl.after(*this, 0.4s, [this] {
            child("selector").show();
            pointAt(60, 500);
            if (Room* r = scene()) r->addBackButton();
        });
    } else if (st == 3 && done == 3) {
        tutorialStage = 4;
        setText("Let's see what else you can find!");
        child("selector").hide();
        pointAt(600, 270);
        // This hint points at nothing, so a tap anywhere may dismiss it.
        setTouchEnabled(true);
        listenForSteps();
    } else if (st == 4 && done == 3) {
        // Only the panel goes: stage 4 and count 3 stay, and closeup_btn_3 can still raise the
        // count to 4 and carry on.
        sound("Click");
        remove();
    } else if (st == 4 && done == 4) {
        screens.push(self());
        child("back").setTouchEnabled(false);
        tutorialStage = 5;
        // The next step waits for the hammer to be selected, so a hammer already in hand is put
        // back first. The stage is 5 by now, and a hammer's deselection is not counted.
        Inventory::deselectItem();
        setText("Now use the hammer on the nail to break the stone!");
        child("selector").show();
        child("selectorBlock").show();
        pointAt(900, 45);
    } else if (st == 5 && done == 5) {
        tutorialStage = 6;
        pointAt(200, 110);
    } else if (st == 6 && done == 6) {
        tutorialStage = 7;
        Inventory::deselectItem();
        setText("Good job! Now collect the key piece!");
        pointAt(370, 280);
    } else if (st == 7 && done == 7) {
        // The panel leaves while the player looks for the other key segment. Stage 8 with count 7
        // then waits for that segment to raise the count to 8.
        remove();
        child("selector").hide();
        tutorialStage = 8;
    } else if (st == 8 && done == 8) {
        // After the step before, the panel is faded and must be brought back. When a segment was
        // deselected this step runs again with the panel still in full view, and the opening is
        // not replayed.
        if (alpha() < 1) showTutorial();
        tutorialStage = 9;
        setText("Sometimes you must combine two items to make one. Do this now!");
        child("selector").show();
        child("selectorBlock").show();
        pointAt(900, 45);
    } else if (st == 9 && done == 9) {
        tutorialStage = 10;
        child("selector").show();
        child("selectorBlock").show();
        pointAt(900, 120);
        // If the whole key is already held there is nothing left to combine: the count goes from 9
        // to 10, and the nested call takes the stage 10 step at once.
        if (Inventory::_instance && Inventory::_instance->hasItem("ItemKeyRoom1")) {
            actionsDone += 1;
            onClick2();
        }
    } else if (st == 10 && done == 10) {
        tutorialStage = 11;
        setText("Hmmm, I wonder where it goes… look around!");
        child("selector").hide();
        child("selectorBlock").hide();
        child("back").setTouchEnabled(true);
        setTouchEnabled(true);
        listenForSteps();
    } else if (st == 11 && done == 10) {
        // The player may close this hint; stage 11 remains and waits for the key to be used up,
        // which raises the count to 11.
        sound("Click");
        remove();
    } else if (st == 11 && done == 11) {
        tutorialStage = 12;
        if (alpha() < 1) showTutorial();
        setTouchEnabled(true);
        setText(kFinale);
        listenForSteps();
    } else if (st == 12) {
        chapterOneHelpDisabled() = false;
        sound("Click");
        sound("Click");
        remove();
    }
}

// --- what moves the tutorial on ------------------------------------------------------------------

void IntroScreen::follow(Inventory& bar) {
    bar.listen(*this, [this](const InventoryEvent& e) { inventoryChanged(e); });
}

// Returns true only when the action moved the count. The tests let an action count at its own
// point: closeup_btn_1 needs count 0 and sets it to 1, so a second tap on it returns false.
bool IntroScreen::sceneAction(const std::string& action) {
    if (action == "closeup_btn_1") {
        if (actionsDone != 0) return false;
        actionsDone = 1;
        onClick2();
    } else if (action == "back") {
        if (tutorialStage != 3) return false;
        actionsDone += 1;
        onClick2();
    } else if (action == "closeup_btn_3") {
        if (actionsDone != 3) return false;
        actionsDone = 4;
        onClick2();
        // The hint before may have been tapped away, so the panel is shown again after onClick2()
        // has set its new text.
        showTutorial();
    } else {
        return false;
    }
    return true;
}

// Turns inventory events into tutorial progress. An event that does not matter at the current
// stage returns early; the others change the count first and reach onClick2() at the end, which
// must see the new value.
void IntroScreen::inventoryChanged(const InventoryEvent& e) {
    const std::string& item = e.data.itemId;
    if (e.type == InventoryEvent::ITEM_ADDED) {
        if (item == "ItemHammerRoom1" && tutorialStage == 2) {
            actionsDone += 1;
        } else if (item == "ItemKeySegment2" && tutorialStage == 7) {
            // With the other segment already held there is nothing left to find: straight on to
            // combining them.
            if (Inventory::_instance && Inventory::_instance->hasItem("ItemKeySegment1")) actionsDone = 8, tutorialStage = 8;
            else actionsDone += 1;
        } else if (item == "ItemKeySegment1" && tutorialStage == 8) {
            actionsDone += 1;
        } else {
            return;
        }
    } else if (e.type == InventoryEvent::ITEM_REMOVED) {
        // Used up: the hammer on the brick, the key in the keyhole.
        if (item == "ItemHammerRoom1" && tutorialStage == 6) actionsDone += 1;
        else if (item == "ItemKeyRoom1" && tutorialStage == 11) actionsDone += 1;
        else return;
    } else if (e.type == InventoryEvent::ITEM_SELECTED) {
        // These keep counting after their own stage; the step function ignores what fits no step.
        if ((tutorialStage > 4 && item == "ItemHammerRoom1") || (tutorialStage > 8 && isKeySegment(item))) actionsDone += 1;
        else return;
    } else if (e.type == InventoryEvent::ITEM_DESELECTED) {
        // Letting go of a segment sets stage and count back to 8, so onClick2() repeats the step
        // that asks for the two to be combined.
        if (tutorialStage > 8 && isKeySegment(item)) actionsDone = 8, tutorialStage = 8;
        else return;
    } else if (e.type == InventoryEvent::ITEMS_COMBINED) {
        if (isKeySegment(item)) actionsDone += 1;
        else return;
    } else {
        return;
    }
    onClick2();
}

}  // namespace travelume
