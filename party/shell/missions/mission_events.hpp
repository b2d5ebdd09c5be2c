#pragma once

#include "engine/game.hpp"

ENUM(MissionType, PlayTournament, PlayTrainingMode, ReachFirstInTournament, GainXps, GetKilledInTrainingMode,
     CompleteTileRunLevel, DieInStatueRun, FailInRainbowTiles, WinBombSurvival, WinHexaDoors, GetCaughtInHexaDoors,
     WinRopeWalk, FallFromTilesInTileRun);

namespace MissionSystemEvents {

inline Event<MissionType> updateMissionData, resetMissionData;

// Counts one occurrence.
inline void InvokeUpdateMissionData(MissionType type) { updateMissionData(type); }
inline void InvokeResetMissionData(MissionType type) { resetMissionData(type); }

}  // namespace MissionSystemEvents

// What can befall the player in a mini-game, in practice and in a tournament alike.
enum class GameFeat { Win, Loss, Death };

// Counts it toward the missions of the running mini-game. The frame calls this; a game need not.
void CountGameFeat(GameFeat feat);
// False for a mission whose mini-game is not part of the content.
bool CanBeCompleted(MissionType type);
