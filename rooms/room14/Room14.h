#pragma once
// Chapter 14, Christ The Redeemer: the scene, published for its close-ups and its box-pushing
// puzzle, which reach it through `_instance`.
#include "play/Room.h"

namespace travelume {

class Room14 : public Room {
public:
    static inline Room14* _instance = nullptr;
    // The power is off: the wire by the door may be cut.
    bool wireAvailable = false;

    Room14() : Room(14, 5) { _instance = this; }
    ~Room14() override {
        if (_instance == this) _instance = nullptr;
    }

    void init() override;
    void itemClicked(eng::Event& e) override;
    void goBack(eng::Event* e = nullptr) override;
};

}  // namespace travelume
