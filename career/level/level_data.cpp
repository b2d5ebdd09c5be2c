#include "career/level/level_data.hpp"

#include "career/core/items.hpp"
#include "career/level/hud/instructions.hpp"

void LevelData::OnCreate() { instance = this; }

Ref<Vantrel_5::ItemCollection> LevelData::CheckForLevelBasedItem(ItemName) const { return nullptr; }
void LevelData::UpdateContextByItem(ItemName) {}
void LevelData::ContextByItemDrop(ItemName) {}
void LevelData::ImmediateObjectManipulation() {}

COMPONENT(LevelData, Component,
          FIELDS(levelVariant, canQuickEnd, giveInstructionInStart, IsTutorialLevel, Instructions, itemContextPairs,
                 levelItems, currentLevelItemIndex, objectsToShowOnStart, objectsToHideOnStart,
                 timeBeforeObjectsAppearance, timeBeforeObjectsDisappearance, showHUDInStart, canSkipeCinematic,
                 skipCinematicWaitTime, StartCinematicNeighborIndex, fullScreenStartTaskNum, fullScreenEndTaskNum,
                 canShowBooster, animatorForLevel, PlayerStartPosition, NeighbourStartPosition, ParvoTasksInLevels,
                 DunskTasksInLevels, isBotMode, EnemySpeed, DistanceFromPlayerForRandomMovement,
                 remainingTimeValueForMovingToPlayer, doorsToLock, windowsToLock, chockeysToLock, footstepsTargetItems,
                 favourablePoints, contextQueue),
          ACTIONS(ImmediateObjectManipulation));
