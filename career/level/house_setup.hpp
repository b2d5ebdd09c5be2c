#pragma once

#include "career/level/level_types.hpp"
#include "engine/game.hpp"

class DoorManual;
class ClosetDoorsOpen;

// The house's doors, by index; locks those a level names with a key of its colour.
class DoorLockManager : public Component {
public:
    List<Ref<DoorManual>> allDoors;                                            // index 27 is the main door
    List<ItemName> doorLockDependency;                                         // the key item, by colour
    List<Ref<Material>> doorLockMaterials;                                     // by colour
    Ref<GameObject> LockObjectToInstantiate, MainDoorLockObjectToInstantiate;  // templates
    Ref<Transform> MainGateLockTransform;
    Ref<GameObject> trapToPlace;       // a template
    Ref<GameObject> LockedDoorObject;  // the lock created last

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
