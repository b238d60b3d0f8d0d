/*
 * Keeps the held items in six static slots with one selected item, and reports changes to the
 * listeners of the current bar. An item enters through addItem, flies to its slot and answers
 * presses only after landing; itemSelected then selects it, deselects it or combines it with the
 * selected one. Removals go through removeItem, which drops a selection pointing at the item
 * before the slot lets go of it. Because slots, selection and combinations are static, a new bar
 * clears them when it is built.
 */
#include "play/Inventory.h"

#include <cmath>

#include "app/FXSounds.h"
#include "engine/Library.h"
#include "engine/Log.h"
#include "engine/Timeline.h"
#include "play/Game.h"
#include "play/PlayShell.h"

namespace travelume {
namespace {

struct Combination { const char* a; const char* b; const char* result; };
// Each pair is listed in one order only, since defineCombination registers both. A result can be
// an ingredient again: ItemCombined from the third row goes with ItemRopeRoom5 in the fourth.
constexpr Combination kCombinations[] = {
    {"ItemKeySegment1", "ItemKeySegment2", "ItemKeyRoom1"},
    {"ItemScrewHandle", "ItemScrewSpike", "ItemScrewDriverRoom2"},
    {"ItemSpearHandle", "ItemMineblade", "ItemCombined"},
    {"ItemCombined", "ItemRopeRoom5", "ItemMinepick"},
    {"ItemChairUnfolded", "ItemChairBack", "ItemChair"},
    {"ItemRopeRoom14", "ItemWireRoom14", "ItemRopeWire"},
    {"ItemBow", "ItemArrow", "ItemBowAndArrow"},
    {"ItemScissorsRoom16", "ItemTapeRoom16", "ItemTapePieces"},
    {"ItemOrnament", "ItemScepter", "ItemScepterComplete"},
    {"ItemKeyPiece1Room17", "ItemKeyPiece2Room17", "ItemKeyRoom17"},
};

}  // namespace

InventoryItem::InventoryItem(std::string t, int s) : eng::Node("item"), type(std::move(t)), slot(s) {
    clickArea = eng::createSymbol("ClickArea");
    addChild(clickArea);
    picture = eng::createSymbol(type);
    picture->smoothing = true;
    // Centre the picture on the item's origin: its top-left at minus half its size, each half
    // truncated toward zero.
    eng::Rect b = picture->bounds(picture.get());
    // Subtracting b.x and b.y cancels artwork that does not start at its own origin. With w 51 and
    // b.x -3, x becomes -25 + 3 = -22, so the left edge lands at -25.
    picture->setPosition(-std::trunc(b.w / 2) - b.x, -std::trunc(b.h / 2) - b.y);
    picture->setTouchEnabled(false);
    addChild(picture);
}

Inventory::Inventory() : eng::Node("Inventory") {
    eng::Library::current().buildInto(*this, "Inventory");
    _instance = this;
    child("options").on(eng::EventType::Tap, [](eng::Event&) {
        Game* g = Game::_instance;
        // In chapter 1 the options button does nothing while the narrator's alpha is above zero.
        if (g && g->currentRoom == 1 && g->intro && g->intro->view().alpha() > 0) return;
        playShell().openOptions();
        FXSounds::doPlay("Click");
        if (g) g->menuOpened();
    });
    child("help").on(eng::EventType::Tap, [](eng::Event&) {
        Game* g = Game::_instance;
        if (!g || !g->intro) return;
        const eng::Node& narrator = g->intro->view();
        if (narrator.visible() && narrator.alpha() > 0) return;
        g->intro->showHelp();
        FXSounds::doPlay("Click");
    });
    child("moreGames").on(eng::EventType::Tap, [](eng::Event&) {
        playShell().openMoreGames();
        FXSounds::doPlay("Click");
        if (Game::_instance) Game::_instance->menuOpened();
    });
    // The slots may still hold items from the previous bar, so they are emptied before this one is
    // used.
    for (auto& slot : items) {
        if (slot) slot->removeFromParent();
        slot.reset();
    }
    currentItem = nullptr;
    clearBGs();
    combinations.clear();
    for (auto& c : kCombinations) defineCombination(c.a, c.b, {c.result});
    child("shadow").setTouchEnabled(false);
    child("shadow").hide();
}

Inventory::~Inventory() {
    // A replacement bar may already have registered itself, and its pointer must survive the end
    // of the old one.
    if (_instance == this) _instance = nullptr;
}

void Inventory::defineCombination(const std::string& a, const std::string& b, std::vector<std::string> result) {
    // Stored under both orders, so the lookup works whichever of the two items was selected first.
    combinations[{a, b}] = result;
    combinations[{b, a}] = std::move(result);
}

int Inventory::findFirstFreeSlot() {
    for (int i = 0; i < kSlots; ++i)
        if (!items[static_cast<size_t>(i)]) return i;
    return -1;
}

// The slot is filled before the flight starts, so a second pickup during the flight gets the next
// free slot instead of the same one.
void Inventory::addItem(const std::string& type, float x, float y) {
    FXSounds::doPlay("Collect");
    int slot = findFirstFreeSlot();
    if (slot < 0 || !_instance) return;
    auto item = std::make_shared<InventoryItem>(type, slot);
    // The start point is given on the canvas but the item is a child of the bar: with the bar at x
    // 746, canvas x 800 becomes 54.
    item->setPosition(x - _instance->x(), y - _instance->y());
    items[static_cast<size_t>(slot)] = item;
    _instance->addChild(item);
    _instance->send(InventoryEvent::ITEM_ADDED, type);
    InventoryItem* raw = item.get();
    auto& tl = eng::Timeline::current();
    tl.tweenTo(*item, eng::Prop::X, slotStartX, kFlight);
    // The press handler is attached when the vertical flight ends, so an item cannot be selected
    // in the air. Slot 2 lands at y 44 + 90 * 2 = 224.
    tl.tweenTo(*item, eng::Prop::Y, slotStartY + slotHeight * static_cast<float>(slot), kFlight, eng::Ease::Linear,
               [raw] { raw->on(eng::EventType::Press, [raw](eng::Event&) { itemSelected(*raw); }); });
}

bool Inventory::takeItem(const std::string& type, float x, float y) {
    // Tested before addItem, which plays its sound even when no slot is free.
    if (findFirstFreeSlot() < 0) {
        eng::log("Inventory full: " + type + " left where it is");
        return false;
    }
    addItem(type, x, y);
    return true;
}

std::string Inventory::getSelectedType() { return currentItem ? currentItem->type : "na"; }

void Inventory::send(const char* type, const std::string& item, const std::string& other) {
    InventoryEvent e{type, {item, other}};
    // Iterates over a copy, so a listener that registers another one during the notice does not
    // disturb the loop.
    auto copy = listeners;
    for (auto& l : copy) l(e);
}

void Inventory::listen(eng::Node& owner, std::function<void(const InventoryEvent&)> fn) {
    // Holds the owner weakly: the listener does not keep it alive, and once it is gone the entry
    // stays in the list but does nothing.
    listeners.push_back([owner = owner.weak_from_this(), fn = std::move(fn)](const InventoryEvent& e) {
        if (auto keep = owner.lock()) fn(e);
    });
}

void Inventory::deselectItem() {
    if (currentItem && _instance) {
        // The type is copied and the selection cleared before the notice, so listeners already see
        // nothing selected.
        std::string t = currentItem->type;
        currentItem = nullptr;
        _instance->send(InventoryEvent::ITEM_DESELECTED, t);
    }
    currentItem = nullptr;
    if (_instance) _instance->clearBGs();
}

void Inventory::itemSelected(InventoryItem& item) {
    if (!_instance) return;
    Inventory& bar = *_instance;
    bar.clearBGs();
    FXSounds::doPlay("Click", 0, 0, 0.5f);
    // Pressing the selected item again deselects it; its background was already hidden by clearBGs
    // above.
    if (currentItem == &item) {
        currentItem = nullptr;
        bar.send(InventoryEvent::ITEM_DESELECTED, item.type);
        return;
    }
    if (currentItem && combinations.count({currentItem->type, item.type})) {
        // Both types are copied first, because combine removes the two items and the notice still
        // needs their names.
        std::string selectedType = currentItem->type, pressedType = item.type;
        combine(*currentItem, item);
        bar.send(InventoryEvent::ITEMS_COMBINED, selectedType, pressedType);
        currentItem = nullptr;
        return;
    }
    // Reached with nothing selected, or when the pair has no combination; the pressed item then
    // simply becomes the selection. Backgrounds count from 1, so slot 0 lights bg1.
    bar.child("bg" + std::to_string(item.slot + 1)).show();
    currentItem = &item;
    bar.send(InventoryEvent::ITEM_SELECTED, item.type);
}

void Inventory::combine(InventoryItem& selected, InventoryItem& pressed) {
    Inventory& bar = *_instance;
    // Turns the pressed item's place back into canvas coordinates, which addItem expects, and does
    // so before the item is removed. The result therefore flies from where the press happened.
    float x = std::trunc(pressed.x() + bar.x()), y = std::trunc(pressed.y() + bar.y());
    std::string a = selected.type, b = pressed.type;
    auto result = combinations.at({a, b});
    // Both ingredients go before the result is added, so even a full bar has room. With slots 0 to
    // 5 taken and the pair in 1 and 3, the result lands in slot 1.
    bar.removeItemOfType(a);
    bar.removeItemOfType(b);
    for (auto& r : result) addItem(r, x, y);
}

bool Inventory::hasItem(const std::string& type) const {
    for (auto& i : items)
        if (i && i->type == type) return true;
    return false;
}

// Removes every item of the type, not just the first, and does nothing when none is held.
void Inventory::removeItemOfType(const std::string& type) {
    for (int i = kSlots - 1; i >= 0; --i) {
        auto& slot = items[static_cast<size_t>(i)];
        if (!slot || slot->type != type) continue;
        if (currentItem == slot.get()) currentItem = nullptr;
        removeItem(i);
    }
}

void Inventory::removeItem(int i) {
    if (i < 0 || i >= kSlots) return;
    auto& slot = items[static_cast<size_t>(i)];
    if (!slot) return;
    if (currentItem == slot.get()) currentItem = nullptr;  // keeps the selection among the held items
    // Copied because the notice goes out after the slot has released the item.
    std::string type = slot->type;
    slot->removeFromParent();
    slot.reset();
    child("bg" + std::to_string(i + 1)).hide();
    send(InventoryEvent::ITEM_REMOVED, type);
}

void Inventory::clearAll() {
    // Going through removeItem sends one removal notice for each occupied slot, from the last to
    // the first.
    for (int i = kSlots - 1; i >= 0; --i) removeItem(i);
    currentItem = nullptr;
}

void Inventory::clearBGs() {
    for (int i = 1; i <= kSlots; ++i) child("bg" + std::to_string(i)).hide();
}

}  // namespace travelume
