#include "career/core/player/energy.hpp"

namespace Vantrel_5 {

void EnergyManager::OnCreate() { Instance = this; }
void EnergyManager::RefillEnergyByDrink(bool) {}
void EnergyManager::AddToEnergy(float) {}
bool EnergyManager::IsLowEnergy() const { return false; }
void TimeBasedPerksManager::OnCreate() { instance = this; }
void EnergyTutorialPoint::TutorialPointTriggerEvent() { TutorialWayPoints::TutorialPointTriggerEvent(); }
void PerkCollectible::OnInteraction() {}

COMPONENT(EnergyManager, Component, FIELDS(maxEnergy));
COMPONENT(TimeBasedPerksManager, Component, FIELDS(isUnlimitedEnergyMode));
COMPONENT(PlayerEnergyHandler, Component);
COMPONENT(EnergyMeter, Component, FIELDS(refillBtn, RefillEnergyBtn));
COMPONENT(EnergyTutorialPoint, TutorialWayPoints, FIELDS(energyToAssign));
COMPONENT(PerkCollectible, Component, FIELDS(perkType), ACTIONS(OnInteraction));

}  // namespace Vantrel_5
