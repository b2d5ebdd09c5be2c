#pragma once

#include "party/shell/currency/currency.hpp"
#include "party/shell/menu/menu_animations.hpp"
#include "services/constants/utilities.hpp"

ENUM(GameUnlockType, withRad, withCoins);

// The card on which the last spin stopped.
class LastGameIndex : public Asset {
public:
    int Value = -1;
};

class GameSelectionScreen;

// One game's card. It is locked until the spin stops on it or the player pays for it; then it is selected for as long
// as the popup lives, and the selected cards take turns as the current choice.
class MiniGameSelection : public Component {
public:
    GameName gameName = GameName::None;
    Ref<Image> OutlineImage, RenderImage;
    Sprite SelectedSprite, UnSelectedSprite;
    Color UnSelectedColor;
    Ref<Text> TapToPlayText, priceText;
    Ref<GameObject> selectionButtons, highlight, celebration;
    Ref<Button> unlockByRad, unlockByCurrency;
    Ref<Currency> currency;

    void SetUnlockType(GameUnlockType unlockType);
    void SetGameUnlockPrice(int price);
    void SelectGame();
    // Puts it at rest.
    void ResetButton();

    void UnlockWithCurrencyAndRad();
    void ResetCardUiOnClosePopup();

private:
    void OnStart() override;
    void OnGameTapped();
    void UnlockWithCurrency();
    void UnlockWithAd();
    void SetCardUiForLowCurrency();
    void GiveReward();
    void ShowAsChoice(bool chosen);

    Ref<GameSelectionScreen> handler;
    GameUnlockType type = GameUnlockType::withCoins;
    int gameEntryPrice = 0;
    bool isSelected = false;
    bool isUnlockingByRadWithShortCurrency = false;
};

// Spins the games' cards. In a tournament it stops on the round's game and loads it; in practice it stops on a random
// one, which is free, and sells the others.
class GameSelectionScreen : public Component {
public:
    float scrollSpeed = 0;
    float ScrollTime = 2;
    Ref<SnapScroll> SimpleScroll;
    List<Ref<MiniGameSelection>> MiniGamesButton;
    Ref<::LastGameIndex> LastGameIndex;
    Ref<GameObject> InputLockOverLay, tournamentHeader, simpleGameplayHeader, coinsBar;
    Ref<Text> roundText, NoAdsText, ShortCurrencyText;
    Ref<Rect> ShortPopupNoAdText;
    Ref<Button> ShortCurrencyWatchRadBtn, CloseShortCurrencyPopup;
    Ref<PanelAnimation> NotEnoughtCoinPopup;

    Ref<MiniGameSelection> LastSelectedMiniGame;  // the current choice

    // Makes this card the current choice, and puts the former one at rest.
    void SelectingChange(Ref<MiniGameSelection> card);
    void OnButtonPressed(GameName btnEvent);
    void BackButton();
    // Offers the coins that this card lacks for an advert.
    void ShowShortCurrencyInfo(Ref<MiniGameSelection> card, int lowPrice);
    void CantPlayGameText(const std::string& message);
    void ShowNoAdText();

private:
    void OnStart() override;
    void SetPricing();
    void SetGameUnlockTypeRandomly();
    Routine Spin(bool tournament);
    int CardOf(GameName game) const;
    int DrawCard() const;
    void ShowToastNotEnoughCoins() { CantPlayGameText("Not Enough Coins"); }

    Ref<MiniGameSelection> shortOfCoins_;
    Tween adSequence, noAdSlide_;
};
