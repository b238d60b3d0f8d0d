#pragma once
// The room table: chapter scenes by chapter number and close-ups by class name. Each chapter
// registers its own classes from its folder, so nothing outside rooms/ names a chapter.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "play/Closeup.h"

namespace travelume {

class Room;

class RoomTable {
public:
    using RoomFactory = std::function<std::shared_ptr<Room>()>;
    using CloseupFactory = std::function<std::shared_ptr<Closeup>(Room&)>;

    static void addRoom(int chapter, RoomFactory f) { rooms()[chapter] = std::move(f); }
    // Puts another scene in a chapter's place and returns the one it replaced (tests).
    static RoomFactory replaceRoom(int chapter, RoomFactory f) {
        RoomFactory old = rooms()[chapter];
        if (f) rooms()[chapter] = std::move(f);
        else rooms().erase(chapter);
        return old;
    }
    static void addCloseup(const std::string& name, CloseupFactory f) { closeups()[name] = std::move(f); }
    // Puts another close-up class in a name's place and returns the one it replaced (tests).
    static CloseupFactory replaceCloseup(const std::string& name, CloseupFactory f) {
        CloseupFactory old = closeups()[name];
        if (f) closeups()[name] = std::move(f);
        else closeups().erase(name);
        return old;
    }
    static bool hasRoom(int chapter) { return rooms().count(chapter) > 0; }
    // Null when the chapter is not built.
    static std::shared_ptr<Room> createRoom(int chapter);
    // A close-up of `scene`, set up once it is owned and knows its scene. One without a class of
    // its own is its library picture alone.
    static std::shared_ptr<Closeup> createCloseup(const std::string& name, Room& scene);
    // Builds a close-up of a class: owned, given its scene, then set up.
    template <class T>
    static std::shared_ptr<Closeup> make(Room& scene) {
        auto c = std::make_shared<T>();
        c->scene_ = &scene;
        c->setup();
        return c;
    }

private:
    static std::map<int, RoomFactory>& rooms();
    static std::map<std::string, CloseupFactory>& closeups();
};

// Registers a chapter scene class for a chapter number, at program start. The scene is made
// with `eng::make`, so its `init` runs once it is owned and can schedule its zoom-in.
#define TRAVELUME_ROOM(number, Class)                                                          \
    static const bool registered_##Class = [] {                                                \
        ::travelume::RoomTable::addRoom(number, [] {                                           \
            return std::shared_ptr<::travelume::Room>(::eng::make<Class>());                   \
        });                                                                                    \
        return true;                                                                           \
    }()

// Registers a close-up class under its own name.
#define TRAVELUME_CLOSEUP(Class)                                                               \
    static const bool registered_##Class = [] {                                                \
        ::travelume::RoomTable::addCloseup(#Class, &::travelume::RoomTable::make<Class>);      \
        return true;                                                                           \
    }()

}  // namespace travelume
