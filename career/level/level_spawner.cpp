#include "career/level/level_spawner.hpp"

#include "career/level/level_data.hpp"

void LevelSpawner::InitLevel(Ref<GameObject>) {}
void LevelSpawner::ToggleEnergyDrinks(bool) {}
void LevelSpawner::DisableCurrentMarkedDoors() {}

COMPONENT(LevelSpawner, Component, FIELDS(energyDrinks), ACTIONS(DisableCurrentMarkedDoors), ORDER(-40));
