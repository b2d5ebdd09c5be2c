#include "career/core/locks.hpp"

void WindowLockManager::LockWindows(const List<WindowLockInfo>&) {}
void WindowLockManager::PlaceTrapsNearWindows(const List<WindowLockInfo>&) {}

COMPONENT(DoorLocked, Vantrel_5::ItemPlacer);
COMPONENT(ChockeyLocked, Vantrel_5::ItemPlacer);
COMPONENT(WindowLocked, Vantrel_5::ItemPlacer, FIELDS(plankManager));
COMPONENT(ClosetDoorsOpen, Vantrel_5::EnvironmentInteractable, FIELDS(ChockeyLocked, LockOnChockey));
COMPONENT(InteractableDoor, Vantrel_5::EnvironmentInteractable, FIELDS(trapPlacingPoint));
COMPONENT(PlankManager, Component, FIELDS(LockParent));
COMPONENT(WindowLockManager, Component, FIELDS(allWindows, trapToPlace, LockObjectToInstantiate));
