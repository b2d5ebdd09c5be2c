/*
 * Pays out and takes in the player's resources from HUD taps and advert callbacks. An advert offer
 * logs the tap, asks for a rewarded video and pays in the reward callback, not at the tap; the
 * coin offer charges the stored balance at once. Payments go to PreferenceManager or to the energy
 * manager, and the HUD text is refreshed after the stored value has changed. The refill and
 * rewarded panels share the global time scale: opening one sets it to 0, closing one sets it to 1.
 */
#include "career/core/inventory.hpp"
#include "career/core/player/energy.hpp"
#include "career/core/player/player_controller.hpp"
#include "career/frontend/store.hpp"
#include "career/level/game_manager.hpp"
#include "career/level/guides.hpp"
#include "career/level/hud/hud.hpp"
#include "career/level/level_end_screens.hpp"
#include "services/ads/ads_manager.hpp"
#include "services/analytics/career_log.hpp"
#include "services/prefs/preference_manager.hpp"
#include "services/ui_widgets/toast.hpp"

// The HUD's handlers that move energy, coins and stars during a level: the refill offers, the free star and coins
// for an advert, and the rewarded panel.

namespace {

// Shared by the payment, the log entry, the toast and the win screen's label, so a change here
// keeps all four in step.
constexpr int kFreeCoins = 50;

// Without a current toast the message is dropped, so nothing may depend on its having been seen.
void Say(const std::string& message, float seconds) {
    if (Toast::current) Toast::current->Show(message, seconds);
}

// May be null, so callers test the pointer before they use it.
Vantrel_5::EnergyManager* Energy() { return Vantrel_5::EnergyManager::Instance.Pointer(); }

// Without an ads manager none of the three callbacks runs, not even `notGiven`; a caller must not
// leave the game in a state that only a callback would undo.
void ShowAdvert(Callback<> reward, Callback<> notGiven = {}, Callback<> shown = {}) {
    if (AdsManager::Instance) AdsManager::Instance->ShowRewardedVideo(reward, notGiven, shown, true);
}

}  // namespace

// Asks for a load only when no advert is ready, so one already waiting is kept.
void HUD::LoadAdvertIfNone() {
    if (AdsManager::Instance && !AdsManager::Instance->IsRewardedAdReady()) AdsManager::Instance->LoadRewardedVideo();
}

// Resets the low-energy flags on the player's handler without touching the energy itself.
// `isDrain` is cleared only on request, which the flying can's reward does; the other callers
// leave it as it is.
void HUD::ClearLowEnergy(bool drain) const {
    const auto hub = Hub();
    // The hub or its player controller can be absent; either gap gives a null handler and the call
    // does nothing.
    const auto handler = hub && hub->playerController ? hub->playerController->playerEnergyHandler : nullptr;
    if (!handler) return;
    handler->isLow = handler->isLowForlog = false;
    if (drain) handler->isDrain = false;
}

// The refill paid for with coins comes through here; the advert rewards add a fixed amount with
// AddToEnergy instead.
void HUD::RefillEnergy() {
    if (auto* energy = Energy()) energy->RefillEnergyByDrink(false);
}

// Opening stops time and also hides the meter's own refill button. Closing sets the scale to 1
// rather than to some remembered value, and does not bring that button back.
void HUD::ShowEnergyRefillOnRadPanel(bool active) {
    Time::SetScale(active ? 0 : 1);
    if (active)
        if (const auto meter = Find<Vantrel_5::EnergyMeter>(); meter && meter->RefillEnergyBtn)
            meter->RefillEnergyBtn->SetActive(false);
    ShowIf(energyRefillPanelOnRad, active);
}

// The coin offer's twin of the advert panel, with the same effect on time and on the meter's
// button.
void HUD::ShowEnergyRefillOnCoinsPanel(bool active) {
    Time::SetScale(active ? 0 : 1);
    if (active)
        if (const auto meter = Find<Vantrel_5::EnergyMeter>(); meter && meter->RefillEnergyBtn)
            meter->RefillEnergyBtn->SetActive(false);
    ShowIf(energyRefillPanelOnCoins, active);
}

// The balance is read once, then tested and reduced from that same number. A balance equal to the
// price is enough and ends at 0.
void HUD::OnSpendCoinsToRefillEnergy() {
    const int balance = PreferenceManager::GetCurrentBalance();
    if (balance < kEnergyRefillPrice) {
        // Returns before anything has changed: the panel stays open and time stays stopped until
        // the player closes it.
        Say("Not enough coins.", 1.5f);
        return;
    }
    if (coinsDeductionParent) {
        coinsDeductionParent->SetActive(true);
        // The coins are switched on one by one as well as their parent, so a coin that was
        // switched off by itself shows again.
        for (const auto& coin : coinsDeductionParent->transform->Children()) coin->object->SetActive(true);
    }
    PreferenceManager::SetCurrentBalance(balance - kEnergyRefillPrice);
    Constant::LogResourceEvent(ResourceFlow::Sink, Constant::Currency, kEnergyRefillPrice, "EnergyRefill",
                               "EnergyRefill");
    updateCoinsValue();
    // Energy goes up and the low flags are cleared before the panel closes, because closing
    // restarts time.
    RefillEnergy();
    ClearLowEnergy(false);
    ShowEnergyRefillOnCoinsPanel(false);
}

// Declining adds no energy but still clears the low flags, just as an accepted offer does.
void HUD::OnCoinsEnergyRefillNoPressed() {
    ShowEnergyRefillOnCoinsPanel(false);
    ClearLowEnergy(false);
}

void HUD::OnRadEnergyRefillNoPressed() {
    ShowEnergyRefillOnRadPanel(false);
    ClearLowEnergy(false);
}

// Not to be confused with RefillEnergyWithRads: this one adds 100, leaves `isDrain` alone and does
// not touch the low-energy buttons, while the other adds 50 and does both.
void HUD::RefillEnergyWithRad() {
    if (auto* energy = Energy()) energy->AddToEnergy(100);
    ShowEnergyRefillOnRadPanel(false);
    ClearLowEnergy(false);
}

void HUD::OnWatchVideoToRefillEnergyRAD() {
    Constant::LogDesignEvent("Gameplay:PlayerEnergy:FlyingEnergyCan:Tap");
    ShowAdvert({this, &HUD::RefillEnergyWithRads}, {this, &HUD::OnEnergyRAdNotShown}, {this, &HUD::OnEnergyRAdShown});
}

void HUD::OnEnergyRAdNotShown() { Constant::LogDesignEvent("Gameplay:PlayerEnergy:FlyingEnergyCan:rAdNotAvailable"); }

void HUD::OnEnergyRAdShown() { Constant::LogDesignEvent("Gameplay:PlayerEnergy:FlyingEnergyCan:rAdShow"); }

// Reward callback of the flying energy can. Closing the panel here also sets the time scale to 1,
// whether or not the panel was open.
void HUD::RefillEnergyWithRads() {
    Constant::LogDesignEvent("Gameplay:PlayerEnergy:FlyingEnergyCan:RewardReceived");
    if (auto* energy = Energy()) energy->AddToEnergy(50);
    ShowIf(lowenergybutton, false);
    ShowIf(lowenergyanimationbutton, false);
    ShowEnergyRefillOnRadPanel(false);
    ClearLowEnergy(true);
    if (FlyinventoryHandler::instance) FlyinventoryHandler::instance->ShowflyingInventory();
}

void HUD::OnWatchVideoToRefillEnergy() { LoadAdvertIfNone(); }

void HUD::OpenEnergyPurchasePanel() {
    Constant::LogDesignEvent("Gameplay:EnergyPurchaseTap");
    const auto tutorials = Vantrel_5::TutorialsHandler::instance;
    // The lesson is settled before the store opens, so the price of the drink is already in the
    // balance when the player gets to buy it.
    if (tutorials && tutorials->CurrentTutorialIs(Vantrel_5::TutorialType::ENERGY_TUTORIAL)) EnergyLessonsDrink();
    if (StoreMenu::Instance) StoreMenu::Instance->ShowStoreMenu(MenuTab::ENERGY_MENU);
}

// The drink bought in the energy lesson costs the player nothing.
void HUD::EnergyLessonsDrink() {
    // Used without a null check: the caller must already have found the tutorials handler, as
    // OpenEnergyPurchasePanel does.
    const auto tutorials = Vantrel_5::TutorialsHandler::instance;
    tutorials->CompleteCurrentTutorial();
    // The store lesson is started by hand only if completing has left the energy lesson as the
    // current one.
    if (tutorials->CurrentTutorialIs(Vantrel_5::TutorialType::ENERGY_TUTORIAL))
        tutorials->StartTutorial(Vantrel_5::TutorialType::STORE_TUTORIAL);
    const auto* drink = Vantrel_5::InventoryList::instance
                            ? Vantrel_5::InventoryList::instance->GetItem(ItemName::ENERGY_DRINK)
                            : nullptr;
    if (drink) {
        // The gift is logged under the tutorial that is current by now, which may no longer be the
        // energy lesson.
        Constant::LogResourceEvent(ResourceFlow::Source, Constant::Currency, static_cast<float>(drink->price),
                                   "Tutorial", EnumName(tutorials->currentTutorial));
        // Pays the drink's price in advance instead of making the drink free: with a price of 30,
        // a balance of 10 becomes 40 and is 10 again after the purchase.
        PreferenceManager::SetCurrentBalance(PreferenceManager::GetCurrentBalance() + drink->price);
        updateCoinsValue();
    }
    if (hudEnergyMeter && hudEnergyMeter->refillBtn) hudEnergyMeter->refillBtn->transform->SetLocalScale(1);
}

void HUD::OpenStarPurchasePanel() {
    Constant::LogDesignEvent("Gameplay:StarPurchaseTap");
    if (StoreMenu::Instance) StoreMenu::Instance->ShowStoreMenu(MenuTab::STARS_MENU);
}

void HUD::GetFreeStars() {
    Constant::LogDesignEvent("GamePlay:FreeStar:Tap");
    ShowAdvert({this, &HUD::RewardAfterRad}, {this, &HUD::OnStarsAdNotShown}, {this, &HUD::OnStarsAdShown});
}

void HUD::OnStarsAdNotShown() {
    Constant::LogDesignEvent("GamePlay:FreeStar:rAdNotLoaded");
    Constant::LogDesignEvent("GamePlay:FreeStar:rAdLoad");
}

void HUD::OnStarsAdShown() { Constant::LogDesignEvent("GamePlay:FreeStar:DisplayRad"); }

// Runs when the advert has earned its reward. The stored count is raised first, and the text is
// refreshed at the end so that it shows the new number.
void HUD::RewardAfterRad() {
    LoadAdvertIfNone();
    PreferenceManager::CurrentStarsBalance.Set(PreferenceManager::CurrentStarsBalance.Get() + 1);
    Constant::LogResourceEvent(ResourceFlow::Source, "Stars", 1, "RewardedVid", "RewardedVid");
    Constant::LogDesignEvent("GamePlay:FreeStar:rAdDisplayed");
    Constant::LogDesignEvent("GamePlay:FreeStar:1StarRecieved");
    Say("1 star has been awarded to you.", 1.5f);
    UpdateStarsText();
}

// The screen names what the advert pays.
void HUD::ShowRewardedVideoEvent() {
    ShowAdvert({this, &HUD::onRewarded});
    // The label is written straight after the request, without waiting for the reward; a missing
    // win screen or text is passed over.
    if (const auto screen = LevelWinScreen ? LevelWinScreen->Get<LevelComplete>() : nullptr;
        screen && screen->rewardTxt)
        screen->rewardTxt->text = std::to_string(kFreeCoins);
}

void HUD::GameOverReward() { ShowAdvert({this, &HUD::onRewarded}); }

// Shared reward of the win and game-over offers. The balance is read when the reward arrives, not
// when the advert was asked for, so coins gained or spent meanwhile are kept: 120 becomes 170.
void HUD::onRewarded() {
    Constant::LogDesignEvent("Gameplay:FreeCoinsReceived");
    PreferenceManager::SetCurrentBalance(PreferenceManager::currentBalance() + kFreeCoins);
    Constant::LogResourceEvent(ResourceFlow::Source, Constant::Currency, kFreeCoins, "RewardedVid", "RewardedVid");
    if (AdsManager::Instance) AdsManager::Instance->LoadRewardedVideo();
    Say(fmt::format("{} coins received!", kFreeCoins), 2);
    updateCoinsValue();
}

void HUD::ShowRewardedPanel() {
    Time::SetScale(0);
    ShowIf(rewardedPanel, true);
    // Readiness is taken once, at opening, and exactly one of the two views follows from it. A
    // missing ads manager counts as not ready.
    const bool ready = AdsManager::Instance && AdsManager::Instance->IsRewardedAdReady();
    ShowIf(defaultViewRewardedPanel, ready);
    ShowIf(AdnotLoadedViewRewardedPanel, !ready);
    ShowIf(congratulationText, false);
}

void HUD::HideRewardedPanel() {
    Time::SetScale(1);
    ShowIf(rewardedPanel, false);
    // Asks for an advert now, so that the next opening has a better chance of finding one ready.
    LoadAdvertIfNone();
}
