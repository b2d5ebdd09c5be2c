#pragma once

#include "services/constants/career_names.hpp"

namespace Vantrel_5 {

struct InventoryItem;

// The stock menu's cells and the menu itself: one cell per item, with its picture, name, price and the count in
// stock; a tap buys one more with coins.
class InventoryMenuCell : public Component {
public:
    ItemName cellItem = ItemName::NONE;
    Ref<Button> cellBtn;
    Ref<Image> cellItemImage, itemAmountBG;
    Sprite redImage, greenImage;  // the count's background with none in stock, and with some
    Ref<Text> itemPrice, previousItemQuantity, itemName;
    Ref<GameObject> infiniteSign;
    bool isItemInfinite = false;

    virtual void Init();
    virtual void UpdateCell();
    virtual void BtnEvent();
    // Buys one into the stock; says whether it could.
    virtual bool PurchaseItem();

protected:
    void OnStart() override { Init(); }
    const InventoryItem* inventoryItem = nullptr;
};

ENUM(TransactionType, USE, BUY);

// A cell of the level's stock panel: with none in stock it buys one, with some it takes one into the player's tray.
class GameplayStockInventoryCell : public InventoryMenuCell {
public:
    TransactionType transactionType = TransactionType::BUY;
    Ref<GameObject> coinObject, tutorialImage;
    Ref<GameObject> useLabel;  // what the button says while it takes one out
    Sprite useImage, buyImage;

    void UpdateCell() override;
    void BtnEvent() override;
    void EquipItem();

protected:
    void OnEnable() override;

private:
    void ShowTutorialPointer();
};

// What decides which items a stock menu's cells offer.
class InventoryCellsGenerator : public Component {
public:
    List<ItemName> itemCellsToProduce;
};

// Gives the level's stock panel its items: the energy drink first, then the level's important and recommended items,
// then the panel's own list, each once.
class GameplayStockInventoryCellsGenerator : public InventoryCellsGenerator {
public:
    List<Ref<GameplayStockInventoryCell>> inventoryCells;
    List<ItemName> impItems, recItems;  // the level's important and recommended items
    bool itemsGenerated = false;

    void AssignInventoryCell(const Ref<GameplayStockInventoryCell>& cell, ItemName item);

private:
    void OnCreate() override;
};

// A stock menu: brings every cell below it up to date when it opens.
class StockInventoyMenu : public Component {
public:
    void UpdateChildCells();

protected:
    void OnEnable() override { UpdateChildCells(); }
};

}  // namespace Vantrel_5
