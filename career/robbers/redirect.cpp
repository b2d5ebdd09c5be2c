/*
 * Lures a chosen robber to a point in the level and stages his reaction once he arrives. Enabling
 * a point registers it with the booster manager and, after its wait, ActionOnStart sends the
 * robber walking; his collider entering the trigger box leads to ActionOnReach, which plays the
 * reaction and may win or fail the level or send him back to his task. The variants add camera
 * switches, a hair material, or a fade to black under which the robber is moved before the lure
 * begins. RedirectPointsManager switches points on by identity after a wait and can stop those
 * still waiting. Delays run as invokes, which OnDisable cancels for the point itself, or as
 * routines that check their target again once the wait is over.
 */
#include "career/robbers/redirect.hpp"

#include "career/core/items.hpp"
#include "career/core/player/player_controller.hpp"
#include "career/frontend/boosters.hpp"
#include "career/frontend/power_ups.hpp"
#include "career/level/game_manager.hpp"
#include "career/level/guides.hpp"
#include "career/level/hud/hud.hpp"
#include "career/level/hud/level_screens.hpp"
#include "career/level/level_data.hpp"
#include "career/level/level_spawner.hpp"
#include "career/robbers/animation.hpp"
#include "career/robbers/cameras.hpp"
#include "career/robbers/identity.hpp"
#include "career/robbers/lip_sync.hpp"
#include "career/robbers/neighbour_controller.hpp"
#include "career/robbers/sight.hpp"
#include "career/robbers/way_point_movement.hpp"
#include "services/ads/ads_manager.hpp"
#include "services/constants/constant.hpp"

namespace {

// Dereferences the instance without a check, so callers need a living GameManager; CurrentLevel
// below tolerates its absence and returns null instead.
GameManager& Hub() { return *GameManager::Instance; }
Ref<LevelData> CurrentLevel() {
    const auto& hub = GameManager::Instance;
    return hub && hub->levelSpawner ? hub->levelSpawner->currentLevelObject : Ref<LevelData>();
}

}  // namespace

// Looked up afresh on each call, unlike the neighbourController field, which OnTriggerEnter may
// set to another robber. An index outside the list gives null, and the entry itself can be null,
// so test the result before use.
Ref<NeighbourController> RedirectToMe::Lured() const {
    const auto& robbers = Hub().neighbourController;
    return robbers.HasIndex(redirectNeighborIndex) ? robbers[redirectNeighborIndex] : Ref<NeighbourController>();
}

// Registration waits 0.2 s, and the point then takes one of two routes. With a quick win on, in a
// level that allows it, a final-cinematic point that does not fail the level goes to QuickEnd
// after 0.3 s, later than its registration. Otherwise the normal lure starts after
// waitTimeBeforeAction.
void RedirectToMe::OnEnable() {
    Invoke(&RedirectToMe::Move_Redirects_To_BoostManager, 0.2f);
    const auto level = CurrentLevel();
    if (Constant::isQuickWin && level && level->canQuickEnd && !shouldLevelFail && redirectForFinalCinematic) {
        if (boostManager::instance && boostManager::instance->boosterborder)
            boostManager::instance->boosterborder->SetActive(false);
        Invoke(&RedirectToMe::QuickEnd, 0.3f);
        // Without this return the ordinary lure would be scheduled as well and run alongside the
        // quick ending.
        return;
    }
    Invoke(&RedirectToMe::ActionOnStart, waitTimeBeforeAction);
}

// With HideDunsk on, robber 1 may be inactive, so a point meant for him switches him on before his
// lip sync is fetched. PlayDialogueWithWait stays silent as long as that reference is null.
void RedirectToMe::OnStart() {
    const auto& robbers = Hub().neighbourController;
    if (Constant::HideDunsk() && redirectNeighborIndex == 1 && robbers.HasIndex(1)) robbers[1]->SetActive(true);
    neighbourController = Lured();
    if (neighbourController) lipSync3DReference = neighbourController->wayPointMovement->lipSync3DReference;
}

// A point switched off lures nobody: nothing it has scheduled runs, and it leaves the registry holding only other
// points.
void RedirectToMe::OnDisable() {
    CancelInvoke(&RedirectToMe::ActionOnStart);
    CancelInvoke(&RedirectToMe::QuickEnd);
    CancelInvoke(&RedirectToMe::Move_Redirects_To_BoostManager);
    const auto& boost = boostManager::instance;
    // Once redirectsAssignedbool is set, the slots are left as they are, even if one of them holds
    // this point.
    if (!boost || boost->redirectsAssignedbool) return;
    // A slot is emptied only if it still holds this point. If A registers and B then takes the
    // same slot, disabling A leaves B in place.
    for (auto* slot : {&boost->Current_Redirect_Point_Parvo, &boost->Current_Redirect_Point_Dunsk})
        if (*slot == this) *slot = {};
}

// The latest point to register for a robber replaces the earlier one. An index other than 0 or 1
// fills neither slot.
void RedirectToMe::Move_Redirects_To_BoostManager() {
    const auto& boost = boostManager::instance;
    if (!boost) return;
    if (redirectNeighborIndex == 0) boost->Current_Redirect_Point_Parvo = this;
    if (redirectNeighborIndex == 1) boost->Current_Redirect_Point_Dunsk = this;
}

// Skips the walk: the arrival is handed to the game manager as a callback. The callback and
// showEndCinematic are set before QuickWin is called, so that they are in place when it runs.
// Setting shouldDisableHud makes the later ActionOnReach keep the HUD away.
void RedirectToMe::QuickEnd() {
    shouldDisableHud = true;
    auto& hub = Hub();
    hub.showEndCinematic = true;
    hub.actionOnReach = {this, &RedirectToMe::ActionOnReach};
    hub.QuickWin();
}

// One calm robber is enough for true; an empty list, or one where each robber present is alert,
// gives false. The arrival code negates it, so the specific secondary camera is shown only when no
// calm robber is left.
bool RedirectToMe::CanGetAlert() const {
    for (const auto& robber : Hub().neighbourController)
        if (robber && !robber->isAlert) return true;
    return false;
}

void RedirectToMe::ResetSpecificSecondaryCamToShow() { SecondaryCameraSwitchManager::canSwitchSecondaryCam = true; }

// Gives the robber the level's full count again at both the start and the end of a lure. If either
// the robber or the level is absent, the old count stays.
void RedirectToMe::ResetMoveToPlayerCount() const {
    const auto robber = Lured();
    if (const auto level = CurrentLevel(); robber && level)
        robber->wayPointMovement->remainingTimeToMoveToPlayer = level->remainingTimeValueForMovingToPlayer;
}

// A point brings the HUD back only over the player's own view while the level goes on: a second robber set off by
// the first one's reaction leaves the buttons and the tray away while that reaction is filmed, and so does any point
// once the level's end is on its way.
void RedirectToMe::ShowHud(bool hide) {
    auto& hub = Hub();
    // A win counts as on its way from the moment ShowLevelWin is scheduled, before
    // isLevelCompleted is set. During that wait a call with hide false still keeps the buttons and
    // tray off, but leaves the hint panel alone, since only an explicit hide closes it.
    const bool ending = hub.IsInvoking(&GameManager::ShowLevelWin) || hub.mhud->isLevelCompleted;
    const bool on = (!hub.currentLevelBasedUI || !hub.currentLevelBasedUI->IsActive()) && !hide && !ending &&
                    !hub.PlayersViewCovered();
    hub.mhud->ToggleHudItems(on);
    if (hide) hub.hintManager->HideHintPanel();
    hub.mhud->ToggleInventoryTrayCanvas(on);
}

// Expects Lured() to be non-null; both callers return early otherwise. The robber's own volume and
// search are switched here, but LineOfSight::deactive is static and therefore shared by all
// robbers: the last point to call this decides it for everyone.
void RedirectToMe::SetSight(bool seeing, bool clearFlags) {
    const auto robber = Lured();
    const auto sight = robber->Sight();
    if (seeing) {
        // With HideDunsk on, robber 1 keeps his volume as it was, though his search for a target
        // still starts.
        if (!(Constant::HideDunsk() && redirectNeighborIndex == 1)) sight->SetVolumeEnabled(true);
        robber->alert->StartLookingForTarget();
        LineOfSight::deactive = false;
        return;
    }
    // A sighting made before the lure would otherwise stay set after the volume goes off. The walk
    // clears it; the arrival passes false and keeps the flags.
    if (clearFlags) sight->isPlayerInLineOfSight = sight->foundPlayer = false;
    sight->SetVolumeEnabled(false);
    robber->alert->StopLookingForTarget();
    LineOfSight::deactive = true;
}

// Starts four independent routines, one for each layer, so each layer follows its own time and
// none waits for another. The robber must be non-null here too.
void RedirectToMe::SetLayerWeights(bool atEnd) {
    const auto animation = Lured()->animationController;
    const auto set = [&](AnimationLayerNames layer, float weight, float wait) {
        Run(EnemyAnimationController::ChangeLayerWeights(animation, layer, weight, wait));
    };
    if (atEnd) {
        set(AnimationLayerNames::OneArmLayer, singleHandLyrWeightNavEnd, singleHandLyrNavEndW8Time);
        set(AnimationLayerNames::TwoArmLayer, doubleHandLyrWeightNavEnd, doubleHandLyrNavEndW8Time);
        set(AnimationLayerNames::LeftArmLayer, leftHandLyrWeightNavEnd, leftHandLyrNavEndW8Time);
        set(AnimationLayerNames::FaceLayer, faceLyrWeightNavEnd, faceLyrNavEndW8Time);
    } else {
        set(AnimationLayerNames::OneArmLayer, singleHandLyrWeightNavStart, singleHandLyrNavStartW8Time);
        set(AnimationLayerNames::TwoArmLayer, doubleHandLyrWeightNavStart, doubleHandLyrNavStartW8Time);
        set(AnimationLayerNames::LeftArmLayer, leftHandLyrWeightNavStart, leftHandLyrNavStartW8Time);
        set(AnimationLayerNames::FaceLayer, faceLyrWeightNavStart, faceLyrNavStartW8Time);
    }
}

// The order matters for the robber's state: he is put on the distraction first, then his sight,
// camera, animation and props are set for the walk. ActionOnReach may call this directly when he
// arrives before the scheduled start, so it has to finish its setup in one go, leaving only
// delayed switches and dialogue to routines.
void RedirectToMe::ActionOnStart() {
    const auto robber = Lured();
    if (!robber) return;
    ResetMoveToPlayerCount();
    ShowHud(shouldDisableHudOnNavStart);
    robber->wayPointMovement->DistractStart(this);
    SetSight(shouldDetectOnStartNavigation, true);
    robber->wayPointMovement->SetSecondaryCameraProperties(navigationStartCameraAngle, navigationStartCameraPosition,
                                                           fieldOfViewOnStartNavigation);
    if (shouldSecondaryCameraLargeOnStart) {
        if (robber->cameraForFullScreenReaction) robber->cameraForFullScreenReaction->SetActive(true);
        robber->wayPointMovement->ActionForFullScreenCinematics(false);
    }
    robber->animationController->ChangeAnimationState(animationOnStartNavigation, animationSpeedToStartNavigation,
                                                      faceAnimationOnStartNavigation, enemyHoldItemsTwoHandsOnNavStart);
    SetLayerWeights(false);
    // Each line gets its own routine and the wait at its own index, all counted from now. Waits of
    // 0 and 4 mean the second line starts 4 s after the walk begins, not 4 s after the first line
    // ends.
    for (int i = 0; i < startDialogue.Count(); ++i)
        Run(PlayDialogueWithWait(startDialogue[i], DelayAt(waitToPlayStartDialogue, i), false));
    SwitchObjects(objectsToEnableOnNavStart, timeForEnableObjectsOnNavStart, true);
    SwitchObjects(objectsToDisableOnNavStart, timeForDisableObjectsOnNavStart, false);
    SwitchItems(itemsToEnableInteractionOnNavStart, timeForEnableInteractionOnNavStart, true);
    SwitchItems(itemsToDisableInteractionOnNavStart, timeForDisableInteractionOnNavStart, false);
    SwitchProps(false);
}

// The collider may sit on a child of the robber, hence the search through the parents. If a robber
// is alert and this is no final-cinematic point, nothing happens and the box stays on, so a later
// entry can still trigger the reaction.
void RedirectToMe::OnTriggerEnter(Collider& other) {
    if (!other.HasTag(Constant::TAG::ENEMY)) return;
    const auto entering = other.object->GetInParent<NeighbourController>();
    if (!entering) return;
    const auto& robbers = Hub().neighbourController;
    const bool anyAlert = (robbers.HasIndex(0) && robbers[0]->isAlert) || (robbers.HasIndex(1) && robbers[1]->isAlert);
    if (!anyAlert) {
        neighbourController = entering;
        // The box goes off before the reaction, so a second collider or a second robber cannot
        // start it again.
        Box()->SetEnabled(false);
        ActionOnReach();
    } else if (redirectForFinalCinematic) {
        Box()->SetEnabled(false);
        const auto index = entering->Get<NeighborIndexHandler>();
        // Turns 0 into 1 and 1 into 0. A robber without an index handler counts as 0, so the wait
        // is then for robber 1.
        otherEnemyIndex_ = 1 - (index ? index->neighborIndex : 0);
        Run(ReCollideWithRedirectPoint(otherEnemyIndex_));
    }
}

Routine RedirectToMe::ReCollideWithRedirectPoint(int otherEnemyIndex) {
    const auto& robbers = Hub().neighbourController;
    // Waits frame by frame until the other robber calms down, testing the entry each time because
    // he may be destroyed meanwhile. If there is no such robber, only the 4.5 s pause applies.
    if (robbers.HasIndex(otherEnemyIndex))
        while (robbers[otherEnemyIndex] && robbers[otherEnemyIndex]->isAlert) co_yield EndOfFrame();
    co_yield Seconds(4.5f);
    // With the box back on, a robber in the point can enter it anew, and OnTriggerEnter checks
    // both robbers' alert state again. If one is still alert, the wait starts over.
    Box()->SetEnabled(true);
}

// Stages the arrival for the robber picked by redirectNeighborIndex. It is reached from the
// trigger or, in a quick win, through the callback QuickEnd hands over, so it cannot assume that
// he walked here.
void RedirectToMe::ActionOnReach() {
    auto& hub = Hub();
    const auto robber = Lured();
    if (!robber) return;
    // A robber already standing in the point as it is enabled walks in before the lure has begun: the lure comes
    // first, so that its walk and face do not follow and undo the reaction.
    if (IsInvoking(&RedirectToMe::ActionOnStart)) {
        CancelInvoke(&RedirectToMe::ActionOnStart);
        ActionOnStart();
    }
    if (Constant::HideDunsk() && redirectForFinalCinematic && hub.neighbourController.HasIndex(1) &&
        hub.neighbourController[1]) {
        const auto& dunsk = hub.neighbourController[1];
        // Robber 1 is made active before Reveal is called on him, so that the final cinematic can
        // include him.
        dunsk->SetActive(true);
        if (const auto hidden = dunsk->Get<HideNeighbour>()) hidden->Reveal();
    }
    ResetMoveToPlayerCount();
    // Drops the walk's face weight at once; SetLayerWeights(true) further down brings in the
    // arrival's own weight after its time. Swapping the two would lose that order.
    Run(EnemyAnimationController::ChangeLayerWeights(robber->animationController, AnimationLayerNames::FaceLayer, 0,
                                                     0));
    if (showSpecificSecondaryCam && !CanGetAlert())
        hub.secondaryCamSwitchManager->ShowSecondaryCamForSpecificRobber(secondaryCamofRobber);
    // He resumes his task timeForDoingTask seconds after arriving. Without the flag, nothing
    // scheduled here ends the distraction.
    if (shouldContinueMovementOnReachNavigation)
        robber->wayPointMovement->Invoke(&WayPointMovement::DistractEnd, timeForDoingTask);
    SetSight(shouldDetectOnReachNavigationPoint, false);
    ShowHud(shouldDisableHud);
    const auto& mover = robber->wayPointMovement;
    mover->SetSecondaryCameraProperties(navigationEndCameraAngle, navigationEndCameraPosition,
                                        fieldOfViewOnReachDistractPoint);
    if (shouldSecondaryCameraLargeOnReach) {
        if (robber->cameraForFullScreenReaction) robber->cameraForFullScreenReaction->SetActive(true);
        mover->ActionForFullScreenCinematics(true);
        // The reaction fills the screen, so the player's own camera is narrowed and he is stopped
        // from moving or turning while it plays.
        if (const auto camera = hub.PlayerCameraComponent()) camera->fieldOfView = 1;
        hub.playerController->StopPlayerMovementRotation();
    }
    if (shouldPan)
        Run(mover->makePanSecondaryCamera(navigationEndCameraPanAngle, navigationEndCameraPanPosition, timeToPan,
                                          delayBeforePan));
    robber->animationController->ChangeAnimationState(animationOnReachNavigationPoint,
                                                      animationSpeedOnReachNavigationPoint,
                                                      faceAnimationOnEndNavigation, enemyHoldItemsTwoHandsOnNavEnd);
    mover->SettleAt(*this, animationOnReachNavigationPoint);
    SetLayerWeights(true);
    for (int i = 0; i < endDialogue.Count(); ++i)
        Run(PlayDialogueWithWait(endDialogue[i], DelayAt(waitToPlayEndDialogue, i), false));
    // Winning comes before failing: a point with both flags set completes the level. The rewarded
    // video is requested ahead of ShowLevelWin, which leaves waitToCompleteLevel for loading. The
    // pending invoke is also what ShowHud looks for when another point asks for the HUD.
    if (shouldLevelComplete) {
        if (!Constant::isPowerUpBoxes && hub.powerUpsHandler) hub.powerUpsHandler->StopPowerupUTimerRoutine();
        if (AdsManager::Instance) AdsManager::Instance->LoadRewardedVideo();
        hub.Invoke(&GameManager::ShowLevelWin, waitToCompleteLevel);
    } else if (shouldLevelFail) {
        // Each robber gives up seeking the player before the failure is scheduled, not just the
        // one in this point.
        for (const auto& each : hub.neighbourController)
            if (each) each->StopPlayerSeeking();
        hub.ShowLevelFail(waitToFailLevel, failCase);
    }
    SwitchItems(itemsToEnableInteractionOnNavEnd, timeForEnableInteractionOnNavEnd, true);
    SwitchItems(itemsToDisableInteractionOnNavEnd, timeForDisableInteractionOnNavEnd, false);
    // Only a point that enables objects on arrival puts collisionPowerups away; an empty list
    // leaves it as it is.
    if (!objectsToEnableOnNavEnd.empty() && SurpriseOfferManager::instance &&
        SurpriseOfferManager::instance->collisionPowerups)
        SurpriseOfferManager::instance->collisionPowerups->SetActive(false);
    SwitchObjects(objectsToEnableOnNavEnd, timeForEnableObjectsOnNavEnd, true);
    SwitchObjects(objectsToDisableOnNavEnd, timeForDisableObjectsOnNavEnd, false);
    SwitchProps(true);
}

// The checks come after the wait because the clip or the lip sync may be gone by then; a null clip
// uses up its delay and plays nothing. Lines share one lip sync, so their delays need to leave
// room for each other. The background sound is lowered before playing, and the routine that raises
// it receives the clip's length. The bool is ignored.
Routine RedirectToMe::PlayDialogueWithWait(Ref<AudioClip> audioDialogue, float delay, bool) {
    co_yield Seconds(delay);
    if (!audioDialogue || !lipSync3DReference) co_return;
    const auto& hud = Hub().mhud;
    Run(hud->LowerTheBgSound());
    lipSync3DReference->LoadAudioClip(audioDialogue);
    lipSync3DReference->Play();
    Run(hud->EnhanceBgSound(audioDialogue->Length()));
}

Routine RedirectToMe::InteractablesManipulation(Ref<Vantrel_5::InteractableItem> item, bool status, float wait) {
    co_yield Seconds(wait);
    // The item may have been destroyed during the wait, or the lookup may have found none; both
    // are passed over.
    if (item) item->isInteractable = status;
}

// A level object that refers to another object is replaced by that one. Null, an object without an
// InteractableItem, and one that refers to nothing come back unchanged.
Ref<GameObject> RedirectToMe::GetActualObject(const Ref<GameObject>& object) {
    if (!object) return object;
    const auto item = object->Get<Vantrel_5::InteractableItem>();
    return item && item->isLevelObject && item->referringGameObject ? item->referringGameObject : object;
}

// Unlike the object version, this can turn a valid item into null: when the object referred to
// carries no InteractableItem. InteractablesManipulation then does nothing.
Ref<Vantrel_5::InteractableItem> RedirectToMe::GetActualObject(const Ref<Vantrel_5::InteractableItem>& item) {
    if (!item || !item->isLevelObject || !item->referringGameObject) return item;
    return item->referringGameObject->Get<Vantrel_5::InteractableItem>();
}

// Each object through the playable object it stands for, after the delay of its first entry.
void RedirectToMe::SwitchObjects(const Objects& objects, const Delays& delays, bool active) {
    // The delay is looked up by the listed object, before it is replaced by its playable one. If a
    // door stands at positions 0 and 2 with delays 1 and 5, both of its switches come after 1 s
    // and the 5 goes unused.
    for (const auto& each : objects)
        Run(SwitchLater(GetActualObject(each), DelayOfObject(objects, delays, each), active));
}

// Here the delay goes by position, so an item listed twice is switched twice, each time after its
// own delay.
void RedirectToMe::SwitchItems(const Items& items, const Delays& delays, bool interactable) {
    for (int i = 0; i < items.Count(); ++i)
        Run(InteractablesManipulation(GetActualObject(items[i]), interactable, DelayAt(delays, i)));
}

// The robber who walked in comes before the one picked by index, so the props switched are his.
// Both the _Parvo and the _Dunsk lists index this one robber's holdingItemsList; an entry in
// either acts on him, whatever his own index is.
void RedirectToMe::SwitchProps(bool atEnd) {
    const auto robber = neighbourController ? neighbourController : Lured();
    if (!robber || !robber->enemyAnimationEvents) return;
    const auto& props = robber->enemyAnimationEvents->holdingItemsList;
    if (atEnd) {
        SwitchPropsLater(*this, props, PropIndexes(enemyObjectsToEnableOnNavEnd_Parvo),
                         timeForEnableEnemyObjectsOnNavEnd_Parvo, true);
        SwitchPropsLater(*this, props, PropIndexes(enemyObjectsToEnableOnNavEnd_Dunsk),
                         timeForEnableEnemyObjectsOnNavEnd_Dunsk, true);
        SwitchPropsLater(*this, props, PropIndexes(enemyObjectsToDisableOnNavEnd_Parvo),
                         timeForDisableEnemyObjectsOnNavEnd_Parvo, false);
        SwitchPropsLater(*this, props, PropIndexes(enemyObjectsToDisableOnNavEnd_Dunsk),
                         timeForDisableEnemyObjectsOnNavEnd_Dunsk, false);
    } else {
        SwitchPropsLater(*this, props, PropIndexes(enemyObjectsToEnableOnNavStart_Parvo),
                         timeForEnableEnemyObjectsOnNavStart_Parvo, true);
        SwitchPropsLater(*this, props, PropIndexes(enemyObjectsToEnableOnNavStart_Dunsk),
                         timeForEnableEnemyObjectsOnNavStart_Dunsk, true);
        SwitchPropsLater(*this, props, PropIndexes(enemyObjectsToDisableOnNavStart_Parvo),
                         timeForDisableEnemyObjectsOnNavStart_Parvo, false);
        SwitchPropsLater(*this, props, PropIndexes(enemyObjectsToDisableOnNavStart_Dunsk),
                         timeForDisableEnemyObjectsOnNavStart_Dunsk, false);
    }
}

// The secondary camera is off for the whole lure, from enabling until ActionOnReach turns it back
// on just before the reaction.
void HairColorRedirection::OnEnable() {
    if (const auto& views = Hub().secondaryCamSwitchManager) views->ToggleParvoSecondaryCamera(false);
    RedirectToMe::OnEnable();
}

void HairColorRedirection::ActionOnReach() {
    if (const auto& views = Hub().secondaryCamSwitchManager) views->ToggleParvoSecondaryCamera(true);
    RedirectToMe::ActionOnReach();
}

// The hair material is put on before the base method starts the reaction, so the reaction plays
// with the new colour. The camera switched off belongs to neighbourController, while the material
// goes to the robber picked by index.
void RedirectToBathroom::ActionOnReach() {
    const auto robber = Lured();
    if (const auto& views = Hub().secondaryCamSwitchManager; views && neighbourController)
        views->ToggleSecondaryCamera(neighbourController->robberName, false);
    if (robber && robber->bodyMesh && coloredHairMaterial) robber->bodyMesh->SetMaterial(coloredHairMaterial);
    RedirectToMe::ActionOnReach();
}

// Up to black in steps of 0.05 every 0.05 s, what happens unseen, half a second of black, and back.
Routine RedirectEnemyToMeUpdated::FadingAndActions() {
    // From alpha 0 this takes about 19 steps, a little under a second. The do loop takes at least
    // one step even if the image is already dark. The image is tested after each pause because it
    // may be destroyed meanwhile; the actions below run all the same, so the lure does not depend
    // on it.
    if (fadingImage) {
        do {
            fadingImage->SetAlpha(fadingImage->color.a + 0.05f);
            co_yield Seconds(0.05f);
        } while (fadingImage && fadingImage->color.a < 0.95f);
    }
    ActionsDuringFading();
    for (const auto& each : enableObjectsDuringFading)
        if (each) each->SetActive(true);
    co_yield Seconds(0.5f);
    while (fadingImage && fadingImage->color.a > 0) {
        fadingImage->SetAlpha(fadingImage->color.a - 0.05f);
        co_yield Seconds(0.05f);
    }
}

// Navigation is off while the pose is set, since an active agent would work against the jump, and
// comes on again at the new place. Without a start position he stays where he is. His way point
// movement is still disabled when this returns.
void RedirectEnemyToMeUpdated::PlaceRobber() {
    const auto robber = Lured();
    if (!robber) return;
    robber->ToggleNavComponent(false);
    robber->wayPointMovement->SetEnabled(false);
    if (positionOnRedirectStart)
        robber->transform->SetPose(positionOnRedirectStart->Position(), positionOnRedirectStart->Rotation());
    robber->ToggleNavComponent(true);
}

// The base OnEnable is held back until the screen is dark, so its registration and start delays
// count from then and not from the moment the point is enabled.
void RedirectEnemyToMeUpdated::OnEnable() {
    Hub().DisablePlayerCharacter();
    Run(FadingAndActions());
}

// The move comes first, so that the lure starts from the new position.
void RedirectEnemyToMeUpdated::ActionsDuringFading() {
    PlaceRobber();
    RedirectToMe::OnEnable();
}

// As in the base, but robber 1 is not switched on here when HideDunsk is set.
void RedirectEnemyToMeUpdatedContinueMovement::OnStart() {
    neighbourController = Lured();
    if (neighbourController) lipSync3DReference = neighbourController->wayPointMovement->lipSync3DReference;
}

// The player character is left enabled here, unlike in the parent class. Without an image the
// actions run at once, with no pause.
void RedirectEnemyToMeUpdatedContinueMovement::OnEnable() {
    if (fadingImage)
        Run(FadingAndActions());
    else
        ActionsDuringFading();
}

void RedirectEnemyToMeUpdatedContinueMovement::ActionsDuringFading() {
    PlaceRobber();
    const auto robber = Lured();
    // Only a lure that both continues the robber's movement and films the arrival large needs the
    // camera reduced again. The time runs from this call, not from his arrival.
    if (robber && shouldContinueMovementOnReachNavigation && shouldSecondaryCameraLargeOnReach)
        robber->wayPointMovement->Invoke(&WayPointMovement::ReduceCamera, timeForDoingTask);
    RedirectToMe::OnEnable();
}

// Replaces the base version without calling it: the robber's sight, the secondary camera's pose
// and the layer weights stay as they were, so he can go on noticing the player during the walk. A
// change to the base lure has to be repeated here if it should apply to this kind too.
void RedirectEnemyToMeUpdatedContinueMovement::ActionOnStart() {
    const auto robber = Lured();
    if (!robber) return;
    ResetMoveToPlayerCount();
    // Any chase is ended before DistractStart, so that the distraction begins with a robber who is
    // no longer alert.
    if (ShouldOffAlert && robber->isAlert) robber->OnPlayerEscapeTheRangeCustomized();
    ShowHud(shouldDisableHudOnNavStart);
    const auto& mover = robber->wayPointMovement;
    mover->DistractStart(this);
    for (int i = 0; i < startDialogue.Count(); ++i)
        Run(PlayDialogueWithWait(startDialogue[i], DelayAt(waitToPlayStartDialogue, i), false));
    SwitchObjects(objectsToEnableOnNavStart, timeForEnableObjectsOnNavStart, true);
    SwitchObjects(objectsToDisableOnNavStart, timeForDisableObjectsOnNavStart, false);
    SwitchItems(itemsToEnableInteractionOnNavStart, timeForEnableInteractionOnNavStart, true);
    SwitchItems(itemsToDisableInteractionOnNavStart, timeForDisableInteractionOnNavStart, false);
    SwitchProps(false);
    if (shouldSecondaryCameraLargeOnStart) {
        if (robber->cameraForFullScreenReaction) robber->cameraForFullScreenReaction->SetActive(true);
        mover->ActionForFullScreenCinematics(false);
    } else if (ShouldReduceCam) {
        mover->ReduceCamera();
    }
    robber->animationController->ChangeAnimationState(animationOnStartNavigation, animationSpeedToStartNavigation,
                                                      faceAnimationOnStartNavigation, enemyHoldItemsTwoHandsOnNavStart);
}

// Also separate from the base: sight and layer weights are untouched, apart from the face layer
// going to 0, and the player keeps his camera and movement even when the reaction is shown large.
void RedirectEnemyToMeUpdatedContinueMovement::ActionOnReach() {
    auto& hub = Hub();
    const auto robber = Lured();
    if (!robber) return;
    const auto& mover = robber->wayPointMovement;
    ResetMoveToPlayerCount();
    Run(EnemyAnimationController::ChangeLayerWeights(robber->animationController, AnimationLayerNames::FaceLayer, 0,
                                                     0));
    if (showSpecificSecondaryCam && !CanGetAlert())
        hub.secondaryCamSwitchManager->ShowSecondaryCamForSpecificRobber(secondaryCamofRobber);
    if (shouldContinueMovementOnReachNavigation) mover->Invoke(&WayPointMovement::DistractEnd, timeForDoingTask);
    // Only the hint panel and the inventory tray are handled here; the HUD buttons stay as they
    // are. The tray returns only if the level's own UI is inactive and the point does not ask for
    // the HUD to be off.
    if (shouldDisableHud) hub.hintManager->HideHintPanel();
    hub.mhud->ToggleInventoryTrayCanvas((!hub.currentLevelBasedUI || !hub.currentLevelBasedUI->IsActive()) &&
                                        !shouldDisableHud);
    mover->SetSecondaryCameraProperties(navigationEndCameraAngle, navigationEndCameraPosition,
                                        fieldOfViewOnReachDistractPoint);
    if (shouldSecondaryCameraLargeOnReach) {
        if (robber->cameraForFullScreenReaction) robber->cameraForFullScreenReaction->SetActive(true);
        // The base passes true on arrival; here it is true only when the point completes the
        // level.
        mover->ActionForFullScreenCinematics(shouldLevelComplete);
    } else if (ShouldReduceCam) {
        mover->ReduceCamera();
    }
    if (shouldPan)
        Run(mover->makePanSecondaryCamera(navigationEndCameraPanAngle, navigationEndCameraPanPosition, timeToPan,
                                          delayBeforePan));
    robber->animationController->ChangeAnimationState(animationOnReachNavigationPoint,
                                                      animationSpeedOnReachNavigationPoint,
                                                      faceAnimationOnEndNavigation, enemyHoldItemsTwoHandsOnNavEnd);
    mover->SettleAt(*this, animationOnReachNavigationPoint);
    for (int i = 0; i < endDialogue.Count(); ++i)
        Run(PlayDialogueWithWait(endDialogue[i], DelayAt(waitToPlayEndDialogue, i), false));
    if (shouldLevelComplete)
        hub.Invoke(&GameManager::ShowLevelWin, waitToCompleteLevel);
    else if (shouldLevelFail)
        hub.ShowLevelFail(waitToFailLevel, failCase);
    SwitchItems(itemsToEnableInteractionOnNavEnd, timeForEnableInteractionOnNavEnd, true);
    SwitchItems(itemsToDisableInteractionOnNavEnd, timeForDisableInteractionOnNavEnd, false);
    // An object destroyed while its switch waits is passed over, as everywhere else.
    SwitchObjects(objectsToEnableOnNavEnd, timeForEnableObjectsOnNavEnd, true);
    SwitchObjects(objectsToDisableOnNavEnd, timeForDisableObjectsOnNavEnd, false);
    SwitchProps(true);
}

// Starts a separate wait for each entry with this identity, so one call can bring up several
// points. The routines are kept for StopRedirectPoint, and finished ones are dropped first so that
// the list does not grow with every call.
void RedirectPointsManager::ShowRedirectPoint(SubIdentity redirectPointIdentity) {
    pending_.RemoveIf([](const Pending& each) { return !each.routine.IsRunning(); });
    for (const auto& entry : redirectPoints)
        if (entry.redirectPointIdentity == redirectPointIdentity)
            pending_.Add({redirectPointIdentity, Run(ShowRedirectPointLater(entry.waitTime, entry.redirectPoint))});
}

Routine RedirectPointsManager::ShowRedirectPointLater(float waitTime, Ref<RedirectToMe> point) {
    co_yield Seconds(waitTime);
    // Activating the point is what sets off its OnEnable and thereby the lure, so the point's own
    // delays are added to waitTime.
    if (point) point->SetActive(true);
}

// Stops only the waits: a point already shown stays active until HideRedirectPointt is called for
// it. Stopped entries remain listed until the next ShowRedirectPoint clears them.
void RedirectPointsManager::StopRedirectPoint(SubIdentity redirectPointIdentity) {
    for (const auto& each : pending_)
        if (each.identity == redirectPointIdentity) each.routine.Stop();
}

void RedirectPointsManager::HideRedirectPointt(Ref<RedirectToMe> point) {
    if (point) point->SetActive(false);
}

// Takes a single object with the enemy tag, regardless of robber index. neighbor becomes null if
// there is none or if it carries no NeighbourController.
void RedirectGorwenToAPoint::OnEnable() {
    const auto robber = FindWithTag(Constant::TAG::ENEMY);
    neighbor = robber ? robber->Get<NeighbourController>() : Ref<NeighbourController>();
}

COMPONENT(RedirectToMe, WayPoint, FIELDS(redirectForFinalCinematic, neighbourController, waitTimeBeforeAction),
          ACTIONS(ActionOnStart, ActionOnReach, QuickEnd, Move_Redirects_To_BoostManager,
                  ResetSpecificSecondaryCamToShow));
COMPONENT(HairColorRedirection, RedirectToMe);
COMPONENT(RedirectToBathroom, RedirectToMe, FIELDS(coloredHairMaterial));
COMPONENT(RedirectEnemyToMeUpdated, RedirectToMe,
          FIELDS(fadingImage, positionOnRedirectStart, enableObjectsDuringFading));
COMPONENT(RedirectEnemyToMeUpdatedContinueMovement, RedirectEnemyToMeUpdated, FIELDS(ShouldOffAlert, ShouldReduceCam));
COMPONENT(RedirectPointsManager, Component, FIELDS(redirectPoints),
          ACTIONS(ShowRedirectPoint, StopRedirectPoint, HideRedirectPointt));
COMPONENT(RedirectGorwenToAPoint, Component, FIELDS(DestinationWaypoint, SpeedToReachPoint));
