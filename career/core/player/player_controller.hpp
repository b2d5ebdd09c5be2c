#pragma once

#include "engine/game.hpp"

class InteractionWithView;
class PlayerModelController;
class PlayerSoundsHaandler;
class CameraShake;
namespace JoyStickNew {
class Controller3DExample;
class CameraFollowExample;
}  // namespace JoyStickNew
namespace Vantrel_5 {
class ItemsHolder;
class PlayerEnergyHandler;
}  // namespace Vantrel_5

ENUM(PlayerState, NORMAL, CROUCH, LOW_ENERGY, ELECTRIC_SHOCK, FALLEN, NONE, LIZZARDBITTEN, EXPLOSION, BEES_BITTEN,
     ELECTRICBOMBEXPLODE, FIRE, PROCUPINE_BITTEN, FAIL);

// What a Rigidbody may not do: its frozen axes.
struct BodyConstraints {
    Axes freezePosition = Axes::None;
    Axes freezeRotation = Axes::All;
};
RECORD(BodyConstraints, freezePosition, freezeRotation);

// The career player's hub: its parts, its state and the switches that freeze and free it. A hazard state plays its
// effect, tips the player over and fails the level.
class PlayerController : public Component {
public:
    Ref<GameObject> joyStick;
    Ref<GameObject> cameraPivot;
    Ref<Camera> cameraComponent;
    Ref<CameraShake> currentPlayerShakeEffect;
    Ref<GameObject> giftObject, giftObjConfetti;
    Ref<Renderer> Box, Lid;
    Ref<Camera> itemsCamera;  // draws the held item
    Ref<Animator> CharacterAnimator;
    Ref<JoyStickNew::Controller3DExample> controller3DExample;
    Ref<JoyStickNew::CameraFollowExample> cameraFollowExample;
    Ref<InteractionWithView> interactionWithView;
    Ref<Vantrel_5::ItemsHolder> itemsHolder;
    Ref<PlayerModelController> playerModelController;
    Ref<Vantrel_5::PlayerEnergyHandler> playerEnergyHandler;
    Ref<PlayerSoundsHaandler> playerSoundsHandler;
    Ref<Transform> playerPointForRaycasrFromEnemy;
    BodyConstraints normalContraints;
    BodyConstraints staticConstraints{Axes::All, Axes::All};
    PlayerState _playerState = PlayerState::NORMAL;
    float playerStartMovementSpeed = 4;
    float playerStartRotationSpeed = 250;

    void ChangePlayerState(PlayerState state);
    void ToggleCrouchMode();
    void StopPlayerMovement();
    void ResumePlayerMovement();
    void StopPlayerRotation();
    void ResumePlayerRotation();
    void StopPlayerMovementRotation();
    void ResumePlayerMovementRotation();
    void SetRigidybodyKinematic(bool kinematic);
    // The body's static constraints; with a delay of 0 or more the normal ones come back after half of it.
    void RigidbodyFixer(float delay);
    void RestoreNormal();

    void ElectricShockState();
    void LizardBittenState();
    void ExplosionState();
    void BeesBitten();
    void ElectricBombExplosionState();
    void HoldHeatedItem();
    void FireHeatedState();
    void ProcupineBittenState();
    void FailState();
    void DelayedFail() {}

private:
    void OnCreate() override;
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;

    void Apply(const BodyConstraints& constraints);
    void SideFallAndFail(float delay);
    Ref<JoyStickNew::CameraFollowExample> Look() const;

    Ref<Rigidbody> body_;
};

// Puts the player into a state a while after it is enabled.
class PlayerStateChange : public Component {
public:
    PlayerState state = PlayerState::NORMAL;
    float delay = 0;

    void ChangeState();

private:
    void OnEnable() override { Invoke(&PlayerStateChange::ChangeState, delay); }
};

// Makes the player run by itself, straight ahead, until it reaches this point.
class PlayerRunPoint : public Component {
public:
    Ref<GameObject> objectToShowOnReach;
    float waitBeforeShow = 0;
    float waitBeforeExec = 0.5f;

    void OnEnableTasks();
    void ShowObject();

private:
    void OnEnable() override { Invoke(&PlayerRunPoint::OnEnableTasks, waitBeforeExec); }
    void OnTriggerEnter(Collider& other) override;
};
