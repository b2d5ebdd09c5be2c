#include "career/core/doors.hpp"

#include "career/core/locks.hpp"

void DoorManual::OpenDoor(bool, bool) {}
void DoorManual::CloseDoor(bool) {}
void DoorManual::CloseDoorInstantly() {}
void DoorManual::OpenDoorManually() {}
void DoorManual::InterActDoor() {}

COMPONENT(DoorManual, Component,
          FIELDS(doorPivot, doorPivot2, doorOpeningValue, door2OpeningValue, LockPosition, trapPlacingPoint, LockOnDoor,
                 isLocked, isInteractable, isOpen, isClosedDoor),
          ACTIONS(InterActDoor, CloseDoorInstantly, OpenDoorManually));
