/*
 * Drives the player's walk, jump, crouch and sprint, and reports hard landings and traps as energy
 * charges. Each frame OnUpdate first blends toward the current profile, then turns the stick into
 * a direction, and Move applies turning, speed, fall and jump. SetProfile is the one way to start
 * a blend; crouching and low energy both go through it and also change the state on
 * PlayerController, which Move reads to pick the slowest speed. Collisions schedule delayed checks
 * that compare the take-off and landing heights.
 */
#include "career/core/player/locomotion.hpp"

#include "career/core/items.hpp"
#include "career/core/player/body.hpp"
#include "career/core/player/energy.hpp"
#include "career/core/player/player_controller.hpp"
#include "career/level/game_manager.hpp"
#include "career/level/hud/hud.hpp"
#include "services/constants/constant.hpp"

namespace JoyStickNew {
namespace {

constexpr float kFall = 9.8f;  // metres a second, always: the fall is a speed, not an acceleration

bool InputAllowed() { return !GameManager::Instance || GameManager::Instance->IsInputAllowed; }

}  // namespace

void Controller3DExample::OnStart() {
    // Must be taken before the first blend or Move, since both change movementSpeed; it is the
    // walking floor from then on.
    originalSpeed = movementSpeed;
    if (!characterController) characterController = Get<CharacterController>();
    capsule_ = Get<CapsuleCollider>();
    audio_ = Get<AudioSource>();
    cocoon_ = transform->FindChild("Cocoon");
    if (cocoon_) figure_ = cocoon_->GetInChildren<Animator>();
    if (!mainCamera && Camera::Main()) mainCamera = Camera::Main()->object;
    if (mainCamera) mainCameraTransform = mainCamera->transform;
    SetProfile(normalCharacterProperties);
}

// Looked up anew on each call and possibly null, so callers test the result.
Ref<PlayerController> Controller3DExample::Hub() const { return Get<PlayerController>(); }

void Controller3DExample::OnUpdate() {
    // Runs even while inactive, so a change of profile still finishes. Move does not, which means
    // an inactive player neither walks nor falls.
    if (!isCompleted) BlendStep();
    if (!isActive) return;

    Vec2 stick =
        MovementJoystick ? MovementJoystick->Value() : Vec2(Input::Axis("Horizontal"), Input::Axis("Vertical"));
    // Only the stick is zeroed, as Move must still run to apply the fall. The autonomous run and
    // the sprint button override it on the next lines.
    if (!InputAllowed()) stick = {0, 0};
    movement = {stick.x, 0, stick.y};
    if (isAutonomousRun || (isSprint && canSprint)) movement = kForward;

    const auto hub = Hub();
    const auto body = hub ? hub->playerModelController : nullptr;
    if (body) {
        if (movement.x == 0 && movement.z == 0)
            body->SetAnimatorSpeed(0);
        else if ((movement.z > 0 || movement.x > 0) && !isRotateTutorial)
            body->SetAnimatorSpeed(isSprint || isSprinting ? 1 : 0.5f);
    }
    Move(movement);
}

void Controller3DExample::Move(Vec3 input) {
    const float dt = Time::Delta();
    const auto hub = Hub();
    const auto body = hub ? hub->playerModelController : nullptr;
    const auto sounds = hub ? hub->playerSoundsHandler : nullptr;
    const PlayerState state = hub ? hub->_playerState : PlayerState::NORMAL;

    Vec3 direction = mainCameraTransform ? mainCameraTransform->Rotation() * input : input;
    direction.y = 0;
    // Normalizing after the height is dropped means that neither camera pitch nor a half-tilted
    // stick slows the player; pace comes from movementSpeed alone.
    direction = Length(direction) > 0.00001f ? Normalized(direction) : kZero;

    if (body) body->Toggle_OnGrounded(characterController->IsGrounded());
    // One turn at a time: the old routine still aims at the last direction and would fight the new
    // one.
    rotating_.Stop();
    rotating_ = Run(RotateCoroutine(direction));

    // The chase sprint needs actual movement and is ignored while crouched or low on energy.
    const bool chasing =
        direction != kZero && isSprinting && state != PlayerState::CROUCH && state != PlayerState::LOW_ENERGY;
    if (sounds) sounds->Toggle_Sprint_Audio(chasing && movementSpeed > 3.2f);
    // A speed of zero is a hold set from outside (a lesson turning the view, a stop), kept until a speed is set
    // again; the sprint button runs at the ceiling for exactly as long as it is held.
    if (movementSpeed > 0) {
        const bool running = chasing || (isSprint && canSprint);
        // Speed changes by speedLerpValue per second. With 1, a walking floor of 3 and a ceiling
        // of 5, a chase takes two seconds to reach full speed and as long to fade.
        movementSpeed += (running ? 1 : -1) * speedLerpValue * dt;
        const float floor = state == PlayerState::LOW_ENERGY ? lowEnergyModeProperties.movementSpeed
                            : state == PlayerState::CROUCH   ? crouchedCharacterProperties.movementSpeed
                                                             : originalSpeed;
        // The upper bound also cuts down the 9 that SprintStart sets: with a ceiling of 5, the
        // next Move runs at 5.
        movementSpeed = movementSpeed < floor ? floor : std::min(movementSpeed, sprintSpeed);
    } else {
        movementSpeed = 0;
    }

    vel = direction * movementSpeed * movementSpeedMultiple * dt;
    // Overwritten after the scaling, so neither the speed nor movementSpeedMultiple affects the
    // fall.
    vel.y = -kFall * dt;
    characterController->Move(vel);
    // Uses the controller's own horizontal velocity after the move, not the speed asked for.
    if (figure_) figure_->SetFloat("Speed", Length(WithY(characterController->Velocity(), 0)));

    if (canJump && characterController->IsGrounded() && JumpPressed()) {
        // Marks the press as spent, so a held button does not jump again on landing.
        HUD::isJumped = true;
        verticalVelocity = jumpForce;
        if (sounds) sounds->PlaySound(SoundType::JUMP_VOICE);
        // The take-off height, which CheckLandingOn compares with the landing.
        jumpPoint = transform->Position();
        isJumping = true;
        if (hub && hub->playerEnergyHandler) hub->playerEnergyHandler->ConsumeJumpEnergy();
    }
    // A press is spent once; the next one needs the button and the key let go first.
    if (!HUD::IsJump && !Input::KeyHeld(Key::Space)) HUD::isJumped = false;

    // The lift works against the constant fall applied above. With jumpForce 15 and gravityJump 14
    // the player rises while verticalVelocity exceeds 9.8, about 0.37 s and just under one metre,
    // then sinks; below 5 the lift stops and the full fall takes over.
    verticalVelocity -= gravityJump * dt;
    bool lift = false;
    if (verticalVelocity < 0) {
        // Held at zero, so time on the ground builds up no downward speed.
        verticalVelocity = 0;
    } else if (verticalVelocity > 100) {
        verticalVelocity = 100;
        lift = true;
    } else if (verticalVelocity >= 5) {
        lift = true;
    }
    if (lift) characterController->Move(kUp * verticalVelocity * dt);
    if (body) body->SetJump(characterController->IsGrounded());
}

bool Controller3DExample::JumpPressed() const {
    return (Input::KeyPressed(Key::Space) || HUD::IsJump) && !HUD::isJumped;
}

Routine Controller3DExample::RotateCoroutine(Vec3 direction) {
    if (SqrLength(direction) < 1e-10f || !cocoon_) co_return;
    const Quat target = LookRotation(direction);
    while (true) {
        // Steps before it tests the angle, unlike a plain while loop, so a body already within
        // about 26 degrees still keeps closing in as Move restarts the routine each frame.
        cocoon_->SetRotation(Slerp(cocoon_->Rotation(), target, Time::Delta() * ROTATE_SPEED));
        co_yield NextFrame();
        if (SqrLength(direction - cocoon_->Forward()) <= 0.2f) co_return;
    }
}

void Controller3DExample::BlendStep() {
    // Clamped so that a long frame lands on the target: lerpSpeed 15 gives 0.3 at 0.02 s, but 1.5,
    // cut to 1, at 0.1 s.
    const float t = Clamp01(lerpSpeed * Time::Delta());
    // A profile without a capsule's size leaves the capsule as it is.
    const bool sized = properties.colliderHeight > 0 && properties.colliderRadius > 0;
    if (sized) {
        characterController->height = Lerp(characterController->height, properties.colliderHeight, t);
        characterController->radius = Lerp(characterController->radius, properties.colliderRadius, t);
        // A centre at half the height keeps the capsule's bottom in place, so crouching lowers the
        // top without lifting the feet.
        characterController->center = {0, characterController->height / 2, 0};
        characterController->Reshape();
        if (capsule_) {
            capsule_->height = characterController->height;
            capsule_->radius = characterController->radius;
            capsule_->center = characterController->center;
            capsule_->Reshape();
        }
        // The view follows the blended height, not the target: at height 1.7 and eyeBelowTop 0.2
        // the pivot sits at 1.5.
        if (cameraPivot)
            cameraPivot->SetLocalPosition(
                WithY(cameraPivot->LocalPosition(), characterController->height - eyeBelowTop));
    }
    // This lifts a speed of zero as well, so a new profile ends a hold. Once isCompleted is set,
    // Move alone governs the speed.
    movementSpeed = Lerp(movementSpeed, properties.movementSpeed, t);
    ROTATE_SPEED = Lerp(ROTATE_SPEED, properties.turningSpeed, t);
    // The speed alone may snap to its floor at once; the capsule and the view must arrive too.
    isCompleted = std::abs(properties.movementSpeed - movementSpeed) < 0.01f &&
                  (!sized || (std::abs(properties.colliderHeight - characterController->height) < 0.01f &&
                              std::abs(properties.colliderRadius - characterController->radius) < 0.01f));
    if (cocoon_) cocoon_->SetLocalPosition(WithY(cocoon_->LocalPosition(), properties.characterModelYPOS));
}

void Controller3DExample::SetProfile(const CharacterProperties& profile) {
    properties = profile;
    // Compares addresses, not values, so callers must pass the member itself; a copy of the
    // low-energy profile would not be recognized.
    lowEnergyProfile_ = &profile == &lowEnergyModeProperties;
    isCompleted = false;
}

void Controller3DExample::ToggleCrouchMode() {
    // canCrouch blocks only going down; a player who is already crouched can get up.
    if (!isCrouch && !canCrouch) return;
    isCrouch = !isCrouch;
    canJump = canSprint = !isCrouch;
    const auto hub = Hub();
    if (hub && hub->playerModelController) hub->playerModelController->SetCrouch(isCrouch);
    if (HUD::Instance) HUD::Instance->ChangeSitButtonState(isCrouch);
    SetProfile(isCrouch ? crouchedCharacterProperties : normalCharacterProperties);
    if (hub) hub->ChangePlayerState(isCrouch ? PlayerState::CROUCH : PlayerState::NORMAL);
}

void Controller3DExample::ToggleLowEnergyMode(bool lowEnergy) {
    // PlayerEnergyHandler calls this after energy changes, mostly with an unchanged answer.
    // Without this return, a charge at normal energy would give a crouching player the standing
    // profile and state.
    if (lowEnergy == lowEnergyProfile_) return;
    canJump = canSprint = canCrouch = !lowEnergy;
    if (const auto hub = Hub()) hub->ChangePlayerState(lowEnergy ? PlayerState::LOW_ENERGY : PlayerState::NORMAL);
    SetProfile(lowEnergy ? lowEnergyModeProperties : normalCharacterProperties);
}

void Controller3DExample::SprintStart() {
    if (cameraController) cameraController->SetBool("Sprint", true);
    isSprint = true;
    movementSpeed = 9;
    if (const auto hub = Hub(); hub && hub->playerModelController) hub->playerModelController->SetAnimatorSpeed(1);
}

void Controller3DExample::SprintEnd() {
    if (cameraController) cameraController->SetBool("Sprint", false);
    isSprint = false;
    // A value above zero, so Move carries on from it, raising it to the floor if that is higher.
    movementSpeed = 3;
    if (const auto hub = Hub(); hub && hub->playerModelController) hub->playerModelController->SetAnimatorSpeed(0.5f);
}

void Controller3DExample::Toggle_PlayerAudioSource(bool enabled) {
    if (audio_) audio_->SetEnabled(enabled);
}

void Controller3DExample::FootStepsSound() {
    if (const auto hub = Hub(); hub && hub->playerSoundsHandler) hub->playerSoundsHandler->PlaySound(SoundType::WALK);
}

void Controller3DExample::PlayerHurtEnergy(float damage) {
    const auto hub = Hub();
    // The charge may be refused, as with unlimited energy, but the sound and the hurt effect play
    // regardless.
    if (hub && hub->playerEnergyHandler) hub->playerEnergyHandler->ConsumeLongJumpEnergy(damage);
    if (hub && hub->playerSoundsHandler) hub->playerSoundsHandler->PlaySound(SoundType::HURT);
    if (GameManager::Instance) GameManager::Instance->HurtEffect();
}

void Controller3DExample::OnCollisionEnter(const Collision& contact) {
    // The landing is judged slightly later, when CheckLandingOn asks the controller whether it is
    // grounded.
    if (isJumping || isFalling) Invoke(&Controller3DExample::CheckLandingOn, 0.1f);
    if (!contact.HasTag(Constant::TAG::TRAP)) return;
    // CanDamage is tested first and the trap marked used after the hit.
    if (const auto trap = contact.object->Get<TrapPlacement>(); trap && trap->CanDamage) {
        PlayerHurtEnergy(30);
        trap->MarkBearTrapUsed();
    }
}

// The delay filters out brief losses of contact: if the player is grounded again by then, no fall
// begins.
void Controller3DExample::OnCollisionExit(const Collision&) { Invoke(&Controller3DExample::CheckForFalling, 0.2f); }

void Controller3DExample::CheckLandingOn() {
    // Several contacts can each schedule this call; the first that finds the ground clears both
    // flags, and the rest return here.
    if (!characterController->IsGrounded() || !(isJumping || isFalling)) return;
    landPoint = transform->Position();
    isJumping = isFalling = false;
    // With the default of 2, taking off at height 3 and landing at 0.5 costs 10, while a jump on
    // level ground costs nothing more.
    if (jumpPoint.y - landPoint.y >= jumpHeightForDepletion) PlayerHurtEnergy(10);
}

void Controller3DExample::CheckForFalling() {
    if (characterController->IsGrounded()) return;
    isFalling = true;
    // The drop is measured from the position at this call, replacing the take-off point of a jump
    // still in the air.
    jumpPoint = transform->Position();
}

void Controller3DExample::FallOnRightSide() { Run(FallOnSide(-90)); }

Routine Controller3DExample::FallOnSide(float angle) {
    const Vec3 start = transform->LocalEulerAngles();
    // The sign of the angle is dropped, so -90 tips the object to 90 about its x axis; at
    // fallSpeed 40 that takes 2.25 seconds from upright.
    while (transform->LocalEulerAngles().x < std::abs(angle)) {
        co_yield EndOfFrame();
        const float pitch = transform->LocalEulerAngles().x + Time::Delta() * fallSpeed;
        // The cap keeps the last step from passing the target, and y and z stay as they were at
        // the start.
        transform->SetLocalEulerAngles({std::min(pitch, std::abs(angle)), start.y, start.z});
    }
}

COMPONENT(Controller3DExample, Component,
          FIELDS(normalCharacterProperties, crouchedCharacterProperties, lowEnergyModeProperties, lerpSpeed,
                 movementSpeed, sprintSpeed, speedLerpValue, movementSpeedMultiple, fallSpeed, jumpForce, gravityJump,
                 jumpHeightForDepletion, eyeBelowTop, isActive, MovementJoystick, mainCamera, cameraController,
                 cameraPivot, characterController),
          ACTIONS(ToggleCrouchMode, SprintStart, SprintEnd, Toggle_Player_Sprint, Toggle_PlayerAudioSource,
                  FootStepsSound, FallOnRightSide));

}  // namespace JoyStickNew
