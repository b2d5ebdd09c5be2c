/*
 * Sets up a level's house: locks on doors and closets, traps by doors, and objects shuffled or
 * spawned at random places. The lock managers take lists of entries whose index picks a door or
 * closet and whose colour, used as a number, picks both the dependency item and the material.
 * PlayerEnterenceTracker writes entries of the same kind into the level spawner as the player
 * walks through entrances. The other components are small and independent, each acting once its
 * object starts, is enabled or is touched, or when SpawnObjects is called.
 */
#include "career/level/house_setup.hpp"

#include "career/core/doors.hpp"
#include "career/core/locks.hpp"
#include "career/level/game_manager.hpp"
#include "career/level/level_data.hpp"
#include "career/level/level_spawner.hpp"
#include "services/prefs/preference_manager.hpp"

namespace {

// Without a material, without that child or without a renderer on it, the lock keeps the look it
// has.
void Colour(const Ref<Transform>& lock, int child, const Ref<Material>& material) {
    if (!material || child >= lock->ChildCount()) return;
    if (const auto renderer = lock->Child(child)->object->Get<Renderer>()) renderer->SetMaterial(material);
}

}  // namespace

// An entry that names no existing door is skipped and the rest still go on. When two entries name
// the same door, the first one's lock and colour stay.
void DoorLockManager::LockDoors(const List<DoorLockInfo>& doors) {
    for (const DoorLockInfo& entry : doors) {
        if (!allDoors.HasIndex(entry.doorIndex) || !allDoors[entry.doorIndex]) continue;
        DoorManual& door = *allDoors[entry.doorIndex];
        if (door.isLocked && door.LockOnDoor) continue;  // one lock to a door
        const bool mainDoor = entry.doorIndex == kMainDoor;
        const Ref<GameObject> original = mainDoor ? MainDoorLockObjectToInstantiate : LockObjectToInstantiate;
        // Checked before anything is made, since the new lock becomes a child of the door's pivot
        // and so moves with it.
        if (!original || !door.doorPivot) continue;
        LockedDoorObject = Instantiate(original, door.doorPivot);
        const Ref<Transform> lock = LockedDoorObject->transform;
        // The special placing holds only for the main door of episode 1, level 2, and only until
        // tutorial level 1 is stored as played; after that the door's own LockPosition counts.
        const bool tutorialGate = mainDoor && Constant::currentEpisode == 1 && Constant::CurrLevel == 2 &&
                                  !PreferenceManager::IsTutorialLevelPlayed(1) && MainGateLockTransform;
        if (tutorialGate) {
            // These are local values, so they are read relative to the door's pivot, the lock's
            // parent.
            lock->SetLocalPosition(MainGateLockTransform->LocalPosition());
            lock->SetLocalRotation(MainGateLockTransform->LocalRotation());
            lock->SetLocalScale(MainGateLockTransform->LocalScale());
        } else if (door.LockPosition) {
            // Position and rotation are copied in world space, so LockPosition need not share the
            // lock's parent. The scale is copied as a local value. A door without LockPosition
            // leaves the lock where Instantiate put it.
            lock->SetPose(door.LockPosition->transform->Position(), door.LockPosition->transform->Rotation());
            lock->SetLocalScale(door.LockPosition->transform->LocalScale());
        }
        door.LockOnDoor = LockedDoorObject->Get<DoorLocked>();
        door.isLocked = true;
        // One number serves two lists: colour 2 takes doorLockDependency[2] and
        // doorLockMaterials[2]. Both lists must keep the order of the key colours; a list too
        // short for the colour is passed over.
        const int colour = static_cast<int>(entry.doorkeyColor);
        if (door.LockOnDoor && doorLockDependency.HasIndex(colour))
            door.LockOnDoor->dependencyItems->Add(doorLockDependency[colour]);
        if (doorLockMaterials.HasIndex(colour)) {
            Colour(lock, 0, doorLockMaterials[colour]);
            Colour(lock, 1, doorLockMaterials[colour]);
        }
    }
}

// Looks only at the entry's trap flag, so a door gets its trap whether or not LockDoors gave it a
// lock.
void DoorLockManager::PlaceTrapsNearDoors(const List<DoorLockInfo>& doors) {
    for (const DoorLockInfo& entry : doors)
        if (entry.isPlaceTrap && allDoors.HasIndex(entry.doorIndex) && allDoors[entry.doorIndex])
            TrapPlacement::LayArmed(trapToPlace, allDoors[entry.doorIndex]->trapPlacingPoint);
}

void ChockeyLockManager::LockChockeys(const List<ChockeyLockInfo>& chockeys) {
    for (const ChockeyLockInfo& entry : chockeys) {
        if (!allChockeys.HasIndex(entry.chockeyIndex) || !allChockeys[entry.chockeyIndex]) continue;
        ClosetDoorsOpen& closet = *allChockeys[entry.chockeyIndex];
        // Set before the lock is looked for, so a closet without a lock object is marked as locked
        // too.
        closet.ChockeyLocked = true;
        if (!closet.LockOnChockey) continue;
        // A closet already carries its lock, which is only switched on here, whereas a door's lock
        // is instantiated.
        closet.LockOnChockey->object->SetActive(true);
        const int colour = static_cast<int>(entry.chockeykeyColor);
        if (chockeyLockDependency.HasIndex(colour))
            closet.LockOnChockey->dependencyItems->Add(chockeyLockDependency[colour]);
        if (chockeyLockMaterials.HasIndex(colour))
            Colour(closet.LockOnChockey->object->transform, 0, chockeyLockMaterials[colour]);
    }
}

// Records an entrance at most once in the spawner's lists, always with a trap asked for. Other
// colliders than the player's leave the tracker armed.
void PlayerEnterenceTracker::OnTriggerEnter(Collider& other) {
    if (!other.HasTag(Constant::TAG::PLAYER) || !GameManager::Instance || !GameManager::Instance->levelSpawner) return;
    LevelSpawner& spawner = *GameManager::Instance->levelSpawner;
    if (enterenceType == EnterenceType::door) {
        // The upper bound of Random::Range is exclusive for whole numbers, so the colour is 0, 1
        // or 2.
        if (std::ranges::find(spawner.doorsUsedForPlayerEnterance, enterenceId, &DoorLockInfo::doorIndex) ==
            spawner.doorsUsedForPlayerEnterance.end())
            spawner.doorsUsedForPlayerEnterance.Add({.doorIndex = enterenceId,
                                                     .doorkeyColor = static_cast<doorKeyColor>(Random::Range(0, 3)),
                                                     .isPlaceTrap = true});
    } else {
        // These levels are entered by their window on purpose.
        static const std::pair<std::string_view, int> kOwnWays[] = {
            {"LogLevel(Clone)", 11},  {"TurkeyLevel(Clone)", 9},  {"ItchyTowelLevel(Clone)", 9},
            {"PizzaLevel(Clone)", 9}, {"CircusLevel(Clone)", 16}, {"SledgeLevel(Clone)", 6}};
        const std::string_view level =
            spawner.currentLevelObject ? std::string_view(spawner.currentLevelObject->Name()) : "";
        // Level and window must both match: in LogLevel(Clone) window 11 is left out, while window
        // 10 would be recorded. With no current level the name is empty and matches none.
        const bool ownWay = std::ranges::any_of(
            kOwnWays, [&](const auto& way) { return way.first == level && way.second == enterenceId; });
        const bool known =
            std::ranges::find(spawner.windowsUsedForPlayerEnterance, enterenceId, &WindowLockInfo::windowIndex) !=
            spawner.windowsUsedForPlayerEnterance.end();
        if (!ownWay && !known)
            spawner.windowsUsedForPlayerEnterance.Add({.windowIndex = enterenceId, .isPlaceTrap = true});
    }
    // Switched off even when nothing was recorded, so that walking through again does not repeat
    // the work.
    if (const auto collider = object->Get<Collider>()) collider->SetEnabled(false);
}

void DoorLocks::OnStart() {
    // The maximum itself is never drawn: 1 and 4 give one to three locks. A maximum not above the
    // minimum gives exactly the minimum.
    const int count = maxlockedDoor > minlockedDoor ? Random::Range(minlockedDoor, maxlockedDoor) : minlockedDoor;
    for (int i = 0; i < count && !doorLocks.empty(); ++i) {
        const int pick = Random::Range(0, doorLocks.Count());
        if (doorLocks[pick]) doorLocks[pick]->SetActive(true);
        // Removing the pick keeps a lock from being drawn twice; an empty entry still uses up a
        // turn.
        doorLocks.erase(doorLocks.begin() + pick);
    }
}

void RandomObjectsSpawner::OnStart() {
    List<Ref<Transform>> free;
    // Positions already listed in spawnedPosition are left out, so no two objects share a place.
    for (const auto& position : spawnPositions)
        if (position && std::ranges::find(spawnedPosition, position) == spawnedPosition.end()) free.Add(position);
    // Stops early once the free places run out. The counter is a float, so a limit of 2.5 would
    // give three objects.
    for (float made = 0; made < numberOfObjectsToSpawn && !free.empty() && ObjectToSpawnPrefab; ++made) {
        const int pick = Random::Range(0, free.Count());
        Instantiate(ObjectToSpawnPrefab, free[pick]->Position(), free[pick]->Rotation());
        spawnedPosition.Add(free[pick]);
        free.erase(free.begin() + pick);
    }
}

// Shuffles the children among their own places. All positions are read before any child moves, and
// each is handed out once, so there is always one left to draw; a child may get its old place
// back.
void PositionRandomizer::OnEnable() {
    childObjects.clear();
    positions.clear();
    for (const auto& child : object->transform->Children()) {
        childObjects.Add(child->object);
        positions.Add(child->LocalPosition());
    }
    List<Vec3> left = positions;
    for (const auto& child : childObjects) {
        const int pick = Random::Range(0, left.Count());
        child->transform->SetLocalPosition(left[pick]);
        left.erase(left.begin() + pick);
    }
}

void SpawnRandomObjects::SpawnObjects() {
    std::string path = objectToSpawnItem;
    std::ranges::replace(path, '\\', '/');  // written with either separator
    // Points are filled in list order, and the shorter of the two limits ends the loop: 5 objects
    // for 3 points gives 3. An empty point is skipped without a replacement.
    for (int i = 0; i < numberOfObjectsToSpwn && i < pointsToSpawnOn.Count(); ++i) {
        const Ref<GameObject> original = Resources::TryLoad<GameObject>(path);
        if (!original || !pointsToSpawnOn[i]) continue;
        Instantiate(original, pointsToSpawnOn[i]->Position(), pointsToSpawnOn[i]->Rotation());
    }
}

void ScaleForLevel::OnStart() {
    // Both numbers must match; in any other level the object keeps its own placing.
    if (levelNum != Constant::CurrLevel || episodeNum != Constant::currentEpisode) return;
    object->transform->SetLocalPosition(updatedPos);
    object->transform->SetEulerAngles(updatedAngle);
    object->transform->SetLocalScale(updatedScale);
}

void AddKeyForDoorOpen::OnStart() {
    if (GameManager::Instance) GameManager::Instance->AddKeyToInventory(keyId);
}

void DoorLock::OnTriggerEnter(Collider& other) {
    // The door is sought upwards from the touching collider's object, so a collider on a part of
    // the door will do.
    if (const auto door = other.object->GetInParent<DoorManual>()) door->isClosedDoor = true;
}

void DoorsManipulator::OnEnable() {
    if (GameManager::Instance && GameManager::Instance->levelSpawner)
        GameManager::Instance->levelSpawner->DisableCurrentMarkedDoors();
}

COMPONENT(DoorLockManager, Component,
          FIELDS(allDoors, doorLockDependency, doorLockMaterials, LockObjectToInstantiate,
                 MainDoorLockObjectToInstantiate, MainGateLockTransform, trapToPlace));
COMPONENT(ChockeyLockManager, Component, FIELDS(allChockeys, chockeyLockDependency, chockeyLockMaterials));
COMPONENT(PlayerEnterenceTracker, Component, FIELDS(enterenceType, enterenceId));
COMPONENT(DoorLocks, Component, FIELDS(doorLocks, minlockedDoor, maxlockedDoor));
COMPONENT(RandomObjectsSpawner, Component,
          FIELDS(spawnPositions, ObjectToSpawnPrefab, numberOfObjectsToSpawn, spawnedPosition));
COMPONENT(PositionRandomizer, Component, FIELDS(childObjects, positions));
COMPONENT(SpawnRandomObjects, Component,
          FIELDS(objectToSpawnItem, numberOfObjectsToSpwn, waitBeforeSpawn, pointsToSpawnOn),
          ACTIONS(SpawnObjects, ClearMemory));
COMPONENT(ScaleForLevel, Component, FIELDS(levelNum, episodeNum, updatedPos, updatedAngle, updatedScale));
COMPONENT(AddKeyForDoorOpen, Component, FIELDS(keyId));
COMPONENT(DoorLock, Component);
COMPONENT(DoorsManipulator, Component);
