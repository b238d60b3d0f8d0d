#pragma once
// The chapter carousel: twenty cards, one in focus near the middle; open cards start their
// chapter. It also owns the rule that advances progress when the frontier chapter is finished,
// and is the source of the names, numbers, locks and marks the walkthrough screen mirrors.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/Timeline.h"
#include "ui/Screen.h"

namespace travelume {

class ChapterMenu : public Screen {
public:
    static inline ChapterMenu* _instance = nullptr;
    static constexpr int kChapters = 20;
    // Chapter names in chapter order, exactly as the cards show them. Header-only so that the
    // build's hint-page generator names the chapters from the same table.
    static constexpr std::array<const char*, kChapters> kChapterNames{
        "Angkor Wat",  "Empire State Building", "Notre Dame",     "Burj Khalifa",       "The Pyramids",
        "Space Needle", "The Colosseum",        "Machu Pikcchu",  "The Gherkin",        "Versailles",
        "Big Ben",     "Petra",                 "The Pantheon",   "Christ The Redeemer", "Taj Mahal",
        "Shanghai Tower", "Kremlin",            "The Forbidden City", "Eiffel Tower",   "White House"};

    // Card layout: the strip's height on the canvas, the gap between two cards, and how far the
    // first card sits right of one card width.
    static constexpr float kStripY = 300;
    static constexpr float kCardGap = 30;
    static constexpr float kFirstCardOffset = 202;
    static constexpr float kFocusScale = 1.0f;
    static constexpr float kRestScale = 0.75f;
    static constexpr eng::Duration kSlide = std::chrono::milliseconds(500);
    // Cards further than this outside the canvas are not drawn.
    static constexpr float kCullMargin = 200;

    std::vector<std::string> chapterNames;
    // The cards, index i for chapter i + 1.
    std::vector<std::shared_ptr<eng::Node>> chapters;
    std::shared_ptr<eng::Node> strip;
    // Index of the card in focus (may be 20 after the last chapter).
    int focus = 0;

    ChapterMenu();
    ~ChapterMenu() override;
    // Records one more completed chapter, saves, and refreshes the cards.
    void chapterComplete();
    // Re-derives every card's look from the saved progress and the focus.
    void resetChapters();
    // Puts card `which` in focus at once.
    void initChapter(int which);
    void prev();
    void next();
    // Shows the cards near the screen and hides the others.
    void onChapterUpdate();

    // A card's width at full scale, and the distance from one card to the next.
    float cardWidth() const { return cardWidth_; }
    float pitch() const { return cardWidth_ + kCardGap; }

    // The chapter number between the tildes of a card's number text; 0 when it holds none.
    static int chapterNumber(const eng::Node& card);
    // The card's full-scale width, as the layout rule measures it.
    static float measureCard(eng::Node& card);

private:
    void slide(int direction);
    void tapCard(eng::Node& card);
    float cardWidth_ = 0;
};

}  // namespace travelume
