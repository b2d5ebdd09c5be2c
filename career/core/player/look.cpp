/*
 * Turns the player's view from drags on the look pad. OnUpdate gathers the drag in drag_, and
 * OnFixedUpdate spends it as yaw and pitch on the camera's parent, held to the two look limits.
 * The speed follows the stored sensitivity, which SetSensitivityWithResolution fills from the
 * screen size unless a custom one is set. The fixed step also schedules CheckTuto, which moves the
 * look tutorial on to the next.
 */
#include "career/core/player/locomotion.hpp"
#include "career/level/game_manager.hpp"
#include "career/level/guides.hpp"
#include "career/level/hud/hud.hpp"
#include "services/prefs/preference_manager.hpp"

namespace JoyStickNew {

void CameraFollowExample::OnStart() {
    if (GameManager::Instance && GameManager::Instance->mhud && GameManager::Instance->mhud->cnThrowTouchpad)
        RotateJoystick = GameManager::Instance->mhud->cnThrowTouchpad;
    if (!cameraComponent) cameraComponent = Get<Camera>();
    pivot_ = transform->Parent();
    if (RotateJoystick) {
        RotateJoystick->touched.Add(this, &CameraFollowExample::FingerDown);
        RotateJoystick->lifted.Add(this, &CameraFollowExample::FingerUp);
    }
    SetSensitivityWithResolution();
}

void CameraFollowExample::SetSensitivityWithResolution() {
    RotationSpeed = 300;
    if (PreferenceManager::GetCustomSensitivityStatus() == 0) {
        // Whole millions of pixels count: 1920 x 1080 gives 2 and a speed of 600, 1280 x 720 gives
        // 0 and is raised to 300, and 2560 x 1440 gives 3, so 900 is cut to 800.
        const int millions = Screen::Width() * Screen::Height() / 1'000'000;
        RotationSpeed = Clamp(300.0f * float(millions), 300.0f, 800.0f);
        PreferenceManager::SetSensitivityValue(RotationSpeed);
    } else {
        RotationSpeed = PreferenceManager::GetSensitivityValue();
    }
}

void CameraFollowExample::SetFar(float value) {
    if (cameraComponent) cameraComponent->farPlane = value;
}

// The look pad reports each frame's drag. Gathered here and spent at the next step, a drag turns the view as far
// however many steps a frame holds, so that it does not turn further when the game draws slowly.
void CameraFollowExample::OnUpdate() {
    if (RotateJoystick && isFingerDown && isActive) drag_ += RotateJoystick->Value() * kFrameTime;
}

void CameraFollowExample::OnFixedUpdate() {
    const float stored = PreferenceManager::GetSensitivityValue();
    if (RotationSpeed != stored) RotationSpeed = stored;
    // Taken before the early return, so a drag gathered before the finger lifts or the look is
    // switched off is dropped and cannot jump the view later.
    const Vec2 drag = std::exchange(drag_, Vec2(0));
    if (!RotateJoystick || !isFingerDown || !isActive || !pivot_) return;

    const float dt = Time::Delta();
    const bool allowed = !GameManager::Instance || GameManager::Instance->IsInputAllowed;
    const float yaw = allowed ? drag.x * RotationSpeed : 0;
    const float pitch = allowed ? drag.y * RotationSpeed : 0;
    // The pitch is worked out as a number, so that a quick drag past straight down cannot turn the view over.
    const Vec3 angles = pivot_->LocalEulerAngles();
    // Angles above 180 are read as negative, so 350 becomes -10 and can be compared with the
    // limits.
    const float current = (angles.x > 180 ? angles.x - 360 : angles.x) - pitch;
    float limited = current;
    // At a speed of 300 and a 0.02 s step the fraction is clamped to 1 and the view lands on the
    // limit; a speed of 10 takes off a fifth of the overshoot per step.
    if (current > downLookAngleLimit)
        limited = Lerp(current, downLookAngleLimit, Clamp01(RotationSpeed * dt));
    else if (current < upperLookAngleLimit)
        limited = Lerp(current, upperLookAngleLimit, Clamp01(RotationSpeed * dt));
    pivot_->SetLocalEulerAngles({limited, angles.y + yaw, angles.z});

    const auto tutorials = Vantrel_5::TutorialsHandler::instance;
    if (tutorials && tutorials->CurrentTutorialIs(Vantrel_5::TutorialType::LOOK_CAMERA_TUTORIAL) &&
        !IsInvoking(&CameraFollowExample::CheckTuto))
        Invoke(&CameraFollowExample::CheckTuto, 0.5f);
}

// The finger must still be down when this comes due; otherwise the tutorial stays open and a later
// drag schedules it again.
void CameraFollowExample::CheckTuto() {
    if (const auto tutorials = Vantrel_5::TutorialsHandler::instance; tutorials && isFingerDown) {
        tutorials->CompleteTutorial(tutorials->currentTutorial);
        tutorials->StartTutorial(Vantrel_5::TutorialType::FOOTSTEP_TUTORIAL);
        isFingerDown = false;
    }
    CancelInvoke(&CameraFollowExample::CheckTuto);
}

COMPONENT(CameraFollowExample, Component,
          FIELDS(RotateJoystick, RotationSpeed, isActive, downLookAngleLimit, upperLookAngleLimit, cameraComponent),
          ACTIONS(SetFar, CheckTuto));

}  // namespace JoyStickNew
