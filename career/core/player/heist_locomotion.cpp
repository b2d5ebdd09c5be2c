/*
 * Moves the player and turns the view in the gift-box heist, without energy or profiles. Each
 * frame Controller3DExampleMultiplayer reads the stick, or the keyboard axes when there is none,
 * and Movement sets the animation, turns the body and moves the CharacterController along the
 * camera's heading. CameraFollowExampleMultiplayer turns the camera's pivot from the look pad and
 * keeps its pitch within limits. Both obey GameManager's IsInputAllowed.
 */
#include "career/content/gift_box.hpp"
#include "career/core/player/locomotion.hpp"
#include "career/core/player/player_controller.hpp"
#include "career/level/game_manager.hpp"
#include "career/level/hud/hud.hpp"

namespace JoyStickNew {
namespace {

constexpr float kFall = 9.8f;  // metres a second, as the career's walk falls

// Without a GameManager input is allowed, so the walk also works in a scene that has none.
bool InputAllowed() { return !GameManager::Instance || GameManager::Instance->IsInputAllowed; }

}  // namespace

void Controller3DExampleMultiplayer::OnStart() {
    characterController_ = Get<CharacterController>();
    if (!turningBody) turningBody = transform->FindChild("Cocoon");
    if (!turningBody) turningBody = transform;
    if (!MovementJoystick)
        if (const auto hub = Get<PlayerController>(); hub && hub->joyStick)
            MovementJoystick = hub->joyStick->Get<Joystick>();
    if (const auto camera = Camera::Main()) camera_ = camera->transform;
}

void Controller3DExampleMultiplayer::OnUpdate() {
    const Vec2 stick =
        MovementJoystick ? MovementJoystick->Value() : Vec2(Input::Axis("Horizontal"), Input::Axis("Vertical"));
    if (InputAllowed())
        Movement(stick.x, stick.y);
    else
        Movement(0, 0);
}

void Controller3DExampleMultiplayer::Movement(float horizontalAxis, float verticalAxis) {
    Vec3 input = isActive ? Vec3(horizontalAxis, 0, verticalAxis) : kZero;
    const auto animate = [this](AnimController::AnimState state, bool walking) {
        if (mAnimController) mAnimController->setAnim(state);
        if (cameraAnimator) cameraAnimator->SetEnabled(walking);
    };
    if (isSprint) {
        // Sprinting replaces the stick, so the player runs where the camera faces even with the
        // stick at rest.
        input = kForward;
        animate(AnimController::AnimState::RUN, true);
    } else if (input.x == 0 && input.z == 0) {
        animate(AnimController::AnimState::IDLE, false);
    } else if (input.z > 0 || input.x > 0) {
        animate(AnimController::AnimState::WALK, true);
    }
    if (!characterController_) return;

    Vec3 direction = camera_ ? camera_->Rotation() * input : input;
    // Dropping the height and normalizing keeps the pace independent of camera pitch and stick
    // tilt: a stick of (0.3, 0.4) becomes (0.6, 0.8).
    direction.y = 0;
    direction = Length(direction) > 0.00001f ? Normalized(direction) : kZero;
    // The direction may change every frame, so the previous turn is stopped first; otherwise
    // several routines would pull the body toward different targets.
    turning_.Stop();
    turning_ = Run(Turn(direction));

    const float dt = Time::Delta();
    Vec3 step = direction * movementSpeed * (isSprint ? 3.0f : 1.0f) * dt;
    // Set after the scaling, so sprinting does not speed up the fall. At speed 2 and a 0.02 s
    // frame, a sprint covers 0.12 across and 0.196 down.
    step.y = -kFall * dt;
    characterController_->Move(step);
}

Routine Controller3DExampleMultiplayer::Turn(Vec3 direction) {
    if (SqrLength(direction) < 1e-10f || !turningBody) co_return;
    const Quat target = LookRotation(direction);
    // For unit vectors a squared distance of 0.2 is an angle of about 26 degrees, within which the
    // body is left as it is.
    while (SqrLength(direction - turningBody->Forward()) > 0.2f) {
        turningBody->SetRotation(Slerp(turningBody->Rotation(), target, Time::Delta() * ROTATE_SPEED));
        co_yield NextFrame();
    }
}

void CameraFollowExampleMultiplayer::OnStart() {
    pivot_ = transform->Parent();
    if (!RotateJoystick && HUD::Instance) RotateJoystick = HUD::Instance->cnThrowTouchpad;
}

// The look pad reports each frame's drag; handed on as a rate, it turns the view as far at any frame rate.
void CameraFollowExampleMultiplayer::OnUpdate() {
    const float dt = Time::Delta();
    // The check on dt also guards the division below when time stands still.
    if (!RotateJoystick || dt <= 0 || !InputAllowed()) return;
    const Vec2 drag = RotateJoystick->Value() * (kFrameTime / dt);
    if (drag.x != 0 || drag.y != 0) rotate(drag.x, drag.y);
}

void CameraFollowExampleMultiplayer::rotate(float rotationX, float rotationY) {
    if (!pivot_) return;
    const float dt = Time::Delta();
    pivot_->RotateAround(pivot_->Position(), kUp, RotationSpeed * rotationX * dt);
    pivot_->Rotate(kRight * (rotationY * -150 * dt));
    Vec3 angles = pivot_->LocalEulerAngles();
    // Pitch is read in 0..360, so values under 180 are downward: with lowerLimit 2, a pitch of 5
    // is put back to 2.
    if (angles.x < 180 && angles.x > lowerLimit)
        angles.x = lowerLimit;
    else if (angles.x > 180 && angles.x < highLimit)
        angles.x = highLimit;
    else
        return;
    pivot_->SetLocalEulerAngles(angles);
}

COMPONENT(Controller3DExampleMultiplayer, Component,
          FIELDS(mAnimController, cameraAnimator, MovementJoystick, turningBody, ROTATE_SPEED, movementSpeed, isActive,
                 isSprint),
          ACTIONS(EnableSprint, DisableSprint, OnTrapCollide, DefaultControls));
COMPONENT(CameraFollowExampleMultiplayer, Component, FIELDS(RotateJoystick, RotationSpeed, lowerLimit, highLimit));

}  // namespace JoyStickNew
