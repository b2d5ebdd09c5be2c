/*
 * Drives a robber through his tasks: a wait ends in Move, which goes back to a lure or fetches the
 * next task, the departure set sends him off, and walking into the task's box plays the arrival
 * set, which starts the next wait. Lures and the walk to the player cut into this cycle by
 * stopping the mover's routines, so each has to start the cycle again when it is done. The
 * opening's full-screen view is switched by task number in the same cycle, and its end starts the
 * countdown to the walk to the player.
 */
#include "career/robbers/way_point_movement.hpp"

#include "career/core/items.hpp"
#include "career/core/player/player_controller.hpp"
#include "career/frontend/boosters.hpp"
#include "career/frontend/store.hpp"
#include "career/level/game_manager.hpp"
#include "career/level/guides.hpp"
#include "career/level/hud/hud.hpp"
#include "career/level/level_data.hpp"
#include "career/level/level_spawner.hpp"
#include "career/robbers/animation.hpp"
#include "career/robbers/assistant.hpp"
#include "career/robbers/cameras.hpp"
#include "career/robbers/identity.hpp"
#include "career/robbers/lip_sync.hpp"
#include "career/robbers/neighbour_controller.hpp"
#include "career/robbers/observation.hpp"
#include "career/robbers/redirect.hpp"
#include "career/robbers/sight.hpp"
#include "career/robbers/tasks.hpp"
#include "services/constants/constant.hpp"

// Departure switches this box on and arrival switches it off, both through this lookup, so the
// collider has to sit on the point's own object.
Ref<BoxCollider> WayPoint::Box() const { return object->Get<BoxCollider>(); }

float DelayOfObject(const List<Ref<GameObject>>& objects, const List<float>& delays, const Ref<GameObject>& object) {
    return DelayAt(delays, objects.IndexOf(object));
}

// With no delay the switch happens at once, in the frame that asked for it: a view switched on as a robber arrives
// then takes over from his full view without a frame of it in between.
Routine SwitchLater(Ref<GameObject> target, float delay, bool active) {
    if (delay > 0) co_yield Seconds(delay);
    if (target) target->SetActive(active);
}

void SwitchObjectsLater(Component& runner, const WayPoint::Objects& objects, const WayPoint::Delays& delays,
                        bool active) {
    // Delays are looked up by object, so an object that appears twice is switched twice after the
    // delay of its first entry.
    for (const auto& each : objects) runner.Run(SwitchLater(each, DelayOfObject(objects, delays, each), active));
}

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
                 itemsToDisableInteractionOnNavEnd, timeForEnableInteractionOnNavEnd, timeForDisableInteractionOnNavEnd,
                 objectsToEnableOnNavEnd, objectsToDisableOnNavEnd, timeForEnableObjectsOnNavEnd,
                 timeForDisableObjectsOnNavEnd, enemyObjectsToEnableOnNavStart_Parvo,
                 enemyObjectsToDisableOnNavStart_Parvo, timeForEnableEnemyObjectsOnNavStart_Parvo,
                 timeForDisableEnemyObjectsOnNavStart_Parvo, enemyObjectsToEnableOnNavStart_Dunsk,
                 enemyObjectsToDisableOnNavStart_Dunsk, timeForEnableEnemyObjectsOnNavStart_Dunsk,
                 timeForDisableEnemyObjectsOnNavStart_Dunsk, enemyObjectsToEnableOnNavEnd_Parvo,
                 enemyObjectsToDisableOnNavEnd_Parvo, timeForEnableEnemyObjectsOnNavEnd_Parvo,
                 timeForDisableEnemyObjectsOnNavEnd_Parvo, enemyObjectsToEnableOnNavEnd_Dunsk,
                 enemyObjectsToDisableOnNavEnd_Dunsk, timeForEnableEnemyObjectsOnNavEnd_Dunsk,
                 timeForDisableEnemyObjectsOnNavEnd_Dunsk, lipSync3DReference, sitDownTime));
COMPONENT(ChainedWayPoint, WayPoint, FIELDS(nextPointToMove));

namespace {

// Dereferences the instance without a check, so it is for code that runs while the game manager
// exists. CurrentLevel does its own checks instead.
GameManager& Hub() { return *GameManager::Instance; }
// Empty when there is no manager or no spawner yet; callers test the result before they read the
// level.
Ref<LevelData> CurrentLevel() {
    const auto& hub = GameManager::Instance;
    return hub && hub->levelSpawner ? hub->levelSpawner->currentLevelObject : Ref<LevelData>();
}
// EnlargeCamera pulls the far plane in to 1 so that the player's camera draws next to nothing
// behind the full-screen view, and ReduceCamera puts Constant::cameraFar back.
void SetPlayerFar(float far) {
    if (const auto camera = Hub().PlayerCameraComponent()) camera->farPlane = far;
}
bool IsCareer() { return CentralVariables::GAME_TYPE == CentralVariables::gType::single; }

}  // namespace

// Bind runs here and again in OnStart. It fills empty references and leaves the others alone, so
// the second pass can pick up what the controller did not have yet at creation.
void WayPointMovement::OnCreate() { Bind(); }

void WayPointMovement::OnStart() {
    Bind();
    playerObject = Hub().player;
    getReady = false;
}

// The robber's own parts, wherever the content left them out.
void WayPointMovement::Bind() {
    if (!lipSync3DReference) lipSync3DReference = GetInChildren<LipSync>();
    if (!navAgent) navAgent = Get<NavAgent>();
    if (!neighborController) neighborController = Get<NeighbourController>();
    // Both views are read by position, child 0 and child 1, so a holder with fewer than two
    // children binds neither.
    if (SecondaryCamera && SecondaryCamera->transform->ChildCount() > 1) {
        if (!secondaryCamera) secondaryCamera = SecondaryCamera->transform->Child(0)->object->Get<Camera>();
        if (!LargeSecondaryCamera) LargeSecondaryCamera = SecondaryCamera->transform->Child(1)->object->Get<Camera>();
    }
    // These references come from the controller, so they have to follow the lookup of the
    // controller itself.
    if (neighborController) {
        if (!taskManager) taskManager = neighborController->taskManager;
        if (!enemyAnimationEvents) enemyAnimationEvents = neighborController->enemyAnimationEvents;
        if (!enemyAnimationController) enemyAnimationController = neighborController->animationController;
    }
}

// A robber without an index handler counts as robber 0.
int WayPointMovement::RobberIndex() const {
    const auto index = Get<NeighborIndexHandler>();
    return index ? index->neighborIndex : 0;
}

void WayPointMovement::Init(float startDelay) { Run(Move(startDelay)); }

// The gate through which the cycle goes on. The state is read after the wait, not before it, so a
// chase or lure that began in the meantime is respected. If he was deactivated, the cycle ends
// here until something runs Move again.
Routine WayPointMovement::Move(float waitTime) {
    co_yield Seconds(waitTime);
    if (isDeactive) co_return;
    if (isDistracted) {
        const auto point = distractPoint;
        DistractStart(point);
        // Arriving at a point switches its box off, so it is switched on again for him to walk
        // into.
        if (point) point->Box()->SetEnabled(true);
    } else if (navAgent->IsActive()) {
        MoveToNextTask();
    }
}

// The event is raised at once, while the next move comes 5 seconds later, so listeners hear of it
// before he sets off.
void WayPointMovement::redowayPointsMovement() {
    Run(Move(5));
    if (OnWayPointReached) OnWayPointReached();
}

void WayPointMovement::redowayPointsMovementWithoutWait() { Run(Move(0)); }

// Without a lure he resumes the task he already had instead of drawing another, so a chase does
// not cost him a task. With a lure he goes back to its point.
void WayPointMovement::StartMovementAfterChaseEnd() {
    if (!IsActive()) return;
    if (!isDistracted) return DoActionsBeforeStartNavigation();
    StartMovementAfterChaseEndAt(distractPoint);
}

void WayPointMovement::SetNavSpeed(float value) {
    if (navAgent) navAgent->speed = value;
}

// Asks the manager for a task, switches the opening's full-screen view if the level ties it to
// this task's number, and then sets off.
void WayPointMovement::MoveToNextTask() {
    // With nothing to give now, he stays at what he did last and asks again in a second.
    const auto task = taskManager->GetNextTask();
    if (!task) {
        Run(Move(1));
        return;
    }
    nextTask = task;
    // The level's task numbers are compared with the sequence number plus one. If the manager
    // returns 0, number is 1, and a level whose fullScreenStartTaskNum is 1 enlarges the view as
    // he sets off.
    const int number = taskManager->GetTaskNumberInSequence(nextTask) + 1;
    const auto level = CurrentLevel();
    // The view follows the robber named by the level; another robber reaching the same task number
    // leaves it alone.
    const bool cinematicRobber = level && level->StartCinematicNeighborIndex == RobberIndex();
    // The flag keeps the view from being enlarged twice or reduced when it is not large. If start
    // and end are the same number, this branch wins and the view stays large after this call.
    if (cinematicRobber && level->fullScreenStartTaskNum == number && !isCameraEnlarged) {
        EnlargeCamera();
    } else if (cinematicRobber && level->fullScreenEndTaskNum == number && isCameraEnlarged) {
        // The opening ends here as a skip ends it: its own camera goes with it rather than staying over the player's
        // view until its time is up.
        level->ImmediateObjectManipulation();
        ReduceCamera();
    }
    DoActionsBeforeStartNavigation();
}

// Also called after a chase and after the walk to the player, with the same nextTask, so all it
// does must bear repeating. Without a task it does nothing.
void WayPointMovement::DoActionsBeforeStartNavigation() {
    if (!nextTask) return;
    const Task& task = *nextTask;
    enemyAnimationController->resetRotations();
    // The flag is static and so shared by all robbers: whoever set off or arrived last decides
    // whether they see.
    LineOfSight::deactive = !task.shouldDetectOnStartNavigation;
    // The box was switched off if he has already arrived here once, and without it OnTriggerEnter
    // would not report the arrival.
    nextTask->Box()->SetEnabled(true);
    // A destination needs a live agent standing on the mesh. Otherwise he still gets his speed,
    // pose and lines, but no new path.
    if (navAgent->IsLive() && navAgent->IsOnMesh()) navAgent->SetDestination(nextTask->transform->Position());
    SetNavSpeed(task.navAgentSpeedToStartNavigation);
    enemyAnimationController->ChangeAnimationState(
        task.animationOnStartNavigation, task.animationSpeedToStartNavigation, task.faceAnimationOnStartNavigation,
        task.enemyHoldItemsTwoHandsOnNavStart);
    SetSecondaryCameraProperties(task.navigationStartCameraAngle, task.navigationStartCameraPosition,
                                 task.fieldOfViewOnStartNavigation);
    // Must follow the framing above, which gives both views the task's field of view; this
    // replaces it on the small view alone. In career episode 3, level 4, a task with 60 leaves the
    // small view at 43.5 and the large one at 60. In episode 5 both keep 60.
    const bool keepsFieldOfView =
        Constant::currentEpisode == 5 || Constant::currentEpisode == 1 || Constant::CurrLevel == 2;
    if (IsCareer() && !keepsFieldOfView && secondaryCamera) secondaryCamera->fieldOfView = 43.5f;
    SayAll(task.startDialogue, task.waitToPlayStartDialogue);
    SwitchObjects(task.objectsToEnableOnNavStart, task.timeForEnableObjectsOnNavStart, true);
    SwitchObjects(task.objectsToDisableOnNavStart, task.timeForDisableObjectsOnNavStart, false);
    SwitchPropsOfSet(task, false);
}

void WayPointMovement::OnTriggerEnter(Collider& other) {
    // Boxes of other tasks and of lures are ignored: an arrival counts for the current task's own
    // object.
    if (!other.HasTag(Constant::TAG::WayPoint) || !nextTask || other.object != nextTask->object) return;
    // An arrival is dropped while he is alert, lured or busy with an item, and also while nothing
    // listens to OnWayPointReached. The listeners run before the arrival set.
    if (neighborController->isAlert || !OnWayPointReached || isDistracted || enemyObservence) return;
    OnWayPointReached();
    DoActionOnEndNavigation(nextTask);
}

// Takes any way point, not just a task, and expects it to be set. The point's own
// OnWayPointReached is a virtual hook, separate from the mover's event of the same name.
void WayPointMovement::DoActionOnEndNavigation(Ref<WayPoint> reachedWayPoint) {
    WayPoint& point = *reachedWayPoint;
    LineOfSight::deactive = !point.shouldDetectOnReachNavigationPoint;
    point.OnWayPointReached();
    // Off while he is at the point, so that moving about in it does not count as a second arrival.
    point.Box()->SetEnabled(false);
    enemyAnimationController->ChangeAnimationState(
        point.animationOnReachNavigationPoint, point.animationSpeedOnReachNavigationPoint,
        point.faceAnimationOnEndNavigation, point.enemyHoldItemsTwoHandsOnNavEnd);
    SayAll(point.endDialogue, point.waitToPlayEndDialogue);
    // Arrival reframes the robber's view in career games alone, whereas departure does so in all
    // modes.
    if (IsCareer()) {
        SetSecondaryCameraProperties(point.navigationEndCameraAngle, point.navigationEndCameraPosition,
                                     point.fieldOfViewOnReachDistractPoint);
        if (point.shouldPan)
            Run(makePanSecondaryCamera(point.navigationEndCameraPanAngle, point.navigationEndCameraPanPosition,
                                       point.timeToPan, point.delayBeforePan));
    }
    SettleAt(point, point.animationOnReachNavigationPoint);
    // This wait keeps the cycle going: when timeForDoingTask is over, Move asks for the next task.
    Run(Move(point.timeForDoingTask));
    if (point.shouldLevelComplete) {
        // A point that completes the level gets the full-screen ending even if its data does not
        // ask for it, so this must be set before the test below. The HUD is cleared now and the
        // win screen follows after waitToCompleteLevel seconds.
        point.shouldSecondaryCameraLargeOnReach = true;
        Invoke(&WayPointMovement::LevelComplete, point.waitToCompleteLevel);
    }
    if (point.shouldSecondaryCameraLargeOnReach) ActionForFullScreenCinematics(true);
    SwitchObjects(point.objectsToEnableOnNavEnd, point.timeForEnableObjectsOnNavEnd, true);
    SwitchObjects(point.objectsToDisableOnNavEnd, point.timeForDisableObjectsOnNavEnd, false);
    SwitchPropsOfSet(point, true);
}

// Delays count from this call, not from the end of the line before. With delays 0 and 3 the second
// line starts at 3 seconds even if the first is still being spoken, and a third line without a
// delay starts at 0.
void WayPointMovement::SayAll(const WayPoint::Clips& lines, const WayPoint::Delays& delays) {
    for (int i = 0; i < lines.Count(); ++i) Run(PlayDialogueWithWait(lines[i], DelayAt(delays, i), false));
}

Routine WayPointMovement::PlayDialogueWithWait(Ref<AudioClip> audioDialogue, float delay, bool) {
    co_yield Seconds(delay);
    // A clip that is already loaded is not started again, whether or not it has finished. A
    // departure repeated after a chase therefore does not repeat a line that was the last one
    // loaded.
    if (!lipSync3DReference || !audioDialogue || lipSync3DReference->Clip() == audioDialogue) co_return;
    lipSync3DReference->LoadAudioClip(audioDialogue);
    lipSync3DReference->Play();
    const auto& hud = Hub().mhud;
    // Both routines start together with the line; the second is handed the clip's length to time
    // the return of the background sound.
    Run(hud->LowerTheBgSound());
    Run(hud->EnhanceBgSound(audioDialogue->Length()));
}

Routine WayPointMovement::ObjectManipulation(Ref<GameObject> target, float time, bool enableStatus) {
    return SwitchLater(target, time, enableStatus);
}

void WayPointMovement::SwitchObjects(const WayPoint::Objects& objects, const WayPoint::Delays& delays, bool enable) {
    SwitchObjectsLater(*this, objects, delays, enable);
}

// The indexes refer to the props held by this robber's animation events. Without those events
// nothing is switched.
void WayPointMovement::SwitchProps(const List<int>& props, const WayPoint::Delays& delays, bool show) {
    if (enemyAnimationEvents) SwitchPropsLater(*this, enemyAnimationEvents->holdingItemsList, props, delays, show);
}

// Runs the lists of both robbers, whoever he is, and casts each entry to an index into his own
// props, so an entry in the other robber's list switches whichever prop has that index here.
// Showing comes before hiding: a prop in both lists with no delay ends up hidden.
void WayPointMovement::SwitchPropsOfSet(const WayPoint& point, bool atEnd) {
    if (atEnd) {
        SwitchProps(PropIndexes(point.enemyObjectsToEnableOnNavEnd_Parvo),
                    point.timeForEnableEnemyObjectsOnNavEnd_Parvo, true);
        SwitchProps(PropIndexes(point.enemyObjectsToEnableOnNavEnd_Dunsk),
                    point.timeForEnableEnemyObjectsOnNavEnd_Dunsk, true);
        SwitchProps(PropIndexes(point.enemyObjectsToDisableOnNavEnd_Parvo),
                    point.timeForDisableEnemyObjectsOnNavEnd_Parvo, false);
        SwitchProps(PropIndexes(point.enemyObjectsToDisableOnNavEnd_Dunsk),
                    point.timeForDisableEnemyObjectsOnNavEnd_Dunsk, false);
    } else {
        SwitchProps(PropIndexes(point.enemyObjectsToEnableOnNavStart_Parvo),
                    point.timeForEnableEnemyObjectsOnNavStart_Parvo, true);
        SwitchProps(PropIndexes(point.enemyObjectsToEnableOnNavStart_Dunsk),
                    point.timeForEnableEnemyObjectsOnNavStart_Dunsk, true);
        SwitchProps(PropIndexes(point.enemyObjectsToDisableOnNavStart_Parvo),
                    point.timeForDisableEnemyObjectsOnNavStart_Parvo, false);
        SwitchProps(PropIndexes(point.enemyObjectsToDisableOnNavStart_Dunsk),
                    point.timeForDisableEnemyObjectsOnNavStart_Dunsk, false);
    }
}

void WayPointMovement::LevelComplete() { Hub().mhud->ShowLevelWin(); }

void WayPointMovement::OnCinematicEnd() {
    getReady = true;
    neighborController->EnableSecondaryCamera();
    if (Hub().player) Hub().player->SetActive(true);
}

// Also called to take a lure up again after a wait or a chase. Without a point he is still marked
// as distracted but gets no new pose, framing or destination.
void WayPointMovement::DistractStart(Ref<RedirectToMe> redirectPoint) {
    enemyAnimationController->resetRotations();
    // Drops the pending wait for the next task along with lines and switches that are still to
    // come, so the old task cannot act during the lure. It must come before anything new is
    // started.
    StopAllRoutines();
    distractPoint = redirectPoint;
    if (redirectPoint) {
        const WayPoint& point = *redirectPoint;
        // Switches that would have hidden a prop may just have been dropped, so whatever he holds
        // is put away here.
        enemyAnimationEvents->DisableAllHoldingItems();
        enemyAnimationController->ChangeAnimationState(
            point.animationOnStartNavigation, point.animationSpeedToStartNavigation,
            point.faceAnimationOnStartNavigation, point.enemyHoldItemsTwoHandsOnNavStart);
        SetSecondaryCameraProperties(point.navigationStartCameraAngle, point.navigationStartCameraPosition,
                                     point.fieldOfViewOnStartNavigation);
        if (navAgent->IsLive() && navAgent->IsOnMesh()) {
            navAgent->speed = point.navAgentSpeedToStartNavigation;
            navAgent->SetDestination(point.transform->Position());
        }
    }
    isDistracted = true;
    // Arriving at a task turns the model toward the point's facing. Zero local angles bring it
    // back in line with its parent, so he faces the way he walks.
    lookAtTarget(kZero, 0.3f, true);
}

// The flag is cleared before Move runs, which makes it take the task branch. He then asks for a
// new task; the one that the lure interrupted is not resumed.
void WayPointMovement::DistractEnd() {
    isDistracted = false;
    distractPoint = {};
    Run(Move(0));
}

void WayPointMovement::StartMovementAfterChaseEndAt(Ref<RedirectToMe> redirectPoint) {
    DistractStart(redirectPoint);
    // DistractStart accepts an empty point, but the lines below need one.
    if (!redirectPoint) return;
    redirectPoint->SetActive(true);
    redirectPoint->Box()->SetEnabled(true);
}

// One chain of ticks for each robber, however often the count is set going: a second chain would count twice as fast.
void WayPointMovement::MoveToPlayerMethod() {
    // ticking_ holds the tick that is waiting, and a new one is refused while it runs.
    if (IsActive() && !ticking_.IsRunning()) ticking_ = Run(MoveToPlayer());
}

// One tick of the countdown, which then sets up the next. From 2, the first tick gives 1 and the
// second gives 0 and starts the walk. While an alert or a lure holds it back the count goes on
// below 0, so he sets off on the first tick that finds him free.
Routine WayPointMovement::MoveToPlayer() {
    co_yield Seconds(1);
    --remainingTimeToMoveToPlayer;
    if (remainingTimeToMoveToPlayer <= 0 && !isMovingToPlayer && !neighborController->isAlert && !isDistracted &&
        !Hub().mhud->isLevelCompleted) {
        // Set before the walk begins, so that later ticks do not start a second one while he is on
        // his way.
        isMovingToPlayer = true;
        StartMovementToPlayer();
    }
    // The next tick; the walk above stops every routine of the mover, this one included.
    ticking_ = {};
    // The handle had to be emptied first: this routine has not returned yet and would otherwise
    // count as the running chain.
    MoveToPlayerMethod();
}

// Stopping the routines also drops the patrol's pending Move, so the cycle stands still until
// TrackEnemyMovementToPlayer sends him back to his task.
void WayPointMovement::StartMovementToPlayer() {
    enemyAnimationController->resetRotations();
    StopAllRoutines();
    enemyAnimationEvents->DisableAllHoldingItems();
    // He strolls at 1 m/s; the walk clip is paced for 1.8, so it plays slower to keep his feet on the floor.
    constexpr float kStroll = 1, kWalkClipPace = 1.8f;
    // 1 / 1.8 plays the clip at about 0.56 of its normal speed.
    enemyAnimationController->ChangeAnimationState(Enemy_States::Walk, kStroll / kWalkClipPace,
                                                   Enemy_Face_States::HappyFace, Enemy_Hold_Item_WithTwoHands::OneItem);
    SetNavSpeed(kStroll);
    // The goal is where the player stands at this moment; it is not updated if the player moves
    // on.
    if (navAgent->IsLive() && playerObject) navAgent->SetDestination(playerObject->transform->Position());
    lookAtTarget(kZero, 0.3f, true);
    Run(TrackEnemyMovementToPlayer());
}

// Polls once a second until at most 5 units of path remain, then has him stop and look angry. An
// agent that is not live at the start skips the walk, and one that stops being live on the way
// keeps the loop waiting.
Routine WayPointMovement::TrackEnemyMovementToPlayer() {
    if (navAgent->IsLive()) {
        co_yield Seconds(1);
        while (!(navAgent->IsLive() && navAgent->RemainingDistance() <= 5)) co_yield Seconds(1);
    }
    enemyAnimationController->ChangeAnimationState(Enemy_States::Idle, 1, Enemy_Face_States::AngryFace,
                                                   Enemy_Hold_Item_WithTwoHands::OneItem);
    SetNavSpeed(0);
    // He returns to the same task after 3 seconds, not to a new one.
    Invoke(&WayPointMovement::DoActionsBeforeStartNavigation, 3);
    // The count is refilled before the flag is cleared 2 seconds later; in the other order a tick
    // could find it still at 0 and start the walk anew. With the default of 80, the next walk is
    // about 80 seconds away.
    remainingTimeToMoveToPlayer = remainingTimeValue;
    co_yield Seconds(2);
    isMovingToPlayer = false;
}

// Splits the angle: the turn about y goes to the holder, the tilt about x and z to each view. An
// angle of 20, 90, 0 turns the holder by 90 and tilts the views by 20. The position is local to
// the holder and therefore swings round with its turn.
void WayPointMovement::SetSecondaryCameraProperties(Vec3 angle, Vec3 position, float newFieldOfView) {
    if (!SecondaryCamera) return;
    SecondaryCamera->transform->SetLocalEulerAngles({0, angle.y, 0});
    for (const auto& camera : {secondaryCamera, LargeSecondaryCamera}) {
        if (!camera) continue;
        camera->transform->SetLocalEulerAngles({angle.x, 0, angle.z});
        camera->transform->SetLocalPosition(position);
        camera->fieldOfView = newFieldOfView;
    }
}

void WayPointMovement::lookAtTarget(Vec3 targetAngle, float time, bool isLocal) {
    if (body) Glide::RotateTo(body, {.rotation = targetAngle, .time = time, .islocal = isLocal});
}

// The point's facing is in world angles, so the turn is made in world space, over 1 second.
void WayPointMovement::SettleAt(const WayPoint& point, Enemy_States state) {
    lookAtTarget(point.transform->EulerAngles(), 1, false);
    if (IsSeated(state) && enemyAnimationController)
        enemyAnimationController->SitAt(point.transform->Position(), point.sitDownTime);
}

Routine WayPointMovement::makePanSecondaryCamera(Vec3 panedAngle, Vec3 panedPosition, float timeToPan,
                                                 float delayBeforePan) {
    co_yield Seconds(delayBeforePan);
    // Tested after the delay, because the full-screen view may have been closed by then. The small
    // view does not pan.
    if (!LargeSecondaryCamera || !LargeSecondaryCamera->IsActive()) co_return;
    const auto view = LargeSecondaryCamera->object;
    Glide::MoveTo(view, {.position = panedPosition, .time = timeToPan, .easetype = Ease::Linear, .islocal = true});
    Glide::RotateTo(view, {.rotation = panedAngle, .time = timeToPan, .easetype = Ease::Linear, .islocal = true});
}

// Clears the HUD and holds the player still for the opening. ReduceCamera undoes these steps, so a
// change here needs its counterpart there.
void WayPointMovement::EnlargeCamera() {
    isCameraEnlarged = true;
    auto& hud = *Hub().mhud;
    hud.EnlargeSecondaryCamera(false);
    hud.ToggleHudItems(false);
    hud.ToggleInventoryTrayCanvas(false);
    Hub().secondaryCamSwitchManager->ToggleSecondaryCamera(neighborController->robberName, false);
    if (LargeSecondaryCamera) LargeSecondaryCamera->SetActive(true);
    SetPlayerFar(1);
    if (Hub().playerController) Hub().playerController->StopPlayerMovementRotation();
}

void WayPointMovement::ReduceCamera() {
    isCameraEnlarged = false;
    auto& hub = Hub();
    auto& hud = *hub.mhud;
    hud.EnlargeSecondaryCamera(true);
    hud.ToggleCam();
    const auto level = CurrentLevel();
    // The HUD, tray and joystick come back together, unless the level keeps them hidden at the
    // start. Without a level they are shown.
    const bool show = !level || level->showHUDInStart;
    hud.ToggleInventoryTrayCanvas(show);
    hud.ToggleHudItems(show);
    if (hud.JoyStick) hud.JoyStick->SetActive(show);
    SetPlayerFar(Constant::cameraFar);
    if (hub.playerController) hub.playerController->ResumePlayerMovementRotation();
    if (LargeSecondaryCamera) LargeSecondaryCamera->SetActive(false);
    if (hub.assistant) hub.assistant->EnableDisableSkipCinematicButton(false);
    hud.disableAssitant();  // the opening's instruction goes with the opening
    if (neighborController->robberName == SecondaryCameraOfRobber::Parvo)
        hub.secondaryCamSwitchManager->ToggleParvoSecondaryCamera(true);
    // The higher the level and the more often it has been played, the sooner he comes. Level 5
    // with 3 earlier plays gives 80 - 15 = 65 seconds, and a first play gives the full 80. Level
    // 30 with 3 plays gives -10, so he sets off at the first tick that finds him free.
    remainingTimeToMoveToPlayer = remainingTimeValue - Constant::CurrLevel * hub.enemyAI[0]->PlaysOfCurrentLevel();
    MoveToPlayerMethod();
}

// With false it just enlarges the view; with true it also clears the screen for the level's end.
// It leaves isCameraEnlarged alone, so MoveToNextTask does not take this view for the opening's.
void WayPointMovement::ActionForFullScreenCinematics(bool isLevelEnding) {
    auto& hub = Hub();
    hub.mhud->EnlargeSecondaryCamera(false);
    if (!isLevelEnding) return;
    hub.mhud->ToggleHudItems(false);
    // The booster's button stands with the HUD's own: a booster fired now would cut into the level's last scene.
    if (const auto& boosters = boostManager::_instance) boosters->toggleBoosterCanvas(false);
    hub.hintManager->HideHintPanel();
    if (StoreMenu::Instance) StoreMenu::Instance->HideStoreMenu();
    hub.mhud->ToggleInventoryTrayCanvas(false);
}

COMPONENT(WayPointMovement, Component,
          FIELDS(neighborController, wayPointsData, playerObject, navAgent, isDeactive, isDistracted, distractPoint,
                 body, getReady, isGhost, maxDistanceFromPLayer, randomPosition, isCameraEnlarged, SecondaryCamera,
                 secondaryCamera, LargeSecondaryCamera, enemyAnimationController, enemyAnimationEvents,
                 lipSync3DReference, taskManager, nextTask, remainingTimeToMoveToPlayer, remainingTimeValue,
                 isMovingToPlayer),
          ACTIONS(Init, redowayPointsMovement, redowayPointsMovementWithoutWait, StartMovementAfterChaseEnd, Deactivate,
                  SetNavSpeed, MoveToNextTask, DoActionsBeforeStartNavigation, LevelComplete, OnCinematicEnd,
                  DistractEnd, MoveToPlayerMethod, StartMovementToPlayer, EnlargeCamera, ReduceCamera,
                  ActionForFullScreenCinematics, EndItemObservation));
// Adds no fields or actions to those of its base.
COMPONENT(CameraWaypointMovement, WayPointMovement);
