#pragma once
// The play-time controller: owns the inventory bar and the narrator overlay, creates each
// chapter's scene from its number through the room table, clips it to the scene area, and after
// the twentieth chapter shows the end screen. A new one replaces the old whenever a chapter is
// started from the chapter menu.
#include <memory>
#include <vector>

#include "engine/Node.h"
#include "play/PlayShell.h"

namespace travelume {

class Inventory;
class Room;

class Game : public eng::Node {
public:
    static inline Game* _instance = nullptr;
    // The current chapter scene, or none.
    static inline std::shared_ptr<Room> room;
    // Indexed by chapter number (0..20); shared by every controller.
    static inline std::vector<std::shared_ptr<Room>> rooms;

    static constexpr int kChapters = 20;
    static constexpr eng::Rect kSceneArea{0, 0, 850, 540};

    int currentRoom = 0;
    std::shared_ptr<Inventory> inventory;
    std::shared_ptr<eng::Node> roomMask;
    // The narrator overlay (the menus' `IntroScreen`).
    std::shared_ptr<Narrator> intro;

    Game();
    ~Game() override;
    void gotoRoom(int n = 1);
    void gotoNextRoom();
    void menuOpened();
    void menuClosed();
    // The scene shown for the current chapter, or null.
    Room* currentScene() const;

private:
    void release(const std::shared_ptr<Room>& scene);
};

}  // namespace travelume
