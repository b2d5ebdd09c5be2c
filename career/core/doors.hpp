#pragma once

#include "engine/game.hpp"

class DoorLocked;

// A house door of one or two leaves, opened and closed by the player and pushed open by the robbers.
class DoorManual : public Component {
public:
    Ref<Transform> doorPivot, doorPivot2;      // the second leaf may be missing
    Vec3 doorOpeningValue, door2OpeningValue;  // local opening rotations, degrees
    Ref<GameObject> LockPosition, trapPlacingPoint;
    Ref<DoorLocked> LockOnDoor;
    bool isLocked = false;
    bool isInteractable = true;
    bool isOpen = false;
    bool isClosedDoor = false;  // set by level content: stays shut

    virtual void OpenDoor(bool openedWithKey, bool TeacherOpening);
    virtual void CloseDoor(bool TeacherOpening);
    void CloseDoorInstantly();
    void OpenDoorManually();
    // A locked door shakes and says so; otherwise it opens or closes.
    void InterActDoor();
};
