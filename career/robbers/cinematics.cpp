#include "career/robbers/cinematics.hpp"

#include "career/content/caught_cinematic.hpp"
#include "career/frontend/boosters.hpp"
#include "career/frontend/power_ups.hpp"
#include "career/level/game_manager.hpp"
#include "career/level/guides.hpp"
#include "career/level/hud/hud.hpp"
#include "career/robbers/lip_sync.hpp"
#include "career/robbers/neighbour_controller.hpp"
#include "services/constants/constant.hpp"

namespace {

// There is no empty case here: callers rely on GameManager::Instance being set while a scene
// plays.
GameManager& Hub() { return *GameManager::Instance; }

}  // namespace

void CinematicWaypointMovement::OnStart() { Bind(); }

// His own parts, wherever the content left them out; also when a director sets him off before his first frame.
void CinematicWaypointMovement::Bind() {
    // Parts set by the content are kept and just the gaps are filled, so OnStart and SetOff can
    // both call this.
    if (!endCineEnemyAnimator) endCineEnemyAnimator = GetInChildren<Animator>();
    if (!endCineEnemyNavAgent) endCineEnemyNavAgent = Get<NavAgent>();
    if (!lipSync) lipSync = GetInChildren<LipSync>();
}

// Every start line is said, each after its own delay (none given waits no time), however many end lines there are.
void CinematicWaypointMovement::SetOff(Ref<WayPoint> point) {
    // Without a point he stays as he is, with his animation and pace untouched.
    if (!point) return;
    Bind();
    if (endCineEnemyAnimator) {
        endCineEnemyAnimator->speed = point->animationSpeedToStartNavigation;
        endCineEnemyAnimator->SetInteger("State", int(point->animationOnStartNavigation));
    }
    // The point has to be active for him to meet its trigger, so points further along a chain can
    // stay off until their turn.
    point->SetActive(true);
    if (endCineEnemyNavAgent) {
        endCineEnemyNavAgent->speed = point->navAgentSpeedToStartNavigation;
        // The walk runs as a routine because the agent may not be ready yet; the switches and
        // lines below do not wait for it.
        Run(HeadFor(point->transform->Position()));
    }
    SwitchObjectsLater(*this, point->objectsToEnableOnNavStart, point->timeForEnableObjectsOnNavStart, true);
    SwitchObjectsLater(*this, point->objectsToDisableOnNavStart, point->timeForDisableObjectsOnNavStart, false);
    for (int i = 0; i < point->startDialogue.Count(); ++i)
        Run(PlayDialogueWithWait(point->startDialogue[i], DelayAt(point->waitToPlayStartDialogue, i), false));
}

// An agent switched on this frame takes its destination once it stands on the mesh.
Routine CinematicWaypointMovement::HeadFor(Vec3 where) {
    // Waits at most ten frames. An agent that is still not on the mesh by then gets no
    // destination, and the test is repeated below because the loop may end for either reason.
    for (int frame = 0; frame < 10 && endCineEnemyNavAgent && !endCineEnemyNavAgent->IsLive(); ++frame)
        co_yield NextFrame();
    if (endCineEnemyNavAgent && endCineEnemyNavAgent->IsLive()) endCineEnemyNavAgent->SetDestination(where);
}

Routine CinematicWaypointMovement::MoveToNextWaypoint(Ref<WayPoint> point, float delay) {
    co_yield Seconds(delay);
    SetOff(point);
}

// Decides which waypoints count for this character. BathingWayPointMovement overrides it to look
// for another component, and a trigger without the right one is ignored.
Ref<WayPoint> CinematicWaypointMovement::PointIn(GameObject& entered) { return entered.Get<ChainedWayPoint>(); }

void CinematicWaypointMovement::OnTriggerEnter(Collider& other) {
    if (!other.HasTag(Constant::TAG::WayPoint)) return;
    const auto point = PointIn(*other.object);
    if (!point) return;
    // The arrival is handled first, then the collider that was entered is switched off so that the
    // same point is not reached twice, and last comes AfterReach, where a derived class adds its
    // own step.
    DoActionOnEndNavigation(point);
    other.SetEnabled(false);
    AfterReach(point);
}

// All the end lines are played. A point without a next one ends the chain; otherwise the walk goes
// on after the point's task time, so 3 seconds of task mean 3 seconds at the point.
void CinematicWaypointMovement::DoActionOnEndNavigation(Ref<WayPoint> point) {
    Arrive(*point, point->endDialogue.Count());
    if (const auto chained = point->object->Get<ChainedWayPoint>(); chained && chained->nextPointToMove)
        Run(MoveToNextWaypoint(chained->nextPointToMove, point->timeForDoingTask));
}

// An end line with no delay of its own is said at once.
void CinematicWaypointMovement::Arrive(WayPoint& point, int lines) {
    if (const auto box = point.Box()) box->SetEnabled(false);
    if (endCineEnemyAnimator) {
        endCineEnemyAnimator->speed = point.animationSpeedOnReachNavigationPoint;
        endCineEnemyAnimator->SetInteger("State", int(point.animationOnReachNavigationPoint));
    }
    if (endCineEnemyNavAgent) endCineEnemyNavAgent->speed = point.navAgentSpeedOnReachNavigationPoint;
    // The caller sets how many lines may be said, and the second test keeps a larger number within
    // the list.
    for (int i = 0; i < lines && i < point.endDialogue.Count(); ++i)
        Run(PlayDialogueWithWait(point.endDialogue[i], DelayAt(point.waitToPlayEndDialogue, i), false));
    // He meets the trigger before he reaches its middle, so he is put exactly on the point and
    // turned as it is turned, for animations that must line up with the furniture.
    transform->SetPose(point.transform->Position(), point.transform->Rotation());
    // Completing comes before failing: a point with both flags set completes the level.
    if (point.shouldLevelComplete) {
        point.shouldSecondaryCameraLargeOnReach = true;
        Invoke(&CinematicWaypointMovement::LevelComplete, point.waitToCompleteLevel);
    } else if (point.shouldLevelFail) {
        Hub().ShowLevelFail(point.waitToFailLevel, point.failCase);
    }
    SwitchObjectsLater(*this, point.objectsToEnableOnNavEnd, point.timeForEnableObjectsOnNavEnd, true);
    SwitchObjectsLater(*this, point.objectsToDisableOnNavEnd, point.timeForDisableObjectsOnNavEnd, false);
}

Routine CinematicWaypointMovement::PlayDialogueWithWait(Ref<AudioClip> clip, float delay, bool) {
    co_yield Seconds(delay);
    // Tested after the wait, when the voice may have changed. A clip that is already loaded is not
    // started again, so the same line given twice does not restart.
    if (!clip || !lipSync || lipSync->Clip() == clip) co_return;
    lipSync->LoadAudioClip(clip);
    lipSync->Play();
    if (const auto& hud = Hub().mhud) {
        Run(hud->LowerTheBgSound());
        // The clip's length is passed on so that the background sound can come back when the line
        // is over.
        Run(hud->EnhanceBgSound(clip->Length()));
    }
}

void CinematicWaypointMovement::lookAtTarget(Vec3 angle, float time, bool isLocal) {
    Glide::RotateTo(object, {.rotation = angle, .time = time, .islocal = isLocal});
}

// A method of its own so that Arrive can call it through a timer after the point's waiting time.
void CinematicWaypointMovement::LevelComplete() {
    if (const auto& hud = Hub().mhud) hud->ShowLevelWin();
}

Ref<WayPoint> BathingWayPointMovement::PointIn(GameObject& entered) { return entered.Get<RedirectToMe>(); }

// The first point he reaches hands the way on to his director, once.
void BathingWayPointMovement::AfterReach(const Ref<WayPoint>& point) {
    // NextTask serves as the marker that the handover is still to come; it is cleared below, so
    // later points do not repeat it.
    if (!NextTask || !endCinematic) return;
    // The routine runs on the director and not on this character, so it belongs to the director's
    // object.
    endCinematic->Run(endCinematic->SetNewDestination(point->timeForDoingTask));
    NextTask = {};
}

void BathingWayPointMovement::SetTeacherTransformInBathTub() {
    if (!TeacherPositionInTub || !endCineEnemyAnimator) return;
    // The animator's object is the one that is moved, which may be a child of this one.
    const auto& character = endCineEnemyAnimator->object;
    // Goes off before the pose is set, so that the agent does not steer him out of the tub.
    if (const auto agent = character->Get<NavAgent>()) agent->SetEnabled(false);
    character->transform->SetPose(TeacherPositionInTub->Position(), TeacherPositionInTub->Rotation());
}

void BathingWayPointMovement::EnableSteamFromMouth() {
    if (steamFromMouth) steamFromMouth->SetActive(true);
}

// The changes are made between the two fades, when the picture is covered. Without an image there
// is no fading, but the changes and the half-second wait still happen.
Routine EndCinematicDirector::FadingAndActions() {
    if (fadingImage) {
        do {
            // From clear, steps of 0.05 every 0.05 seconds take about a second to cover the
            // picture. The image is tested again after each wait, since it may be gone by then.
            fadingImage->SetAlpha(fadingImage->color.a + 0.05f);
            co_yield Seconds(0.05f);
        } while (fadingImage && fadingImage->color.a < 0.95f);
    }
    for (const auto& each : enableObjectsDuringFading)
        if (each) each->SetActive(true);
    ActionsDuringFading();
    // Holds the dark picture a little longer, so that the character has started on his way before
    // he is seen.
    co_yield Seconds(0.5f);
    while (fadingImage && fadingImage->color.a > 0) {
        fadingImage->SetAlpha(fadingImage->color.a - 0.05f);
        co_yield Seconds(0.05f);
    }
}

void EndCinematicDirector::ActionsDuringFading() {
    // Without a character nothing below happens, so the robbers, the hint panel and the inventory
    // tray stay as they are.
    if (!endCinematicEnemy) return;
    const auto agent = endCinematicEnemy->Get<NavAgent>();
    // The agent is off while he is moved and on again afterwards, so that it starts from the new
    // place and does not pull him back to the old one.
    if (agent) agent->SetEnabled(false);
    if (positionOnRedirectStart)
        endCinematicEnemy->transform->SetPose(positionOnRedirectStart->Position(), positionOnRedirectStart->Rotation());
    if (agent) agent->SetEnabled(true);
    auto& hub = Hub();
    for (const auto& robber : hub.neighbourController)
        if (robber) robber->SetActive(false);
    if (hub.hintManager) hub.hintManager->HideHintPanel();
    if (hub.mhud) hub.mhud->ToggleInventoryTrayCanvas(false);
    // Comes last, when he stands at his start with his agent on and the real robbers are out of
    // the way.
    if (const auto mover = endCinematicEnemy->Get<CinematicWaypointMovement>()) SetOffFirst(*mover);
}

void RuinHairEndCinematic::OnEnable() {
    // The first point is the fallback, and it is settled before the fade runs because he is sent
    // off in the middle of it.
    chainedPointToReach = chainedPointsList.empty() ? Ref<ChainedWayPoint>() : chainedPointsList[0];
    // The two lists go together by index: if the first active redirect point is at index 2, he
    // starts with chainedPointsList[2]. The search ends there even if that list is shorter, and
    // then the first point stands.
    for (int i = 0; i < redirectPointsList.Count(); ++i)
        if (redirectPointsList[i] && redirectPointsList[i]->IsActive()) {
            if (chainedPointsList.HasIndex(i)) chainedPointToReach = chainedPointsList[i];
            break;
        }
    Run(FadingAndActions());
}

void ItchingPowderEndCinematic::OnEnable() {
    chainedPointToReach = chainedPointsList.empty() ? Ref<RedirectToMe>() : chainedPointsList[0];
    if (ShouldIncreaseTimeScale) Time::SetScale(TimeScaleValue);
    Run(FadingAndActions());
}

// On to the second point, with its walk and pace only: no switches and no lines.
Routine ItchingPowderEndCinematic::SetNewDestination(float time) {
    co_yield Seconds(time);
    // Tested after the wait. A list of one point has no second leg, and he stays where he is.
    if (!chainedPointsList.HasIndex(1) || !chainedPointsList[1] || !endCinematicEnemy) co_return;
    chainedPointToReach = chainedPointsList[1];
    const auto agent = endCinematicEnemy->Get<NavAgent>();
    const auto mover = endCinematicEnemy->Get<CinematicWaypointMovement>();
    // His agent may have been switched off meanwhile, as SetTeacherTransformInBathTub does, so it
    // is turned on before he is given a new destination.
    if (agent) agent->SetEnabled(true);
    if (mover && mover->endCineEnemyAnimator) {
        mover->endCineEnemyAnimator->speed = chainedPointToReach->animationSpeedToStartNavigation;
        mover->endCineEnemyAnimator->SetInteger("State", int(chainedPointToReach->animationOnStartNavigation));
    }
    chainedPointToReach->SetActive(true);
    if (agent) {
        agent->speed = chainedPointToReach->navAgentSpeedToStartNavigation;
        if (agent->IsLive()) agent->SetDestination(chainedPointToReach->transform->Position());
    }
}

// Clears the real robbers from the scene without deactivating their objects. With hideHud false,
// the HUD, the feature buttons and the booster canvas stay, but the power-up boxes on the lawn go
// in both cases.
void OffOriginalCharacters::TakeRobbersAway(bool hideHud) {
    auto& hub = Hub();
    const auto& caught = hub.playerCaughtCinematic;
    if (caught) caught->UpdateEnemiesMesh(false);
    if (hideHud && hub.HUD) hub.HUD->SetActive(false);
    // The power-up boxes on the lawn, and with the HUD the power-ups' and the booster's buttons, are the player's, not
    // the scene's.
    if (const auto offers = SurpriseOfferManager::instance) {
        if (offers->collisionPowerups) offers->collisionPowerups->SetActive(false);
        if (hideHud)
            for (const auto& button : offers->FeatureImage)
                if (button) button->SetActive(false);
    }
    if (hideHud && boostManager::instance) boostManager::instance->toggleBoosterCanvas(false);
    // The movers stop first, so that they give no new orders while the robbers are being taken
    // away.
    for (const auto& mover : hub.wayPointMovement)
        if (mover) mover->SetEnabled(false);
    if (caught) {
        for (const auto& agent : {caught->parvoAgent, caught->dunskAgent})
            if (agent) agent->speed = 0;
    }
    for (const auto& robber : hub.neighbourController) {
        if (!robber) continue;
        robber->SetEnabled(false);
        // Navigation must be off before the lift, or it could hold the robber to the ground.
        robber->ToggleNavComponent(false);
        const Vec3 at = robber->transform->Position();
        // Only the height changes: a robber at (4, 0, 7) goes to (4, 150, 7), far above the view.
        robber->transform->SetPosition({at.x, 150, at.z});
    }
}

void OffOriginalCharacters::OnEnable() { TakeRobbersAway(false); }

void EndWinCinematicPoolParty::OnEnable() {
    // The win scene leaves everything alone while the failure or the detected scene is running.
    if ((Failcinematic && Failcinematic->IsActive()) || (PrankDetected && PrankDetected->IsActive())) return;
    OffOriginalCharacters::TakeRobbersAway(true);
}

void CheckPoint::OnTriggerEnter(Collider& other) {
    if (!other.HasTag(Constant::TAG::PLAYER)) return;
    // The trigger goes off at the first touch, so walking in again does not show the win a second
    // time.
    if (const auto box = Get<BoxCollider>()) box->SetEnabled(false);
    if (flashCam) Invoke(&CheckPoint::EnableCam, 1);
    if (const auto hud = FindWithTag("HUD"); hud && hud->Get<HUD>()) hud->Get<HUD>()->ShowLevelWin();
}

void CheckPoint::EnableCam() {
    if (flashCam) flashCam->SetActive(true);
}

// The index comes from outside, so one beyond the list or an empty slot is ignored.
void CinematicAnimationEvents::ToggleCinematicObject(int index, bool shown) {
    if (objectsToShowAndHideDuringCinematic.HasIndex(index) && objectsToShowAndHideDuringCinematic[index])
        objectsToShowAndHideDuringCinematic[index]->SetActive(shown);
}

void CinematicAnimationEvents::SetTimeScale(float value) {
    // Sound does not follow the time scale by itself, so the pitch is set to match: 0.5 plays at
    // half speed and an octave lower. Without the flag the sound keeps its normal speed.
    if (delayAudiosWithTimeScale && sfxAudioSource) sfxAudioSource->pitch = value;
    Time::SetScale(value);
}

void CinematicSoundPlayer::PlaySound(int index) {
    // Looked up on first use, so a source set by the content takes precedence.
    if (!audioSource) audioSource = Get<AudioSource>();
    if (audioSource && audioClips.HasIndex(index) && audioClips[index]) audioSource->PlayOneShot(audioClips[index]);
}

void CinematicEvents::ShowHitEffect() {
    if (hitEffect) hitEffect->SetActive(true);
    if (hitSound && cinematicAudios) cinematicAudios->PlayOneShot(hitSound);
}

void ObjectSpawnUtility::SpawnObject() {
    if (isAsyncSpawn)
        Run(SpawnLater());
    else
        OnObjectSpawned(Spawn());
}

Routine ObjectSpawnUtility::SpawnLater() {
    // The asynchronous way just puts the work off by a frame; loading and creating then happen in
    // one go.
    co_yield NextFrame();
    OnObjectSpawned(Spawn());
}

// Content may write the path with either slash.
Ref<GameObject> ObjectSpawnUtility::Spawn() {
    std::string path = objectAddressToSpawn;
    // The path is changed in a copy, so the field keeps what the content wrote: props\hat is
    // loaded as props/hat.
    std::ranges::replace(path, '\\', '/');
    const auto original = Resources::Load(path);
    // A path that loads nothing gives an empty Ref, which OnObjectSpawned accepts and passes over.
    return original ? Instantiate(original) : Ref<GameObject>();
}

void ObjectSpawnUtility::OnObjectSpawned(Ref<GameObject> spawned) {
    if (spawned && parentHeadToAssign) spawned->transform->SetParent(parentHeadToAssign, false);
}

void AutoDestroyUpdated::OnEnable() {
    // Raised as soon as the object is enabled and lowered in OnDestroy, so it also holds while the
    // object is merely switched off.
    Constant::dontShowAppOpenAd = true;
    Invoke(&AutoDestroyUpdated::DestroyMyself, destroyTime);
}

void AutoDestroyUpdated::OnDestroy() { Constant::dontShowAppOpenAd = false; }

void AutoDestroyUpdated::DestroyMyself() {
    // The booster panel is asked for before the object goes, and just when its own timer or action
    // ends it; destroying it in another way skips the panel.
    if (boostManager::instance) boostManager::instance->spawnBoosterPanel();
    Destroy(object);
}

void DisableMessage::OnEnable() { Invoke(&DisableMessage::HideMessage, 2); }

void DisableMessage::HideMessage() {
    if (ToastMessage) ToastMessage->object->SetActive(false);
}

// Speaks with the voice of the real robber at robberIndex, so that robber must be in the level; an
// index outside the list or an empty clip leaves the scene silent.
void DialoguePlayer::OnEnable() {
    const auto& robbers = Hub().neighbourController;
    if (!robbers.HasIndex(robberIndex) || !robbers[robberIndex] || !dialogueToPlay) return;
    const auto voice = robbers[robberIndex]->wayPointMovement->lipSync3DReference;
    if (!voice) return;
    voice->LoadAudioClip(dialogueToPlay);
    voice->Play();
}

// Uses the voice it was given and needs neither the hub nor a robber's index, so it also suits
// characters outside the robbers' list.
void BantaDialoguePlayer::OnEnable() {
    if (!lipSync || !Dialogue) return;
    lipSync->LoadAudioClip(Dialogue);
    lipSync->Play();
}

COMPONENT(CinematicWaypointMovement, Component, FIELDS(endCineEnemyAnimator, endCineEnemyNavAgent, lipSync),
          ACTIONS(LevelComplete));
// Names CinematicWaypointMovement as its base, so the animator, agent and voice fields are not
// listed again.
COMPONENT(BathingWayPointMovement, CinematicWaypointMovement,
          FIELDS(TeacherPositionInTub, steamFromMouth, NextTask, endCinematic),
          ACTIONS(SetTeacherTransformInBathTub, EnableSteamFromMouth, DisableSleepingState));
COMPONENT(EndCinematicDirector, Component,
          FIELDS(endCinematicEnemy, fadingImage, positionOnRedirectStart, enableObjectsDuringFading));
COMPONENT(RuinHairEndCinematic, EndCinematicDirector,
          FIELDS(chainedPointsList, redirectPointsList, chainedPointToReach));
COMPONENT(ItchingPowderEndCinematic, EndCinematicDirector,
          FIELDS(chainedPointsList, chainedPointToReach, ShouldIncreaseTimeScale, TimeScaleValue));
COMPONENT(OffOriginalCharacters, Component);
COMPONENT(EndWinCinematicPoolParty, Component, FIELDS(Failcinematic, PrankDetected));
COMPONENT(CheckPoint, Component, FIELDS(flashCam), ACTIONS(EnableCam));
COMPONENT(CinematicAnimationEvents, Component,
          FIELDS(cinematicSounds, objectsToShowAndHideDuringCinematic, delayAudiosWithTimeScale, sfxAudioSource),
          ACTIONS(ShowObject, HideObject, SetTimeScale));
COMPONENT(CinematicSoundPlayer, Component, FIELDS(audioClips, audioSource), ACTIONS(PlaySound));
COMPONENT(CinematicEvents, Component, FIELDS(hitEffect, cinematicAudios, hitSound), ACTIONS(ShowHitEffect));
COMPONENT(ObjectSpawnUtility, Component, FIELDS(objectAddressToSpawn, parentHeadToAssign, isAsyncSpawn),
          ACTIONS(SpawnObject));
COMPONENT(AutoDestroyUpdated, Component, FIELDS(destroyTime), ACTIONS(DestroyMyself));
COMPONENT(DisableMessage, Component, FIELDS(ToastMessage), ACTIONS(HideMessage));
COMPONENT(DialoguePlayer, Component, FIELDS(dialogueToPlay, robberIndex));
COMPONENT(BantaDialoguePlayer, Component, FIELDS(lipSync, Dialogue));
