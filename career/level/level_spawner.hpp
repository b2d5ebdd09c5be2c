#pragma once

#include "career/level/level_types.hpp"
#include "engine/game.hpp"

class LevelData;

// Builds the current level from its template when "GamePlay" starts, and remembers the entrances the player used.
class LevelSpawner : public Component {
public:
    static inline int currentLevel = 1;  // counted from 1

    Ref<LevelData> currentLevelObject;  // none until a template is created
    List<DoorLockInfo> doorsUsedForPlayerEnterance;
    List<WindowLockInfo> windowsUsedForPlayerEnterance;
    Ref<GameObject> energyDrinks;  // hidden while energy is unlimited

    // Builds the level from its template: places the player and the robbers and hands each robber its tasks.
    void InitLevel(Ref<GameObject> levelTemplate);
    void ToggleEnergyDrinks(bool shown);
    // Takes the locks off the house doors that the current level marks.
    void DisableCurrentMarkedDoors();
};
