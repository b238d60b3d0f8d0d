#pragma once
// The inventory bar: six slots for the items the player has picked up, selection by pressing,
// combination of two items by pressing one while the other is selected, and the options, help
// and more-games buttons.
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Node.h"
#include "engine/Timeline.h"

namespace travelume {

// A notice the bar sends when its selection or its contents change. It goes to the bar's own
// listeners only; the narrator's tutorial follows the player's progress through it.
struct InventoryEvent {
    static constexpr const char* ITEM_SELECTED = "itemSelected";
    static constexpr const char* ITEM_DESELECTED = "itemDeselected";
    // An item went into a slot (it starts its flight there).
    static constexpr const char* ITEM_ADDED = "itemAdded";
    // An item left its slot: used, combined, or cleared.
    static constexpr const char* ITEM_REMOVED = "itemRemoved";
    // The selected item (`itemId`) was combined with the pressed one (`otherId`); sent once the
    // result is in the bar.
    static constexpr const char* ITEMS_COMBINED = "itemsCombined";
    std::string type;
    struct {
        std::string itemId;
        std::string otherId;
    } data;
};

class InventoryItem : public eng::Node {
public:
    InventoryItem(std::string type, int slot);
    std::string type;
    int slot;
    std::shared_ptr<eng::Node> clickArea;
    std::shared_ptr<eng::Node> picture;
};

class Inventory : public eng::Node {
public:
    static constexpr int kSlots = 6;
    static constexpr float slotStartX = 158, slotStartY = 44, slotHeight = 90;
    static constexpr eng::Point kBarAt{746, 0};
    static constexpr eng::Duration kFlight = std::chrono::milliseconds(600);

    static inline std::array<std::shared_ptr<InventoryItem>, kSlots> items{};
    static inline InventoryItem* currentItem = nullptr;
    static inline Inventory* _instance = nullptr;
    static inline std::map<std::pair<std::string, std::string>, std::vector<std::string>> combinations;

    Inventory();
    ~Inventory() override;

    // Puts a new item into the first free slot, flying in from canvas point (x, y). With every
    // slot full the item is not added (only "Collect" is heard): callers that make room first
    // (combinations) use it; pickups from the scene use `takeItem`.
    static void addItem(const std::string& type, float x = 0, float y = 0);
    // A pickup: adds the item if a slot is free and answers whether it did. When the bar is
    // full nothing happens at all, so the object stays in the scene to be taken later.
    static bool takeItem(const std::string& type, float x = 0, float y = 0);
    static std::string getSelectedType();
    static void deselectItem();
    static int findFirstFreeSlot();
    static void defineCombination(const std::string& a, const std::string& b, std::vector<std::string> result);
    static void itemSelected(InventoryItem& item);

    bool hasItem(const std::string& type) const;
    void removeItemOfType(const std::string& type);
    void removeItem(int slot);
    void clearAll();
    void clearBGs();

    // Listeners of the bar's notices.
    std::vector<std::function<void(const InventoryEvent&)>> listeners;
    // Adds a listener that hears the notices for as long as `owner` lives.
    void listen(eng::Node& owner, std::function<void(const InventoryEvent&)> fn);
    // Slot centre on the canvas.
    static eng::Point slotCentre(int slot) { return {kBarAt.x + slotStartX, slotStartY + slotHeight * static_cast<float>(slot)}; }

private:
    void send(const char* type, const std::string& item, const std::string& other = {});
    static void combine(InventoryItem& selected, InventoryItem& pressed);
};

}  // namespace travelume
