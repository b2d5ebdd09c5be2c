/*
 * Loads both fighters' strength from the preferences and raises it in whole-number steps. The duel
 * reads and lowers these same values through `instance`.
 */
#include "party/minigames/Slap/fighters.hpp"

#include "services/services.hpp"

void slapMaster::OnCreate() {
    instance = this;
    PlayerSlapMaster.MaxPower = PreferenceHandler::slapPlayerMaxPower.Get();
    PlayerSlapMaster.MaxHealth = PreferenceHandler::slapPlayerMaxHealth.Get();
    AiSlapMaster.MaxPower = PreferenceHandler::slapAIMaxPower.Get();
    AiSlapMaster.MaxHealth = PreferenceHandler::slapAIMaxHealth.Get();
}

void slapMaster::AddPower() {
    // The division rounds down: 100 grows to 125, then by 31 to 156. A power below 4 would not
    // grow.
    PlayerSlapMaster.MaxPower += PlayerSlapMaster.MaxPower * 25 / 100;
    ++PlayerSlapMaster.PowerLevel;
}

void slapMaster::AddHealth() {
    PlayerSlapMaster.MaxHealth += 25;
    ++PlayerSlapMaster.healthLevel;
}

void slapMaster::AiData() {
    if (PlayerSlapMaster.LevelNo < 2) return;
    AiSlapMaster.MaxPower += AiSlapMaster.MaxPower * 21 / 100;
    AiSlapMaster.MaxHealth += AiSlapMaster.MaxHealth * 21 / 100;
}

COMPONENT(slapMaster, Component, FIELDS(PlayerSlapMaster, AiSlapMaster), ACTIONS(AddPower, AddHealth, AiData));
