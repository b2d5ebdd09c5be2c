#pragma once

#include "services/constants/career_names.hpp"

// The store's page; NONE while it is closed.
ENUM(MenuTab, NONE, COINS_MENU, STARS_MENU, ENERGY_MENU, NOT_ENOUGH_COINS_MENU, NOT_ENOUGH_STARS_MENU);

// The career store, kept across scenes; every new copy takes over `Instance`.
class StoreMenu : public Component {
public:
    static inline Ref<StoreMenu> Instance;
    static inline MenuTab storeOpenedTab = MenuTab::NONE;

    void HideStoreMenu();
    // Buys one of the item into the stock with coins; says whether it could.
    bool PurchaseItemForStock(ItemName item);

private:
    void OnCreate() override;
};

// The in-level panel that takes bought items out of the stock.
class GameplayStockInventory : public Component {};

// The canvas of the HUD's four-slot tray.
class InventoryTrayCanvas : public Component {};
