/*
 * Runs the coin, star and energy store, the in-level stock menu and the tray button that leads to
 * it. StoreMenu tracks the open page and the one before it, and those two values decide which
 * panels show, which events are logged and where closing leads. Purchases and advert rewards
 * follow one pattern: read the saved balance, write the new one, log the flow, change the stock,
 * then refresh the labels through UpdateStats. The stock menu stops the player while it is open,
 * and tutorials narrow what can be reached in it.
 */
#include "career/frontend/store.hpp"

#include "career/core/inventory.hpp"
#include "career/core/player/player_controller.hpp"
#include "career/frontend/episodes.hpp"
#include "career/level/game_manager.hpp"
#include "career/level/guides.hpp"
#include "career/level/hud/hud.hpp"
#include "services/ads/ads_manager.hpp"
#include "services/analytics/career_log.hpp"
#include "services/helpers/utility_methods.hpp"
#include "services/prefs/preference_manager.hpp"
#include "services/sound/career_sound_manager.hpp"
#include "services/ui_widgets/toast.hpp"

using Vantrel_5::TutorialsHandler;
using Vantrel_5::TutorialType;

namespace {

// The toast in RewardAfterRad spells out 50 in its own text, so the two must be changed together.
constexpr int kAdvertCoins = 50;

void PlayClick() {
    if (SoundManager::instance) SoundManager::instance->PlaySound(SoundManager::SoundEfect::BUTTONCLICKSOUND);
}

void ToastText(const std::string& text) {
    if (Toast::current) Toast::current->Show(text, 1.5f);
}

void Show(const Ref<GameObject>& thing, bool shown) {
    if (thing) thing->SetActive(shown);
}

// False when there is no tutorial handler, so a true result also means that the instance can be
// used.
bool CurrentTutorialIs(TutorialType tutorial) {
    return TutorialsHandler::instance && TutorialsHandler::instance->CurrentTutorialIs(tutorial);
}

// The analytics word of a page for the free reward's events; empty for a closed store.
std::string_view FreeRewardPage(MenuTab tab) {
    switch (tab) {
        case MenuTab::COINS_MENU: return "Store:CoinsTab";
        case MenuTab::STARS_MENU: return "Store:StarTab";
        case MenuTab::ENERGY_MENU: return "Store:EnergyTab";
        case MenuTab::NOT_ENOUGH_COINS_MENU: return "NotEnoughCoins";
        case MenuTab::NOT_ENOUGH_STARS_MENU: return "NotEnoughStars";
        case MenuTab::NONE: break;
    }
    // Reached for NONE, and LogFreeReward takes the empty result as a sign to log nothing.
    return {};
}

void LogFreeReward(std::string_view what) {
    // The page is read when the advert's callback arrives, not when the button was tapped, so the
    // event carries the page open at that moment.
    if (const std::string_view page = FreeRewardPage(StoreMenu::storeOpenedTab); !page.empty())
        Constant::LogDesignEvent(fmt::format("{}:Free:{}", page, what));
}

}  // namespace

void SpriteHolder::Show(bool pressed) {
    if (const auto image = Get<Image>()) image->sprite = pressed ? pressedState : normalState;
}

void StoreMenu::OnCreate() { Instance = this; }

void StoreMenu::OnStart() {
    object->Keep();
    // Hides the energy button and page at the start. ShowPage can still bring the page up if
    // ENERGY_MENU is asked for.
    ToggleEnergyTab(false);  // energy is unlimited
}

// Opens the store on a page or on one of the short panels. Both short panels are hidden first, so
// that one left from an earlier visit does not stand over the new page; the switch then raises
// what was asked for.
void StoreMenu::ShowStoreMenu(MenuTab tab) {
    if (GameManager::Instance) GameManager::Instance->DisableRobbers();
    // Must be read before storeOpenedTab is overwritten. From a closed store there is no earlier
    // page, so the new one stands in for it further down.
    previousMenuTab = storeOpenedTab;
    Constant::LogDesignEvent("Store:Show");
    Show(storeTabsMenu, true);
    Show(upperStripPanel, true);
    Show(notEnoughCoinsPanel, false);
    Show(notEnoughStarsPanel, false);
    storeOpenedTab = tab;
    if (previousMenuTab == MenuTab::NONE) previousMenuTab = tab;
    switch (tab) {
        case MenuTab::COINS_MENU: TabBtnEvent(0); break;
        case MenuTab::STARS_MENU: TabBtnEvent(1); break;
        case MenuTab::ENERGY_MENU: TabBtnEvent(2); break;
        // The popup method copies storeOpenedTab into previousMenuTab, and that is already the
        // popup's own value here. So a shortage opened this way closes the store instead of
        // returning to a page.
        case MenuTab::NOT_ENOUGH_COINS_MENU: EnableNotEnoughCoinsPopup(); break;
        case MenuTab::NOT_ENOUGH_STARS_MENU: EnableNotEnoughStarsPopup(); break;
        case MenuTab::NONE: break;
    }
    UpdateStats();
}

// Closes the store, with one exception: a coin shortage that came up on the energy page steps back
// to that page. The pair of saved tabs tells the two apart.
void StoreMenu::HideStoreMenu() {
    PlayClick();
    UpdateStats();
    // Holds when BuyEnergyWithCoins raised the panel while the energy page was open. After the
    // step back the open tab is ENERGY_MENU, so the next call fails this test and closes the
    // store.
    if (previousMenuTab == MenuTab::ENERGY_MENU && storeOpenedTab == MenuTab::NOT_ENOUGH_COINS_MENU) {
        // Back to the energy page: the store stays open, and so the robbers stay where they are.
        Constant::LogDesignEvent("Store:Show");
        Show(storeTabsMenu, true);
        Show(upperStripPanel, true);
        Show(tabsPanel, true);
        Show(notEnoughCoinsPanel, false);
        Show(notEnoughStarsPanel, false);
        storeOpenedTab = MenuTab::ENERGY_MENU;
        ShowPage(2);
        return;
    }
    if (GameManager::Instance) GameManager::Instance->EnableRobbers();
    // Must come before the tab is set to NONE below, so that the close is logged for a store that
    // was open.
    if (IsOpen()) Constant::LogDesignEvent("Store:Close");
    storeOpenedTab = MenuTab::NONE;
    Show(storeTabsMenu, false);
}

void StoreMenu::EnableNotEnoughCoinsPopup() {
    Constant::LogDesignEvent("NotEnoughCoinsPopup:Show");
    // Remembers the page the shortage came from, which HideStoreMenu needs to find its way back.
    // It has to be saved before the next line replaces it.
    previousMenuTab = storeOpenedTab;
    storeOpenedTab = MenuTab::NOT_ENOUGH_COINS_MENU;
    Show(tabsPanel, false);
    Show(upperStripPanel, false);
    ShowPage(-1);  // the short panel stands alone, not over the page that was open last
    Show(notEnoughCoinsPanel, true);
}

void StoreMenu::EnableNotEnoughStarsPopup() {
    Constant::LogDesignEvent("NotEnoughStarsPopup:Show");
    previousMenuTab = storeOpenedTab;
    storeOpenedTab = MenuTab::NOT_ENOUGH_STARS_MENU;
    Show(tabsPanel, false);
    Show(upperStripPanel, false);
    ShowPage(-1);  // the short panel stands alone, not over the page that was open last
    Show(notEnoughStarsPanel, true);
}

// Also reached from ShowStoreMenu, so opening a page logs and sounds like tapping its tab. It
// leaves previousMenuTab alone: moving between tabs does not make a page to return to.
void StoreMenu::TabBtnEvent(int i) {
    static constexpr MenuTab kTabs[] = {MenuTab::COINS_MENU, MenuTab::STARS_MENU, MenuTab::ENERGY_MENU};
    static constexpr std::string_view kEvents[] = {"Store:CoinsTab:Show", "Store:StarTab:Show", "Store:EnergyTab:Show"};
    // The index comes from a button's action, and both tables have three entries; anything outside
    // 0 to 2 is ignored.
    if (i < 0 || i > 2) return;
    storeOpenedTab = kTabs[i];
    Constant::LogDesignEvent(kEvents[i]);
    Show(tabsPanel, true);
    PlayClick();
    ShowPage(i);
}

// Shows one page and draws its tab as pressed. An index that matches none, such as -1, hides all
// three and releases all the tabs.
void StoreMenu::ShowPage(int page) {
    const Ref<GameObject> pages[] = {coinsMenu, starsMenu, energyMenu};
    const Ref<SpriteHolder> tabs[] = {coinsBtn, starsBtn, energyBtn};
    for (int i = 0; i < 3; ++i) {
        Show(pages[i], i == page);
        if (tabs[i]) tabs[i]->Show(i == page);
    }
}

void StoreMenu::WatchVideoForFreeReward(int index) {
    PlayClick();
    // The choice is kept in a member because the reward callback takes no argument. An index
    // outside 0 to 2 leaves the earlier choice in place.
    if (index >= 0 && index <= 2) freeItemOnRewardedVideo = index;
    if (!AdsManager::Instance) return;
    AdsManager::Instance->ShowRewardedVideo({this, &StoreMenu::RewardAfterRad}, {this, &StoreMenu::OnAdNotShown},
                                            {this, &StoreMenu::OnAdShown}, true);
}

void StoreMenu::OnAdShown() { LogFreeReward("DisplayRad"); }
void StoreMenu::OnAdNotShown() { LogFreeReward("rAdNotAvailable"); }

// Pays by the item chosen at the tap, whatever page is open by now. The page decides just the
// event: if the player has moved to another one, the reward is still given and the page's event is
// left out.
void StoreMenu::RewardAfterRad() {
    switch (freeItemOnRewardedVideo) {
        case 2:
            AddEnergyDrinks(1);
            ToastText("1 energy drink have been added successfully.");
            if (storeOpenedTab == MenuTab::ENERGY_MENU) Constant::LogDesignEvent("Store:EnergyTab:Free:rAdDisplayed");
            break;
        case 1:
            PreferenceManager::CurrentStarsBalance.Set(PreferenceManager::CurrentStarsBalance.Get() + 1);
            Constant::LogResourceEvent(ResourceFlow::Source, Constant::Currency_Star, 1, "RewardedVid", "RewardedVid");
            ToastText("1 star have been added successfully.");
            if (storeOpenedTab == MenuTab::NOT_ENOUGH_STARS_MENU)
                Constant::LogDesignEvent("NotEnoughStars:Free:rAdDisplayed");
            else if (storeOpenedTab == MenuTab::STARS_MENU)
                Constant::LogDesignEvent("Store:StarTab:Free:rAdDisplayed");
            break;
        // Covers 0, the coins.
        default:
            PreferenceManager::SetCurrentBalance(PreferenceManager::currentBalance() + kAdvertCoins);
            Constant::LogResourceEvent(ResourceFlow::Source, Constant::Currency, kAdvertCoins, "RewardedVid",
                                       "RewardedVid");
            ToastText("50 coins have been added successfully.");
            if (storeOpenedTab == MenuTab::NOT_ENOUGH_COINS_MENU)
                Constant::LogDesignEvent("NotEnoughCoins:Free:rAdDisplayed");
            else if (storeOpenedTab == MenuTab::COINS_MENU)
                Constant::LogDesignEvent("Store:CoinsTab:Free:rAdDisplayed");
            break;
    }
    UpdateStats();
}

void StoreMenu::AddEnergyDrinks(int count) {
    PreferenceManager::SetItemCountInStock(ItemName::ENERGY_DRINK,
                                           PreferenceManager::GetItemCount(ItemName::ENERGY_DRINK) + count);
}

bool StoreMenu::StoreTutorialRunning() const { return CurrentTutorialIs(TutorialType::STORE_TUTORIAL); }

// Pack 0 is one drink for 100 coins and pack 1 is ten for 500; other values do nothing but click.
void StoreMenu::BuyEnergyWithCoins(int pack) {
    PlayClick();
    if (pack != 0 && pack != 1) return;
    const int price = pack == 1 ? 500 : 100;
    const int balance = PreferenceManager::currentBalance();
    // A balance equal to the price is enough: 500 coins buy the large pack and leave 0, while 450
    // lead to the shortage panel with nothing charged. Called directly, the panel method records
    // the current page as the one to go back to.
    if (balance < price) {
        EnableNotEnoughCoinsPopup();
        return;
    }
    PreferenceManager::SetCurrentBalance(balance - price);
    Constant::LogResourceEvent(ResourceFlow::Sink, Constant::Currency, static_cast<float>(price), "Store",
                               pack == 1 ? "Pack of 10 Energies" : "Pack of 1 Energy");
    if (pack == 1) {
        AddEnergyDrinks(10);
        UpdateStats();
        ToastText("10 energy drinks have been added successfully.");
        return;
    }
    // During the store tutorial the coins are charged as usual, but the handler takes over from
    // here and no drink is added to the stock by this method.
    if (StoreTutorialRunning()) {
        TutorialsHandler::instance->EnergyStoreTutorialHandling();
    } else {
        AddEnergyDrinks(1);
        ToastText("1 energy drink has been added successfully.");
    }
    UpdateStats();
}

// The same steps as with coins, at 75 stars for one drink and 500 for ten, but without the
// tutorial's special case.
void StoreMenu::BuyEnergyWithStars(int pack) {
    PlayClick();
    if (pack != 0 && pack != 1) return;
    const int price = pack == 1 ? 500 : 75;
    const int balance = PreferenceManager::CurrentStarsBalance.Get();
    if (balance < price) {
        EnableNotEnoughStarsPopup();
        return;
    }
    PreferenceManager::CurrentStarsBalance.Set(balance - price);
    Constant::LogResourceEvent(ResourceFlow::Sink, Constant::Currency_Star, static_cast<float>(price), "Store",
                               pack == 1 ? "Pack of 10 Energies" : "Pack of 1 Energy");
    AddEnergyDrinks(pack == 1 ? 10 : 1);
    UpdateStats();
    ToastText(pack == 1 ? "10 energy drinks have been added successfully."
                        : "1 energy drinks has been added successfully.");
}

// Buys one piece at its listed price. The flag is raised on success and never lowered, so the
// caller must start it at false. An item without a list entry returns quietly, and a short balance
// opens the coin shortage panel with nothing charged. Labels are not refreshed here.
void StoreMenu::PurchaseItemForStock(ItemName name, bool& isSuccessfulPurchase) {
    const Vantrel_5::InventoryItem* entry =
        Vantrel_5::InventoryList::instance ? Vantrel_5::InventoryList::instance->GetItem(name) : nullptr;
    if (!entry) return;
    const int balance = PreferenceManager::currentBalance();
    if (balance < entry->price) {
        ShowStoreMenu(MenuTab::NOT_ENOUGH_COINS_MENU);
        return;
    }
    PreferenceManager::SetCurrentBalance(balance - entry->price);
    Constant::LogResourceEvent(ResourceFlow::Sink, Constant::Currency, static_cast<float>(entry->price),
                               Constant::InventoryItem, EnumName(name));
    PreferenceManager::SetItemCountInStock(name, PreferenceManager::GetItemCount(name) + 1);
    isSuccessfulPurchase = true;
}

// Buys an item to be used at once, so the stock ends where it was before the purchase.
void StoreMenu::PurchaseItemForUsage(ItemName name) {
    bool bought = false;
    PurchaseItemForStock(name, bought);
    if (!bought) return;
    // Counted after the purchase, to see below whether the hand took one out. With 2 in stock the
    // purchase makes 3: if the hand lowers that to 2 nothing more is done, and if it is still 3
    // the line below sets 2.
    const int stock = PreferenceManager::GetItemCount(name);
    // Taking it out of the stock is the hand's job, which a drink skips: either way the bought one alone goes.
    if (GameManager::Instance && GameManager::Instance->inventoryManager)
        GameManager::Instance->inventoryManager->GetItemFromStock(name);
    if (PreferenceManager::GetItemCount(name) == stock) PreferenceManager::SetItemCountInStock(name, stock - 1);
    UpdateStats();
}

// Rereads the saved balances and passes them to whatever shows them in the active scene. In other
// scenes than the two named here, just the store's own texts change.
void StoreMenu::UpdateStats() {
    if (coinsText) coinsText->text = std::to_string(PreferenceManager::currentBalance());
    if (starsText) starsText->text = std::to_string(PreferenceManager::CurrentStarsBalance.Get());
    const std::string& scene = Scenes::ActiveName();
    if (scene == Constant::SCENE::MAIN_MENU) {
        for (const auto& menu : FindAll<Vantrel_5::StockInventoyMenu>()) menu->UpdateChildCells();
        if (MainMenu::Instance) MainMenu::Instance->updateCoinsValue();
    } else if (scene == Constant::SCENE::GAME_PLAYEpisode4) {
        // In a level just the stock menus that are open are redrawn, while the main menu redraws
        // each one found.
        for (const auto& menu : FindAll<Vantrel_5::StockInventoyMenu>())
            if (menu->object->IsActive()) menu->UpdateChildCells();
        if (GameManager::Instance && GameManager::Instance->hintManager)
            GameManager::Instance->hintManager->UpdateStarsCount();
        if (HUD::Instance) {
            HUD::Instance->updateCoinsValue();
            HUD::Instance->UpdateStarsText();
        }
    }
}

void StoreMenu::ShowStoreMessage(std::string text) {
    if (tutorialText) Run(Vantrel_5::UtilityMethods::TypeProceduralText(tutorialText, std::move(text), 2));
}

void StoreMenu::Toggle_TutorialBlock(bool b) {
    for (const auto& block : TutorialBlock) Show(block, b);
}

// Switches the button and the page together, so turning it on also shows the page at once.
void StoreMenu::ToggleEnergyTab(bool b) {
    if (energyBtn) energyBtn->object->SetActive(b);
    Show(energyMenu, b);
}

// The menu header: the balances, and the buttons that open the store.
class MenuHeadeHandler : public Component {
public:
    // Put before each event name, so the same header can report from different screens: the
    // default gives "Menu:CoinsPurchaseTap".
    std::string prefixString = "Menu";
    Ref<Text> coinsText, starsText;

    void UpdateHeaderStats() {
        if (coinsText) coinsText->text = std::to_string(PreferenceManager::currentBalance());
        if (starsText) starsText->text = std::to_string(PreferenceManager::CurrentStarsBalance.Get());
    }
    void ShowCoinsMenu() { Open(":CoinsPurchaseTap", MenuTab::COINS_MENU); }
    void ShowStarsMenu() { Open(":StarsPurchaseTap", MenuTab::STARS_MENU); }
    void ShowEnergyMenu() {
        Constant::LogError("Show EMe");
        Constant::LogDesignEvent(prefixString + ":EnergyPurchaseTap");
        if (StoreMenu::Instance) StoreMenu::Instance->ShowStoreMenu(MenuTab::ENERGY_MENU);
    }
    void BtnTapSound() { PlayClick(); }
    void BackButtonPressed() { PlayClick(); }

private:
    // The balances may have changed while the header was hidden, so they are read again each time
    // it comes up.
    void OnEnable() override { UpdateHeaderStats(); }
    void Open(std::string_view event, MenuTab tab) {
        // The event is turned into a string first because a string and a string_view cannot be
        // joined with + before C++26.
        Constant::LogDesignEvent(prefixString + std::string(event));
        if (StoreMenu::Instance) StoreMenu::Instance->ShowStoreMenu(tab);
        PlayClick();
    }
};
COMPONENT(MenuHeadeHandler, Component, FIELDS(prefixString, coinsText, starsText),
          ACTIONS(UpdateHeaderStats, ShowCoinsMenu, ShowStarsMenu, ShowEnergyMenu, BtnTapSound, BackButtonPressed));

// A small popup that sends the player to the coins page.
class BuyMoreCoins : public Component {
public:
    // Both buttons remove the popup. Here the store is asked for first, and the popup goes even
    // when there is no store to open.
    void ShowStore() {
        if (StoreMenu::Instance) StoreMenu::Instance->ShowStoreMenu(MenuTab::COINS_MENU);
        Destroy(object);
    }
    void Ok_Btn() { Destroy(object); }
};
COMPONENT(BuyMoreCoins, Component, ACTIONS(ShowStore, Ok_Btn));

// The in-level stock menu.

Ref<Vantrel_5::GameplayStockInventoryCellsGenerator> GameplayStockInventory::CellsGenerator() {
    // Looked up on first use and then kept. A search that finds nothing is not remembered, so the
    // next call tries again.
    if (!generator_) generator_ = GetInChildren<Vantrel_5::GameplayStockInventoryCellsGenerator>();
    return generator_;
}

void GameplayStockInventory::UpdateCoins() {
    if (coinText) coinText->text = std::to_string(PreferenceManager::currentBalance());
}

// Stops the player and hides the movement controls while the menu is open; OnDisable undoes it.
// Each object is checked on its own, because the menu can be enabled without a game manager, a
// player or a HUD.
void GameplayStockInventory::OnEnable() {
    StockInventoyMenu::OnEnable();
    Constant::LogDesignEvent("Inventory:Show");
    GameManager* hub = GameManager::Instance.Pointer();
    const auto player = hub ? hub->playerController : Ref<PlayerController>();
    if (player) player->RigidbodyFixer(-10);
    // Where a tutorial handler exists the robbers are not touched here, and OnDisable makes the
    // same choice, so the two calls stay paired. With no tutorial running, a blocker still up from
    // an earlier one is cleared.
    if (TutorialsHandler::instance) {
        if (CurrentTutorialIs(TutorialType::NONE) && accessBlocker && accessBlocker->IsActive()) normalizeInventory();
    } else if (hub) {
        hub->DisableRobbers();
    }
    if (player) player->StopPlayerMovementRotation();
    if (HUD::Instance) HUD::Instance->Toggle_MovementControls(false);
}

void GameplayStockInventory::OnDisable() {
    Constant::LogDesignEvent("Inventory:Close");
    GameManager* hub = GameManager::Instance.Pointer();
    const auto player = hub ? hub->playerController : Ref<PlayerController>();
    if (player) player->RestoreNormal();
    if (TutorialsHandler::instance) {
        // While this tutorial is current the movement and the controls stay off after the menu
        // closes. RestoreNormal above has already run by then.
        if (CurrentTutorialIs(TutorialType::USE_ITEM_TUTORIIAL)) return;
    } else if (hub) {
        hub->EnableRobbers();
    }
    if (player) player->ResumePlayerMovementRotation();
    if (HUD::Instance) HUD::Instance->Toggle_MovementControls(true);
}

// Lifts a tutorial's limits: it undoes ShowTutorialStuff and also shows the close button, which
// the tray button's handler hides.
void GameplayStockInventory::normalizeInventory() {
    Show(accessBlocker, false);
    if (inventoryRect) {
        inventoryRect->horizontal = true;
        inventoryRect->SetHorizontalPosition(0);
    }
    Show(closeStoreBtn, true);
}

// Limits the menu to what the current tutorial wants: input is blocked, scrolling is off and the
// list is moved to the item in question. It reads the current tutorial, so it has to run while
// that is still the right one.
void GameplayStockInventory::ShowTutorialStuff() {
    Show(accessBlocker, true);
    if (inventoryRect) inventoryRect->horizontal = false;
    if (CurrentTutorialIs(TutorialType::ITEM_PURCHASE_TUTORIAL) ||
        CurrentTutorialIs(TutorialType::DOOR_LOCK_TUTORIAL)) {
        int first = 0;
        for (int i = 0; i < cells.Count(); ++i)
            if (cells[i] && cells[i]->cellItem == ItemName::LOCKPICK) {
                // One past the matching cell, and the first match wins.
                first = i + 1;
                break;
            }
        if (inventoryRect && !cells.empty())
            inventoryRect->SetHorizontalPosition(static_cast<float>(first) / cells.Count() - 0.0135f);
    } else if (CurrentTutorialIs(TutorialType::STORE_TUTORIAL) || CurrentTutorialIs(TutorialType::ENERGY_TUTORIAL)) {
        Constant::LogError("Changing transform for energy");
        if (inventoryRect) inventoryRect->SetHorizontalPosition(0);
    }
}

// The tray's open-store button.

void InventoryTrayCanvas::TutorialHandlingForTrayButton() {
    Constant::LogDesignEvent("Gameplay:InventoryTap");
    PlayClick();
    const auto tutorials = TutorialsHandler::instance;
    if (!tutorials) return;
    const bool energy = tutorials->CurrentTutorialIs(TutorialType::ENERGY_TUTORIAL);
    if (!energy && !tutorials->CurrentTutorialIs(TutorialType::DOOR_LOCK_TUTORIAL)) return;
    // Ends the button's tween for good; the last line of the method sets the scale back to 1,
    // since the tween may have been cut off midway.
    if (openStoreButton) Tween::Kill(openStoreButton);
    GameManager* hub = GameManager::Instance.Pointer();
    const auto menu = hub ? hub->stockInventory : Ref<GameplayStockInventory>();
    if (menu) {
        // Takes away the close button so that the player stays with the purchase;
        // normalizeInventory shows it again.
        Show(menu->closeStoreBtn, false);
        menu->ShowTutorialStuff();
    }
    // ShowTutorialStuff above scrolls by the tutorial that is ending, so this must come after it.
    // The tests below ask the handler again, so the next step starts if it still names the
    // finished tutorial as current.
    tutorials->CompleteCurrentTutorial();
    if (tutorials->CurrentTutorialIs(TutorialType::ENERGY_TUTORIAL))
        tutorials->StartTutorial(TutorialType::STORE_TUTORIAL);
    else if (tutorials->CurrentTutorialIs(TutorialType::DOOR_LOCK_TUTORIAL))
        tutorials->StartTutorial(TutorialType::ITEM_PURCHASE_TUTORIAL);
    // Asked after the next step has been started, so the store tutorial means the energy drink and
    // everything else the lockpick.
    const ItemName item =
        tutorials->CurrentTutorialIs(TutorialType::STORE_TUTORIAL) ? ItemName::ENERGY_DRINK : ItemName::LOCKPICK;
    const auto* entry =
        Vantrel_5::InventoryList::instance ? Vantrel_5::InventoryList::instance->GetItem(item) : nullptr;
    // An item missing from the list counts as 0, so the event and the balance change carry no
    // coins.
    const int price = entry ? entry->price : 0;
    Constant::LogResourceEvent(ResourceFlow::Source, Constant::Currency, static_cast<float>(price), "Tutorial",
                               EnumName(tutorials->currentTutorial));
    // Adds the item's full price, so even a player with 0 coins can pay for it: at a price of 80
    // the balance becomes 80, which passes the test in PurchaseItemForStock.
    PreferenceManager::SetCurrentBalance(PreferenceManager::currentBalance() + price);
    if (openStoreButton) openStoreButton->transform->SetLocalScale(Vec3(1));
}

COMPONENT(SpriteHolder, Component, FIELDS(normalState, pressedState));
COMPONENT(StoreMenu, Component,
          FIELDS(storeTabsMenu, upperStripPanel, tabsPanel, notEnoughCoinsPanel, notEnoughStarsPanel, coinsMenu,
                 starsMenu, energyMenu, coinsBtn, starsBtn, energyBtn, coinsText, starsText, tutorialText,
                 tutorialInstructionBox, TutorialBlock, storePackageScale),
          ACTIONS(HideStoreMenu, SpawnCoinsMenu, EnableNotEnoughCoinsPopup, EnableNotEnoughStarsPopup, TabBtnEvent,
                  WatchVideoForFreeReward, BuyEnergyWithCoins, BuyEnergyWithStars, UpdateStats));
COMPONENT(GameplayStockInventory, Vantrel_5::StockInventoyMenu,
          FIELDS(closeStoreBtn, accessBlocker, inventoryRect, contentTransform, coinText, cells),
          ACTIONS(UpdateCoins, normalizeInventory, ShowTutorialStuff));
COMPONENT(InventoryTrayCanvas, Component, FIELDS(openStoreButton), ACTIONS(TutorialHandlingForTrayButton));
