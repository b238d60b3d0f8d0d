#pragma once
// A chapter entered headless as the player would enter it, with what every chapter's tests use:
// its walkthrough (whole, in part or edited), the scene and its close-ups, and the inventory.
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameReplay.h"
#include "play/Game.h"
#include "play/Inventory.h"
#include "play/Room.h"
#include "support/GameFixture.h"

namespace testing_support {

template <int Chapter>
class ChapterFixture : public GameFixture {
protected:
    static std::string walkthroughFile() {
        return std::string(TRAVELUME_SOURCE_DIR) + "/rooms/room" + std::to_string(Chapter) + "/walkthrough.txt";
    }
    // Enters the chapter as the chapter menu would; by default as the newest open chapter.
    void enterChapter(int completed = Chapter - 1) {
        storeRecord({{"saved", true}, {"curChapter", completed}, {"music", 1}, {"effects", 1}});
        startGame();
        main->gotoGame();
        main->game->gotoRoom(Chapter);
        h->frames(1);
    }
    // Entered, with the start text dismissed: the scene is interactive.
    void enterAndLook() {
        enterChapter();
        h->wait(1.2);
        h->tap("IntroScreen");
        h->wait(0.6);
        ASSERT_TRUE(scene().interactionAvailable);
    }
    travelume::Room& scene() { return *travelume::Game::room; }
    travelume::Closeup& cu(int n) { return scene().closeup(n); }

    // The walkthrough's lines, each passed through `edit` (which may return several lines).
    static std::string walkthroughText(const std::function<std::string(const std::string&)>& edit = {}) {
        std::ifstream in(walkthroughFile());
        std::ostringstream text;
        for (std::string line; std::getline(in, line);) text << (edit ? edit(line) : line) << "\n";
        return text.str();
    }
    // The walkthrough up to (not including) the first line holding `marker`.
    static std::string walkthroughUntil(const std::string& marker) {
        bool stop = false;
        std::string text = walkthroughText([&](const std::string& line) {
            if (line.find(marker) != std::string::npos) stop = true;
            return stop ? std::string() : line;
        });
        EXPECT_TRUE(stop) << "no line of " << walkthroughFile() << " holds '" << marker << "'";
        return text;
    }
    // Plays steps in the walkthrough format; every one must hold.
    void play(const std::string& script, const std::string& name = "walkthrough") {
        std::istringstream in(script);
        auto r = eng::Replay::parse(in, name);
        travelume::addGameChecks(r);
        r.runHeadless(h->engine());
        ASSERT_TRUE(r.failures().empty()) << r.summary();
    }
    // Plays the walkthrough on from where the last call stopped, up to (not including) the first
    // line from there that holds `marker`; to its end when the marker is empty.
    void playUntil(const std::string& marker = {}) {
        if (walkthroughLines_.empty()) {
            std::istringstream in(walkthroughText());
            for (std::string line; std::getline(in, line);) walkthroughLines_.push_back(line);
        }
        std::ostringstream part;
        size_t i = walkthroughNext_;
        for (; i < walkthroughLines_.size(); ++i) {
            if (!marker.empty() && walkthroughLines_[i].find(marker) != std::string::npos) break;
            part << walkthroughLines_[i] << "\n";
        }
        ASSERT_TRUE(marker.empty() || i < walkthroughLines_.size()) << "no line holds '" << marker << "'";
        walkthroughNext_ = i;
        play(part.str());
    }
    void playFile(const std::string& file) {
        auto r = eng::Replay::load(file);
        travelume::addGameChecks(r);
        r.runHeadless(h->engine());
        ASSERT_TRUE(r.failures().empty()) << r.summary();
    }

    travelume::InventoryItem* item(const std::string& type) {
        for (auto& i : travelume::Inventory::items)
            if (i && i->type == type) return i.get();
        return nullptr;
    }
    // Puts an item into the bar as if found, and lets it land.
    void give(const std::string& type, eng::Point from = {425, 270}) {
        travelume::Inventory::addItem(type, from.x, from.y);
        h->wait(0.7);
    }
    // Whether an item of this type is in the bar.
    bool held(const std::string& type) { return item(type) != nullptr; }
    // Presses the item in the bar: selects it, or combines it with the selection.
    void select(const std::string& type) {
        auto* i = item(type);
        ASSERT_NE(i, nullptr) << type << " is not held";
        h->tap(*i);
    }

private:
    std::vector<std::string> walkthroughLines_;
    size_t walkthroughNext_ = 0;
};

}  // namespace testing_support
