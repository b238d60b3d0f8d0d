#pragma once
// Small views for the puzzle pieces, built by hand on a headless harness: pieces with numbered
// visual states, text fields and plain buttons, each a square that takes touches, on the real
// stage with its stepped clock and recording audio.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/FXSounds.h"
#include "engine/Harness.h"
#include "engine/Stage.h"
#include "engine/Timeline.h"
#include "engine/Fixtures.h"

namespace testing_support {

// A named square of `size` at (x, y) with `states` numbered visual states (0: none), at state 1.
inline eng::NodePtr stated(const std::string& name, float x, float y, int states, float size = 40) {
    auto n = std::make_shared<eng::Node>(name);
    n->setPosition(x, y);
    for (int i = 0; i < states; ++i) {
        auto s = std::make_shared<eng::Node>("", eng::NodeKind::State);
        auto art = std::make_shared<eng::Node>("", eng::NodeKind::Art);
        art->hitArea = {0, 0, size, size};
        art->pictureRect = {0, 0, size, size};
        s->addChild(art);
        n->addChild(s);
    }
    if (states == 0) {
        auto art = std::make_shared<eng::Node>("", eng::NodeKind::Art);
        art->hitArea = {0, 0, size, size};
        art->pictureRect = {0, 0, size, size};
        n->addChild(art);
    }
    n->gotoAndStop(1);
    return n;
}

// A text field named `name` showing `text`, with a square that takes touches.
inline eng::NodePtr field(const std::string& name, float x, float y, const std::string& text, float size = 40) {
    auto n = std::make_shared<eng::Node>(name, eng::NodeKind::Text);
    n->setPosition(x, y);
    n->setText(text);
    auto art = std::make_shared<eng::Node>("", eng::NodeKind::Art);
    art->hitArea = {0, 0, size, size};
    art->pictureRect = {0, 0, size, size};
    n->addChild(art);
    return n;
}

// A headless game-less stage: real hit-testing, stepped clock, recorded sounds.
class PuzzleFixture : public ::testing::Test {
protected:
    std::unique_ptr<eng::Harness> h;
    eng::NodePtr view;

    void SetUp() override {
        travelume::FXSounds::reset();
        eng::HarnessOptions o;
        o.dataFolder = TRAVELUME_DATA_DIR;
        h = std::make_unique<eng::Harness>(o);
        view = std::make_shared<eng::Node>("view");
        h->stage().root().addChild(view);
    }
    void TearDown() override {
        view.reset();
        h.reset();
        travelume::FXSounds::reset();
    }
    // Adds a child to the view (or to `parent`) and returns it.
    eng::Node& add(eng::NodePtr n, eng::Node* parent = nullptr) {
        (parent ? *parent : *view).addChild(n);
        return *n;
    }
    eng::Node& at(const std::string& path) { return view->child(path); }
    void tap(const std::string& path) { h->tap(at(path)); }
    void press(const std::string& path) { h->press(at(path)); }
    int sounds(const std::string& name) { return h->audio().count(name); }
};

}  // namespace testing_support
