/*
 * Buys in the store and watches its adverts, from the career menu and from inside a level, then
 * checks balances, item counts and the tab on show. StoreMenu keeps the open tab in a static and
 * the balances sit in PreferenceManager, so tests set a balance, open a tab, act and read both
 * back. A purchase that falls short leads to a panel for the missing currency, and closing that
 * panel either returns to the energy page or ends the store. In a level the robbers stay frozen
 * for as long as the store is open.
 */
#include <gtest/gtest.h>

#include "career/core/inventory.hpp"
#include "career/frontend/store.hpp"
#include "career/level/game_manager.hpp"
#include "engine/platform/outside/local.hpp"
#include "services/prefs/preference_manager.hpp"
#include "tests/players/career.hpp"

namespace {

using engine::outside::AdvertBehaviour;
using engine::outside::surroundings;

int Coins() { return PreferenceManager::currentBalance(); }
int Stars() { return PreferenceManager::CurrentStarsBalance.Get(); }
int Drinks() { return PreferenceManager::GetItemCount(ItemName::ENERGY_DRINK); }

// The first run is marked as done before the start, so that the game comes up in the menu. The
// ASSERT leaves only this helper, not the test that called it.
void OpenCareerMenu(Driver& game) {
    career::MarkFirstRunDone();
    game.StartUp(Driver::Game::Career);
    ASSERT_TRUE(game.StepUntilScene("Menu"));
}

// Steps 5 seconds so that the advert can end, then puts the global behaviour back to paying, so
// one call's outcome does not carry over to the next.
void WatchAdvert(Driver& game, std::string_view button, AdvertBehaviour behaviour) {
    surroundings.adverts = behaviour;
    game.TapWhenReady(button);
    game.Step(5);
    surroundings.adverts = AdvertBehaviour::Reward;
}

bool Has(const List<std::string>& events, std::string_view name) { return std::ranges::count(events, name) > 0; }

bool RobbersFrozen() { return GameManager::Instance->robbersStatus == Status::DISABLED; }

TEST(CareerStore, TheMenuHeaderOpensTheStoreWhoseAdvertsPayOnlyWhenWatchedToTheEnd) {
    Driver game;
    OpenCareerMenu(game);
    game.TapWhenReady("Wallet/Coins/Plus");
    EXPECT_TRUE(game.Sees("50 coins for an advert"));
    EXPECT_EQ(StoreMenu::storeOpenedTab, MenuTab::COINS_MENU);
    // Empties the events gathered while the store opened, so that the list taken below holds only
    // what the adverts sent.
    game.TakeEventNames();

    const int coins = Coins();
    WatchAdvert(game, "CoinsPage/Free/Watch", AdvertBehaviour::Abandon);
    EXPECT_EQ(Coins(), coins);
    WatchAdvert(game, "CoinsPage/Free/Watch", AdvertBehaviour::None);
    EXPECT_EQ(Coins(), coins);
    // The paying advert comes last: a balance of exactly 50 more also shows that the two before it
    // paid nothing late.
    WatchAdvert(game, "CoinsPage/Free/Watch", AdvertBehaviour::Reward);
    EXPECT_EQ(Coins(), coins + 50);
    EXPECT_TRUE(game.Sees("50 coins have been added successfully."));
    const auto events = game.TakeEventNames();
    EXPECT_TRUE(Has(events, "Store:CoinsTab:Free:DisplayRad"));
    EXPECT_TRUE(Has(events, "Store:CoinsTab:Free:rAdNotAvailable"));
    EXPECT_TRUE(Has(events, "Store:CoinsTab:Free:rAdDisplayed"));

    game.TapWhenReady("StarsTab");
    const int stars = Stars();
    WatchAdvert(game, "StarsPage/Free/Watch", AdvertBehaviour::Reward);
    EXPECT_EQ(Stars(), stars + 1);
    // The label belongs to the menu behind the store and has to follow while the store is still
    // open.
    EXPECT_EQ(game.ObjectAt("/Menu/Wallet/Stars/Label")->Get<Text>()->text, std::to_string(stars + 1));
}

// One press of the back key closes the store alone: the menu behind it neither steps back nor asks to leave.
TEST(CareerStore, TheBackKeyClosesOnlyTheStore) {
    Driver game;
    OpenCareerMenu(game);
    game.TapWhenReady("Wallet/Stars/Plus");
    game.Press(Key::Escape);
    game.Step(0.5f);
    EXPECT_EQ(StoreMenu::storeOpenedTab, MenuTab::NONE);
    EXPECT_FALSE(StoreMenu::Instance->IsOpen());
    EXPECT_FALSE(game.ObjectAt("/Menu/Quit")->IsActive());
    // The button can be tapped only if neither the store nor a leaving question still covers the
    // menu.
    EXPECT_TRUE(game.CanTap("PlayButton"));
}

struct EnergyPack {
    // 0 is the single drink, anything else the pack of ten.
    int pack;
    bool withStars;
    // Set just before the purchase. In the rows that buy it is the exact price, so nothing is left
    // over.
    int balance;
    int drinks;  // gained
    MenuTab shownAfter;
};

TEST(CareerStore, EnergyPacksBuyAtTheirExactPriceAndOpenTheShortPanelBelowIt) {
    // The rows sit on the edge of the price: 500 coins buy ten drinks, 499 buy none and open the
    // panel for the missing currency. They share one run, so each row has to end with the store
    // closed.
    const EnergyPack cases[] = {
        {0, false, 100, 1, MenuTab::ENERGY_MENU},           {1, false, 500, 10, MenuTab::ENERGY_MENU},
        {1, false, 499, 0, MenuTab::NOT_ENOUGH_COINS_MENU}, {0, true, 75, 1, MenuTab::ENERGY_MENU},
        {1, true, 499, 0, MenuTab::NOT_ENOUGH_STARS_MENU},
    };
    Driver game;
    OpenCareerMenu(game);
    for (const EnergyPack& buy : cases) {
        SCOPED_TRACE(fmt::format("pack {} for {} {}", buy.pack, buy.balance, buy.withStars ? "stars" : "coins"));
        if (buy.withStars)
            PreferenceManager::CurrentStarsBalance.Set(buy.balance);
        else
            PreferenceManager::SetCurrentBalance(buy.balance);
        const int drinks = Drinks();
        StoreMenu::Instance->ShowStoreMenu(MenuTab::ENERGY_MENU);
        game.TapWhenReady(
            fmt::format("EnergyPage/{}/{}", buy.pack ? "Ten" : "One", buy.withStars ? "ForStars" : "ForCoins"));
        EXPECT_EQ(Drinks(), drinks + buy.drinks);
        EXPECT_EQ(StoreMenu::storeOpenedTab, buy.shownAfter);
        // Only a purchase is held to an empty balance; a row that falls short gains no drinks and
        // skips this.
        if (buy.drinks) EXPECT_EQ(buy.withStars ? Stars() : Coins(), 0);
        // For the row with 499 coins the first call only goes back to the energy page, and the
        // second closes the store. For the others the first call closes it, and the second must
        // leave it closed.
        StoreMenu::Instance->HideStoreMenu();
        // Coins short on the energy page lead back to it; stars short close the store.
        EXPECT_EQ(StoreMenu::Instance->IsOpen(), buy.shownAfter == MenuTab::NOT_ENOUGH_COINS_MENU);
        StoreMenu::Instance->HideStoreMenu();
        EXPECT_FALSE(StoreMenu::Instance->IsOpen());
    }
}

// Going back from the short-coins panel to the energy page keeps the store open, and so the robbers frozen.
TEST(CareerStore, TheRobbersStayFrozenUntilTheStoreReallyCloses) {
    Driver game;
    career::OpenLevel(game, 1, 2);
    // One coin below the price of ten drinks, so the purchase opens the panel for missing coins.
    PreferenceManager::SetCurrentBalance(499);
    StoreMenu::Instance->ShowStoreMenu(MenuTab::ENERGY_MENU);
    EXPECT_TRUE(RobbersFrozen());
    game.TapWhenReady("EnergyPage/Ten/ForCoins");
    ASSERT_EQ(StoreMenu::storeOpenedTab, MenuTab::NOT_ENOUGH_COINS_MENU);
    // The first press goes from the panel back to the energy page, the second closes the store.
    // Unfreezing at the first would set the robbers moving behind an open store.
    game.Press(Key::Escape);
    game.Step(0.2f);
    EXPECT_EQ(StoreMenu::storeOpenedTab, MenuTab::ENERGY_MENU);
    EXPECT_TRUE(RobbersFrozen());
    game.Press(Key::Escape);
    game.Step(0.2f);
    EXPECT_FALSE(StoreMenu::Instance->IsOpen());
    EXPECT_FALSE(RobbersFrozen());
}

// Bought for use, an item goes into the tray and the units already in the stock stay there.
TEST(CareerStore, ABuyForUseKeepsTheStockAsItWas) {
    Driver game;
    career::OpenLevel(game, 1, 2);
    for (const ItemName item : {ItemName::GLOVES, ItemName::ENERGY_DRINK}) {
        SCOPED_TRACE(EnumName(item));
        PreferenceManager::SetItemCountInStock(item, 2);
        PreferenceManager::SetCurrentBalance(1000);
        StoreMenu::Instance->PurchaseItemForUsage(item);
        game.Step(0.2f);
        // Still 2: the bought unit was not added to the stock, and no stocked unit was used in its
        // place.
        EXPECT_EQ(PreferenceManager::GetItemCount(item), 2);
        EXPECT_EQ(Coins(), 1000 - Vantrel_5::InventoryList::instance->GetItem(item)->price);
    }
    // The gloves bought in the loop are already on, with no further tap.
    EXPECT_TRUE(GameManager::Instance->inventoryManager->isAlreadyWearedGloves);

    // With no coins the purchase gives nothing and opens the panel for missing coins, although no
    // store page was open before.
    PreferenceManager::SetCurrentBalance(0);
    StoreMenu::Instance->PurchaseItemForUsage(ItemName::HAMMER);
    EXPECT_EQ(PreferenceManager::GetItemCount(ItemName::HAMMER), 0);
    EXPECT_EQ(StoreMenu::storeOpenedTab, MenuTab::NOT_ENOUGH_COINS_MENU);
    EXPECT_TRUE(game.Sees("Not enough coins!"));
}

}  // namespace
