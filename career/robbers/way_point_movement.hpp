#pragma once

#include "career/level/level_types.hpp"
#include "career/robbers/animation_states.hpp"
#include "career/robbers/identity.hpp"

namespace Vantrel_5 {
class InteractableItem;
}
class LipSync;

// Where a robber is sent and what he does on the way and on arrival: the data behind every task, lure and cinematic
// point. The point's object carries a trigger box tagged "WayPoint" that the robber walks into. "Start" is when he sets
// off, "end" or "reach" when he arrives. Each timed list has a list of delays beside it, entry by entry.
class WayPoint : public Component {
public:
    using Items = List<Ref<Vantrel_5::InteractableItem>>;
    using Objects = List<Ref<GameObject>>;
    using Delays = List<float>;
    using Clips = List<Ref<AudioClip>>;

    int redirectNeighborIndex = 0;  // the robber a lure calls: 0 Parvo, 1 Dunsk
    bool shouldDisableHud = false;
    bool shouldDisableHudOnNavStart = false;
    float timeForDoingTask = 0;  // seconds at the point before moving on
    float sitDownTime = 0;       // seconds he takes to lower himself onto the seat of a seated state; 0 drops him
    bool showSpecificSecondaryCam = false;
    SecondaryCameraOfRobber secondaryCamofRobber = SecondaryCameraOfRobber::Parvo;

    float navAgentSpeedToStartNavigation = 1;
    float animationSpeedToStartNavigation = 1;
    Enemy_States animationOnStartNavigation = Enemy_States::Idle;
    Enemy_Hold_Item_WithTwoHands enemyHoldItemsTwoHandsOnNavStart = Enemy_Hold_Item_WithTwoHands::OneItem;
    Enemy_Face_States faceAnimationOnStartNavigation = Enemy_Face_States::IdleFace;
    float singleHandLyrWeightNavStart = 0, doubleHandLyrWeightNavStart = 0, leftHandLyrWeightNavStart = 0;
    float faceLyrWeightNavStart = 1;
    float singleHandLyrNavStartW8Time = 0, doubleHandLyrNavStartW8Time = 0, leftHandLyrNavStartW8Time = 0;
    float faceLyrNavStartW8Time = 0;

    float navAgentSpeedOnReachNavigationPoint = 1;
    float animationSpeedOnReachNavigationPoint = 1;
    Enemy_States animationOnReachNavigationPoint = Enemy_States::Idle;
    Enemy_Hold_Item_WithTwoHands enemyHoldItemsTwoHandsOnNavEnd = Enemy_Hold_Item_WithTwoHands::OneItem;
    Enemy_Face_States faceAnimationOnEndNavigation = Enemy_Face_States::IdleFace;
    float singleHandLyrWeightNavEnd = 0, doubleHandLyrWeightNavEnd = 0, leftHandLyrWeightNavEnd = 0;
    float faceLyrWeightNavEnd = 1;
    float singleHandLyrNavEndW8Time = 0, doubleHandLyrNavEndW8Time = 0, leftHandLyrNavEndW8Time = 0;
    float faceLyrNavEndW8Time = 0;

    bool shouldDetectOnStartNavigation = false;  // the robbers see while he walks there
    bool shouldDetectOnReachNavigationPoint = false;
    bool shouldContinueMovementOnReachNavigation = false;
    bool shouldSecondaryCameraLargeOnStart = false;
    float fieldOfViewOnStartNavigation = 43.5f;
    Vec3 navigationStartCameraAngle, navigationStartCameraPosition;
    bool shouldSecondaryCameraLargeOnReach = false;
    float fieldOfViewOnReachDistractPoint = 43.5f;
    Vec3 navigationEndCameraAngle, navigationEndCameraPosition;
    bool shouldPan = false;
    float delayBeforePan = 0;
    float timeToPan = 2;
    Vec3 navigationEndCameraPanAngle, navigationEndCameraPanPosition;

    Delays waitToPlayStartDialogue;
    Clips startDialogue;
    Delays waitToPlayEndDialogue;
    Clips endDialogue;

    bool shouldLevelComplete = false;
    float waitToCompleteLevel = 0;
    bool shouldLevelFail = false;
    float waitToFailLevel = 0;
    LevelFailCase failCase = LevelFailCase::PrankFailed;

    Objects objectsToEnableOnNavStart, objectsToDisableOnNavStart;
    Delays timeForEnableObjectsOnNavStart, timeForDisableObjectsOnNavStart;
    Items itemsToEnableInteractionOnNavStart, itemsToDisableInteractionOnNavStart;
    Delays timeForEnableInteractionOnNavStart, timeForDisableInteractionOnNavStart;
    Items itemsToEnableInteractionOnNavEnd, itemsToDisableInteractionOnNavEnd;
    Delays timeForEnableInteractionOnNavEnd, timeForDisableInteractionOnNavEnd;
    Objects objectsToEnableOnNavEnd, objectsToDisableOnNavEnd;
    Delays timeForEnableObjectsOnNavEnd, timeForDisableObjectsOnNavEnd;

    List<EnemyHoldingItems_Parvo> enemyObjectsToEnableOnNavStart_Parvo, enemyObjectsToDisableOnNavStart_Parvo;
    Delays timeForEnableEnemyObjectsOnNavStart_Parvo, timeForDisableEnemyObjectsOnNavStart_Parvo;
    List<EnemyHoldingItems_Dunsk> enemyObjectsToEnableOnNavStart_Dunsk, enemyObjectsToDisableOnNavStart_Dunsk;
    Delays timeForEnableEnemyObjectsOnNavStart_Dunsk, timeForDisableEnemyObjectsOnNavStart_Dunsk;
    List<EnemyHoldingItems_Parvo> enemyObjectsToEnableOnNavEnd_Parvo, enemyObjectsToDisableOnNavEnd_Parvo;
    Delays timeForEnableEnemyObjectsOnNavEnd_Parvo, timeForDisableEnemyObjectsOnNavEnd_Parvo;
    List<EnemyHoldingItems_Dunsk> enemyObjectsToEnableOnNavEnd_Dunsk, enemyObjectsToDisableOnNavEnd_Dunsk;
    Delays timeForEnableEnemyObjectsOnNavEnd_Dunsk, timeForDisableEnemyObjectsOnNavEnd_Dunsk;

    Ref<LipSync> lipSync3DReference;

    virtual void OnWayPointReached() {}

    Ref<BoxCollider> Box() const;
};

// A point of a cinematic chain.
class ChainedWayPoint : public WayPoint {
public:
    Ref<WayPoint> nextPointToMove;
};

// The delay for entry `index` of a timed list. A list of delays may be shorter than its list: what is missing waits 0.
inline float DelayAt(const List<float>& delays, int index) { return delays.HasIndex(index) ? delays[index] : 0.0f; }

// The delay of an object in a timed list of objects: that of its first entry.
float DelayOfObject(const List<Ref<GameObject>>& objects, const List<float>& delays, const Ref<GameObject>& object);

// Switches an object on or off after a delay, unless it is gone by then.
Routine SwitchLater(Ref<GameObject> target, float delay, bool active);
// Runs on `runner` the switches of a timed list of objects, each after the delay of its first entry.
void SwitchObjectsLater(Component& runner, const WayPoint::Objects& objects, const WayPoint::Delays& delays,
                        bool active);
// The same for props, given by their indexes into a robber's list of props, each after the delay at its position. An
// index that the list does not have is passed over.
void SwitchPropsLater(Component& runner, const List<Ref<GameObject>>& props, const List<int>& indexes,
                      const WayPoint::Delays& delays, bool shown);

template <class E>
List<int> PropIndexes(const List<E>& props) {
    List<int> indexes;
    for (const E prop : props) indexes.Add(int(prop));
    return indexes;
}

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
    // Back to a lure after a chase: the walk to the point, which is switched on and may be walked into again.
    void StartMovementAfterChaseEndAt(Ref<RedirectToMe> redirectPoint);

    // The walk to the player when he has hidden too long.
    void MoveToPlayerMethod();
    Routine MoveToPlayer();
    void StartMovementToPlayer();
    Routine TrackEnemyMovementToPlayer();

    // Camera framing.
    void SetSecondaryCameraProperties(Vec3 angle, Vec3 position, float newFieldOfView);
    void lookAtTarget(Vec3 targetAngle, float time, bool isLocal);
    // Turns him the way the point faces and, for a seated state, puts him on the seat where the point stands.
    void SettleAt(const WayPoint& point, Enemy_States state);
    Routine makePanSecondaryCamera(Vec3 panedAngle, Vec3 panedPosition, float timeToPan, float delayBeforePan);
    void EnlargeCamera();
    void ReduceCamera();
    void ActionForFullScreenCinematics(bool isLevelEnding);

    // Items that catch his eye.
    void ActionsOnEncounterItem(Ref<Vantrel_5::EnemyObserveableItem> itemToObserve,
                                Ref<Vantrel_5::EnemyObservence> enemyObservenceNew);
    void EndItemObservation();
    void StartDistractionToObserveableItem(Ref<Vantrel_5::EnemyObservence> enemy_Observence);
    void ActionsOnStartNavigationToItem(Ref<Vantrel_5::EnemyObserveableItem> itemToObserve);
    void ActionsOnDodgeItem(Ref<Vantrel_5::EnemyObserveableItem> itemToObserve);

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

    RoutineHandle ticking_;  // the one chain of move-to-player ticks
};

// The mover of a cinematic camera.
class CameraWaypointMovement : public WayPointMovement {};
