/*
 * Controls the cameras around the robbers: the small views, their full-screen versions, and
 * several cinematic and follow cameras. SecondaryCameraSwitchManager decides whether the device
 * shows small views at all, and the full-screen view goes through it to hide and restore the small
 * one. SecondaryCam moves a small camera when something blocks its line to the robber's face. The
 * remaining components work on their own, set off by being enabled or by a trigger, and reach the
 * HUD and the robbers through shared instances and tags.
 */
#include "career/robbers/cameras.hpp"

#include "career/level/game_manager.hpp"
#include "career/level/hud/hud.hpp"
#include "career/robbers/way_point_movement.hpp"
#include "services/constants/constant.hpp"

// The flag is static and outlives the manager, so a value of false left by an earlier one has to
// be reset here.
void SecondaryCameraSwitchManager::OnCreate() { canSwitchSecondaryCam = true; }

bool SecondaryCameraSwitchManager::CanEnableSecondaryCamera() {
    // Either condition is enough: the setting turns the views on for a low-end device, and a
    // stronger device has them whatever the setting says.
    return Constant::enableSecondaryCamera || !Constant::isLowEndDevice;
}

// On a device without small views this puts everything in its off state once. The toggles below
// then do nothing there, so the views stay off.
void SecondaryCameraSwitchManager::OnStart() {
    if (CanEnableSecondaryCamera()) return;
    for (const auto& view : {ParvoSecondaryCam, DunskSecondaryCam})
        if (view) view->SetActive(false);
    if (const auto& hud = GameManager::Instance->mhud) {
        hud->ToggleSecondaryCameraInteractiveElements(false);
        hud->TurnOffSecondarySmallCam();
    }
}

void SecondaryCameraSwitchManager::ToggleParvoSecondaryCamera(bool shown) {
    if (CanEnableSecondaryCamera() && ParvoSecondaryCam) ParvoSecondaryCam->SetActive(shown);
}

void SecondaryCameraSwitchManager::ToggleDunskSecondaryCamera(bool shown) {
    if (CanEnableSecondaryCamera() && DunskSecondaryCam) DunskSecondaryCam->SetActive(shown);
}

void SecondaryCameraSwitchManager::ToggleSecondaryCamera(SecondaryCameraOfRobber robberIdentity, bool toggle) {
    // A value that names neither robber changes nothing.
    if (robberIdentity == SecondaryCameraOfRobber::Dunsk)
        ToggleDunskSecondaryCamera(toggle);
    else if (robberIdentity == SecondaryCameraOfRobber::Parvo)
        ToggleParvoSecondaryCamera(toggle);
}

void SecondaryCameraSwitchManager::ShowSecondaryCamForSpecificRobber(SecondaryCameraOfRobber robber) {
    canSwitchSecondaryCam = false;
    // Here anything other than Parvo counts as Dunsk, so one view is turned on and the other off
    // in the same call.
    const bool parvo = robber == SecondaryCameraOfRobber::Parvo;
    ToggleParvoSecondaryCamera(parvo);
    ToggleDunskSecondaryCamera(!parvo);
    // Recorded even when the device shows no views, since ChangeCamBtnPressed works out the other
    // robber from it.
    secondaryCameraMode_ = robber;
}

void SecondaryCameraSwitchManager::ChangeCamBtnPressed() {
    ShowSecondaryCamForSpecificRobber(secondaryCameraMode_ == SecondaryCameraOfRobber::Parvo
                                          ? SecondaryCameraOfRobber::Dunsk
                                          : SecondaryCameraOfRobber::Parvo);
}

// The way back from ShowSecondaryCamForSpecificRobber, which clears the flag. A device without
// small views returns first, so its switch button is not brought up.
void SecondaryCameraSwitchManager::ResetToChangingSecondaryCam() {
    if (!CanEnableSecondaryCamera()) return;
    canSwitchSecondaryCam = true;
    GameManager::Instance->mhud->ToggleSecondaryCamraSwitchButton(true);
}

void SecondaryCam::OnEnable() {
    Run(CheckPosition());
    // Zero or less means that no distance is set, and the camera keeps its own far plane.
    if (cam && Constant::enemyCameraFar > 0) cam->farPlane = Constant::enemyCameraFar;
}

// The line is tested from the robber's face out to the camera, so that a camera standing inside a wall counts as
// blocked too; a blocked place gives way to the next, from a random one on.
Routine SecondaryCam::CheckPosition() {
    // Bounds the search when every place is blocked. With 4 places, 30 tries go round them more
    // than seven times, and then the loop waits for the next check.
    constexpr int kMostTries = 30;
    // The longest stretch tested, from the face outwards. For a camera 8 units away the first 5
    // are tested; for one 3 units away, all 3.
    constexpr float kReach = 5;
    if (CentralVariables::GAME_TYPE != CentralVariables::gType::single) co_return;
    while (IsActive()) {
        if (!CameraPositions.empty() && cam && RaycastPos) {
            randomIndex_ = Random::Range(0, CameraPositions.Count());
            for (int tries = 0; tries < kMostTries; ++tries) {
                const Vec3 face = RaycastPos->transform->Position();
                const Vec3 out = cam->transform->Position() - face;
                const float reach = std::min(Length(out), kReach);
                // The first pass tests where the camera stands now, so a clear view ends the
                // search without a move. Later passes test the place chosen by the pass before.
                if (!Physics::Raycast(face, out, reach, layerContainingObjects, Physics::Triggers::Ignore)) break;
                // With 4 places and a random start of 3, the tries go to places 3, 0, 1, 2 and
                // round again.
                SelectedCamPos = CameraPositions[(randomIndex_ + tries) % CameraPositions.Count()];
                cam->transform->SetPosition(SelectedCamPos->transform->Position());
                // Worked out after the move, because the direction depends on the new position.
                cam->transform->SetRotation(LookRotation(face - cam->transform->Position()));
            }
        }
        // Outside the condition on purpose: with no places or no camera the loop must still wait,
        // or it would spin without giving up the frame.
        co_yield Seconds(kCheckInterval);
    }
}

void FullScreenCameraActions::OnCreate() {
    // On a low-end device the default 15 degrees become 3, so the full-screen view is hardly wider
    // than the small one.
    if (Constant::isLowEndDevice) vOffset /= 5;
}

// Both camera parts must be found before FixView, which does nothing without them. The pose is
// copied once per enabling, so the view starts where the small camera stands at that moment.
void FullScreenCameraActions::OnEnable() {
    if (!cam_) cam_ = Get<Camera>();
    if (!smallCam_ && smallCamera) smallCam_ = smallCamera->Get<Camera>();
    if (smallCamera) {
        transform->SetPosition(smallCamera->transform->Position());
        transform->SetRotation(smallCamera->transform->Rotation());
    }
    FixView();
    ToggleSmallCamera(false);
    if (GameManager::Instance && GameManager::Instance->mhud) GameManager::Instance->mhud->TurnOffSecondarySmallCam();
}

void FullScreenCameraActions::OnDisable() { ToggleSmallCamera(true); }

void FullScreenCameraActions::FixView() {
    if (!cam_ || !smallCam_) return;
    // A small view of 60 degrees gives 75 with the default offset. It is worked out from the small
    // camera and not from the current value, so repeated calls do not widen the view further.
    if (const float wanted = smallCam_->fieldOfView + vOffset; cam_->fieldOfView != wanted) cam_->fieldOfView = wanted;
}

// Goes through the manager, so that closing the full-screen view cannot bring up a small one on a
// device that has none.
void FullScreenCameraActions::ToggleSmallCamera(bool shown) {
    if (!GameManager::Instance || !GameManager::Instance->secondaryCamSwitchManager) return;
    GameManager::Instance->secondaryCamSwitchManager->ToggleSecondaryCamera(cameraForRobber, shown);
}

void SecondaryCameraBehaviour::ToggleCameras(bool bToggle) {
    auto& hub = *GameManager::Instance;
    // The parent object is switched, and with it everything under it; a camera without a parent is
    // left alone.
    for (const auto& camera : {hub.parvoSecondaryCamera, hub.dunskSecondaryCamera})
        if (camera && camera->transform->Parent()) camera->transform->Parent()->object->SetActive(bToggle);
    // A far plane of 1 leaves the player's camera drawing just what is within one unit, until the
    // views are turned on again.
    if (alterPlayeraCameraFar)
        if (const auto player = hub.PlayerCameraComponent()) player->farPlane = bToggle ? Constant::cameraFar : 1;
}

COMPONENT(SecondaryCameraSwitchManager, Component, FIELDS(ParvoSecondaryCam, DunskSecondaryCam),
          ACTIONS(ChangeCamBtnPressed, ResetToChangingSecondaryCam, ToggleParvoSecondaryCamera,
                  ToggleDunskSecondaryCamera, SwitchCamera, SwitchCamAfterDelay, CancelSwitchCameraInvoke));
COMPONENT(SecondaryCam, Component, FIELDS(cam, CameraPositions, RaycastPos, layerContainingObjects, SelectedCamPos));
COMPONENT(FullScreenCameraActions, Component, FIELDS(vOffset, smallCamera, cameraForRobber),
          ACTIONS(FixView, ToggleSmallCamera));
COMPONENT(SecondaryCameraBehaviour, Component, FIELDS(enableNeighbourSecondaryCamera, alterPlayeraCameraFar),
          ACTIONS(ToggleCameras));
void CameraShake::OnEnable() {
    remaining_ = shakeDuration;
    home_ = transform->LocalPosition();
}

void CameraShake::OnUpdate() {
    if (remaining_ > 0) {
        // The offset is taken from the stored place and not from the last one, so the camera does
        // not drift away.
        transform->SetLocalPosition(home_ + Random::InsideUnitSphere() * shakeAmount);
        // With a factor of 2 the default 0.25 seconds run out in about 0.125.
        remaining_ -= Time::Delta() * decreaseFactor;
        return;
    }
    if (HUD::Instance) HUD::Instance->Toggle_ScreenEffect(false);
    transform->SetLocalPosition(home_);
    // Switching itself off is what lets the next enabling run OnEnable and start a new shake.
    SetEnabled(false);
}

void CameraMovement::OnStart() {
    // An offset of (0, 3, 4) is 5 long and gives 4.5, which serves both as the height of the top
    // place and as the length of the test ray.
    relCameraPosMag = Length(relCameraPos) - 0.5f;
    newPos = transform->Position();  // where it stays while no place sees the target
}

void CameraMovement::OnFixedUpdate() {
    if (!player) return;
    const Vec3 target = player->Position();
    const Vec3 standard = target + relCameraPos, above = target + kUp * relCameraPosMag;
    // Share 0 is the normal offset and 1 is straight above. The first clear place wins, so the
    // camera rises no further than it must.
    for (const float share : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
        const Vec3 candidate = Lerp(standard, above, share);
        const auto hit = Physics::Raycast(candidate, target - candidate, relCameraPosMag);
        // Hitting nothing counts as clear, and so does hitting the target or one of its children;
        // otherwise the target's own collider would block the view.
        if (!hit || hit->collider->transform->IsUnder(*player)) {
            newPos = candidate;
            break;
        }
    }
    // With smooth at 1.5 and a step of 0.02 seconds the camera covers 3% of the way. The clamp
    // keeps a long step from overshooting the goal.
    const float step = Clamp(smooth * Time::Delta(), 0.0f, 1.0f);
    transform->SetPosition(Lerp(transform->Position(), newPos, step));
    transform->SetRotation(Slerp(transform->Rotation(), LookRotation(target - transform->Position()), step));
}

void DisableCamera::OnTriggerEnter(Collider& other) {
    if (other.HasTag(Constant::TAG::ENEMY) && CameraReference) CameraReference->SetActive(false);
}

// The small view of the first robber found, whichever robber is filmed or walks in.
Ref<GameObject> LookAtTargetUpdated::RobberView() const {
    const auto robber = FindWithTag(Constant::TAG::ENEMY);
    const auto mover = robber ? robber->Get<WayPointMovement>() : Ref<WayPointMovement>();
    return mover ? mover->SecondaryCamera : Ref<GameObject>();
}

void LookAtTargetUpdated::OnEnable() {
    if (!target) return;
    if (const auto view = RobberView()) view->SetActive(false);
    if (HUD::Instance) HUD::Instance->ToggleHudItems(false);
}

void LookAtTargetUpdated::OnUpdate() {
    if (target && CinematicCamera) CinematicCamera->transform->LookAt(target->Position());
}

void LookAtTargetUpdated::SwitchCinematicCameraOff() {
    if (CinematicCamera) CinematicCamera->SetActive(false);
}

void LookAtTargetUpdated::OnTriggerEnter(Collider& other) {
    if (other.HasTag(Constant::TAG::ENEMY)) {
        if (const auto view = RobberView()) view->SetActive(true);
        // The robber's view comes on at once and the cinematic camera goes off half a second
        // later, so the two overlap briefly.
        Invoke(&LookAtTargetUpdated::SwitchCinematicCameraOff, 0.5f);
    } else if (other.HasTag("ThrownBlanket")) {
        // A blanket flying in changes what the camera follows; if no object has that tag, the old
        // target stays.
        if (const auto body = FindWithTag("GorwenBody")) target = body->transform;
        if (CinematicCamera) Glide::ShakeRotation(CinematicCamera, {.amount = Vec3(3), .time = 0.5f});
    }
}

COMPONENT(CameraShake, Component, FIELDS(shakeDuration, shakeAmount, decreaseFactor));
// The distance and the goal position are not listed, since OnStart derives them from relCameraPos
// and the camera's place.
COMPONENT(CameraMovement, Component, FIELDS(smooth, player, relCameraPos));
COMPONENT(DisableCamera, Component, FIELDS(CameraReference));
COMPONENT(LookAtTargetUpdated, Component, FIELDS(target, CinematicCamera), ACTIONS(SwitchCinematicCameraOff));
