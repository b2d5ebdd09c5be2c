/*
 * Drives one mini-game card, from locked to playable. Taps on the card or on its unlock buttons go
 * to the coin or the advert route, and both end in SelectGame, which marks the card unlocked and
 * reports it to the parent GameSelectionScreen. A player short of coins gets the screen's popup,
 * and isUnlockingByRadWithShortCurrency then tells the advert route to take the remaining coins as
 * well. ShowAsChoice draws the card from the flags, so they must be set before it runs.
 */
#include "party/shell/menu/game_selection.hpp"
#include "party/shell/sound/sound_manager.hpp"
#include "services/services.hpp"

namespace {
constexpr float kRestScale = 1.2f, kChosenScale = 1.5f;
}

void MiniGameSelection::OnStart() {
    handler = GetInParent<GameSelectionScreen>();
    Get<Button>()->clicked.Add(this, &MiniGameSelection::OnGameTapped);
    unlockByRad->clicked.Add(this, &MiniGameSelection::UnlockWithAd);
    unlockByCurrency->clicked.Add(this, &MiniGameSelection::UnlockWithCurrency);
    // For TileRun this looks up "TileRun/Card"; with no such picture the card keeps the sprite it
    // already has.
    if (const std::string picture = EnumName(gameName) + "/Card"; Resources::Exists(picture)) {
        RenderImage->sprite = Sprite::Load(picture);
        RenderImage->fit = Image::Fit::Cover;
    }
    ResetButton();
}

void MiniGameSelection::SetUnlockType(GameUnlockType unlockType) {
    type = unlockType;
    unlockByCurrency->SetActive(type == GameUnlockType::withCoins);
    unlockByRad->SetActive(type == GameUnlockType::withRad);
}

void MiniGameSelection::SetGameUnlockPrice(int price) {
    gameEntryPrice = price;
    priceText->text = std::to_string(price);
}

void MiniGameSelection::SelectGame() {
    isSelected = true;
    handler->SelectingChange(this);
    if (PreferenceHandler::IsTournamentMode.Get()) TapToPlayText->text = "Loading...";
    MiniGame::SoundManager::InvokePlaySound("Ding");
    celebration->SetActive(true);
    ShowAsChoice(true);
}

void MiniGameSelection::ResetButton() { ShowAsChoice(false); }

// `chosen` is the current pick, while isSelected means unlocked. An unlocked card that is not the
// pick has a white picture and no unlock buttons, but the plain outline and the smaller scale.
void MiniGameSelection::ShowAsChoice(bool chosen) {
    OutlineImage->sprite = chosen ? SelectedSprite : UnSelectedSprite;
    RenderImage->color = isSelected ? Color::kWhite : UnSelectedColor;
    TapToPlayText->SetActive(chosen);
    highlight->SetActive(chosen);
    selectionButtons->SetActive(!isSelected && !PreferenceHandler::IsTournamentMode.Get());
    // Ends a scaling still under way, so that two tweens do not pull at the same transform.
    Tween::Kill(transform);
    Tween::Scale(transform, chosen ? kChosenScale : kRestScale, 0.25f).Ease(Ease::OutBack);
}

// A locked card tries to unlock, an unlocked one becomes the pick, and a tap on the current pick
// starts the game.
void MiniGameSelection::OnGameTapped() {
    if (!isSelected) return type == GameUnlockType::withCoins ? UnlockWithCurrency() : UnlockWithAd();
    if (handler->LastSelectedMiniGame != Ref<MiniGameSelection>(this)) {
        SelectGame();
        return MiniGame::SoundManager::PlayButtonClickSfx();
    }
    GAHandler::LogDesignEvent("GameSelectionScreen:{}:TapToPlay", gameName);
    handler->OnButtonPressed(gameName);
}

void MiniGameSelection::UnlockWithCurrency() {
    // Holding exactly the price is enough. With 60 coins and a price of 100 the purchase stops
    // here and the popup is told of a shortfall of 40.
    if (currency->Value < gameEntryPrice) {
        SetCardUiForLowCurrency();
        return GAHandler::LogDesignEvent("GameSelectionScreen:{}:NotEnoughCoins", gameName);
    }
    currency->DecreaseCoins(gameEntryPrice, CurrencyPlacement::SelectMiniGame, unlockByCurrency->transform);
    GAHandler::LogDesignEvent("GameSelectionScreen:{}:UnlockByCoins", gameName);
    SelectGame();
}

void MiniGameSelection::SetCardUiForLowCurrency() {
    GAHandler::LogDesignEvent("CharacterSelection:LowCurrencyPopup:Show");
    isUnlockingByRadWithShortCurrency = true;
    unlockByCurrency->interactable = false;
    handler->ShowShortCurrencyInfo(this, gameEntryPrice - currency->Value);
}

void MiniGameSelection::ResetCardUiOnClosePopup() {
    GAHandler::LogDesignEvent("CharacterSelection:LowCurrencyPopup:Closed");
    isUnlockingByRadWithShortCurrency = false;
    unlockByCurrency->interactable = true;
}

void MiniGameSelection::UnlockWithAd() {
    MediationHandler& adverts = *MediationHandler::Instance;
    // With no advert ready the player gets a message, in the popup if that is open, and a load is
    // started for a later try.
    if (adverts.IsRewardedAdReady())
        return adverts.ShowRewardedVideo(RewardedPlacement::SelectMiniGame, {this, &MiniGameSelection::GiveReward});
    if (isUnlockingByRadWithShortCurrency)
        handler->ShowNoAdText();
    else
        handler->CantPlayGameText(Utilities::AdsNotAvailableText());
    adverts.LoadRewardedVideo();
}

void MiniGameSelection::UnlockWithCurrencyAndRad() { UnlockWithAd(); }

void MiniGameSelection::GiveReward() {
    SelectGame();
    // Reads and clears the flag in one step. A plain advert unlock ends here and costs no coins.
    if (!std::exchange(isUnlockingByRadWithShortCurrency, false)) return;
    GAHandler::LogDesignEvent("CharacterSelection:LowCurrencyPopup:UnlockByRad");
    // Takes all that the player holds: with 60 coins towards a price of 100, the 60 go and the
    // advert stands for the other 40.
    currency->DecreaseCoins(currency->Value, CurrencyPlacement::SelectMiniGame, unlockByCurrency->transform);
    handler->NotEnoughtCoinPopup->ClosePopup();
}

COMPONENT(MiniGameSelection, Component,
          FIELDS(gameName, OutlineImage, RenderImage, SelectedSprite, UnSelectedSprite, UnSelectedColor, TapToPlayText,
                 priceText, selectionButtons, highlight, celebration, unlockByRad, unlockByCurrency, currency));
