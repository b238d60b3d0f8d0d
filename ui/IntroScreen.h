#pragma once
// The narrator overlay: a guide who speaks through a text box. It runs chapter 1's tutorial,
// greets chapters 2 to 20 with a start text and the landmark's postcard, shows help with a way
// to the walkthrough, and follows chapter 5's start text with a prompt to rate the game.
#include <array>
#include <string>

#include "play/PlayShell.h"
#include "ui/Screen.h"

namespace travelume {

class Inventory;
struct InventoryEvent;

class IntroScreen : public Screen, public Narrator {
public:
    static constexpr int kOpeningStates = 27;
    static constexpr float kSlideUp = -180;

    float tutorialStage = 0;
    int actionsDone = 0;
    bool isRate = false;
    std::string likeText = "If you like the adventure so far, please rate the game!";
    static const std::array<std::string, 21> roomTexts;

    IntroScreen();
    eng::Node& view() override { return *this; }
    void showLevelStartText(bool rate = false) override;
    void showHelp() override;
    void startRate();
    void startTutorial() override;
    void showTutorial();
    bool sceneAction(const std::string& action) override;
    // From now on the tutorial follows what the player does with the items of `bar`.
    void follow(Inventory& bar);
    // The tutorial's reaction to one notice of the bar.
    void inventoryChanged(const InventoryEvent& e);
    // The tutorial's step function.
    void onClick2(eng::Event* e = nullptr);
    void setText(const std::string& formatted);
    // Fades the overlay out over 1 s and stops it reacting.
    void remove();
    // Moves the selector (and the block around it) to a point of the overlay.
    void pointAt(float x, float y);

private:
    void close();
    void playOpening();
    void home();
    void listenForSteps();
    void listenForClose();
    void dropHandlers();
    eng::Node& opening();
    void keepBlockOffTheBar();
    int closeHandler_ = 0, stepHandler_ = 0;
    bool followingSlide_ = false;
};

}  // namespace travelume
