/*
 * Holds the registered factories and builds rooms and close-ups from them on request.
 */
#include "play/RoomTable.h"

#include "play/Closeup.h"
#include "play/Room.h"

namespace travelume {

// A local static is built on first use, so registrations made during program start find the table
// ready whatever order the source files initialise in.
std::map<int, RoomTable::RoomFactory>& RoomTable::rooms() {
    static std::map<int, RoomFactory> table;
    return table;
}

std::map<std::string, RoomTable::CloseupFactory>& RoomTable::closeups() {
    static std::map<std::string, CloseupFactory> table;
    return table;
}

std::shared_ptr<Room> RoomTable::createRoom(int chapter) {
    auto it = rooms().find(chapter);
    return it == rooms().end() ? nullptr : it->second();
}

std::shared_ptr<Closeup> RoomTable::createCloseup(const std::string& name, Room& scene) {
    auto it = closeups().find(name);
    if (it != closeups().end()) return it->second(scene);
    auto c = std::make_shared<Closeup>(name);
    c->scene_ = &scene;
    c->setup();
    return c;
}

}  // namespace travelume
