#pragma once

#include "career/level/stock_menu.hpp"
#include "services/constants/career_names.hpp"

// The store's page; NONE while it is closed.
ENUM(MenuTab, NONE, COINS_MENU, STARS_MENU, ENERGY_MENU, NOT_ENOUGH_COINS_MENU, NOT_ENOUGH_STARS_MENU);

// A tab button's two looks.
class SpriteHolder : public Component {
public:
    Sprite normalState, pressedState;

    void Show(bool pressed);
};

// The career store, kept across scenes; every new copy takes over `Instance`. Coins, stars and energy drinks for
// adverts, energy drinks for coins or stars, single stock items at their catalogue price, and the panels that say a
// balance is short.
class StoreMenu : public Component {
public:
    static inline Ref<StoreMenu> Instance;
    static inline MenuTab storeOpenedTab = MenuTab::NONE;

    MenuTab previousMenuTab = MenuTab::NONE;
    int freeItemOnRewardedVideo = 0;  // the next advert's reward: 0 coins, 1 star, 2 energy drink
    Ref<GameObject> storeTabsMenu, upperStripPanel, tabsPanel, notEnoughCoinsPanel, notEnoughStarsPanel;
    Ref<GameObject> coinsMenu, starsMenu, energyMenu;
    Ref<SpriteHolder> coinsBtn, starsBtn, energyBtn;
    Ref<Text> coinsText, starsText, tutorialText;
    Ref<GameObject> tutorialInstructionBox;
    List<Ref<GameObject>> TutorialBlock;  // shown only during the store tutorial
    Ref<Animator> storePackageScale;

    void ShowStoreMenu(MenuTab tab);
    // Closes the store, or goes back to the energy page from the coins it lacked there.
    void HideStoreMenu();
    void SpawnCoinsMenu() { ShowStoreMenu(MenuTab::NOT_ENOUGH_COINS_MENU); }
    void EnableNotEnoughCoinsPopup();
    void EnableNotEnoughStarsPopup();
    // 0 coins, 1 stars, 2 energy.
    void TabBtnEvent(int i);
    void WatchVideoForFreeReward(int index);
    // `pack` 0 is one drink, 1 is ten.
    void BuyEnergyWithCoins(int pack);
    void BuyEnergyWithStars(int pack);
    // Buys one of the item into the stock with coins; sets the flag when it could.
    virtual void PurchaseItemForStock(ItemName name, bool& isSuccessfulPurchase);
    // Buys one and hands it straight to the player; the stock is the same afterwards.
    virtual void PurchaseItemForUsage(ItemName name);
    void UpdateStats();
    void ShowStoreMessage(std::string text);
    void Toggle_TutorialBlock(bool b);
    void ToggleEnergyTab(bool b);
    bool IsOpen() const { return storeTabsMenu && storeTabsMenu->IsActive(); }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override { UpdateStats(); }
    void ShowPage(int page);
    void RewardAfterRad();
    void OnAdShown();
    void OnAdNotShown();
    void AddEnergyDrinks(int count);
    bool StoreTutorialRunning() const;
};

// The in-level stock menu: holds the player still while it is open.
class GameplayStockInventory : public Vantrel_5::StockInventoyMenu {
public:
    Ref<GameObject> closeStoreBtn, accessBlocker;
    Ref<ScrollView> inventoryRect;
    Ref<Transform> contentTransform;
    Ref<Text> coinText;
    List<Ref<Vantrel_5::GameplayStockInventoryCell>> cells;

    void UpdateCoins();
    void ShowTutorialStuff();
    void normalizeInventory();
    void Init() {}
    Ref<Vantrel_5::GameplayStockInventoryCellsGenerator> CellsGenerator();

private:
    void OnStart() override { UpdateCoins(); }
    void OnEnable() override;
    void OnDisable() override;
    Ref<Vantrel_5::GameplayStockInventoryCellsGenerator> generator_;
};

// The canvas of the HUD's four-slot tray; its open-store button also steps the purchase tutorials on.
class InventoryTrayCanvas : public Component {
public:
    Ref<GameObject> openStoreButton;

    void TutorialHandlingForTrayButton();
};
