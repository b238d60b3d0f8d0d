/*
 * Moves play from chapter to chapter. gotoRoom releases the scene being left, has RoomTable build
 * the next one and hangs it under the clipped roomMask, while gotoNextRoom counts up, empties the
 * bar first and ends at the end screen. The menu callbacks only pause and resume the current
 * scene. A PlayShell must be installed before a controller is made, because the constructor asks
 * it for the narrator.
 */
#include "play/Game.h"

#include "engine/Log.h"
#include "engine/Random.h"
#include "play/Inventory.h"
#include "play/Room.h"
#include "play/RoomTable.h"

namespace travelume {

Game::Game() : eng::Node("Game") {
    _instance = this;
    inventory = std::make_shared<Inventory>();
    inventory->setPosition(Inventory::kBarAt.x, Inventory::kBarAt.y);
    addChild(inventory);
    roomMask = eng::makeNode("roomMask");
    roomMask->setClip(kSceneArea);
    addChild(roomMask);
    // The table is static and outlives a controller, so it is sized only while empty; the extra
    // entry lets a chapter number index it directly.
    if (rooms.empty()) rooms.resize(kChapters + 1);
    PlayShell& shell = playShell();
    intro = shell.makeNarrator(*inventory);
    shell.putOnTop(intro->view().self());
    intro->view().hide();
}

Game::~Game() {
    if (_instance == this) _instance = nullptr;
}

Room* Game::currentScene() const {
    if (currentRoom < 1 || currentRoom > kChapters) return nullptr;
    return rooms[static_cast<size_t>(currentRoom)].get();
}

// Each step has its own try, so a scene that throws while leaving is still taken off the display.
void Game::release(const std::shared_ptr<Room>& scene) {
    if (!scene) return;
    try { scene->leave(); } catch (...) {}
    try { scene->zoomDone2(); } catch (...) {}
    try { scene->removeFromParent(); } catch (...) {}
}

void Game::gotoRoom(int n) {
    if (currentRoom > 0 && currentRoom <= kChapters) {
        release(rooms[static_cast<size_t>(currentRoom)]);
        rooms[static_cast<size_t>(currentRoom)].reset();
    }
    // A fresh controller starts with currentRoom 0, so the scene of an earlier one is reached here
    // through the static room.
    if (room) {
        release(room);
        room.reset();
    }
    // A replay or a test deals each chapter's shuffles the same way however it got there.
    eng::Random::current().restart(static_cast<uint64_t>(n));
    auto scene = RoomTable::createRoom(n);
    if (!scene) {
        // Until every chapter is built, an unbuilt one sends the player back to the carousel.
        eng::log("Chapter " + std::to_string(n) + " is not built yet");
        currentRoom = 0;
        hide();
        if (intro) intro->view().hide();
        playShell().chapterMissing();
        return;
    }
    currentRoom = n;
    room = scene;
    rooms[static_cast<size_t>(n)] = scene;
    // The scene sits inside the clip so nothing of it shows outside the scene area.
    roomMask->addChild(scene);
    addChild(roomMask);
    addChild(inventory);
    inventory->child("shadow").setTouchEnabled(false);
    inventory->child("roomNum").setText(std::to_string(n));
    playShell().chapterStarted(n);
}

void Game::gotoNextRoom() {
    // Leaving chapter 20 makes this 21, which currentScene answers with null, so the menu
    // callbacks then do nothing.
    int n = ++currentRoom;
    if (n == kChapters + 1) {
        if (intro) intro->view().hide();
        playShell().showEndScreen();
        inventory->clearAll();
        inventory->hide();
        return;
    }
    inventory->show();
    inventory->clearAll();
    gotoRoom(n);
}

void Game::menuOpened() {
    try {
        if (Room* r = currentScene()) r->deactivateMe();
    } catch (...) {}
}

void Game::menuClosed() {
    try {
        if (Room* r = currentScene()) r->activateMe();
    } catch (...) {}
}

}  // namespace travelume
