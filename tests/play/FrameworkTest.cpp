#include <gtest/gtest.h>

#include "play/Game.h"
#include "play/Inventory.h"
#include "play/Room.h"
#include "support/GameFixture.h"

using namespace travelume;

namespace {
class Framework : public testing_support::GameFixture {};
}  // namespace

TEST_F(Framework, PickupRefusedWhileSixItemsAreHeld) {
    startGame();
    main->gotoGame();
    main->game->gotoRoom(1);
    h->wait(0.1);
    for (int i = 0; i < Inventory::kSlots; ++i) Inventory::addItem("ItemKeyRoom1", 0, 0);
    h->wait(0.7);
    EXPECT_EQ(Inventory::findFirstFreeSlot(), -1);
    int collects = audio().count("Collect");
    EXPECT_FALSE(Inventory::takeItem("ItemHammerRoom1", 320, 260));
    EXPECT_EQ(audio().count("Collect"), collects) << "a refused pickup makes no sound";
    EXPECT_FALSE(Inventory::_instance->hasItem("ItemHammerRoom1"));
    Inventory::_instance->removeItem(3);
    EXPECT_TRUE(Inventory::takeItem("ItemHammerRoom1", 320, 260));
    EXPECT_TRUE(Inventory::_instance->hasItem("ItemHammerRoom1"));
    EXPECT_EQ(Inventory::items[3]->type, "ItemHammerRoom1");
}
