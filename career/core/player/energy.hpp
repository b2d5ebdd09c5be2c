#pragma once

#include "career/core/items.hpp"
#include "career/level/guides.hpp"

class PlayerController;

namespace Vantrel_5 {

// The player's energy, 0 to 100, kept across scenes and stored. It refills by itself, also while the game is closed,
// and by drinks. Nothing is charged while either unlimited switch is on.
class EnergyManager : public Component {
public:
    static inline Ref<EnergyManager> Instance;

    Event<> onEnergyUpdated;
    float currentEnergy = 100;
    float maxEnergy = 100;
    float lowEnergyThreshold = 30;
    float energyRefillThreshold = 70;
    float refillRate = 1;         // per timed refill, and per minute away
    float durationForRefill = 1;  // minutes between timed refills
    std::string currentTime;      // seconds to the next timed refill
    Ref<GameObject> tutorial;

    float Energy() const { return currentEnergy; }
    void SetEnergy(float value);
    void AddToEnergy(float offset);
    void ConsumeEnergy(float consumptionValue);
    void ConsumeEnergyByPercentage(float percentageValue) { ConsumeEnergy(percentageValue / 100 * currentEnergy); }
    void RefillEnergyByDrink(bool consumeFromStock);
    bool IsLowEnergy() const { return currentEnergy < lowEnergyThreshold; }
    bool CanRefillEnergy() const { return currentEnergy < energyRefillThreshold; }
    void RefillEnergyComplete() { SetEnergy(100); }
    void CheckForTutorial();
    void ShowTutorial();
    // Minutes away, as stored at the last close; never below 0, even after the clock was put back.
    float MinutesSinceClose() const;

private:
    void OnCreate() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;
    Routine TimedRefill();
};

// The switches of unlimited energy, kept across scenes: everywhere, and for the current level only.
class TimeBasedPerksManager : public Component {
public:
    static inline Ref<TimeBasedPerksManager> instance;

    bool isUnlimitedEnergyMode = true;
    bool isUnlimitedEnergyForSpecificLevel = false;

    static bool IsUnlimited();
    void GiveUnlimitedEnergyForSpecificLevel();

private:
    void OnCreate() override;
    void OnStart() override;
};

// Turns the player's steps, jumps and falls into energy charges, and answers low energy: the slow profile, an automatic
// drink from stock, or the refill offers.
class PlayerEnergyHandler : public Component {
public:
    float walkEnergy = 0.1f;
    float runEnergy = 0.2f;
    float jumpEnergy = 0.3f;
    bool isLow = false;
    bool isDrain = false;
    bool isLowForlog = false;
    bool refillPopupWanted = false;

    bool IsLowOnEnergy() const { return isLow || isDrain; }
    void ConsumeWalkingEnergy();
    void ConsumeRunEnergy();
    void ConsumeJumpEnergy();
    void ConsumeLongJumpEnergy(float amount);
    void CheckEnergy();
    void BCheckEnergy();
    void CheckEnergyRefillPopup() { refillPopupWanted = true; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void Charge(float amount) const;
    bool InTutorialLevel() const;
    void SetLowEnergyMode() const;

    Ref<PlayerController> player_;
};

// An energy bar: its cells, the icon, the countdown to the next refill, the drink count, and the infinity sign while
// energy is unlimited.
class EnergyMeter : public Component {
public:
    Ref<GameObject> RefillEnergyBtn;
    Ref<Image> energyBarIcon;
    Sprite filledState, lowState;
    Ref<Button> refillBtn;
    Sprite filledSprite, EmptySprite, redSprite;
    List<Ref<Image>> energyBarElements;
    Ref<Text> durationTime;
    float energyBarFillingStep = 0.1f;
    bool isEventReleased = true;
    float waitTime = 1;
    Ref<EnergyManager> energyManager;
    Ref<Text> energyCanCount;
    Ref<GameObject> infiniteSymbol;
    Ref<Animator> energyBarAnim;
    Color lowEnergyColor{0.9f, 0.2f, 0.2f}, normalColor{0.3f, 0.8f, 0.3f};

    void BindEvent();
    void ReleaseEvent();
    void OnEnergyUpdated();
    void ChangeForUnlimiteedEnergy();
    void StartFill() { Run(FillEnergyBarProcedurally()); }
    Routine FillEnergyBarProcedurally();

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override { ReleaseEvent(); }
    int FullCells() const;

private:
    Routine Refresh();
    RoutineHandle refreshing_;
};

// A meter that also offers the refill by advert when it opens.
class EnergyExtensive : public EnergyMeter {
private:
    void OnEnable() override;
    Routine OfferRefill();
};

// A drink or a star lying in the house: tapped, it flies to the player, pays, and is gone.
class PerkCollectible : public ItemCollection {
public:
    PerkType perk = PerkType::ENERGY_CAN;
    Ref<Animator> objectAnimator;
    std::string objectAnimatorString = "Animate";
    bool isTutorialCollectible = false;
    bool isPrefBasedItem = false;  // collected once per install
    float DestroyTime = 2;

    void OnInteraction() override;

protected:
    void OnStart() override;

private:
    Routine Collect();

    bool taken_ = false;  // a tapped perk pays once, however often it is tapped while it flies
};

// A tutorial point that sets the player's energy before it does its work; not while energy is unlimited.
class EnergyTutorialPoint : public TutorialWayPoints {
public:
    float energyToAssign = 14;

    void TutorialPointTriggerEvent() override;
};

}  // namespace Vantrel_5
