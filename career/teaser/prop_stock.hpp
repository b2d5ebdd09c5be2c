#pragma once

#include "career/frontend/rewards.hpp"

// The saved stock of the thirteen paid props, "TeaserProgress", in memory by stock slot; written back after each use.
class TeaserInventoryManager : public Component {
public:
    static inline List<int> itemQuantities, itemPrices;
    List<std::string> itemNames;  // "Chalk", "Paper", then the stock's names: by tray index + 2

    // The stored list; what is missing or unreadable is taken from the stock that a first start is given.
    static List<ObjectInfo> GetDataFromJson();
    void FetchQuantitiesFromJson();
    static void FillQuantitiesInJson();
    std::string GetItemName(int index) const { return itemNames.HasIndex(index) ? itemNames[index] : std::string(); }
    // Takes one from a stock slot and saves the stock at once; the count may go below 0.
    static void UseOne(int slot);

private:
    void OnStart() override;
};

// The coin label of the store panel, which stays hidden in the Teaser scene.
class TeaserStoreManager : public Component {
public:
    Ref<Text> totalQuantity;

    void UpdateCoinsValue();
};
