#include "career/robbers/way_point_movement.hpp"

#include "career/robbers/redirect.hpp"

void WayPointMovement::Init(int) {}
void WayPointMovement::SetNavSpeed(float) {}
void WayPointMovement::ReduceCamera() {}
void WayPointMovement::StartMovementAfterChaseEnd() {}
void WayPointMovement::ActionForFullScreenCinematics(bool) {}
void WayPointMovement::DoActionsBeforeStartNavigation() {}
void WayPointMovement::Deactivate() {}
void WayPointMovement::redowayPointsMovementWithoutWait() {}

COMPONENT(WayPoint, Component);
COMPONENT(ChainedWayPoint, WayPoint, FIELDS(nextPointToMove));
COMPONENT(WayPointMovement, Component,
          FIELDS(SecondaryCamera, navAgent, wayPointsData, remainingTimeToMoveToPlayer, remainingTimeValue, isGhost,
                 maxDistanceFromPLayer),
          ACTIONS(ReduceCamera, StartMovementAfterChaseEnd, DoActionsBeforeStartNavigation, Deactivate,
                  redowayPointsMovementWithoutWait));
