/*
 * Runs the scenes around a caught or locked-in player and switches the level's normal play off and
 * on around them. While the player moves, zone triggers record which variant of the catch scene
 * and which revive position apply. Enabling the catch scene silences the level's robbers and
 * camera, and reviving brings the view back. The lock-in is a chain of timed calls that ends in
 * the failed-level panel. Most shared state sits in GameManager, which is tested before use
 * because these objects may run without it.
 */
#include "career/content/caught_cinematic.hpp"

#include "career/frontend/boosters.hpp"
#include "career/frontend/power_ups.hpp"
#include "career/level/game_manager.hpp"
#include "career/level/hud/hud.hpp"
#include "career/robbers/cameras.hpp"
#include "career/robbers/sight.hpp"
#include "career/robbers/way_point_movement.hpp"
#include "services/analytics/career_log.hpp"
#include "services/constants/constant.hpp"

namespace {

// One line is drawn at random. With no voice or an empty list nothing is touched, so a clip
// already playing goes on.
void Say(const Ref<AudioSource>& voice, const List<Ref<AudioClip>>& lines) {
    if (!voice || lines.empty()) return;
    voice->clip = Random::Pick(lines);
    voice->Play();
}

void Say(const Ref<AudioSource>& voice, const Ref<AudioClip>& line) {
    if (!voice || !line) return;
    voice->clip = line;
    voice->Play();
}

}  // namespace

void RobbersCatchPlayerCinematic::OnEnable() {
    GameManager* hub = GameManager::Instance.Pointer();
    if (hub && hub->powerUpsHandler && !Constant::isPowerUpBoxes) hub->powerUpsHandler->StopPowerupUTimerRoutine();
    // An even draw decides who speaks: one robber gets a caught line while the other laughs.
    if (Random::Range(0, 2) == 1) {
        Say(dunskVoice, dunskCaughtDialogues);
        Say(parvoVoice, parvoLaugh);
    } else {
        Say(parvoVoice, parvoCaughtDialogues);
        Say(dunskVoice, dunskLaugh);
    }
    // The player's camera and the level's robber figures go off together; ReviveGamePlay is the
    // method here that brings both back.
    UpdateCamera(false);
    UpdateEnemiesMesh(false);
    if (hub) {
        for (const auto& mover : hub->wayPointMovement)
            if (mover) mover->SetEnabled(false);
        for (const auto& alert : hub->alertComponent)
            if (alert) alert->SetEnabled(false);
    }
    // Speed 0 holds the agents where they are while leaving them enabled.
    for (const auto& agent : {parvoAgent, dunskAgent})
        if (agent) agent->speed = 0;
}

// Restores the alert components alone. It runs on every way out of the scene, the revive included.
void RobbersCatchPlayerCinematic::OnDisable() {
    if (!GameManager::Instance) return;
    for (const auto& alert : GameManager::Instance->alertComponent)
        if (alert) alert->SetEnabled(true);
}

void RobbersCatchPlayerCinematic::UpdateCamera(bool on) {
    if (!GameManager::Instance) return;
    if (const Ref<Camera> camera = GameManager::Instance->PlayerCameraComponent()) camera->SetEnabled(on);
}

void RobbersCatchPlayerCinematic::UpdateEnemiesMesh(bool show) {
    if (!GameManager::Instance) return;
    const GameManager& hub = *GameManager::Instance;
    for (const auto& part : {hub.PARVO_MESH, hub.DUNSK_MESH, hub.parvoShadow, hub.dunskShadow})
        if (part) part->SetActive(show);
}

// Order matters at the end: switching this object off sets off OnDisable, which turns the robbers'
// alerts back on, so that comes after the camera and the figures have returned.
void RobbersCatchPlayerCinematic::ReviveGamePlay() {
    if (GameManager* hub = GameManager::Instance.Pointer()) {
        hub->isPlayerCaught = false;
        hub->QuickWin();
    }
    UpdateCamera(true);
    UpdateEnemiesMesh(true);
    object->SetActive(false);
    if (boostManager::_instance) boostManager::_instance->toggleBoosterCanvas(true);
}

// Looked up once. If there is no GameManager yet, later zones still set the sound and the revive
// position but no variant of the scene.
void PlayerGetCaught::OnStart() {
    if (GameManager::Instance) cinematic = GameManager::Instance->playerCaughtCinematic;
}

void PlayerGetCaught::OnTriggerEnter(Collider& other) {
    GameManager* hub = GameManager::Instance.Pointer();
    if (!hub) return;
    // Only the three zones change the sound: any other volume the player brushes leaves it as it is.
    const bool outside = other.HasTag("FailCinematicOut");
    // The last zone entered wins, because each entry overwrites the index and the revive position.
    // A value still at -1 means the volume was none of the zones.
    int index = -1;
    RobberRevivePosition floor = RobberRevivePosition::lowerFloor;
    if (outside) {
        index = 0;
    } else if (other.HasTag("FailCinematicGround")) {
        index = 1;
        floor = RobberRevivePosition::upperFloor;
    } else if (other.HasTag("FailCinematicUpper")) {
        index = 2;
    }
    if (index < 0) return;
    if (hub->exteriorSound) hub->exteriorSound->SetActive(outside);
    if (cinematic) cinematic->robberFailCinematicIndex = index;
    if (hub->robberRevivePositionHandler) hub->robberRevivePositionHandler->revivePosition = floor;
}

void RobbersLockPlayer::OnCreate() {
    // The door begins at 90 degrees, standing open; a later turn to 0 shuts it.
    if (doorPivot) doorPivot->SetLocalEulerAngles({0, 90, 0});
}

// Counted from this call: voices at once, the camera's fall at 1.8 s, the door starting to turn at
// 3 s, the shake and the slam at 3.2 s, the door shut at 3.3 s and the level failed at 4.3 s.
void RobbersLockPlayer::StartCinematic() {
    for (const auto& voice : {parvoVoice, dunskVoice})
        if (voice) voice->Play();
    CameraFallDown(1.8f);
    DoorUpdate(0, 0.3f, 3, true);
}

// Angle in degrees, times in seconds. isDoorClose does more than describe the move: true also
// schedules the shake and the level's failure.
void RobbersLockPlayer::DoorUpdate(float doorOpeningValue, float timeToComplete, float delay, bool isDoorClose) {
    Run(TurnDoor(doorOpeningValue, timeToComplete, delay, isDoorClose));
}

Routine RobbersLockPlayer::TurnDoor(float opening, float seconds, float delay, bool closing) {
    co_yield Seconds(delay);
    // Without a pivot only the turn is left out; a closing call still goes on to the shake and the
    // failure.
    if (doorPivot) Tween::LocalRotation(doorPivot, {0, opening, 0}, seconds);
    if (!closing) co_return;
    // The slam comes 0.1 s before the turn is complete, so a closing turn has to last longer than
    // that.
    Invoke(&RobbersLockPlayer::DoCamShake, seconds - 0.1f);
    Invoke(&RobbersLockPlayer::ContinueLevelFail, seconds + 1);
}

void RobbersLockPlayer::CameraFallDown(float delay) {
    Invoke(
        [this] {
            // The animator is tested when the delay has run out, not when the call is made.
            if (camAnimator) camAnimator->SetEnabled(true);
        },
        delay);
}

void RobbersLockPlayer::EnableRedirectPoint(float delay) {
    Run(Later(delay, parvoRedirectToMe));
    Run(Later(delay, dunskRedirectToMe));
}

// Takes the object by value because the routine outlives the call that started it.
Routine RobbersLockPlayer::Later(float delay, Ref<GameObject> shown) {
    co_yield Seconds(delay);
    if (shown) shown->SetActive(true);
}

void RobbersLockPlayer::DoCamShake() {
    // The animator is stopped before the shake starts, so that the two do not drive the camera at
    // the same time.
    if (camAnimator) camAnimator->SetEnabled(false);
    if (camShake) camShake->SetEnabled(true);
    if (doorCloseSound) doorCloseSound->Play();
}

void RobbersLockPlayer::ContinueLevelFail() {
    // Logged even if there is no HUD to show the failure.
    Constant::LogDesignEvent("Gameplay:EscapeScreen:TimeUp:LevelFailed");
    if (GameManager::Instance && GameManager::Instance->mhud)
        GameManager::Instance->mhud->LevelFailed(0, LevelFailCase::PrankFailed);
}

// The one created last becomes the shared instance.
void FootstepsDisable::OnCreate() { instance = this; }
void FootstepsDisable::FootstepTutDisable() {
    if (FootstepsBtn) {
        // Only the picture and the press are switched off; the button's object stays active,
        // unlike this one.
        if (const auto image = FootstepsBtn->Get<Image>()) image->SetEnabled(false);
        if (const auto button = FootstepsBtn->Get<Button>()) button->SetEnabled(false);
    }
    object->SetActive(false);
}

// Sends the robber on his way but does not watch for his arrival; ReachToTarget is a separate
// action for that moment.
void CallRobberToMe::ComeTowardMe() {
    if (!TARGET_ROBBER) return;
    TARGET_ROBBER->PlayAnimation(int(startAnimation));
    if (TARGET_ROBBER->agent) TARGET_ROBBER->agent->SetDestination(transform->Position());
}

// The figure takes the marker's turn in the world, whatever the marker's parent.
void CallRobberToMe::ReachToTarget() {
    if (!TARGET_ROBBER) return;
    // The agent goes off first, as an active one could steer the figure away from the turn set
    // next.
    if (TARGET_ROBBER->agent) TARGET_ROBBER->agent->SetEnabled(false);
    TARGET_ROBBER->transform->SetRotation(transform->Rotation());
    TARGET_ROBBER->PlayAnimation(int(reachTargetAnimation));
    // Dunsk's arrival alone shuts the door. With a delay of 2 s and a turn of 0.3 s, the level
    // fails 3.3 s after he gets there.
    if (TARGET_ROBBER->selectRobbers != SecondaryCameraOfRobber::Dunsk) return;
    if (const auto lock = Find<RobbersLockPlayer>()) lock->DoorUpdate(0, 0.3f, 2, true);
}

// Fades a cinematic's picture out, a step each frame.
class CamFadeOut : public Component {
public:
    Ref<Image> image;

private:
    void OnStart() override { Run(Fade()); }
    // A fully opaque picture takes about 50 frames, so the length of the fade follows the frame
    // rate.
    Routine Fade() {
        if (!image) co_return;
        while (image && image->color.a > 0) {
            co_yield EndOfFrame();
            image->color.a -= 0.02f;
        }
    }
};
COMPONENT(CamFadeOut, Component, FIELDS(image));

// The robbers' small views give way while a cinematic runs.
class SecondaryCameraToggler : public Component {
public:
    Ref<GameObject> parvoCamera, dunskCamera;

private:
    void OnEnable() override {
        const auto hub = GameManager::Instance;
        if (!hub) return;
        // Views not set in the scene are filled in at the first enable and kept for later ones, so
        // OnDisable can reach the same objects.
        if (!parvoCamera && hub->parvoSecondaryCamera) parvoCamera = ParentOf(hub->parvoSecondaryCamera);
        if (!dunskCamera && hub->dunskSecondaryCamera) dunskCamera = ParentOf(hub->dunskSecondaryCamera);
        for (const auto& view : {parvoCamera, dunskCamera})
            if (view) view->SetActive(false);
        if (hub->mhud) hub->mhud->ToggleSecondaryCameraExplicit(false);
        if (hub->playerCam) hub->playerCam->SetActive(false);
    }
    void OnDisable() override {
        // Both views come back on whatever their state was before the cinematic.
        for (const auto& view : {parvoCamera, dunskCamera})
            if (view) view->SetActive(true);
        const auto hub = GameManager::Instance;
        if (!hub) return;
        if (hub->mhud) hub->mhud->ToggleSecondaryCameraExplicit(true);
        if (!hub->playerCam) return;
        Constant::Log("enable Camera player" + hub->playerCam->name);
        hub->playerCam->SetActive(true);
        Constant::Log("enable Camera player");
    }
    // The parent is switched so that whatever hangs beside the camera goes with it; a camera
    // without a parent stands for itself.
    static Ref<GameObject> ParentOf(const Ref<Camera>& camera) {
        const auto parent = camera->transform->Parent();
        return parent ? parent->object : camera->object;
    }
};
COMPONENT(SecondaryCameraToggler, Component, FIELDS(parvoCamera, dunskCamera));

COMPONENT(RobbersCatchPlayerCinematic, Component,
          FIELDS(robberFailCinematicIndex, parvoCaughtDialogues, dunskCaughtDialogues, parvoLaugh, dunskLaugh,
                 parvoVoice, dunskVoice, parvoAgent, dunskAgent, ClothMesh),
          ACTIONS(ReviveGamePlay, UpdateEnemiesMesh, UpdateCamera, UpdateParvoMaterial));
COMPONENT(RobbersLockPlayer, Component,
          FIELDS(doorPivot, doorCloseSound, camAnimator, camShake, parvoRedirectToMe, dunskRedirectToMe, parvoVoice,
                 dunskVoice),
          ACTIONS(StartCinematic, CameraFallDown, EnableRedirectPoint, DoCamShake, ContinueLevelFail));
COMPONENT(RobberRevivePositionHandler, Component, FIELDS(revivePosition));
COMPONENT(PlayerGetCaught, Component);
COMPONENT(FootstepsDisable, Component, FIELDS(FootstepsBtn), ACTIONS(FootstepTutDisable));
COMPONENT(RobbersCinematicController, Component, FIELDS(selectRobbers), ACTIONS(PlayAnimation));
COMPONENT(CallRobberToMe, Component, FIELDS(TARGET_ROBBER, startAnimation, reachTargetAnimation),
          ACTIONS(ComeTowardMe, ReachToTarget));
