#pragma once

#include "career/level/level_types.hpp"
#include "engine/game.hpp"

class DoorManual;
class ClosetDoorsOpen;

// The house's doors, by index; locks those a level names with a key of its colour.
class DoorLockManager : public Component {
public:
    static constexpr int kMainDoor = 27;

    List<Ref<DoorManual>> allDoors;
    List<ItemName> doorLockDependency;                                         // the key item, by colour
    List<Ref<Material>> doorLockMaterials;                                     // by colour
    Ref<GameObject> LockObjectToInstantiate, MainDoorLockObjectToInstantiate;  // templates
    Ref<Transform> MainGateLockTransform;
    Ref<GameObject> trapToPlace;       // a template
    Ref<GameObject> LockedDoorObject;  // the lock created last

    // Entries that name no door of the house, or a door that is locked already, are passed over.
    void LockDoors(const List<DoorLockInfo>& doors);
    void PlaceTrapsNearDoors(const List<DoorLockInfo>& doors);
};

// The house's closets, by index; chocks those a level names.
class ChockeyLockManager : public Component {
public:
    List<Ref<ClosetDoorsOpen>> allChockeys;
    List<ItemName> chockeyLockDependency;      // by colour
    List<Ref<Material>> chockeyLockMaterials;  // by colour

    void LockChockeys(const List<ChockeyLockInfo>& chockeys);
};

ENUM(EnterenceType, door = 1, window = 2);

// A volume at a door or window that records that the player came in through it, once a level.
class PlayerEnterenceTracker : public Component {
public:
    EnterenceType enterenceType = EnterenceType::door;
    int enterenceId = 0;

private:
    void OnTriggerEnter(Collider& other) override;
};

// Shows some of its hidden locks, drawn at random.
class DoorLocks : public Component {
public:
    List<Ref<GameObject>> doorLocks;
    int minlockedDoor = 0, maxlockedDoor = 0;  // the maximum is never reached

private:
    void OnStart() override;
};

// Puts copies of a template at some of its positions, drawn at random, each position once.
class RandomObjectsSpawner : public Component {
public:
    List<Ref<Transform>> spawnPositions;
    Ref<GameObject> ObjectToSpawnPrefab;
    float numberOfObjectsToSpawn = 0;  // one object per whole unit begun
    List<Ref<Transform>> spawnedPosition;

private:
    void OnStart() override;
};

// Lets its children trade places at random each time it is enabled.
class PositionRandomizer : public Component {
public:
    List<Ref<GameObject>> childObjects;
    List<Vec3> positions;

private:
    void OnEnable() override;
};

// Creates a resource at each of its points in turn, shortly after the level starts.
class SpawnRandomObjects : public Component {
public:
    std::string objectToSpawnItem = "ItemsToSpawn\\";
    int numberOfObjectsToSpwn = 1;
    float waitBeforeSpawn = 0.2f;
    List<Ref<Transform>> pointsToSpawnOn;

    void SpawnObjects();
    // Assets stay loaded for the whole run, so there is nothing to release.
    void ClearMemory() {}

private:
    void OnStart() override { Invoke(&SpawnRandomObjects::SpawnObjects, waitBeforeSpawn); }
};

// Moves, turns and scales its object in one level of one episode.
class ScaleForLevel : public Component {
public:
    int levelNum = 0, episodeNum = 0;
    Vec3 updatedPos, updatedAngle, updatedScale{1};

private:
    void OnStart() override;
};

// Gives the player a door key when the level starts.
class AddKeyForDoorOpen : public Component {
public:
    int keyId = 0;

private:
    void OnStart() override;
};

// Marks the door that enters it as one that stays shut.
class DoorLock : public Component {
private:
    void OnTriggerEnter(Collider& other) override;
};

// Takes the locks off the doors that the current level marks, when it is enabled.
class DoorsManipulator : public Component {
private:
    void OnEnable() override;
};
