/*
 * Holds the paid props' counts and prices in static lists by stock slot and keeps the stored JSON
 * in step with them. OnStart loads the lists; from then on UseOne lowers a count, has the
 * controller run FillQuantities and saves. Saving reads the stored list again and replaces only
 * the quantities, so names and prices pass through unchanged.
 */
#include "career/teaser/prop_stock.hpp"

#include "career/teaser/mode_shell.hpp"
#include "services/analytics/career_log.hpp"
#include "services/prefs/preference_manager.hpp"

List<ObjectInfo> TeaserInventoryManager::GetDataFromJson() {
    List<ObjectInfo> stock = GlobalInventory::GetDataFromJson();
    // The scene may start before the inventory has seeded the value, and a damaged one parses short or not at all.
    if (const auto& seeded = GlobalInventory::globalInventoryInstance)
        for (int slot = stock.Count(); slot < seeded->Objects.Count(); ++slot) stock.push_back(seeded->Objects[slot]);
    return stock;
}

void TeaserInventoryManager::OnStart() {
    // The counts and prices are static and outlast this component, and the fetch only appends, so
    // a second visit without clearing would double the lists.
    itemQuantities.clear();
    itemPrices.clear();
    itemNames.clear();
    FetchQuantitiesFromJson();
}

void TeaserInventoryManager::FetchQuantitiesFromJson() {
    itemNames.push_back("Chalk");
    itemNames.push_back("Paper");
    for (const ObjectInfo& entry : GetDataFromJson()) {
        itemQuantities.push_back(entry.quantity);
        itemPrices.push_back(entry.price);
        itemNames.push_back(entry.Name);
    }
}

void TeaserInventoryManager::FillQuantitiesInJson() {
    List<ObjectInfo> stock = GetDataFromJson();
    for (int i = 0; i < itemQuantities.Count() && i < stock.Count(); ++i) stock[i].quantity = itemQuantities[i];
    const std::string text = ToJson(stock);
    Logger::Log("String: " + text);
    PreferenceManager::SetTeaserPropsProgress(text);
}

void TeaserInventoryManager::UseOne(int slot) {
    // A slot outside the loaded list, as before OnStart has run, changes and saves nothing.
    if (!itemQuantities.HasIndex(slot)) return;
    itemQuantities[slot] -= 1;
    if (const auto controller = TeaserModeUIController::Current()) controller->FillQuantities();
    FillQuantitiesInJson();
}

COMPONENT(TeaserInventoryManager, Component, FIELDS(itemNames));

void TeaserStoreManager::UpdateCoinsValue() {
    if (totalQuantity) totalQuantity->text = fmt::format("{}", PreferenceManager::currentBalance());
}

COMPONENT(TeaserStoreManager, Component, FIELDS(totalQuantity), ACTIONS(UpdateCoinsValue));
