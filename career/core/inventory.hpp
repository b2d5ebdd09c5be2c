#pragma once

#include <optional>

#include "services/constants/career_names.hpp"

namespace Vantrel_5 {

class ItemCollection;

// One item of the catalogue: its tray picture, its price and where its template lies.
struct InventoryItem {
    ItemName itemName = ItemName::NONE;
    Sprite itemTrayImage;
    int price = 0;              // coins
    std::string inventoryName;  // display name; may be empty
    std::string itemAddressPrefix = "ItemsToSpawn\\";
    std::string itemNameInResources;
    bool isItemCreated = false;  // nothing reads it

    // The resource path of its template. The stored prefix ends in a backslash, which is read as a folder's slash.
    std::string PathToPrefab() const;
};
RECORD(InventoryItem, itemName, itemTrayImage, price, inventoryName, itemAddressPrefix, itemNameInResources,
       isItemCreated);

// A currency of the store: coins, energy or stars.
struct CurrencyItems {
    ItemName itemname = ItemName::NONE;
    Sprite sprite;
    int price = 0;
};
RECORD(CurrencyItems, itemname, sprite, price);

// The stock items recommended for one level.
struct LevelWithRecommendations {
    std::string LevelName;
    int LevelIndex = 0;
    int EpisodeIndex = 1;
    List<ItemName> levelRecommendedItems;
    List<ItemName> importantLevelItems;
};
RECORD(LevelWithRecommendations, LevelName, LevelIndex, EpisodeIndex, levelRecommendedItems, importantLevelItems);

struct LevelRecommendedItems {
    List<LevelWithRecommendations> levelRecommendedItems;

    // Record number `index`, counted from 0; a fault outside the list.
    const LevelWithRecommendations& LevelRecommendation(int index) const { return levelRecommendedItems[index]; }
    const List<ItemName>& RecommendedItems(int index) const { return LevelRecommendation(index).levelRecommendedItems; }
    const List<ItemName>& ImportantItems(int index) const { return LevelRecommendation(index).importantLevelItems; }
    // The record of that level, or null.
    const LevelWithRecommendations* Find(int episode, int level) const;
};
RECORD(LevelRecommendedItems, levelRecommendedItems);

// The item catalogue, kept across scenes.
class InventoryList : public Component {
public:
    static inline Ref<InventoryList> instance;

    List<InventoryItem> inventoryItems;
    List<CurrencyItems> currencyItems;
    LevelRecommendedItems levelRecommendations;

    // The first entry of that name, or null; valid while the catalogue lives.
    const InventoryItem* GetItem(ItemName item) const;
    Sprite GetItemImage(ItemName item) const;
    // Empty when the item is not catalogued.
    std::string GetItemPath(ItemName item) const;
    const CurrencyItems* GetCurrencyItem(ItemName item) const;
    bool IsStoreItem(ItemName) const { return true; }

private:
    void OnCreate() override;
};

// The player's four tray slots, the item in hand, and the road to and from the stock of bought items.
class InventoryManager : public Component {
public:
    static constexpr int kSlots = 4;

    List<Ref<ItemCollection>> inventoryItems;  // the tray; an empty slot is none
    Ref<ItemCollection> currentItem;           // the item in hand, in the tray or not
    Ref<ItemCollection> previousItem;          // put away by the last selection
    int selectedItemIndex = 0;
    bool isAlreadyWearedGloves = false;

    void AddToInventory(Ref<ItemCollection> item, bool isPurchase);
    void SelectItem(Ref<ItemCollection> item);
    // An empty slot puts the held item away and leaves the hands empty.
    void SelectItem(int Index);
    void RemoveItem(Ref<ItemCollection> item, int index);
    void RemoveItem(int index);
    void NullifyCurrentItem() { currentItem = nullptr; }
    bool IsItemInInventory(const Ref<ItemCollection>& item) const;
    bool IsItemInInventory(ItemName itemID) const;
    Ref<ItemCollection> GetItemAtIndex(int index) const;
    Ref<ItemCollection> GetCurrentItem() const { return GetItemAtIndex(selectedItemIndex); }
    bool IsInventoryFull() const;
    bool HasItemInInventory() const { return !inventoryItems.empty(); }
    bool IsInventoryEmpty() const { return inventoryItems.empty(); }
    void ResortInventory();
    // Counts every carried item that came from the stock back into it, once.
    void CheckForPersistentItemsOnLevelEnd();
    // A drink refills energy, gloves are worn; anything else leaves the stock and comes into the tray.
    void GetItemFromStock(ItemName item);
    void ChangeDropBtnState(bool Toggle);
    void DropItemForSwap();
    void DropCurrentItem() {}

private:
    void OnStart() override;
    int SlotOf(const Ref<ItemCollection>& item) const;
    // Stores what would go back to the stock at the level's end, should the program end first.
    void RecordStockInHands() const;

    int currentIndex = 0;
    bool isSwap = false;
    std::optional<ItemName> wornFromStock_;  // gloves taken from the stock are worn, not carried in the tray
};

}  // namespace Vantrel_5
