/*
 * Resolves a level's footstep targets when the level is built, then serves item lookups,
 * instruction changes and the timed start objects while it runs. The start objects work through
 * routines whose handles are kept, so that the immediate call can finish early what the delayed
 * call began. The catalogue entry's methods at the end work on the house's doors instead, which
 * they reach through the hub's lock manager.
 */
#include "career/level/level_data.hpp"

#include "career/core/doors.hpp"
#include "career/core/items.hpp"
#include "career/core/locks.hpp"
#include "career/level/game_manager.hpp"
#include "career/level/house_setup.hpp"
#include "career/level/hud/hud.hpp"
#include "career/level/hud/instructions.hpp"
#include "services/constants/constant.hpp"

void LevelData::OnCreate() {
    instance = this;
    // Where the footsteps lead: the target that each item names, or the item itself. An entry that is none of the
    // guide's kinds goes from both lists, so that the arrow of target i still marks item i.
    List<Ref<Transform>> items;
    for (const auto& item : footstepsTargetItems) {
        if (!item) continue;
        // The kinds are tried in this order and the first one found wins, so an object carrying
        // two of them is guided to by the earlier.
        Ref<Vantrel_5::InteractableItem> target = item->object->Get<Vantrel_5::ItemCollection>();
        if (!target) target = item->object->Get<Vantrel_5::ItemPlacer>();
        if (!target) target = item->object->Get<Vantrel_5::FixedItemsInteractable>();
        if (!target) target = item->object->Get<Vantrel_5::SimpleAppliers>();
        if (!target) continue;
        // Both lists grow together or not at all. From a pickup, a plain object and a placer, the
        // items become pickup and placer, and point 1 belongs to the placer, not to the plain
        // object.
        items.Add(item);
        footstepsTargetPoints.Add(target->footStepTargetTransform ? target->footStepTargetTransform->transform
                                                                  : target->object->transform);
    }
    // Replaced only after the loop, which is still walking the old list.
    footstepsTargetItems = std::move(items);
}

// The level's own list is searched first, so its pickup wins over a footsteps target of the same
// name. A target may be of another kind and have no pickup at all, hence the test on `found`. Null
// means that the level has no such pickup.
Ref<Vantrel_5::ItemCollection> LevelData::CheckForLevelBasedItem(ItemName item) const {
    for (const auto& candidate : levelItems)
        if (candidate && candidate->itemName == item) return candidate;
    for (const auto& target : footstepsTargetItems) {
        if (!target) continue;
        const auto found = target->object->Get<Vantrel_5::ItemCollection>();
        if (found && found->itemName == item) return found;
    }
    return nullptr;
}

// A context queue takes precedence and the HUD's manager is used only without one. With neither,
// the instruction is dropped.
void LevelData::Reveal(int instruction) {
    if (contextQueue)
        contextQueue->RevealInstruction(instruction);
    else if (HUD::Instance && HUD::Instance->instructionManager)
        HUD::Instance->instructionManager->ShowNextInstruction(instruction);
}

// Only the first pair of an item counts; a later pair for the same item is never reached.
void LevelData::UpdateContextByItem(ItemName item) {
    const auto pair = std::ranges::find(itemContextPairs, item, &ItemContextPair::itemName);
    if (pair != itemContextPairs.end()) Reveal(pair->contextToUpdate);
}

// The pair serves only as a test that the item matters here. Its own instruction number is
// ignored, and the one shown is the previous index as it stands at the moment of the drop.
void LevelData::ContextByItemDrop(ItemName item) {
    if (std::ranges::find(itemContextPairs, item, &ItemContextPair::itemName) != itemContextPairs.end())
        Reveal(Constant::previousInstructionIndex);
}

Routine LevelData::SetActiveLater(Ref<GameObject> target, float delay, bool shown) {
    co_yield Seconds(delay);
    // Tested after the wait, since the object may have gone in the meantime.
    if (target) target->SetActive(shown);
}

void LevelData::StartObjectManipulation() {
    // A missing delay counts as none.
    const auto delayOf = [](const List<float>& delays, int i) { return delays.HasIndex(i) ? delays[i] : 0.0f; };
    // The delays are matched by position: three objects with delays 2 and 5 appear after 2, 5 and
    // 0 seconds.
    for (int i = 0; i < objectsToShowOnStart.Count(); ++i)
        manipulations.Add(Run(SetActiveLater(objectsToShowOnStart[i], delayOf(timeBeforeObjectsAppearance, i), true)));
    // The hides are added after all the shows. ImmediateObjectManipulation tells the two apart by
    // this order, so neither object list may change between the two calls.
    for (int i = 0; i < objectsToHideOnStart.Count(); ++i)
        manipulations.Add(
            Run(SetActiveLater(objectsToHideOnStart[i], delayOf(timeBeforeObjectsDisappearance, i), false)));
}

void LevelData::ImmediateObjectManipulation() {
    // Only what is still to come happens at once: an object shown already and since gone by itself (a film that has
    // ended) stays gone.
    const int shows = objectsToShowOnStart.Count();
    for (int i = 0; i < manipulations.Count(); ++i) {
        if (!manipulations[i].IsRunning()) continue;
        // Stopped first, so that the delayed change cannot come a second time later on.
        manipulations[i].Stop();
        const bool shown = i < shows;
        // With two shows and three hides, handles 0 and 1 are shows, and handle 3 is hide 3 - 2 =
        // 1.
        const Ref<GameObject>& target = shown ? objectsToShowOnStart[i] : objectsToHideOnStart[i - shows];
        if (target) target->SetActive(shown);
    }
    // Emptied so that a second call finds nothing to do.
    manipulations.clear();
}

// `footstepsTargetPoints` is not among the fields: OnCreate works it out from the target items.
COMPONENT(LevelData, Component,
          FIELDS(levelVariant, canQuickEnd, giveInstructionInStart, IsTutorialLevel, Instructions, itemContextPairs,
                 contexualHints, levelItems, currentLevelItemIndex, objectsToShowOnStart, objectsToHideOnStart,
                 timeBeforeObjectsAppearance, timeBeforeObjectsDisappearance, showHUDInStart, canSkipeCinematic,
                 skipCinematicWaitTime, StartCinematicNeighborIndex, fullScreenStartTaskNum, fullScreenEndTaskNum,
                 canShowBooster, animatorForLevel, PlayerStartPosition, NeighbourStartPosition, ParvoTasksInLevels,
                 DunskTasksInLevels, isBotMode, EnemySpeed, DistanceFromPlayerForRandomMovement,
                 remainingTimeValueForMovingToPlayer, doorsToLock, windowsToLock, chockeysToLock, footstepsTargetItems,
                 favourablePoints, contextQueue),
          ACTIONS(StartObjectManipulation, ImmediateObjectManipulation));

namespace {

// Points at the hub's own list rather than a copy, and is null without a hub or a lock manager.
// Fetch it anew for each use instead of keeping it.
const List<Ref<DoorManual>>* HouseDoors() {
    const GameManager* hub = GameManager::Instance.Pointer();
    return hub && hub->doorLockManager ? &hub->doorLockManager->allDoors : nullptr;
}

}  // namespace

// Indices outside the list and empty entries are skipped. Only the player's use of the door is
// switched off; its locked state stays as it was.
void LevelsList::LockDoors() const {
    const auto* doors = HouseDoors();
    if (!doors) return;
    for (int index : doorsToCloseForPlayer)
        if (doors->HasIndex(index) && (*doors)[index]) (*doors)[index]->isInteractable = false;
}

void LevelsList::DisableLockedDoors() const {
    const auto* doors = HouseDoors();
    if (!doors) return;
    for (int index : doorsToDisableIndexFromBurglarDoor) {
        // A bad index turns into an empty reference, so the one test below covers it together with
        // empty entries and doors without a lock.
        const auto& door = doors->HasIndex(index) ? (*doors)[index] : nullptr;
        if (!door || !door->LockOnDoor) continue;
        // The lock's object and the door's flag change together, so that a door which shows no
        // lock does not still count as locked.
        door->LockOnDoor->object->SetActive(false);
        door->isLocked = false;
    }
}
