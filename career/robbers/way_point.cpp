/*
 * Provides the timed switches that way points use and registers the point types with their fields.
 * A list of objects, or of indexes into a robber's props, is split into one routine per entry.
 * Each routine runs on the component passed as the runner, waits its own delay and then sets its
 * target on or off. The delays come through DelayAt, so a list of delays may be shorter than its
 * partner and the remaining entries wait 0.
 */
#include "career/robbers/way_point.hpp"

#include "career/robbers/lip_sync.hpp"

// Looks the collider up on each call instead of keeping it. The mover uses the result without a
// null check, so a point he is sent to needs a box on its own object.
Ref<BoxCollider> WayPoint::Box() const { return object->Get<BoxCollider>(); }

// The lookup goes by object, not by position. With objects A, B, A and delays 1, 2, 3, both
// entries of A wait 1 second and the 3 goes unused.
float DelayOfObject(const List<Ref<GameObject>>& objects, const List<float>& delays, const Ref<GameObject>& object) {
    return DelayAt(delays, objects.IndexOf(object));
}

// The target is taken by value because the routine outlives the call that made it; a reference
// could dangle once the wait begins.
Routine SwitchLater(Ref<GameObject> target, float delay, bool active) {
    co_yield Seconds(delay);
    if (target) target->SetActive(active);
}

// An object listed twice gets two routines with the same delay and the same state, so the second
// one changes nothing.
void SwitchObjectsLater(Component& runner, const WayPoint::Objects& objects, const WayPoint::Delays& delays,
                        bool active) {
    for (const auto& each : objects) runner.Run(SwitchLater(each, DelayOfObject(objects, delays, each), active));
}

// Here the delay goes by position in the list of indexes. With indexes 4, 9 and the single delay
// 0.5, prop 4 switches after 0.5 seconds and prop 9 waits 0, provided the robber has at least ten
// props.
void SwitchPropsLater(Component& runner, const List<Ref<GameObject>>& props, const List<int>& indexes,
                      const WayPoint::Delays& delays, bool shown) {
    for (int i = 0; i < indexes.Count(); ++i)
        if (props.HasIndex(indexes[i])) runner.Run(SwitchLater(props[indexes[i]], DelayAt(delays, i), shown));
}

COMPONENT(WayPoint, Component,
          FIELDS(redirectNeighborIndex, shouldDisableHud, shouldDisableHudOnNavStart, timeForDoingTask,
                 showSpecificSecondaryCam, secondaryCamofRobber, navAgentSpeedToStartNavigation,
                 animationSpeedToStartNavigation, animationOnStartNavigation, enemyHoldItemsTwoHandsOnNavStart,
                 faceAnimationOnStartNavigation, singleHandLyrWeightNavStart, doubleHandLyrWeightNavStart,
                 leftHandLyrWeightNavStart, faceLyrWeightNavStart, singleHandLyrNavStartW8Time,
                 doubleHandLyrNavStartW8Time, leftHandLyrNavStartW8Time, faceLyrNavStartW8Time,
                 navAgentSpeedOnReachNavigationPoint, animationSpeedOnReachNavigationPoint,
                 animationOnReachNavigationPoint, enemyHoldItemsTwoHandsOnNavEnd, faceAnimationOnEndNavigation,
                 singleHandLyrWeightNavEnd, doubleHandLyrWeightNavEnd, leftHandLyrWeightNavEnd, faceLyrWeightNavEnd,
                 singleHandLyrNavEndW8Time, doubleHandLyrNavEndW8Time, leftHandLyrNavEndW8Time, faceLyrNavEndW8Time,
                 shouldDetectOnStartNavigation, shouldDetectOnReachNavigationPoint,
                 shouldContinueMovementOnReachNavigation, shouldSecondaryCameraLargeOnStart,
                 fieldOfViewOnStartNavigation, navigationStartCameraAngle, navigationStartCameraPosition,
                 shouldSecondaryCameraLargeOnReach, fieldOfViewOnReachDistractPoint, navigationEndCameraAngle,
                 navigationEndCameraPosition, shouldPan, delayBeforePan, timeToPan, navigationEndCameraPanAngle,
                 navigationEndCameraPanPosition, waitToPlayStartDialogue, startDialogue, waitToPlayEndDialogue,
                 endDialogue, shouldLevelComplete, waitToCompleteLevel, shouldLevelFail, waitToFailLevel, failCase,
                 objectsToEnableOnNavStart, objectsToDisableOnNavStart, timeForEnableObjectsOnNavStart,
                 timeForDisableObjectsOnNavStart, itemsToEnableInteractionOnNavStart,
                 itemsToDisableInteractionOnNavStart, timeForEnableInteractionOnNavStart,
                 timeForDisableInteractionOnNavStart, itemsToEnableInteractionOnNavEnd,
                 itemsToDisableInteractionOnNavEnd, timeForEnableInteractionOnNavEnd,
                 timeForDisableInteractionOnNavEnd, objectsToEnableOnNavEnd, objectsToDisableOnNavEnd,
                 timeForEnableObjectsOnNavEnd, timeForDisableObjectsOnNavEnd, enemyObjectsToEnableOnNavStart_Parvo,
                 enemyObjectsToDisableOnNavStart_Parvo, timeForEnableEnemyObjectsOnNavStart_Parvo,
                 timeForDisableEnemyObjectsOnNavStart_Parvo, enemyObjectsToEnableOnNavStart_Dunsk,
                 enemyObjectsToDisableOnNavStart_Dunsk, timeForEnableEnemyObjectsOnNavStart_Dunsk,
                 timeForDisableEnemyObjectsOnNavStart_Dunsk, enemyObjectsToEnableOnNavEnd_Parvo,
                 enemyObjectsToDisableOnNavEnd_Parvo, timeForEnableEnemyObjectsOnNavEnd_Parvo,
                 timeForDisableEnemyObjectsOnNavEnd_Parvo, enemyObjectsToEnableOnNavEnd_Dunsk,
                 enemyObjectsToDisableOnNavEnd_Dunsk, timeForEnableEnemyObjectsOnNavEnd_Dunsk,
                 timeForDisableEnemyObjectsOnNavEnd_Dunsk, lipSync3DReference));
// WayPoint is named as the base, so just the field that this type adds is listed.
COMPONENT(ChainedWayPoint, WayPoint, FIELDS(nextPointToMove));
