#pragma once
// The whole game started headless, with helpers to read the two carousels at a glance.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/Main.h"
#include "engine/Timeline.h"
#include "support/GameFixture.h"
#include "ui/ChapterMenu.h"
#include "ui/Menus.h"
#include "ui/MoreMenu.h"
#include "ui/WalktroughScreen.h"

namespace menus_test {

using Cards = std::vector<std::shared_ptr<eng::Node>>;

class Menus : public testing_support::GameFixture {
protected:
    // Starts the game on a record an earlier run left behind.
    void startWith(int progress, int music = 1, int effects = 1) {
        storeRecord({{"saved", true}, {"curChapter", progress}, {"music", music}, {"effects", effects}});
        startGame();
    }
    travelume::ChapterMenu& menu() { return *main->chapters; }
    travelume::WalktroughScreen& walk() { return *main->walktrough; }
    eng::Node& card(int i) { return *menu().chapters[static_cast<size_t>(i)]; }
    eng::Node& movie(int i) { return *walk().chapters[static_cast<size_t>(i)]; }

    // One letter per card: L locked (lock picture), o open (its chapter's picture), c open and
    // marked complete, ? anything else (a lock with a mark, a wrong picture).
    static std::string looks(const Cards& cards) {
        std::string out;
        for (size_t i = 0; i < cards.size(); ++i) {
            const eng::Node& c = *cards[i];
            bool marked = c.child("complete").visible();
            int back = c.child("back").state();
            if (c.state() == 2 && back == 1 && !marked) out += 'L';
            else if (c.state() == 1 && back == static_cast<int>(i) + 2) out += marked ? 'c' : 'o';
            else out += '?';
        }
        return out;
    }
    // The progress string `looks` should give: `done` complete cards, then one open card (while
    // any is left), then locked ones.
    static std::string expectedLooks(int done) {
        int marked = std::min(done, 20);
        std::string s(static_cast<size_t>(marked), 'c');
        if (marked < 20) s += 'o';
        s += std::string(20 - s.size(), 'L');
        return s;
    }
    // Indices of the cards drawn at full scale.
    static std::vector<int> atFullScale(const Cards& cards) {
        std::vector<int> out;
        for (size_t i = 0; i < cards.size(); ++i)
            if (std::abs(cards[i]->scaleX() - 1.f) < 1e-4f) out.push_back(static_cast<int>(i));
        return out;
    }
    static bool restingExcept(const Cards& cards, int except) {
        for (size_t i = 0; i < cards.size(); ++i)
            if (static_cast<int>(i) != except && std::abs(cards[i]->scaleX() - 0.75f) > 1e-4f) return false;
        return true;
    }
    static float stageX(const eng::Node& n) { return n.localToGlobal({0, 0}).x; }
    // Where the focused card is drawn: one card width plus 202 from the left edge.
    float focusX() { return menu().cardWidth() + 202; }

    void openWalkthroughs() {
        h->tap("optionsBtn");
        h->tap("walktroughsBtn");
        h->frames(1);
    }
    // A tap with no frame after it, for reading a slide the moment it starts.
    void tapNow(const std::string& path) {
        eng::Point p = h->touchPoint(h->find(path));
        h->stage().press(p);
        h->stage().release(p);
    }
    // Lets every running slide end.
    void settle() { h->wait(0.6); }
};

}  // namespace menus_test
