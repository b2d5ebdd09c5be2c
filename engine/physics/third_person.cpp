/*
 * Turns the player's input into moves of the CharacterController and values for the Animator. In
 * each update Steer sets the level velocity run_, JumpAndFall sets the vertical speed rise_, a
 * single Move applies both, and Land then reads what the controller met. An airTime_ of zero means
 * grounded, and during an update only Land changes it, so the steps before it go by the previous
 * frame's result.
 */
#include "engine/physics/third_person.hpp"

#include "engine/animation/animator.hpp"
#include "engine/content/declare.hpp"
#include "engine/core/time.hpp"
#include "engine/render/camera.hpp"

namespace engine {
namespace {

constexpr float kDeadZone = 0.1f;
constexpr float kGroundGrip = 2;  // metres a second, downwards
constexpr float kFastestFall = 40;
constexpr float kShortDrop = 0.15f;  // seconds in the air that do not look like a fall

float CameraYaw() {
    const auto camera = Camera::Main();
    if (!camera) return 0;
    // The camera's right side still shows its heading when it looks straight down.
    const Vec3 right = camera->transform->Right();
    // At a heading of 90 degrees the right side points along -z, and atan2(1, 0) gives 90 back.
    return std::atan2(-right.z, right.x) * kRadToDeg;
}

}  // namespace

COMPONENT(ThirdPersonInput, Component, FIELDS(move, look, jump, sprint), ACTIONS(MoveInput, LookInput, Jump));

void ThirdPersonController::OnEnable() {
    run_ = kZero;
    rise_ = airTime_ = jumpWanted_ = turnSpeed_ = shownSpeed_ = 0;
    jumping_ = false;
    // Drops a press made while disabled. The input is null until OnStart has fetched it.
    if (input_) input_->jump = false;
}

void ThirdPersonController::OnStart() {
    input_ = Get<ThirdPersonInput>();
    controller_ = Get<CharacterController>();
    if (!cameraTarget) return;
    const Vec3 angles = cameraTarget->EulerAngles();
    // A pitch of 350 has to become -10, or the clamp to pitchLimits would throw it to the upper
    // limit.
    view_ = {angles.y, DeltaAngle(0, angles.x)};
}

void ThirdPersonController::OnUpdate() {
    const float dt = Time::Delta();
    // Returning before JumpAndFall leaves a press in the input, so it still counts once time runs
    // again.
    if (dt == 0 || !controller_->IsLive()) return;
    Steer(dt);
    JumpAndFall(dt);
    // The mean rise over the frame makes a jump equally high at any frame rate.
    const float rise = IsGrounded() && !jumping_ ? -kGroundGrip : rise_ + gravity * dt / 2;
    controller_->Move((run_ + kUp * rise) * dt);
    Land(dt);
    // Listeners of jumped or landed may have disabled this component by now.
    if (IsLive()) Animate(dt);
}

void ThirdPersonController::Steer(float dt) {
    const float tilt = std::min(Length(input_->move), 1.0f);
    Vec3 wanted;
    if (tilt > kDeadZone) {
        const float yaw = CameraYaw() + std::atan2(input_->move.x, input_->move.y) * kRadToDeg;
        // A tilt of 0.35 is half of 0.7 and gives 0.7 of moveSpeed, or 1.82. Sprinting ignores the
        // tilt.
        const float speed = input_->sprint ? sprintSpeed : moveSpeed * Lerp(0.4f, 1, tilt / 0.7f);
        wanted = Euler(0, yaw, 0) * kForward * speed;
        transform->SetEulerAngles({0, SmoothDampAngle(transform->EulerAngles().y, yaw, turnSpeed_, turnTime, dt), 0});
    }
    run_ = MoveTowards(run_, wanted, (IsGrounded() ? acceleration : airAcceleration) * dt);
}

void ThirdPersonController::JumpAndFall(float dt) {
    const bool pressed = std::exchange(input_->jump, false);
    // The added dt makes a press last through its own frame even when jumpBuffer is 0.
    jumpWanted_ = pressed ? jumpBuffer + dt : jumpWanted_ - dt;
    // Shortly after a ledge airTime_ is still within coyoteTime; jumping_ prevents a second jump
    // in the air.
    if (jumpWanted_ > 0 && jumpHeight > 0 && !jumping_ && airTime_ <= coyoteTime) {
        // The speed that gravity uses up over jumpHeight: with 20 and 1.3 it is about 7.2.
        rise_ = std::sqrt(2 * gravity * jumpHeight);
        jumping_ = true;
        jumpWanted_ = 0;
        jumped();
    }
    // This is the speed at the end of the frame; OnUpdate adds half of the loss back to get the
    // mean.
    rise_ = std::max(rise_ - gravity * dt, -kFastestFall);
}

void ThirdPersonController::Land(float dt) {
    if (controller_->HitCeiling()) rise_ = std::min(rise_, 0.0f);
    if (!controller_->IsGrounded()) {
        airTime_ += dt;
        return;
    }
    // Must come before airTime_ is cleared. Stairs and small bumps do not count as landings.
    if (airTime_ > kShortDrop) landed();
    rise_ = airTime_ = 0;
    jumping_ = false;
}

void ThirdPersonController::Animate(float dt) {
    const float speed = Length(run_);
    shownSpeed_ = MoveTowards(shownSpeed_, speed, 30 * dt);
    stride_ += IsGrounded() ? speed * dt : 0;
    // Strides lengthen with speed: about 1.02 at 2.6 and 1.52 at 5.4.
    if (stride_ > 0.55f + 0.18f * speed) {
        stride_ = 0;
        stepped();
    }
    // Looked for again in each update until found, so a model added later is picked up.
    if (!animator_) animator_ = GetInChildren<Animator>();
    if (!animator_) return;
    const bool falling = rise_ < 0 && airTime_ > kShortDrop;
    animator_->SetFloat("Speed", shownSpeed_);
    animator_->SetBool("Grounded", !jumping_ && !falling);
    animator_->SetBool("Jump", jumping_);
    animator_->SetBool("FreeFall", falling);
}

void ThirdPersonController::OnLateUpdate() {
    if (!cameraTarget) return;
    view_ += input_->look * lookSpeed * Time::Delta();
    view_ = {Wrap(view_.x, 360), Clamp(view_.y, pitchLimits.x, pitchLimits.y)};
    // Written even without look input, since the character above it may have turned.
    cameraTarget->SetEulerAngles({view_.y, view_.x, 0});
}

COMPONENT(ThirdPersonController, Component,
          FIELDS(moveSpeed, sprintSpeed, acceleration, airAcceleration, turnTime, jumpHeight, gravity, coyoteTime,
                 jumpBuffer, cameraTarget, lookSpeed, pitchLimits, footstepVolume, jumped, landed, stepped));

}  // namespace engine
