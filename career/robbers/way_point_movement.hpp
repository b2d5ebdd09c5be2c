#pragma once

#include "career/robbers/way_point.hpp"

class AnimationEvents;
class EnemyAnimationController;
class NeighbourController;
class RedirectToMe;
class Task;
class TaskManager;
namespace Vantrel_5 {
class EnemyObservence;
class EnemyObserveableItem;
}  // namespace Vantrel_5

// A robber's patrol: asks his task manager for the next task, walks there with the task's pose, face, props, camera
// framing, lines and timed scene changes, performs the arrival set when he walks into the task's trigger box, stays
// for the task's time and asks again. A chase disables it; a lure takes the cycle over until it lets him go.
class WayPointMovement : public Component {
public:
    Ref<NeighbourController> neighborController;
    List<Ref<WayPoint>> wayPointsData;
    Ref<GameObject> playerObject;
    Ref<NavAgent> navAgent;
    bool isDeactive = false;
    bool isDistracted = false;  // a lure is in progress
    Ref<RedirectToMe> distractPoint;
    Event<> OnWayPointReached;
    Ref<GameObject> body;  // the model that turns toward a point
    bool getReady = false;
    bool isGhost = false;
    float maxDistanceFromPLayer = 10;
    Vec3 randomPosition;

    bool isCameraEnlarged = false;
    Ref<GameObject> SecondaryCamera;  // child 0 the small view, child 1 the full-screen view
    Ref<Camera> secondaryCamera, LargeSecondaryCamera;

    Ref<EnemyAnimationController> enemyAnimationController;
    Ref<AnimationEvents> enemyAnimationEvents;
    Ref<LipSync> lipSync3DReference;
    Ref<Vantrel_5::EnemyObservence> enemyObservence;  // set while an item holds his attention
    Ref<TaskManager> taskManager;
    Ref<Task> nextTask;

    int remainingTimeToMoveToPlayer = 0;
    int remainingTimeValue = 80;
    bool isMovingToPlayer = false;

    // The task cycle.
    void Init(float startDelay);
    Routine Move(float waitTime);
    void redowayPointsMovement();
    void redowayPointsMovementWithoutWait();
    void StartMovementAfterChaseEnd();
    void Deactivate() { isDeactive = true; }
    void SetNavSpeed(float value);
    virtual void MoveToNextTask();
    void DoActionsBeforeStartNavigation();
    void DoActionOnEndNavigation(Ref<WayPoint> reachedWayPoint);
    Routine PlayDialogueWithWait(Ref<AudioClip> audioDialogue, float delay, bool isLoop);
    static Routine ObjectManipulation(Ref<GameObject> target, float time, bool enableStatus);
    void ObjectsHandlingForTaskEnd() {}
    void LevelComplete();
    void OnCinematicEnd();

    // Lures.
    void DistractStart(Ref<RedirectToMe> redirectPoint);
    void DistractEnd();

    // The walk to the player when he has hidden too long.
    void MoveToPlayerMethod();
    Routine MoveToPlayer();
    void StartMovementToPlayer();
    Routine TrackEnemyMovementToPlayer();

    // Camera framing.
    void SetSecondaryCameraProperties(Vec3 angle, Vec3 position, float newFieldOfView);
    void lookAtTarget(Vec3 targetAngle, float time, bool isLocal);
    Routine makePanSecondaryCamera(Vec3 panedAngle, Vec3 panedPosition, float timeToPan, float delayBeforePan);
    void EnlargeCamera();
    void ReduceCamera();
    void ActionForFullScreenCinematics(bool isLevelEnding);

    // Items that catch his eye.
    void ActionsOnEncounterItem(Ref<Vantrel_5::EnemyObserveableItem> itemToObserve,
                                Ref<Vantrel_5::EnemyObservence> enemyObservenceNew);
    void EndItemObservation();

    // The timed switches of a set: scene objects by their first delay, props by position.
    void SwitchObjects(const WayPoint::Objects& objects, const WayPoint::Delays& delays, bool enable);
    void SwitchProps(const List<int>& props, const WayPoint::Delays& delays, bool show);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void Bind();
    int RobberIndex() const;
    void SayAll(const WayPoint::Clips& lines, const WayPoint::Delays& delays);
    void SwitchPropsOfSet(const WayPoint& point, bool atEnd);
};

// The mover of a cinematic camera.
class CameraWaypointMovement : public WayPointMovement {};
