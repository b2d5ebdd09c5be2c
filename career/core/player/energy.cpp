/*
 * Keeps the player's energy as one stored number and decides what follows when it drops. Charges
 * enter by the Consume methods of PlayerEnergyHandler and reach EnergyManager::ConsumeEnergy,
 * which ignores them while TimeBasedPerksManager reports unlimited energy. After the first load,
 * changes go through SetEnergy, which stores the value and raises onEnergyUpdated. The handler
 * hears that event and, a moment later, BCheckEnergy picks the slow profile, a drink from stock or
 * a refill offer. Both managers are single instances kept across scenes, reached by static
 * pointers that callers test for null.
 */
#include "career/core/player/energy.hpp"

#include "career/core/player/locomotion.hpp"
#include "career/core/player/player_controller.hpp"
#include "career/level/game_manager.hpp"
#include "career/level/hud/hud.hpp"
#include "career/level/level_data.hpp"
#include "career/level/level_spawner.hpp"
#include "services/ads/ads_manager.hpp"
#include "services/analytics/career_log.hpp"
#include "services/prefs/preference_manager.hpp"

namespace Vantrel_5 {
namespace {

void ShowWithAnimator(const Ref<GameObject>& button) {
    if (!button) return;
    button->SetActive(true);
    if (const auto animator = button->Get<Animator>()) animator->SetEnabled(true);
}

}  // namespace

void EnergyManager::OnCreate() {
    // A second copy must leave before it reads the stored energy or starts its own TimedRefill,
    // which would refill twice as fast.
    if (Instance && Instance != this) {
        Destroy(object);
        return;
    }
    Instance = this;
    object->Keep();
    currentEnergy = PreferenceManager::Player_Energy.Get();
    // Pays for the time away, on top of the value loaded just above. With refillRate 1, 40 stored
    // and 25 minutes away give 65; 90 minutes give 130, cut to 100.
    if (!PreferenceManager::Last_Game_Close_Time.Get().empty()) AddToEnergy(refillRate * MinutesSinceClose());
    PreferenceManager::Last_Game_Open_Time.Set(Constant::ConvertDateTimeToString(Calendar::Now()));
    Run(TimedRefill());
}

float EnergyManager::MinutesSinceClose() const {
    const DateTime closed = Constant::ConverStringToDateTime(PreferenceManager::Last_Game_Close_Time.Get());
    return std::max(0.0f, float(Calendar::Now() - closed) / 60);
}

// Takes the value as given, without a clamp. AddToEnergy and ConsumeEnergy bring it into range by
// a second call, so each of them stores and raises the event twice, the first time with the raw
// sum.
void EnergyManager::SetEnergy(float value) {
    currentEnergy = value;
    PreferenceManager::Player_Energy.Set(value);
    onEnergyUpdated();
}

void EnergyManager::AddToEnergy(float offset) {
    SetEnergy(currentEnergy + offset);
    SetEnergy(Clamp(currentEnergy, 0.0f, maxEnergy));
}

void EnergyManager::ConsumeEnergy(float consumptionValue) {
    // At zero nothing is stored and no event is raised. A charge above what is left ends at 0: 5
    // minus 10 passes through -5.
    if (TimeBasedPerksManager::IsUnlimited() || currentEnergy <= 0) return;
    SetEnergy(currentEnergy - consumptionValue);
    SetEnergy(Clamp(currentEnergy, 0.0f, maxEnergy));
}

void EnergyManager::RefillEnergyByDrink(bool consumeFromStock) {
    // The count is lowered without a check here; BCheckEnergy makes sure of at least one drink
    // before it asks for one from stock.
    if (consumeFromStock)
        PreferenceManager::SetItemCountInStock(ItemName::ENERGY_DRINK,
                                               PreferenceManager::GetItemCount(ItemName::ENERGY_DRINK) - 1);
    const auto meter = HUD::Instance ? HUD::Instance->hudEnergyMeter : nullptr;
    if (GameManager::Instance && meter) {
        // The order matters: the meter is released before the energy changes, and its fill routine
        // starts when the new value is already in place.
        meter->ReleaseEvent();
        AddToEnergy(Constant::Items::energyDrinkReplinish);
        meter->StartFill();
    } else {
        AddToEnergy(Constant::Items::energyDrinkReplinish);
    }
    if (HUD::Instance && HUD::Instance->lowenergyanimationbutton &&
        HUD::Instance->lowenergyanimationbutton->ActiveSelf())
        HUD::Instance->lowenergyanimationbutton->SetActive(false);
}

void EnergyManager::CheckForTutorial() {
    if (PreferenceManager::IsEnergyTutorialPlayed.Get() || TimeBasedPerksManager::IsUnlimited()) return;
    Invoke(&EnergyManager::ShowTutorial, 1);
    if (FlyinventoryHandler::instance) FlyinventoryHandler::instance->SetActive(false);
}

void EnergyManager::ShowTutorial() {
    if (tutorial) tutorial->SetActive(true);
}

// One more energy every `durationForRefill` minutes and a second, counting down in `currentTime`.
Routine EnergyManager::TimedRefill() {
    // With durationForRefill 1 the display runs from 60 down to 00. That takes 61 passes: on the
    // last one counter becomes 61, exceeds 60, and the energy is added.
    int counter = 0;
    while (true) {
        const int left = int(durationForRefill * 60) - counter;
        currentTime = left <= 9 ? fmt::format("0{}", left) : std::to_string(left);
        ++counter;
        if (float(counter) > durationForRefill * 60) {
            AddToEnergy(refillRate);
            counter = 0;
        }
        co_yield Seconds(1);
    }
}

void EnergyManager::OnApplicationFocus(bool focused) {
    // While an advert is being watched, a change of focus stores nothing. Otherwise losing focus
    // already counts as a close, so a time is on record even if OnApplicationQuit never runs.
    if (Constant::isWatchingAd) return;
    PreferenceManager::Player_Energy.Set(currentEnergy);
    if (!focused) PreferenceManager::Last_Game_Close_Time.Set(Constant::ConvertDateTimeToString(Calendar::Now()));
}

void EnergyManager::OnApplicationQuit() {
    PreferenceManager::Last_Game_Close_Time.Set(Constant::ConvertDateTimeToString(Calendar::Now()));
}

COMPONENT(EnergyManager, Component,
          FIELDS(maxEnergy, lowEnergyThreshold, energyRefillThreshold, refillRate, durationForRefill, tutorial),
          ACTIONS(RefillEnergyByDrink, RefillEnergyComplete, ShowTutorial));

bool TimeBasedPerksManager::IsUnlimited() {
    // Without an instance energy counts as limited, so charges apply.
    return instance && (instance->isUnlimitedEnergyMode || instance->isUnlimitedEnergyForSpecificLevel);
}

void TimeBasedPerksManager::OnCreate() {
    if (instance && instance != this) {
        Destroy(object);
        return;
    }
    instance = this;
    object->Keep();
}

void TimeBasedPerksManager::OnStart() {
    isUnlimitedEnergyMode = true;
    // Fills the energy once; with the switch on, ConsumeEnergy returns early and no charge lowers
    // it again.
    if (EnergyManager::Instance) EnergyManager::Instance->SetEnergy(EnergyManager::Instance->maxEnergy);
}

void TimeBasedPerksManager::GiveUnlimitedEnergyForSpecificLevel() {
    isUnlimitedEnergyForSpecificLevel = true;
    if (EnergyManager::Instance) EnergyManager::Instance->SetEnergy(EnergyManager::Instance->maxEnergy);
    if (GameManager::Instance && GameManager::Instance->levelSpawner)
        GameManager::Instance->levelSpawner->ToggleEnergyDrinks(false);
}

COMPONENT(TimeBasedPerksManager, Component, FIELDS(isUnlimitedEnergyMode, isUnlimitedEnergyForSpecificLevel),
          ACTIONS(GiveUnlimitedEnergyForSpecificLevel));

void PlayerEnergyHandler::OnEnable() {
    // If the manager does not exist yet, the handler stays unsubscribed until it is next enabled.
    if (EnergyManager::Instance) EnergyManager::Instance->onEnergyUpdated.Add(this, &PlayerEnergyHandler::CheckEnergy);
}

void PlayerEnergyHandler::OnDisable() {
    if (EnergyManager::Instance)
        EnergyManager::Instance->onEnergyUpdated.Remove(this, &PlayerEnergyHandler::CheckEnergy);
}

void PlayerEnergyHandler::OnStart() { player_ = GetInParent<PlayerController>(); }

void PlayerEnergyHandler::Charge(float amount) const {
    if (EnergyManager::Instance) EnergyManager::Instance->ConsumeEnergy(amount);
}

bool PlayerEnergyHandler::InTutorialLevel() const {
    const auto manager = GameManager::Instance;
    const auto level = manager && manager->levelSpawner ? manager->levelSpawner->currentLevelObject : nullptr;
    return Constant::CurrLevel == 1 && level && level->IsTutorialLevel;
}

void PlayerEnergyHandler::ConsumeWalkingEnergy() {
    if (InTutorialLevel()) return;
    const auto movement = player_ ? player_->controller3DExample : nullptr;
    // Below a speed of 3.5 a step costs walkEnergy, from 3.5 up runEnergy: by default 0.1 at speed
    // 3 and 0.2 at speed 5. With no movement component the running price applies.
    Charge(movement && movement->movementSpeed < 3.5f ? walkEnergy : runEnergy);
}

void PlayerEnergyHandler::ConsumeRunEnergy() {
    if (!InTutorialLevel()) Charge(runEnergy);
}

void PlayerEnergyHandler::ConsumeJumpEnergy() { Charge(jumpEnergy); }
void PlayerEnergyHandler::ConsumeLongJumpEnergy(float amount) { Charge(amount); }
// The delay lets the check read the settled value, not the raw one that SetEnergy may announce
// first. It also keeps a drink taken inside BCheckEnergy, which raises the event again, from
// re-entering it.
void PlayerEnergyHandler::CheckEnergy() { Invoke(&PlayerEnergyHandler::BCheckEnergy, 0.1f); }

void PlayerEnergyHandler::SetLowEnergyMode() const {
    if (player_ && player_->controller3DExample && EnergyManager::Instance)
        player_->controller3DExample->ToggleLowEnergyMode(EnergyManager::Instance->IsLowEnergy());
}

void PlayerEnergyHandler::BCheckEnergy() {
    const auto energy = EnergyManager::Instance;
    if (!energy) return;
    // Runs before the early return below, so that recovered energy also brings the normal profile
    // back. Low means strictly under the threshold: with 30, a value of 30 is not low.
    SetLowEnergyMode();
    if (!energy->IsLowEnergy()) return;

    const auto hud = HUD::Instance;
    const int flow = PreferenceManager::GetEnergyRefillFlow_Rad();
    // isDrain was set by an earlier check that found no drink, so this shows the offer again while
    // energy stays low.
    if (isDrain && hud) {
        if (flow == 1) ShowWithAnimator(hud->lowenergybutton);
        if (flow == 2) {
            Constant::LogDesignEvent("Gameplay:PlayerEnergy:FlyingEnergyCan:Show");
            ShowWithAnimator(hud->lowenergyanimationbutton);
        }
    }
    // exchange returns the old flag and sets it, so only the first low check is logged.
    if (!std::exchange(isLowForlog, true)) Constant::LogDesignEvent("Gameplay:PlayerEnergy:Low");
    // Until the tutorial has been played, low energy leads there and neither drinks from stock nor
    // reaches the drained state.
    if (!PreferenceManager::IsEnergyTutorialPlayed.Get()) {
        energy->CheckForTutorial();
        return;
    }
    if (PreferenceManager::GetItemCount(ItemName::ENERGY_DRINK) >= 1) {
        Constant::LogDesignEvent("Gameplay:PlayerEnergy:Refill");
        // The flags are cleared before the drink, whose event schedules another check. That check
        // restores the normal profile, or takes a further drink if the energy is still low.
        isLow = isDrain = false;
        energy->RefillEnergyByDrink(true);
        return;
    }
    // Entered once per drained spell, so the advert is requested and the event logged only on the
    // first check without a drink.
    if (!isDrain) {
        isDrain = true;
        Constant::LogDesignEvent("Gameplay:PlayerEnergy:FullyDrain");
        if (AdsManager::Instance) AdsManager::Instance->LoadRewardedVideo();
        if (hud && flow == 1) ShowWithAnimator(hud->lowenergybutton);
        if (hud && flow == 2) {
            ShowWithAnimator(hud->lowenergyanimationbutton);
            if (FlyinventoryHandler::instance) FlyinventoryHandler::instance->SetActive(false);
        }
    }
    SetLowEnergyMode();
}

COMPONENT(PlayerEnergyHandler, Component, FIELDS(walkEnergy, runEnergy, jumpEnergy),
          ACTIONS(ConsumeWalkingEnergy, ConsumeRunEnergy, ConsumeJumpEnergy, ConsumeLongJumpEnergy, BCheckEnergy,
                  CheckEnergyRefillPopup));

void EnergyTutorialPoint::TutorialPointTriggerEvent() {
    if (EnergyManager::Instance && !TimeBasedPerksManager::IsUnlimited())
        EnergyManager::Instance->SetEnergy(energyToAssign);
    TutorialWayPoints::TutorialPointTriggerEvent();
}
COMPONENT(EnergyTutorialPoint, TutorialWayPoints, FIELDS(energyToAssign));

}  // namespace Vantrel_5
