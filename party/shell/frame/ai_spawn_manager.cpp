#include "party/shell/frame/ai_spawn_manager.hpp"

#include "party/characters/catalogue/characters_data.hpp"
#include "party/shell/tournament/tournament_manager.hpp"
#include "services/services.hpp"

void AISpawnManager::OnCreate() {
    if (!PreferenceHandler::IsTournamentMode.Get()) return;
    totalAiToSpawn = TournamentManager::instance->GetCurrentRoundPlayers() - 1;
    intelligentAi = TournamentManager::instance->GetCurrentRoundIntelligentNpcs();
}

void AISpawnManager::SpawnAiModels() {
    allAi = FindAll<ModelSetter>();
    if (!PreferenceHandler::IsTournamentMode.Get() || TournamentManager::instance->roundNo == 1) return SpawnAiSkin();
    int next = 0;
    for (const TournamentCharacter& qualifier : TournamentManager::instance->currentRoundPlayersList)
        if (!qualifier.IsPlayer && allAi.HasIndex(next)) allAi[next++]->SetAiSkin(qualifier.CharacterName);
}

// In turn through the catalogue, going on from the previous game and passing over the player's character.
void AISpawnManager::SpawnAiSkin() {
    const int count = charactersData->GetCharactersCount();
    int& index = PreferenceHandler::lastAiNumber;
    for (const auto& bot : allAi) {
        index = (index + 1) % count;
        if (index == charactersData->CurrentCharacter->Value) index = (index + 1) % count;
        bot->SetAiSkin(charactersData->GetCharacterName(index));
    }
}

COMPONENT(AISpawnManager, Component, FIELDS(spawnPoints, totalAiToSpawn, intelligentAi, charactersData));
