#pragma once

#include "engine/game.hpp"

class RedirectToMe;

// A point a robber walks to: a trigger box tagged "WayPoint", with what the robber does on the way and on arrival.
class WayPoint : public Component {
public:
    virtual void OnWayPointReached() {}
};

// A point of a cinematic chain.
class ChainedWayPoint : public WayPoint {
public:
    Ref<WayPoint> nextPointToMove;
};

// A robber's patrol: from task to task, with each task's walk, arrival and wait.
class WayPointMovement : public Component {
public:
    Event<> OnWayPointReached;

    Ref<GameObject> SecondaryCamera;  // the picture-in-picture rig
    Ref<NavAgent> navAgent;
    List<Ref<WayPoint>> wayPointsData;
    int remainingTimeToMoveToPlayer = 80;  // countdown after which the robber walks to the player
    int remainingTimeValue = 80;
    bool isGhost = false;
    float maxDistanceFromPLayer = 0;
    Ref<RedirectToMe> distractPoint;

    void Init(int index);
    void SetNavSpeed(float speed);
    void ReduceCamera();
    void StartMovementAfterChaseEnd();
    void ActionForFullScreenCinematics(bool isLevelEnding);
    void DoActionsBeforeStartNavigation();
    void Deactivate();
    void redowayPointsMovementWithoutWait();
};
