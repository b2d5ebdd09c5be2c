#include "career/frontend/store.hpp"

#include "career/core/inventory.hpp"
#include "services/analytics/career_log.hpp"
#include "services/prefs/preference_manager.hpp"
#include "services/ui_widgets/toast.hpp"
void StoreMenu::OnCreate() { Instance = this; }
void StoreMenu::HideStoreMenu() {}

bool StoreMenu::PurchaseItemForStock(ItemName item) {
    const Vantrel_5::InventoryItem* entry =
        Vantrel_5::InventoryList::instance ? Vantrel_5::InventoryList::instance->GetItem(item) : nullptr;
    if (!entry) return false;
    const int balance = PreferenceManager::currentBalance();
    if (balance < entry->price) {
        if (Toast::current) Toast::current->Show("Not enough coins.");
        return false;
    }
    PreferenceManager::SetCurrentBalance(balance - entry->price);
    PreferenceManager::SetItemCountInStock(item, PreferenceManager::GetItemCount(item) + 1);
    Constant::LogResourceEvent(ResourceFlow::Sink, Constant::Currency, static_cast<float>(entry->price),
                               Constant::InventoryItem, EnumName(item));
    return true;
}

COMPONENT(StoreMenu, Component, ACTIONS(HideStoreMenu));
COMPONENT(GameplayStockInventory, Component);
COMPONENT(InventoryTrayCanvas, Component);
