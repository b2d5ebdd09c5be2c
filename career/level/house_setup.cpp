#include "career/level/house_setup.hpp"

#include "career/core/doors.hpp"
#include "career/core/locks.hpp"

void DoorLockManager::LockDoors(const List<DoorLockInfo>&) {}
void DoorLockManager::PlaceTrapsNearDoors(const List<DoorLockInfo>&) {}
void ChockeyLockManager::LockChockeys(const List<ChockeyLockInfo>&) {}

COMPONENT(DoorLockManager, Component,
          FIELDS(allDoors, doorLockDependency, doorLockMaterials, LockObjectToInstantiate,
                 MainDoorLockObjectToInstantiate, MainGateLockTransform, trapToPlace));
COMPONENT(ChockeyLockManager, Component, FIELDS(allChockeys, chockeyLockDependency, chockeyLockMaterials));
