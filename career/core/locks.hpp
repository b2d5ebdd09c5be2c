#pragma once

#include "career/core/items.hpp"
#include "career/level/level_types.hpp"

class PlankManager;

// The padlock on a house door.
class DoorLocked : public Vantrel_5::ItemPlacer {};

// The chock on a closet.
class ChockeyLocked : public Vantrel_5::ItemPlacer {};

// The boards nailed over a window.
class WindowLocked : public Vantrel_5::ItemPlacer {
public:
    Ref<PlankManager> plankManager;
};

// A closet's doors, which a chock can lock.
class ClosetDoorsOpen : public Vantrel_5::EnvironmentInteractable {
public:
    bool ChockeyLocked = false;
    Ref<::ChockeyLocked> LockOnChockey;
};

// A window, or another opening the player can use.
class InteractableDoor : public Vantrel_5::EnvironmentInteractable {
public:
    Ref<GameObject> trapPlacingPoint;
};

// Where a window's boards go.
class PlankManager : public Component {
public:
    Ref<Transform> LockParent;
};

// The house's windows; boards those the player came in by and puts traps before them.
class WindowLockManager : public Component {
public:
    List<Ref<InteractableDoor>> allWindows;   // 9, 11 and 16 are named by levels
    Ref<GameObject> trapToPlace;              // a template
    Ref<GameObject> LockObjectToInstantiate;  // a template

    void LockWindows(const List<WindowLockInfo>& windows);
    void PlaceTrapsNearWindows(const List<WindowLockInfo>& windows);
};
