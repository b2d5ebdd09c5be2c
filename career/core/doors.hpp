#pragma once

#include "engine/game.hpp"

// What a house door or window takes over from its level twin: the objects it switches as it opens and closes, and when.
template <class Door>
void TakeOpenCloseLists(Door& door, const Door& twin) {
    door.objectsToEnableOnOpen = twin.objectsToEnableOnOpen;
    door.objectsToDisableOnOpen = twin.objectsToDisableOnOpen;
    door.timeForEnableObjectsOnOpen = twin.timeForEnableObjectsOnOpen;
    door.timeForDisableObjectsOnOpen = twin.timeForDisableObjectsOnOpen;
    door.objectsToEnableOnClose = twin.objectsToEnableOnClose;
    door.objectsToDisableOnClose = twin.objectsToDisableOnClose;
    door.timeForEnableObjectsOnClose = twin.timeForEnableObjectsOnClose;
    door.timeForDisableObjectsOnClose = twin.timeForDisableObjectsOnClose;
}

class DoorLocked;
class OppositeSideDoorOpen;

// A house door of one or two leaves, opened and closed by the player and pushed open by the robbers. A copy flagged
// `IsLevelTrigger` is a level's template: the house door it touches takes its toggle lists.
class DoorManual : public Component {
public:
    bool isInteractable = true;
    bool once = false;  // the player may use it one time
    bool isTotallyClosed = false;
    bool alternateDoorTiming = false;  // the second leaf opens in 6 s
    float doorOpenTime = 2, doorCloseTime = 2;
    bool isOpen = false;
    bool isLocked = false;
    bool isClosedDoor = false;  // set by level content; the door itself does not read it
    bool playOpenCloseSound = true;
    bool isMainDoor = false;
    Ref<GameObject> trapPlacingPoint;
    Ref<Transform> doorPivot, doorPivot2;      // the second leaf may be missing
    Vec3 doorOpeningValue, door2OpeningValue;  // local rotations when open, degrees
    Vec3 doorClosingValue, door2ClosingValue;
    Ref<DoorLocked> LockOnDoor;
    Ref<GameObject> LockPosition;
    bool IsLevelTrigger = false;
    Shared<List<Ref<GameObject>>> objectsToEnableOnOpen, objectsToDisableOnOpen;
    Shared<List<float>> timeForEnableObjectsOnOpen, timeForDisableObjectsOnOpen;
    Shared<List<Ref<GameObject>>> objectsToEnableOnClose, objectsToDisableOnClose;
    Shared<List<float>> timeForEnableObjectsOnClose, timeForDisableObjectsOnClose;

    // A locked door shakes and says so; otherwise it opens or closes.
    void InterActDoor();
    virtual void OpenDoor(bool openedWithKey, bool TeacherOpening);
    virtual void CloseDoor(bool TeacherOpening);
    void OpenDoorManually();
    void CloseDoorManually();
    void CloseDoorInstantly();
    // A robber flips the door silently.
    void CheckForTeacher(std::string_view Tag);
    void Toggle_PlayerDoorActivity(bool active);
    bool IsOpenDoor() const { return isOpen; }
    void InterActDoorRemoteCall();

protected:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    Routine ObjectManipulationOnDoor(Ref<GameObject> obj, float time, bool enableStatus);

private:
    void Toggles(const List<Ref<GameObject>>& objects, const List<float>& delays, bool enable, bool byFirstPlace);
    void SideTriggers(bool enabled);

    Ref<Collider> doorPivotCollider, doorsecondPivotCollider;
    List<Ref<OppositeSideDoorOpen>> opp;
    bool isDetected = false;
};

// A door that robbers only flip as they pass.
class DoorManualScript : public DoorManual {
protected:
    void OnTriggerEnter(Collider& other) override { CheckForTeacher(other.object->tag); }
    void OnTriggerExit(Collider& other) override { CheckForTeacher(other.object->tag); }
};
