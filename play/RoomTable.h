#pragma once
// The room table: chapter scenes by chapter number and close-ups by class name. Each chapter
// registers its own classes from its folder, so nothing outside rooms/ names a chapter.
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace travelume {

class Room;
class Closeup;

class RoomTable {
public:
    using RoomFactory = std::function<std::shared_ptr<Room>()>;
    using CloseupFactory = std::function<std::shared_ptr<Closeup>()>;

    static void addRoom(int chapter, RoomFactory f) { rooms()[chapter] = std::move(f); }
    // Puts another scene in a chapter's place and returns the one it replaced (tests).
    static RoomFactory replaceRoom(int chapter, RoomFactory f) {
        RoomFactory old = rooms()[chapter];
        if (f) rooms()[chapter] = std::move(f);
        else rooms().erase(chapter);
        return old;
    }
    static void addCloseup(const std::string& name, CloseupFactory f) { closeups()[name] = std::move(f); }
    static bool hasRoom(int chapter) { return rooms().count(chapter) > 0; }
    // Null when the chapter is not built.
    static std::shared_ptr<Room> createRoom(int chapter);
    // A close-up without a class of its own is its library picture alone.
    static std::shared_ptr<Closeup> createCloseup(const std::string& name);

private:
    static std::map<int, RoomFactory>& rooms();
    static std::map<std::string, CloseupFactory>& closeups();
};

// Registers a chapter scene class for a chapter number, at program start. The table runs the
// scene's `init` once it is owned, so the set-up can schedule its zoom-in and delayed steps.
#define TRAVELUME_ROOM(number, Class)                                                          \
    static const bool registered_##Class = [] {                                                \
        ::travelume::RoomTable::addRoom(number, [] {                                           \
            auto scene = std::make_shared<Class>();                                            \
            scene->init();                                                                     \
            return std::shared_ptr<::travelume::Room>(scene);                                  \
        });                                                                                    \
        return true;                                                                           \
    }()

// Registers a close-up class under its own name.
#define TRAVELUME_CLOSEUP(Class)                                                               \
    static const bool registered_##Class = [] {                                                \
        ::travelume::RoomTable::addCloseup(#Class, [] { return std::make_shared<Class>(); });   \
        return true;                                                                           \
    }()

}  // namespace travelume
