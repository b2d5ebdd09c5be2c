#include "career/frontend/store.hpp"

void StoreMenu::OnCreate() { Instance = this; }
void StoreMenu::HideStoreMenu() {}

COMPONENT(StoreMenu, Component, ACTIONS(HideStoreMenu));
COMPONENT(GameplayStockInventory, Component);
COMPONENT(InventoryTrayCanvas, Component);
