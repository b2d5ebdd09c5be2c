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
    // Teams of a fixed size can need more bots than have qualified.
    if (next < allAi.Count()) SpawnAiSkin();
}

// Dresses the rest in turn through the catalogue, going on from the previous game and passing over what is being worn.
// A crowd larger than the catalogue wears some characters twice.
void AISpawnManager::SpawnAiSkin() {
    List<std::string> worn{charactersData->GetCharacterName(charactersData->CurrentCharacter->Value)};
    for (const auto& bot : allAi)
        if (bot->WornModel()) worn.Add(bot->spawningCharacterName);
    const int count = charactersData->GetCharactersCount();
    int& index = PreferenceHandler::lastAiNumber;
    for (const auto& bot : allAi) {
        if (bot->WornModel()) continue;
        for (int tries = 0; tries < count; ++tries) {
            index = (index + 1) % count;
            if (!worn.Contains(charactersData->GetCharacterName(index))) break;
        }
        bot->SetAiSkin(charactersData->GetCharacterName(index));
    }
}

COMPONENT(AISpawnManager, Component, FIELDS(spawnPoints, totalAiToSpawn, intelligentAi, charactersData));
