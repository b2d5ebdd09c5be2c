#pragma once

#include "career/level/level_data.hpp"

// Builds the current level from its template when "GamePlay" starts, and remembers the entrances the player used.
class LevelSpawner : public Component {
public:
    static inline int currentLevel = 1;  // counted from 1

    Ref<LevelData> currentLevelObject;  // none until a template is created
    List<DoorLockInfo> doorsUsedForPlayerEnterance;
    List<WindowLockInfo> windowsUsedForPlayerEnterance;
    Ref<GameObject> energyDrinks;  // hidden while energy is unlimited

    // The current episode's catalogue; the current level is entry `currentLevel` - 1.
    static const List<LevelsList>& getLevels();
    // Null when the catalogue has no entry for the current level.
    static const LevelsList* CurrentEntry();
    bool IsCurrentLevelTutorial() const;

    void CreateLevel();
    // Builds the level from its template: places the player and the robbers and hands each robber its tasks.
    void InitLevel(Ref<GameObject> levelTemplate);
    // The locking step, 1.5 s of game time after the level is built.
    void TaskToDoWithDelayAfterLevelSpawn();
    void CheckForTutorialLevel();
    // Takes the locks off the house doors that the current level marks.
    void DisableCurrentMarkedDoors();
    // The doors that the current level keeps the player from using.
    void LockCurrentMarkedDoors();
    void ToggleEnergyDrinks(bool shown);

    // The variant to build: the tutorial on its first play, otherwise a variant by the remote difficulty or by chance,
    // always one that exists.
    static int ChooseVariant(const LevelsList& entry, int level, bool tutorialPlayed);
    // Stored entrance lists. Damaged text reads as empty, and entries that are not entrances are passed over.
    static List<DoorLockInfo> ReadDoorEntrances(std::string_view text);
    static List<WindowLockInfo> ReadWindowEntrances(std::string_view text);
    // The entrances that the locking step adds to the level's own lists: each door or window once.
    static void AddEntrances(List<DoorLockInfo>& locks, const List<DoorLockInfo>& entrances);
    static void AddEntrances(List<WindowLockInfo>& locks, const List<WindowLockInfo>& entrances);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;
    int levelVariationNum = 0;
    bool isDLC = false;
};
