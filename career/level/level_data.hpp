#pragma once

#include "career/level/level_types.hpp"
#include "engine/game.hpp"

class ContextsQueue;
class DoorManual;
namespace Vantrel_5 {
class ItemCollection;
}

// A level's entry in its episode's catalogue; entry i is level i + 1.
struct LevelsList {
    std::string name;
    std::string objective;
    List<std::string>
        levelNames;  // the variants' templates, "Levels/<name>"; a tutorial level's entry 0 is its tutorial
    bool isTutorialLevel = false;
    bool hasEasyVariant = false;      // the variant follows the remote difficulty list, not chance
    List<int> doorsToCloseForPlayer;  // house doors the player may not use, by their index in the house's door list
    List<int> doorsToDisableIndexFromBurglarDoor;
    bool isFromDLC = false;
    bool isSpecialLevel = false;
    List<Ref<AnimatorController>> animatorsForLevel;

    // The doors of `doorsToCloseForPlayer` stop answering the player.
    void LockDoors() const;
    // The doors of `doorsToDisableIndexFromBurglarDoor` lose their locks.
    void DisableLockedDoors() const;
};
RECORD(LevelsList, name, objective, levelNames, isTutorialLevel, hasEasyVariant, doorsToCloseForPlayer,
       doorsToDisableIndexFromBurglarDoor, isFromDLC, isSpecialLevel, animatorsForLevel);

// The root of a level's template: what the level changes in the house, and how it starts.
class LevelData : public Component {
public:
    static inline Ref<LevelData> instance;  // the most recently created

    std::string levelVariant;
    bool canQuickEnd = false;
    bool giveInstructionInStart = false;
    bool IsTutorialLevel = false;
    List<std::string> Instructions;
    List<ItemContextPair> itemContextPairs;
    List<ContextualHints> contexualHints;  // group i is instruction i's
    List<Ref<Vantrel_5::ItemCollection>> levelItems;
    int currentLevelItemIndex = 0;
    List<Ref<GameObject>> objectsToShowOnStart, objectsToHideOnStart;
    List<float> timeBeforeObjectsAppearance, timeBeforeObjectsDisappearance;
    bool showHUDInStart = true;
    bool canSkipeCinematic = true;
    int skipCinematicWaitTime = 2;
    int StartCinematicNeighborIndex = 0;
    int fullScreenStartTaskNum = 1;
    int fullScreenEndTaskNum = 3;
    bool canShowBooster = true;
    List<Ref<AnimatorController>> animatorForLevel;
    Ref<Transform> PlayerStartPosition;
    List<Ref<Transform>> NeighbourStartPosition;  // in the order of the hub's robbers
    List<EnemyTasksInLevel> ParvoTasksInLevels, DunskTasksInLevels;
    bool isBotMode = false;
    float EnemySpeed = 0;
    float DistanceFromPlayerForRandomMovement = 0;
    int remainingTimeValueForMovingToPlayer = 80;
    List<DoorLockInfo> doorsToLock;
    List<WindowLockInfo> windowsToLock;
    List<ChockeyLockInfo> chockeysToLock;
    List<Ref<Transform>> footstepsTargetItems;
    List<Ref<Transform>> footstepsTargetPoints;  // filled when the level is built
    List<bool> favourablePoints;
    Ref<::ContextsQueue> contextQueue;

    Ref<::ContextsQueue> ContextsQueue() const { return contextQueue; }

    // The level's own pickup of that name, among its items and then its footsteps targets.
    Ref<Vantrel_5::ItemCollection> CheckForLevelBasedItem(ItemName item) const;
    // Reveals the instruction that the level pairs with the item, if any.
    void UpdateContextByItem(ItemName item);
    // Shows the previous instruction again when the level pairs the dropped item with one.
    void ContextByItemDrop(ItemName item);
    // Shows and hides the start objects, each after its delay.
    void StartObjectManipulation();
    // Shows and hides the start objects at once, without their delays.
    void ImmediateObjectManipulation();
    void RegisterContextQueue(Ref<::ContextsQueue> queue) { contextQueue = queue; }
    void AddToFavourablePoints(bool point) { favourablePoints.Add(point); }
    void RemoveFromFavourablePoints(bool point) {
        if (const auto found = std::ranges::find(favourablePoints, point); found != favourablePoints.end())
            favourablePoints.erase(found);
    }
    bool HasNegativeScenario() const { return std::ranges::find(favourablePoints, false) != favourablePoints.end(); }

private:
    void OnCreate() override;
    void Reveal(int instruction);
    Routine SetActiveLater(Ref<GameObject> target, float delay, bool shown);

    List<RoutineHandle> manipulations;
};
