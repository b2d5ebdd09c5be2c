#pragma once

#include "career/core/items.hpp"
#include "career/level/level_types.hpp"

class PlankManager;

// The padlock on a house door: the door's key opens it, and it falls away. Child 0 and child 1 each turn their first
// child, the shackle, to `LockOpenAngle`.
class DoorLocked : public Vantrel_5::ItemPlacer {
public:
    Vec3 LockOpenAngle;

    void ApplyItem(Vantrel_5::ItemCollection& item, Vantrel_5::PlacementPoint* point, bool UseOnInteraction) override;

private:
    Routine DisableLock();
};

// The padlock on a cage.
class CageLock : public Vantrel_5::ItemPlacer {
public:
    Vec3 LockOpenAngle;

    void ApplyItem(Vantrel_5::ItemCollection& item, Vantrel_5::PlacementPoint* point, bool UseOnInteraction) override;

private:
    Routine DisableLock();
};

// The chock on a closet.
class ChockeyLocked : public Vantrel_5::ItemPlacer {
public:
    Vec3 LockOpenAngle;

    void ApplyItem(Vantrel_5::ItemCollection& item, Vantrel_5::PlacementPoint* point, bool UseOnInteraction) override;

private:
    Routine DisableLock();
};

// The boards nailed over a window. Each board has a front half (child 0) and a back half (child 1), each held by two
// nails (their children 0 and 1).
class WindowLocked : public Vantrel_5::ItemPlacer {
public:
    Ref<PlankManager> plankManager;
    List<Ref<Transform>> WindowPlanks;
    Ref<Transform> frontPlank, backPlank;

    void ApplyItem(Vantrel_5::ItemCollection& item, Vantrel_5::PlacementPoint* point, bool UseOnInteraction) override;
    void DisableNails();

private:
    Routine EnablePlankGravity(Ref<Transform> frontP, Ref<Transform> backP);
    Routine DisablePlank(Ref<Transform> windowPlank);
    List<Ref<Transform>> loose_;  // the nails to put away
};

// A closet's or a fridge's doors, which a chock can hold shut.
class ClosetDoorsOpen : public Vantrel_5::EnvironmentInteractable {
public:
    Ref<AudioClip> openDoorSound, closeDoorSound;
    List<Ref<Transform>> door;
    List<Vec3> doorOpenValue, doorCloseValue;  // local rotations; the closed ones are taken at start
    bool isDoorOpen = false;
    Ref<AudioSource> Sound;
    bool ChockeyLocked = false;
    Ref<::ChockeyLocked> LockOnChockey;
    Ref<GameObject> CatPosition;  // nothing reads it
    Shared<List<Ref<GameObject>>> objectsToEnableOnClose, objectsToDisableOnClose;
    Shared<List<float>> timeForEnableObjectsOnClose, timeForDisableObjectsOnClose;
    bool isTeacherOpenedDoor = false;
    bool isFridgeDoor = false;

    void OnDetected(bool detected) override;
    void OnInteraction() override;
    void OpenCloseDoor();

protected:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

// A window or a cupboard door: the player opens it, and a robber passing through swings it.
class InteractableDoor : public Vantrel_5::EnvironmentInteractable {
public:
    Ref<AudioClip> openDoorSound, closeDoorSound;
    List<Ref<Transform>> door;
    List<Vec3> doorOpenValue, doorCloseValue;
    bool isDoorOpen = false;
    Ref<AudioSource> Sound;
    Ref<WindowLocked> LockOnWindow;  // nothing reads it
    bool ChockeyLocked = false;
    Ref<GameObject> CatPosition;  // nothing reads it
    Ref<GameObject> trapPlacingPoint;
    Shared<List<Ref<GameObject>>> objectsToEnableOnClose, objectsToDisableOnClose;
    Shared<List<Ref<GameObject>>> objectsToEnableOnOpen, objectsToDisableOnOpen;
    Shared<List<float>> timeForEnableObjectsOnClose, timeForDisableObjectsOnClose;
    Shared<List<float>> timeForEnableObjectsOnOpen, timeForDisableObjectsOnOpen;
    bool isOpen = false;  // a robber is in its trigger and has swung it

    void OnDetected(bool detected) override;
    void OnInteraction() override;
    void OpenCloseDoor();
    void ManipulationOnOpen();
    void ManipulationOnClose();

protected:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    bool interactableBeforeRobber_ = true;

    bool SwungForRobbersBeside() const;
};

// Drawers that slide out and back to where they stood when the level began.
class InteractableDrawer : public Vantrel_5::EnvironmentInteractable {
public:
    Ref<AudioClip> openDrawerSound, closeDrawerSound;
    List<Ref<Transform>> drawer;
    List<Vec3> drawerOpenValue, drawerCloseValue;  // local positions; the closed ones are taken at start
    bool isDrawerOpen = false;
    Ref<AudioSource> Sound;

    void OnInteraction() override;
    void OpenCloseDrawer();

protected:
    void OnStart() override;
};

// Beside a window: a robber walking through opens it, and it swings again as he leaves.
class OpenWindowsByTeacher : public Component {
public:
    bool isTeacherOpenedDoor = false;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

// A window's boards: where they go, and how many are up.
class PlankManager : public Component {
public:
    List<Ref<WindowLocked>> Planks;  // nothing reads it
    Ref<Transform> LockParent;       // the boards take its pose; one named "3" needs the third board
    int ActivePlankCount = 3;
    bool isInteractAlready = false;  // nothing reads it

    void CheckPlankCount();
};

// The house's windows; boards those the player came in by and puts traps before them.
class WindowLockManager : public Component {
public:
    List<Ref<InteractableDoor>> allWindows;   // in a fixed order that stored indexes refer to
    Ref<GameObject> trapToPlace;              // a template
    Ref<GameObject> LockObjectToInstantiate;  // a template of the boards
    Ref<PlankManager> tempPlankManager;

    // A bad index is passed over.
    void LockWindows(const List<WindowLockInfo>& windowsToLock);
    void PlaceTrapsNearWindows(const List<WindowLockInfo>& windowsForTrap);
};
