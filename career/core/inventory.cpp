#include "career/core/inventory.hpp"

#include "career/core/items.hpp"

namespace Vantrel_5 {

void InventoryList::OnCreate() { instance = this; }

const InventoryItem* InventoryList::GetItem(ItemName item) const {
    const auto found = std::ranges::find(items, item, &InventoryItem::itemName);
    return found == items.end() ? nullptr : &*found;
}

Sprite InventoryList::GetItemImage(ItemName item) const {
    const InventoryItem* entry = GetItem(item);
    return entry ? entry->itemTrayImage : Sprite{};
}

void InventoryManager::GetItemFromStock(ItemName) {}
void InventoryManager::SelectItem(int) {}
bool InventoryManager::IsInventoryFull() const { return false; }
void InventoryManager::CheckForPersistentItemsOnLevelEnd() {}

COMPONENT(InventoryList, Component, FIELDS(items, levelRecommendations));
COMPONENT(InventoryManager, Component, ACTIONS(SelectItem));

}  // namespace Vantrel_5
