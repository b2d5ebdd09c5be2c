#pragma once

#include "services/constants/career_names.hpp"

namespace Vantrel_5 {

class ItemCollection;

// One item of the catalogue.
struct InventoryItem {
    ItemName itemName = ItemName::NONE;
    int price = 0;  // coins
    Sprite itemTrayImage;
    std::string inventoryName;  // display name; may be empty
};
RECORD(InventoryItem, itemName, price, itemTrayImage, inventoryName);

// The stock items recommended for one level.
struct LevelWithRecommendations {
    std::string LevelName;
    int LevelIndex = 0;
    int EpisodeIndex = 0;
    List<ItemName> levelRecommendedItems;
    List<ItemName> importantLevelItems;
};
RECORD(LevelWithRecommendations, LevelName, LevelIndex, EpisodeIndex, levelRecommendedItems, importantLevelItems);

struct LevelRecommendations {
    List<LevelWithRecommendations> levelRecommendedItems;
};
RECORD(LevelRecommendations, levelRecommendedItems);

// The item catalogue, kept across scenes.
class InventoryList : public Component {
public:
    static inline Ref<InventoryList> instance;

    List<InventoryItem> items;
    LevelRecommendations levelRecommendations;

    // The first entry of that name, or none.
    const InventoryItem* GetItem(ItemName item) const;
    Sprite GetItemImage(ItemName item) const;

private:
    void OnCreate() override;
};

// The player's four tray slots, the item in hand, and the road to and from the stock of bought items.
class InventoryManager : public Component {
public:
    static constexpr int kSlots = 4;

    Ref<ItemCollection> currentItem;  // the item in hand

    // A drink refills energy; anything else leaves the stock and comes into the tray.
    void GetItemFromStock(ItemName item);
    void SelectItem(int index);
    bool IsInventoryFull() const;
    // Counts every carried item that came from the stock back into it, once.
    void CheckForPersistentItemsOnLevelEnd();
};

}  // namespace Vantrel_5
