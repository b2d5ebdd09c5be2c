/*
 * Links what happens in a mini-game to the missions that count it, through one table. Both
 * functions match a mini-game to its scene by name, so the GameName entries must be spelled like
 * the scenes.
 */
#include "party/shell/missions/mission_events.hpp"

#include "services/constants/utilities.hpp"

namespace {

struct GameMission {
    MissionType type;
    GameName game;
    GameFeat feat;
};

constexpr GameMission kGameMissions[] = {
    {MissionType::CompleteTileRunLevel, GameName::TileRun, GameFeat::Win},
    {MissionType::DieInStatueRun, GameName::StatueRun, GameFeat::Death},
    {MissionType::FailInRainbowTiles, GameName::RainbowTiles, GameFeat::Loss},
    {MissionType::WinBombSurvival, GameName::BombBattle, GameFeat::Win},
    {MissionType::WinHexaDoors, GameName::HexaDoors, GameFeat::Win},
    {MissionType::GetCaughtInHexaDoors, GameName::HexaDoors, GameFeat::Death},
    {MissionType::WinRopeWalk, GameName::RopeWalk, GameFeat::Win},
    {MissionType::FallFromTilesInTileRun, GameName::TileRun, GameFeat::Loss},
};

}  // namespace

// A win while TileRun is the active scene counts towards CompleteTileRunLevel; a scene without a
// matching row counts nothing.
void CountGameFeat(GameFeat feat) {
    for (const GameMission& mission : kGameMissions)
        if (mission.feat == feat && EnumName(mission.game) == Scenes::ActiveName())
            MissionSystemEvents::InvokeUpdateMissionData(mission.type);
}

bool CanBeCompleted(MissionType type) {
    const auto mission = std::ranges::find(kGameMissions, type, &GameMission::type);
    // Missions not tied to one mini-game, such as PlayTournament, have no row and can always be
    // completed.
    return mission == std::end(kGameMissions) || Scenes::Exists(EnumName(mission->game));
}
