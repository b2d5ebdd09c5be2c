/*
 * Runs a robber's chase from the alarm to the catch or the player's escape. Alert switches
 * wayPointMovement off and starts chasePlayer, which steers the agent until a catch, a lost trail
 * or an outside call ends it. The loop lives on isAlert, so code that ends a chase clears that
 * flag; the escape methods also empty target, which must be set again before anything reads it. An
 * escape hands the body back to wayPointMovement, while a catch goes through Catch to
 * PlayLevelFailCinematic half a second later. Sprinting, the catch by distance and the revive
 * popup belong to career mode alone.
 */
#include "career/robbers/neighbour_controller.hpp"

#include "career/content/caught_cinematic.hpp"
#include "career/core/player/body.hpp"
#include "career/core/player/locomotion.hpp"
#include "career/core/player/player_controller.hpp"
#include "career/frontend/boosters.hpp"
#include "career/frontend/store.hpp"
#include "career/level/game_manager.hpp"
#include "career/level/guides.hpp"
#include "career/level/hud/hud.hpp"
#include "career/level/hud/level_screens.hpp"
#include "career/robbers/animation.hpp"
#include "career/robbers/cameras.hpp"
#include "career/robbers/lip_sync.hpp"
#include "career/robbers/redirect.hpp"
#include "career/robbers/sight.hpp"
#include "career/robbers/tasks.hpp"
#include "career/robbers/way_point_movement.hpp"
#include "services/ads/ads_manager.hpp"
#include "services/analytics/career_log.hpp"

namespace {

bool InBooster() { return boostManager::instance && boostManager::instance->robberInbooster; }
bool IsCareer() { return CentralVariables::GAME_TYPE == CentralVariables::gType::single; }
GameManager& Hub() { return *GameManager::Instance; }

// Euler angles in [0, 360) of the rotation that looks from `from` to `to`.
Vec3 LookAngles(Vec3 from, Vec3 to) { return ToEuler(LookRotation(to - from)); }

}  // namespace

void NeighbourController::OnStart() {
    audioSource = Get<AudioSource>();
    playerCam = Hub().playerCam;
    target = Hub().player;
}

void NeighbourController::Animate(Enemy_States state, float speed, Enemy_Face_States faceState) {
    animationController->ChangeAnimationState(state, speed, faceState, Enemy_Hold_Item_WithTwoHands::OneItem);
}

Ref<LineOfSight> NeighbourController::Sight() const { return alert ? alert->lineOfSight : Ref<LineOfSight>(); }

void NeighbourController::SetSprinting(bool sprinting) {
    if (IsCareer()) Hub().playerController->controller3DExample->isSprinting = sprinting;
}

// Speaks through the lip-sync held by wayPointMovement, not through this class's own
// lipSync3dReference. Without a speaker or a clip he stays silent. The clip is loaded first
// because Play takes whatever is loaded.
void NeighbourController::Say(const Ref<AudioClip>& clip) {
    const auto& speaker = wayPointMovement->lipSync3DReference;
    if (!speaker || !clip) return;
    speaker->LoadAudioClip(clip);
    speaker->Play();
}

// True while at least one robber is not chasing, whoever asks. With two robbers and one chasing,
// either may still be alerted, and the chasing one then restarts his chase; once both chase, new
// alarms are refused. Empty slots are skipped, so an empty list gives false.
bool NeighbourController::CanGetAlert() const {
    for (const auto& robber : Hub().neighbourController)
        if (robber && !robber->isAlert) return true;
    return false;
}

// During a booster an alarm changes nothing. Otherwise the player gets his sprint even if
// CanGetAlert then refuses the chase.
void NeighbourController::Alert(Ref<GameObject> pTarget, bool _continuousChase) {
    if (InBooster()) return;
    SetSprinting(true);
    if (!CanGetAlert()) return;
    continuousChase = _continuousChase;
    if (FlyinventoryHandler::instance)
        FlyinventoryHandler::instance->UpdateCurrentItemIndex_Buddy_OnCurrentLevelItemStatusUpdatedEvent();
    canRegisterNearestSearchPoints = false;
    isAlert = true;
    Hub().mhud->ToggleSecondaryCamraSwitchButton(false);
    Hub().secondaryCamSwitchManager->ShowSecondaryCamForSpecificRobber(robberName);
    target = pTarget;
    wayPointMovement->SetEnabled(false);
    // Drops the delayed restart that an earlier escape queued. If he lost the player 3 s ago,
    // StartMovementAfterChaseEnd is still due in 2 s and would send him back to his rounds in
    // mid-chase.
    wayPointMovement->CancelInvoke();
    if (IsCareer()) {
        wayPointMovement->SetSecondaryCameraProperties(cameraAngleOnChase, cameraPositionOnChase, fieldOfViewOnChase);
        if (!dialoguesOnPlayerEscape.empty()) Say(dialoguesOnPlayerEscape[0]);
    }
    // Ends the routine of an earlier alarm, so that no two loops steer the same agent.
    chase_.Stop();
    chase_ = Run(chasePlayer());
}

// Each pass sets the pace, aims, tests for a catch, then for a lost player, and sleeps. The exits
// return at once, because the methods called there end the chase and may have emptied target.
Routine NeighbourController::chasePlayer() {
    if (InBooster()) co_return;
    bool visible = false;
    co_yield EndOfFrame();
    wayPointMovement->lookAtTarget(kZero, 0.3f, true);
    for (const auto layer : {AnimationLayerNames::OneArmLayer, AnimationLayerNames::TwoArmLayer,
                             AnimationLayerNames::FaceLayer, AnimationLayerNames::LeftArmLayer})
        CheckAndAssignLayerWeights(layer, 0, 0);
    // The heist's guard runs first to where the alarm was raised, seen or not; there only a touch catches.
    bool firstAim = !IsCareer();
    // Asked once, before the loop: a player unseen at this moment counts as heard for the whole
    // chase. In career mode it is false, as firstAim is.
    const bool heard = firstAim && !Sight()->canSeePlayer(target);
    while (isAlert) {
        Animate(Enemy_States::Run, 1, Enemy_Face_States::AngryFace);
        // Set again on each pass because other methods change the agent's speed; the
        // isAgentStopped test keeps this from undoing StopNavAgents.
        if (!isAgentStopped && NavAgent->speed != CHASE_SPEED && Hub().robbersStatus != Status::DISABLED)
            NavAgent->speed = CHASE_SPEED;
        if (!continuousChase) visible = Sight()->canSeePlayer(target);
        // The exchange is reached only on a pass with neither sight nor a continuous chase, and
        // uses firstAim up there. A heard player is thus aimed at once; later blind passes leave
        // the destination alone, so the robber runs on to the last place he was sent to.
        if (NavAgent->IsLive() && (continuousChase || visible || std::exchange(firstAim, false))) {
            enemyAnimationEvents->DisableAllHoldingItems();
            NavAgent->SetDestination(target->transform->Position());
        }
        // Straight distance with no sight test: 2.0 apart is a catch, 2.1 is not.
        if (IsCareer() && Distance(transform->Position(), target->transform->Position()) <= kCatchDistance) {
            Catch();
            co_return;
        }
        // The heist's guard loses a player he saw as soon as neither sees the other, and one he only heard once he has
        // come to the alarm; then he looks for him where he is.
        const bool arrived = NavAgent->IsLive() && NavAgent->RemainingDistance() < 1;
        // The escape check must stay last in this condition because it acts as well as answers:
        // when it returns true it has already ended the chase.
        if (!IsCareer() && !continuousChase && !visible && (arrived || !heard) && CheckIfPlayerEscapeTheRange()) {
            wayPointMovement->redowayPointsMovement();
            co_return;
        }
        // Here he aims and tests the distance only every 3.2 s (3 + 0.2). The continue skips the
        // arrival test below, so losing sight of the player does not end this chase.
        if (continuousChase) {
            co_yield Seconds(3);
            co_yield Seconds(kAimInterval);
            continue;
        }
        // An unknown remaining distance reads as infinite, so only a real arrival counts.
        if (NavAgent->IsLive() && NavAgent->RemainingDistance() < 1 && !visible) {
            // The stop comes first because OnPlayerEscapeTheRange ends by starting the search
            // again; in the other order the search would be left off.
            alert->StopLookingForTarget();
            OnPlayerEscapeTheRange();
            co_return;
        }
        co_yield Seconds(kAimInterval);
    }
}

// Stops both robbers, takes the controls from the player and queues the fail film. If the level is
// already completed it returns once the robbers are stopped, and the player is not marked as
// caught.
void NeighbourController::Catch() {
    SetSprinting(false);  // a caught player's chase is over, whether he then escapes or not
    NavAgent->speed = 0;
    const Vec3 toPlayer = WithY(target->transform->Position() - transform->Position(), 0);
    // A flat distance of 0.001 or less gives LookRotation no usable direction, so the turn is
    // skipped.
    if (SqrLength(toPlayer) > 1e-6f)
        transform->SetRotation(Slerp(transform->Rotation(), LookRotation(toPlayer), 0.2f * Time::Delta()));
    isAlert = false;
    if (otherRobber) otherRobber->StopOtherEnemyAfterPlayerCaught();
    if (Hub().mhud->isLevelCompleted) return;
    Animate(Enemy_States::Attack, 1, Enemy_Face_States::AngryFace);
    RotateCamTowardsRobber();
    auto& hub = Hub();
    hub.hintManager->HideHintPanel();
    hub.mhud->ToggleHudItems(false);
    hub.mhud->ToggleInventoryTrayCanvas(false);
    if (hub.stockInventory) hub.stockInventory->SetActive(false);
    hub.playerController->StopPlayerMovementRotation();
    for (const auto& control : {hub.mhud->JoyStick, hub.mhud->lowenergyanimationbutton, hub.mhud->lowenergybutton})
        if (control) control->SetActive(false);
    hub.isPlayerCaught = true;
    // Keeps a second catch within the half second from queuing this robber's film twice.
    if (!IsInvoking(&NeighbourController::PlayLevelFailCinematic))
        Invoke(&NeighbourController::PlayLevelFailCinematic, 0.5f);
}

// Ends a chase of either kind and stops its routine where it waits. Target, agent speed and sprint
// stay as they are, so callers that need them reset do it themselves.
void NeighbourController::StopContinuousChase() {
    isAlert = false;
    ResetToChangingSecondaryCam();
    continuousChase = false;
    chase_.Stop();
    alert->StopLookingForTarget();
}

// He stands and looks around while two delays run, 2 s for the reset of his sight and 5 s for the
// return to movement. A new Alert cancels the second.
void NeighbourController::OnPlayerEscapeTheRange() {
    SetSprinting(false);
    NavAgent->speed = 0;
    isAlert = false;
    ResetToChangingSecondaryCam();
    NavAgent->stoppingDistance = 0.2f;
    wayPointMovement->SetEnabled(true);
    wayPointMovement->Invoke(&WayPointMovement::StartMovementAfterChaseEnd, 5);
    if (dialoguesOnPlayerEscape.Count() > 1)
        Say(dialoguesOnPlayerEscape[Random::Range(1, dialoguesOnPlayerEscape.Count())]);
    Animate(Enemy_States::LookAround, 1, Enemy_Face_States::AngryFace);
    Run(LineOfSight::ResetMe(Sight(), 2));
    alert->StartLookingForTarget();
    target = {};
}

// Leaves him standing at speed 0 with the search off. Unlike the other escapes it neither enables
// wayPointMovement nor queues a restart, so the caller decides when he moves again.
void NeighbourController::OnPlayerEscapeTheRangeCustomized() {
    StopContinuousChase();
    Animate(Enemy_States::Walk, 0, Enemy_Face_States::IdleFace);
    SetSprinting(false);
    NavAgent->speed = 0;
    isAlert = false;
    NavAgent->stoppingDistance = 0.2f;
    Sight()->ResetMeMethod(2);
    alert->StopLookingForTarget();
    target = {};
}

// One time drives both the return to movement and the reset of his sight. The chase loop is not
// stopped directly: it ends at its next wake, because isAlert is tested there before target is
// read.
void NeighbourController::EnemyActionsOnItemHitting(float resumeMovementTime) {
    SetSprinting(false);
    isAlert = false;
    ResetToChangingSecondaryCam();
    NavAgent->speed = 0;
    NavAgent->stoppingDistance = 0.2f;
    wayPointMovement->SetEnabled(true);
    wayPointMovement->Invoke(&WayPointMovement::StartMovementAfterChaseEnd, resumeMovementTime);
    Run(LineOfSight::ResetMe(Sight(), resumeMovementTime));
    alert->StartLookingForTarget();
    target = {};
}

// Returns false with nothing changed while the agent is not live or the player is in view, so
// chasePlayer can ask again on its next pass. On true the chase is over and he is back on his
// rounds.
bool NeighbourController::CheckIfPlayerEscapeTheRange() {
    if (!NavAgent->IsLive() || isPlayerVisible()) return false;
    NavAgent->speed = 1.5f;
    isAlert = false;
    ResetToChangingSecondaryCam();
    NavAgent->stoppingDistance = 0.2f;
    wayPointMovement->SetEnabled(true);
    NavAgent->SetDestination(transform->Position());
    wayPointMovement->redowayPointsMovement();
    Animate(Enemy_States::Idle, 1, Enemy_Face_States::IdleFace);
    alert->StartLookingForTarget();
    target = {};
    return true;
}

// The rounds start at once here, without the 5 s of looking around that the base method allows.
void NeighbourControllerMultiplayer::OnPlayerEscapeTheRange() {
    NavAgent->speed = 0;
    isAlert = false;
    NavAgent->stoppingDistance = 0.2f;
    wayPointMovement->SetEnabled(true);
    Animate(Enemy_States::Idle, 1, Enemy_Face_States::IdleFace);
    wayPointMovement->redowayPointsMovement();
    alert->StartLookingForTarget();
    target = {};
}

bool NeighbourControllerMultiplayer::CheckIfPlayerEscapeTheRange() {
    if (!NavAgent->IsLive() || isPlayerVisible()) return false;
    NavAgent->speed = 1.5f;
    isAlert = false;
    NavAgent->stoppingDistance = 0.2f;
    wayPointMovement->SetEnabled(true);
    // Takes the player's position at this moment, so it has to stay ahead of the line that empties
    // target.
    NavAgent->SetDestination(target->transform->Position());
    alert->StartLookingForTarget();
    target = {};
    return true;
}

void NeighbourController::StopPlayerSeeking() {
    if (!isPlayerSeeking) return;
    isPlayerSeeking = false;
    isAlert = false;
    alert->StopLookingForTarget();
    Sight()->ResetMeMethod(0);
    wayPointMovement->remainingTimeToMoveToPlayer = 50000;
}

// The button is shown from isAlert, so callers clear that flag before this call; otherwise it
// would stay hidden.
void NeighbourController::ResetToChangingSecondaryCam() {
    SecondaryCameraSwitchManager::canSwitchSecondaryCam = true;
    Hub().mhud->ToggleSecondaryCamraSwitchButton(!isAlert);
}

void NeighbourController::EnableSecondaryCamera() {
    Hub().secondaryCamSwitchManager->ToggleSecondaryCamera(robberName, true);
    Constant::isCinematicEnd = true;
}

void NeighbourController::DisableLineOfSight() { LineOfSight::deactive = true; }
void NeighbourController::EnableLineOfSight() { LineOfSight::deactive = false; }

void NeighbourController::ToggleNavComponent(bool enabled) {
    if (!NavAgent) NavAgent = Get<engine::NavAgent>();
    NavAgent->SetEnabled(enabled);
}

// Pause and resume go in pairs: a resume restores the speed saved by the last pause, for example 4
// when he was halted in mid-chase.
void NeighbourController::StopNavAgents(bool resume) {
    isAgentStopped = !resume;
    if (resume) {
        NavAgent->speed = navSpeed;
    } else {
        navSpeed = NavAgent->speed;
        NavAgent->speed = 0;
    }
}

void NeighbourController::CheckAndAssignLayerWeights(AnimationLayerNames layer, float weight, float waitingDuration) {
    if (animationController->GetLayerWeights(layer) != weight)
        Run(EnemyAnimationController::ChangeLayerWeights(animationController, layer, weight, waitingDuration));
}

Ref<RedirectToMe> NeighbourController::SelectRandomSearchPoint() const {
    return closestSearchPoints.empty() ? Ref<RedirectToMe>() : Random::Pick(closestSearchPoints);
}

void NeighbourController::SetEnemyTasksForLevel(const List<EnemyTasksInLevel>& enemyTasksInLevels, float) {
    taskManager->specificTasksInLevel = enemyTasksInLevels;
    if (robberName == SecondaryCameraOfRobber::Parvo) EnableSecondaryCamera();
    wayPointMovement->Init(0);
}

// The direction is measured from the robber's position but the ray starts 1.4 above it, so it
// passes 1.5 above the player's position (1.4 + 0.1). The first collider hit within 15 must carry
// the player tag, so a wall in between hides him. Needs a target.
bool NeighbourController::isPlayerVisible() const {
    const Vec3 from = transform->Position();
    const Vec3 aim = target->transform->Position() + kUp * 0.1f;
    const auto hit = Physics::Raycast(from + kUp * 1.4f, aim - from, 15);
    return hit && hit->collider->HasTag(Constant::TAG::PLAYER);
}

// Called on the partner of the robber who made the catch. The sight flag is shared by all robbers,
// and the stopping distance of 7 makes the partner halt well short of any destination.
void NeighbourController::StopOtherEnemyAfterPlayerCaught() {
    StopContinuousChase();
    LineOfSight::deactive = true;
    NavAgent->stoppingDistance = 7;
    enemyAnimationEvents->DisableAllHoldingItems();
    Animate(Enemy_States::Idle, 1, Enemy_Face_States::IdleFace);
}

void NeighbourController::RotateCamTowardsRobber() {
    const auto pivot = playerCam->transform->Parent();
    const Vec3 angles = LookAngles(pivot->Position(), lookAtPlayerCam->transform->Position());
    Glide::RotateTo(pivot->object, {.rotation = angles, .time = 0.2f});
}

void NeighbourController::PlayLevelFailCinematic() {
    auto& hub = Hub();
    const auto cinematic = hub.playerCaughtCinematic;
    const auto& places = hub.playerCaughtCinematicPos;
    const int index = cinematic->robberFailCinematicIndex;
    if (places.HasIndex(index)) {
        cinematic->transform->SetPosition(places[index]->Position());
        cinematic->transform->SetRotation(places[index]->Rotation());
    }
    if (FootstepsDisable::instance) FootstepsDisable::instance->FootstepTutDisable();
    // The caught sequence first: the film, switched on after it, leaves the player's camera off beneath it.
    onLevelFailed();
    cinematic->SetActive(true);
    alert->StopLookingForTarget();
    if (AdsManager::Instance) AdsManager::Instance->LoadRewardedVideo();
}

// Repeats the HUD and control steps of Catch because it can be reached without it:
// PlayLevelFailCinematic is also a registered action.
void NeighbourController::onLevelFailed() {
    auto& hub = Hub();
    if (hub.currentLevelBasedUI) hub.currentLevelBasedUI->SetActive(false);
    NavAgent->SetEnabled(false);
    enemyAnimationEvents->DisableAllHoldingItems();
    Animate(Enemy_States::Attack, 1, Enemy_Face_States::IdleFace);
    if (IsCareer()) hub.playerController->playerModelController->SetActive(false);
    wayPointMovement->remainingTimeToMoveToPlayer = 50000;
    if (const auto camera = hub.PlayerCameraComponent()) camera->SetEnabled(true);
    const auto pivot = playerCam->transform->Parent();
    Glide::RotateTo(pivot->object,
                    {.rotation = LookAngles(pivot->Position(), face->transform->Position()), .time = 0.2f});
    // Only his heading changes; the other two angles are kept. A pivot straight above him gives no
    // flat direction, so he stays as he is.
    const Vec3 toPivot = WithY(pivot->Position() - transform->Position(), 0);
    if (SqrLength(toPivot) > 1e-6f) {
        Vec3 angles = transform->EulerAngles();
        angles.y = ToEuler(LookRotation(toPivot)).y;
        transform->SetEulerAngles(angles);
    }
    if (!dialogueOnCatchPlayer.empty()) {
        const auto& speaker = wayPointMovement->lipSync3DReference;
        if (speaker) {
            speaker->LoadAudioClip(Random::Pick(dialogueOnCatchPlayer));
            if (speaker->IsActive() && wayPointMovement->IsLive()) speaker->Play();
        }
    }
    hub.hintManager->HideHintPanel();
    hub.mhud->ToggleHudItems(false);
    hub.mhud->ToggleInventoryTrayCanvas(false);
    if (hub.stockInventory) hub.stockInventory->SetActive(false);
    hub.playerController->StopPlayerMovementRotation();
    if (hub.playerController->joyStick) hub.playerController->joyStick->SetActive(false);
    Constant::LogDesignEvent("Gameplay:PlayerCaught");
    if (IsCareer()) hub.mhud->Invoke(&HUD::ShowRevivePopup, 8);
    if (boostManager::instance) boostManager::instance->toggleBoosterCanvas(false);
}

void NeighbourController::DisableOtherEnemy() {
    if (otherRobber) otherRobber->SetActive(false);
}

// With no respawn places he stays where he is. The stopping distance is set anew because
// StopOtherEnemyAfterPlayerCaught may have left it at 7.
void NeighbourController::RespawnNeighbour() {
    if (!RespawnPosition.empty()) transform->SetPosition(Random::Pick(RespawnPosition)->transform->Position());
    isAlert = false;
    ResetToChangingSecondaryCam();
    Animate(Enemy_States::Walk, 1, Enemy_Face_States::IdleFace);
    Hub().secondaryCamSwitchManager->ToggleSecondaryCamera(robberName, true);
    target = {};
    NavAgent->stoppingDistance = 0.5f;
    wayPointMovement->SetEnabled(true);
    wayPointMovement->redowayPointsMovement();
    alert->StartLookingForTarget();
}

COMPONENT(NeighbourController, Component,
          FIELDS(otherRobber, robberName, EnemyAnimator, animationController, enemyAnimationEvents, myBodyForRotation,
                 bodyMesh, ClothMesh, secondaryCamera, cameraForFullScreenReaction, face, lookAtPlayerCam,
                 RespawnPosition, isAlert, playerCam, target, alert, NavAgent, taskManager, wayPointMovement,
                 cameraAngleOnChase, cameraPositionOnChase, fieldOfViewOnChase, dialogueOnCatchPlayer,
                 dialoguesOnPlayerEscape, lipSync3dReference, continuousChase, closestSearchPoints, searchPointDist,
                 CHASE_SPEED, isPlayerSeeking),
          ACTIONS(StopContinuousChase, StopPlayerSeeking, EnableSecondaryCamera, DisableLineOfSight, EnableLineOfSight,
                  ToggleNavComponent, PlayLevelFailCinematic, DisableOtherEnemy, RespawnNeighbour,
                  OnPlayerEscapeTheRangeCustomized));
COMPONENT(NeighbourControllerMultiplayer, NeighbourController);
COMPONENT(ParvoController, NeighbourController);
COMPONENT(DunskController, NeighbourController);
