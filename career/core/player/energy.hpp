#pragma once

#include "career/level/guides.hpp"

namespace Vantrel_5 {

// The player's energy, kept across scenes and stored.
class EnergyManager : public Component {
public:
    static inline Ref<EnergyManager> Instance;

    float maxEnergy = 100;

    void RefillEnergyByDrink(bool consumeFromStock);
    void AddToEnergy(float offset);
    bool IsLowEnergy() const;

private:
    void OnCreate() override;
};

// The switches of unlimited energy, kept across scenes.
class TimeBasedPerksManager : public Component {
public:
    static inline Ref<TimeBasedPerksManager> instance;

    bool isUnlimitedEnergyMode = true;

private:
    void OnCreate() override;
};

// Turns the player's movement into energy charges and reacts to low energy.
class PlayerEnergyHandler : public Component {
public:
    bool isLow = false;
    bool isLowForlog = false;
    bool isDrain = false;
};

// An energy bar: the HUD's, and the stock screen's.
class EnergyMeter : public Component {
public:
    Ref<Button> refillBtn;
    Ref<GameObject> RefillEnergyBtn;
};

// A tutorial point that sets the player's energy before it does its work.
class EnergyTutorialPoint : public TutorialWayPoints {
public:
    float energyToAssign = 14;

    void TutorialPointTriggerEvent() override;
};

// A star or a drink lying in the house.
class PerkCollectible : public Component {
public:
    PerkType perkType = PerkType::STAR;

    void OnInteraction();
};

}  // namespace Vantrel_5
