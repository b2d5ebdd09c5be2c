/*
 * Sells stock items for coins and, during a level, moves them into the player's inventory. The
 * generator writes items into the panel's cells, and a cell's Init then looks up the item's record
 * and fills in picture, name and price. The balance and counts live in PreferenceManager; cells
 * change them there and read them back instead of keeping copies. In a level cell UpdateCell also
 * chooses between buying and using, and the next tap follows that choice, so it has to run after a
 * change of stock.
 */
#include "career/level/stock_menu.hpp"

#include "career/core/inventory.hpp"
#include "career/frontend/store.hpp"
#include "career/level/game_manager.hpp"
#include "career/level/guides.hpp"
#include "career/level/hud/hud.hpp"
#include "services/analytics/career_log.hpp"
#include "services/prefs/preference_manager.hpp"
#include "services/sound/career_sound_manager.hpp"
#include "services/ui_widgets/toast.hpp"

namespace Vantrel_5 {

namespace {

void Show(const Ref<GameObject>& object, bool show) {
    if (object) object->SetActive(show);
}

void ShowToast(const std::string& text) {
    if (Toast::current) Toast::current->Show(text, 1.5f);
}

void RefreshCoins() {
    if (HUD::Instance) HUD::Instance->updateCoinsValue();
}

}  // namespace

// The item must be in cellItem before this runs, because the record is looked up once here and
// later calls reuse the pointer. UpdateCell is virtual, so a level cell also gets its buy or use
// face from this call.
void InventoryMenuCell::Init() {
    if (cellItem == ItemName::ENERGY_DRINK) isItemInfinite = true;  // energy is unlimited
    inventoryItem = InventoryList::instance ? InventoryList::instance->GetItem(cellItem) : nullptr;
    if (inventoryItem) {
        if (cellItemImage) cellItemImage->sprite = inventoryItem->itemTrayImage;
        if (itemName)
            itemName->text =
                inventoryItem->inventoryName.empty() ? std::string(EnumName(cellItem)) : inventoryItem->inventoryName;
        if (itemPrice) itemPrice->text = std::to_string(inventoryItem->price);
    }
    if (cellBtn) cellBtn->clicked.Add(this, [this] { BtnEvent(); });
    UpdateCell();
    if (isItemInfinite) {
        if (itemAmountBG) itemAmountBG->object->SetActive(false);
        if (cellBtn) cellBtn->object->SetActive(false);
        Show(infiniteSign, true);
    }
}

void InventoryMenuCell::UpdateCell() {
    const int count = PreferenceManager::GetItemCount(cellItem);
    if (previousItemQuantity) previousItemQuantity->text = std::to_string(count);
    if (itemAmountBG) itemAmountBG->sprite = count <= 0 ? redImage : greenImage;
}

void InventoryMenuCell::BtnEvent() {
    if (SoundManager::instance) SoundManager::instance->PlaySound(SoundManager::SoundEfect::BUTTONCLICKSOUND);
    Constant::LogDesignEvent("Inventory:Tap:" + std::string(EnumName(cellItem)));
    PurchaseItem();
    UpdateCell();
    RefreshCoins();
}

bool InventoryMenuCell::PurchaseItem() {
    const std::string name(EnumName(cellItem));
    // The 0 only keeps a missing record from being read; the check below refuses a cell without
    // one, so nothing is given away free.
    const int price = inventoryItem ? inventoryItem->price : 0;
    if (!inventoryItem || PreferenceManager::currentBalance() < price) {
        Constant::LogDesignEvent("Inventory:NotEnoughCoins:" + name);
        if (StoreMenu::Instance)
            StoreMenu::Instance->SpawnCoinsMenu();
        else
            ShowToast("Not Enough Coins");
        Logger::LogError("Not Enough Coins");
        return false;
    }
    Constant::LogDesignEvent("Inventory:PurchaseSuccess:" + name);
    // The check above lets a balance equal to the price through. With 500 coins and a price of
    // 120, 380 is saved and a stock of 0 becomes 1.
    PreferenceManager::SetCurrentBalance(PreferenceManager::currentBalance() - price);
    Constant::LogResourceEvent(ResourceFlow::Sink, Constant::Currency, static_cast<float>(price), "InventoryItem",
                               name);
    PreferenceManager::SetItemCountInStock(cellItem, PreferenceManager::GetItemCount(cellItem) + 1);
    return true;
}

void GameplayStockInventoryCell::OnEnable() { Invoke(&GameplayStockInventoryCell::ShowTutorialPointer, 0.2f); }

void GameplayStockInventoryCell::ShowTutorialPointer() {
    const auto tutorials = TutorialsHandler::instance;
    if (!tutorials || !tutorialImage) return;
    // Two items carry a pointer, each tied to its own tutorial; a cell with another item leaves
    // its image as it was.
    if (cellItem == ItemName::ENERGY_DRINK)
        tutorialImage->SetActive(tutorials->CurrentTutorialIs(TutorialType::STORE_TUTORIAL));
    if (cellItem == ItemName::LOCKPICK)
        tutorialImage->SetActive(tutorials->CurrentTutorialIs(TutorialType::ITEM_PURCHASE_TUTORIAL));
}

void GameplayStockInventoryCell::UpdateCell() {
    InventoryMenuCell::UpdateCell();
    RefreshCoins();
    // BtnEvent acts on transactionType without rereading the count, so a stock changed elsewhere
    // needs an UpdateCell before the next tap.
    const bool buy = PreferenceManager::GetItemCount(cellItem) <= 0;
    transactionType = buy ? TransactionType::BUY : TransactionType::USE;
    if (cellBtn) {
        if (const auto face = cellBtn->Get<Image>()) face->sprite = buy ? buyImage : useImage;
    }
    Show(coinObject, buy);
    if (itemPrice) itemPrice->object->SetActive(buy);
    Show(useLabel, !buy);
}

void GameplayStockInventoryCell::BtnEvent() {
    const std::string name(EnumName(cellItem));
    Constant::LogDesignEvent("Inventory:Tap:" + name);
    const auto tutorials = TutorialsHandler::instance;
    if (transactionType == TransactionType::BUY) {
        PurchaseItem();
        UpdateCell();
        if (tutorials && (cellItem == ItemName::ENERGY_DRINK || cellItem == ItemName::LOCKPICK))
            tutorials->HandlePostPurchaseTutorial();
        return;
    }
    Constant::LogDesignEvent("Inventory:Use:" + name);
    if (cellItem == ItemName::LOCKPICK && tutorials) {
        Show(tutorialImage, false);
        tutorials->LockPickTutorialCompletionHandling();
    }
    const GameManager* hub = GameManager::Instance.Pointer();
    // Checked before EquipItem so that a full inventory leaves the stock alone. Without a game
    // manager or inventory manager the check is passed over, and EquipItem then only redraws the
    // cell.
    if (hub && hub->inventoryManager && hub->inventoryManager->IsInventoryFull()) {
        ShowToast("Inventory is already full, drop or use items to add");
        return;
    }
    EquipItem();
}

void GameplayStockInventoryCell::EquipItem() {
    const GameManager* hub = GameManager::Instance.Pointer();
    // The count isn't lowered in this method; UpdateCell rereads it afterwards, and a count of 0
    // turns the button back to buying.
    if (hub && hub->inventoryManager) hub->inventoryManager->GetItemFromStock(cellItem);
    UpdateCell();
}

void GameplayStockInventoryCellsGenerator::OnCreate() {
    if (itemsGenerated || !InventoryList::instance) return;
    const auto& entries = InventoryList::instance->levelRecommendations.levelRecommendedItems;
    const auto entry = std::ranges::find_if(entries, [](const LevelWithRecommendations& level) {
        return level.EpisodeIndex == Constant::currentEpisode && level.LevelIndex == Constant::CurrLevel;
    });
    int cell = 0;
    List<ItemName> placed;
    // False means just that the cells have run out. An item already placed returns true without
    // using a cell, so the loops go on: with LOCKPICK in both lists, the drink takes cell 0,
    // LOCKPICK cell 1, and its second mention changes nothing.
    const auto place = [&](ItemName item) {
        if (std::ranges::find(placed, item) != placed.end()) return true;
        if (!inventoryCells.HasIndex(cell)) return false;
        AssignInventoryCell(inventoryCells[cell], item);
        placed.push_back(item);
        ++cell;
        return true;
    };
    if (!place(ItemName::ENERGY_DRINK) || entry == entries.end()) return;
    impItems = entry->importantLevelItems;
    recItems = entry->levelRecommendedItems;
    for (const auto* list : {&impItems, &recItems})
        for (const ItemName item : *list)
            if (!place(item)) return;
    for (const ItemName item : itemCellsToProduce)
        if (cell >= itemCellsToProduce.Count() || !place(item)) return;
    itemsGenerated = true;
}

void GameplayStockInventoryCellsGenerator::AssignInventoryCell(const Ref<GameplayStockInventoryCell>& cell,
                                                               ItemName item) {
    // Writes the item and nothing else; picture and price follow in the cell's Init, so this has
    // to come first. A null cell is skipped but still uses up its index.
    if (cell && cell->cellItem != item) cell->cellItem = item;
}

void StockInventoyMenu::UpdateChildCells() {
    // Inactive cells are included so that one shown later isn't out of date. UpdateCell needs
    // cellItem but not the record, so it also works on a cell whose Init hasn't run.
    for (const auto& cell : GetAllInChildren<InventoryMenuCell>(Inactive::Include)) cell->UpdateCell();
}

COMPONENT(InventoryMenuCell, Component,
          FIELDS(cellItem, cellBtn, cellItemImage, itemAmountBG, redImage, greenImage, itemPrice, previousItemQuantity,
                 itemName, infiniteSign, isItemInfinite),
          ACTIONS(BtnEvent, UpdateCell));
COMPONENT(GameplayStockInventoryCell, InventoryMenuCell,
          FIELDS(coinObject, tutorialImage, useLabel, useImage, buyImage), ACTIONS(EquipItem));
COMPONENT(InventoryCellsGenerator, Component, FIELDS(itemCellsToProduce));
COMPONENT(GameplayStockInventoryCellsGenerator, InventoryCellsGenerator, FIELDS(inventoryCells));
COMPONENT(StockInventoyMenu, Component, ACTIONS(UpdateChildCells));

}  // namespace Vantrel_5
