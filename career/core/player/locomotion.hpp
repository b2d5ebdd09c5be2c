#pragma once

#include "engine/game.hpp"

class PlayerController;
class AnimController;

namespace JoyStickNew {

// One way of moving: the capsule's size, the body's height, and the speeds that the movement blends toward.
struct CharacterProperties {
    float colliderHeight = 0;
    float colliderRadius = 0;
    float characterModelYPOS = 0.5f;
    float movementSpeed = 5;
    float turningSpeed = 2;
};
RECORD(CharacterProperties, colliderHeight, colliderRadius, characterModelYPOS, movementSpeed, turningSpeed);

// Walks the player by the on-screen joystick, relative to the camera: three profiles (normal, crouched, low energy),
// the jump, the chase sprint and the sprint button, a constant fall, and the charges for hard landings.
class Controller3DExample : public Component {
public:
    CharacterProperties normalCharacterProperties, crouchedCharacterProperties, lowEnergyModeProperties;
    CharacterProperties properties;  // the profile blended toward
    bool isCompleted = false;        // the blend has arrived
    float lerpSpeed = 15;
    float ROTATE_SPEED = 2;
    float movementSpeed = 5;
    float originalSpeed = 5;  // the walking floor, taken at start
    float sprintSpeed = 5;    // the ceiling
    float speedLerpValue = 1;
    float movementSpeedMultiple = 1.3f;
    float fallSpeed = 40;  // degrees a second of the fall on the side
    float jumpForce = 15;
    float gravityJump = 14;
    float verticalVelocity = 0;
    float jumpHeightForDepletion = 2;  // metres between take-off and landing that hurt
    float eyeBelowTop = 0.2f;          // the look pivot rides this far below the capsule's top

    bool isSprinting = false;  // the chase sprint
    bool isSprint = false;     // the sprint button held
    bool isAutonomousRun = false;
    bool isRotateTutorial = false;
    bool isActive = true;
    bool canJump = true, canSprint = true, canCrouch = true;
    bool isCrouch = false;
    bool isJumping = false, isFalling = false;
    Vec3 jumpPoint, landPoint;
    Vec3 movement, vel;

    Ref<Joystick> MovementJoystick;
    Ref<GameObject> mainCamera;
    Ref<Transform> mainCameraTransform;
    Ref<Animator> cameraController;                // with the bool "Sprint"
    Ref<Transform> cameraPivot;                    // lowered with the capsule when crouching
    Ref<CharacterController> characterController;  // this object's, when not set

    void ToggleCrouchMode();
    void ToggleLowEnergyMode(bool lowEnergy);
    void SprintStart();
    void SprintEnd();
    void Toggle_Player_Sprint(bool sprinting) { isSprinting = sprinting; }
    void Toggle_PlayerAudioSource(bool enabled);
    void FootStepsSound();
    void PlayerHurtEnergy(float damage);
    void FallOnRightSide();
    void CheckLandingOn();
    void CheckForFalling();
    Ref<CharacterController> GetCharacterController() const { return characterController; }

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnCollisionEnter(const Collision& contact) override;
    void OnCollisionExit(const Collision& contact) override;

    void BlendStep();
    void Move(Vec3 input);
    bool JumpPressed() const;
    void SetProfile(const CharacterProperties& profile);
    Routine RotateCoroutine(Vec3 direction);
    Routine FallOnSide(float angle);
    Ref<PlayerController> Hub() const;

    Ref<CapsuleCollider> capsule_;
    Ref<AudioSource> audio_;
    Ref<Transform> cocoon_;
    Ref<Animator> figure_;  // the whole player, as the robbers' cameras see it
    RoutineHandle rotating_;
    bool lowEnergyProfile_ = false;
};

// Turns the first-person view by drags on the look area: the pivot above the camera yaws about the world's up and
// pitches about its own right, between two limits.
class CameraFollowExample : public Component {
public:
    Ref<TouchPad> RotateJoystick;
    float RotationSpeed = 200;  // degrees a second for a full axis; set from the screen at start
    bool isFingerDown = false;
    bool isActive = true;
    float downLookAngleLimit = 75;
    float upperLookAngleLimit = -45;
    Ref<Camera> cameraComponent;

    void SetSensitivityWithResolution();
    void SetFar(float value);
    void ChangeSpeed(float) {}
    void CheckTuto();

private:
    static constexpr float kFrameTime = 1.0f / 60;  // the share of a second that one frame's drag stands for

    void OnStart() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;
    void FingerDown() { isFingerDown = true; }
    void FingerUp() { isFingerDown = false; }

    Ref<Transform> pivot_;
    Vec2 drag_{0};
};

// The gift-box heist's walk: the stick moves the player relative to the camera at one speed, three times that while
// sprinting, under the same constant fall, with no energy, jump or profiles; the body's animation follows the input.
class Controller3DExampleMultiplayer : public Component {
public:
    Ref<AnimController> mAnimController;
    Ref<Animator> cameraAnimator;    // on while walking or running
    Ref<Joystick> MovementJoystick;  // the player's stick when not set
    Ref<Transform> turningBody;      // turns toward the walking direction; this object's `Cocoon` when not set
    float ROTATE_SPEED = 2;
    float movementSpeed = 5;
    bool isActive = true;
    bool isSprint = false;

    // One frame of input, in the stick's axes.
    void Movement(float horizontalAxis, float verticalAxis);
    void EnableSprint() { isSprint = true; }
    void DisableSprint() { isSprint = false; }
    void OnTrapCollide() { movementSpeed = 1; }
    void DefaultControls() { movementSpeed = 2; }

private:
    void OnStart() override;
    void OnUpdate() override;
    Routine Turn(Vec3 direction);

    Ref<CharacterController> characterController_;
    Ref<Transform> camera_;
    RoutineHandle turning_;
};

// The gift-box heist's look: `rotate` yaws the pivot above the camera about the world's up and pitches it about its
// own right; past `lowerLimit` downward or `highLimit` upward (angles in 0..360) the pitch is held there. Drags on
// the HUD's look pad turn it.
class CameraFollowExampleMultiplayer : public Component {
public:
    Ref<TouchPad> RotateJoystick;  // the HUD's look pad when not set
    float RotationSpeed = 100;
    float lowerLimit = 2;
    float highLimit = 25;

    void rotate(float rotationX, float rotationY);

private:
    static constexpr float kFrameTime = 1.0f / 60;  // the share of a second that one frame's drag stands for

    void OnStart() override;
    void OnUpdate() override;

    Ref<Transform> pivot_;
};

}  // namespace JoyStickNew
