/*
 * Checks the rules of the node tree on small trees built by hand: lookup by path, visual states,
 * rotation, re-parenting, and bounds with hit tests. The tests share no state, so they can run in
 * any order. Where geometry matters the nodes come from `box`, whose art child supplies the
 * rectangle that bounds and hits are measured on.
 */
#include <gtest/gtest.h>

#include "engine/Node.h"
#include "engine/Stage.h"
#include "Fixtures.h"

using namespace eng;
using testing_support::box;

TEST(Node, MissingChildNamesEntryAndFullPath) {
    auto room = std::make_shared<Node>("CloseupRoom3_2");
    room->setSymbol("CloseupRoom3_2");
    auto rag = std::make_shared<Node>("rag_closeup");
    room->addChild(rag);
    try {
        room->child("rag_closeup/rag");
        FAIL() << "lookup of a missing child must throw";
    } catch (const LookupError& e) {
        std::string msg = e.what();
        EXPECT_NE(msg.find("CloseupRoom3_2"), std::string::npos) << msg;
        EXPECT_NE(msg.find("rag_closeup/rag"), std::string::npos) << msg;
        EXPECT_NE(msg.find("no 'rag' under 'rag_closeup'"), std::string::npos) << msg;
    }
    EXPECT_EQ(room->findChild("rag_closeup/rag"), nullptr);
    EXPECT_EQ(room->findChild("rag_closeup"), rag.get());
}

TEST(Node, LookupSeesThroughVisualStates) {
    auto card = std::make_shared<Node>("card");
    for (int i = 0; i < 3; ++i) card->addChild(std::make_shared<Node>("", NodeKind::State));
    // The badge sits in the third state while the first is shown: lookup must pass through unnamed
    // state nodes, hidden ones included. States count from 1, so state 3 is `children()[2]`.
    card->children()[2]->addChild(std::make_shared<Node>("badge"));
    card->gotoAndStop(1);
    EXPECT_NE(card->findChild("badge"), nullptr);
    EXPECT_EQ(card->stateCount(), 3);
    EXPECT_FALSE(card->children()[2]->visible());
    card->gotoAndStop(3);
    EXPECT_TRUE(card->children()[2]->visible());
    card->advance();
    EXPECT_EQ(card->state(), 1) << "advance wraps from the last state to the first";
}

TEST(Node, RotationReadsBackInHalfOpenRange) {
    auto n = makeNode("wheel");
    // Angles read back above -180 and up to 180 inclusive: 540 - 360 = 180, -180 becomes 180, and
    // -725 + 720 = -5.
    struct { float set, read; } cases[] = {{190, -170}, {-190, 170}, {540, 180}, {-180, 180}, {45, 45}, {-725, -5}};
    for (auto c : cases) {
        n->setRotation(c.set);
        EXPECT_FLOAT_EQ(n->rotation(), c.read) << "set " << c.set;
    }
}

TEST(Node, AddingAgainMovesToTopAndDetachedNodesKeepState) {
    auto root = makeNode("root");
    auto a = makeNode("a"), b = makeNode("b");
    root->addChild(a);
    root->addChild(b);
    root->addChild(a);
    EXPECT_EQ(root->children().back(), a);
    a->hide();
    root->removeChild(*a);
    EXPECT_EQ(a->parent(), nullptr);
    root->addChild(a);
    EXPECT_FALSE(a->visible());
    EXPECT_THROW(a->addChild(root), std::logic_error) << "a node cannot hold its own ancestor";
}

TEST(Node, BoundsFollowTransformsAndSkipHiddenChildren) {
    auto root = makeNode("root");
    auto parent = box("p", 100, 50, 10, 10);
    auto child = box("c", 20, 0, 10, 10);
    parent->addChild(child);
    parent->setScale(2);
    root->addChild(parent);
    // Scale 2 makes the parent's art 100 to 120 across and moves the child to 140 to 160, so the
    // union is 60 wide. Without the child the right edge is 120, which the points at 119 and 121
    // straddle.
    EXPECT_EQ(parent->bounds(), (Rect{100, 50, 60, 20}));
    child->hide();
    EXPECT_EQ(parent->bounds(), (Rect{100, 50, 20, 20}));
    EXPECT_TRUE(parent->hitTestPoint({119, 69}));
    EXPECT_FALSE(parent->hitTestPoint({121, 60}));
    auto other = box("o", 115, 65, 50, 50);
    root->addChild(other);
    EXPECT_TRUE(parent->hitTestObject(*other));
    other->setX(121);
    EXPECT_FALSE(parent->hitTestObject(*other));
}
