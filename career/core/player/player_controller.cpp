/*
 * Holds the player's state, the switches that stop and resume walking, looking and input, and the
 * automatic run to a point. ChangePlayerState stores the state and starts its hazard sequence,
 * which ends by asking the HUD to fail the level, at once or after an Invoke. Stopping zeroes
 * speeds and clears isActive on the movement and look controllers; resuming relies on the speeds
 * OnStart recorded. PlayerStateChange and PlayerRunPoint reach the player through
 * GameManager::Instance.
 */
#include "career/core/player/player_controller.hpp"

#include "career/core/detection.hpp"
#include "career/core/hands.hpp"
#include "career/core/player/body.hpp"
#include "career/core/player/energy.hpp"
#include "career/core/player/locomotion.hpp"
#include "career/frontend/store.hpp"
#include "career/level/game_manager.hpp"
#include "career/level/hud/hud.hpp"
#include "career/robbers/cameras.hpp"
#include "career/robbers/neighbour_controller.hpp"
#include "services/analytics/career_log.hpp"
#include "services/prefs/preference_manager.hpp"

namespace {

void FailLevel(float delay) {
    if (HUD::Instance) HUD::Instance->LevelFailed(delay, LevelFailCase::PrankFailed);
}

void DisableRobberAgents() {
    if (!GameManager::Instance) return;
    for (const auto& robber : GameManager::Instance->neighbourController) {
        if (robber && robber->NavAgent) robber->NavAgent->SetEnabled(false);
    }
}

}  // namespace

void PlayerController::OnCreate() {
    if (!controller3DExample) controller3DExample = Get<JoyStickNew::Controller3DExample>();
    if (!playerSoundsHandler) playerSoundsHandler = Get<PlayerSoundsHaandler>();
}

void PlayerController::OnStart() {
    body_ = Get<Rigidbody>();
    // Parts already assigned are kept; only the empty references are looked up among the children.
    if (!interactionWithView) interactionWithView = GetInChildren<InteractionWithView>();
    if (!playerModelController) playerModelController = GetInChildren<PlayerModelController>();
    if (!playerEnergyHandler) playerEnergyHandler = GetInChildren<Vantrel_5::PlayerEnergyHandler>();
    if (!itemsHolder) itemsHolder = GetInChildren<Vantrel_5::ItemsHolder>();
    if (!cameraFollowExample) cameraFollowExample = GetInChildren<JoyStickNew::CameraFollowExample>();
    // These speeds are what the Resume methods put back, so they have to be read before a Stop
    // method has zeroed them. Without a controller the defaults of 4 and 250 remain.
    if (controller3DExample) playerStartMovementSpeed = controller3DExample->movementSpeed;
    if (const auto look = Look()) playerStartRotationSpeed = look->RotationSpeed;
    Apply(normalContraints);
}

// The look controller on the hub's camera, which the tutorials and the HUD switch on and off.
Ref<JoyStickNew::CameraFollowExample> PlayerController::Look() const {
    // The camera's own look controller wins; the one held since OnStart is used only when the
    // camera or its controller is absent. The result can still be null, so callers test it.
    if (GameManager::Instance && GameManager::Instance->playerCam)
        if (auto look = GameManager::Instance->playerCam->Get<JoyStickNew::CameraFollowExample>()) return look;
    return cameraFollowExample;
}

void PlayerController::ChangePlayerState(PlayerState state) {
    _playerState = state;
    // Every state change closes the stock inventory, even a change to a state with no case below,
    // such as CROUCH, which is otherwise just stored.
    if (GameManager::Instance && GameManager::Instance->stockInventory)
        GameManager::Instance->stockInventory->SetActive(false);
    switch (state) {
        case PlayerState::ELECTRIC_SHOCK: ElectricShockState(); break;
        case PlayerState::LIZZARDBITTEN: LizardBittenState(); break;
        case PlayerState::EXPLOSION: ExplosionState(); break;
        case PlayerState::BEES_BITTEN: BeesBitten(); break;
        case PlayerState::ELECTRICBOMBEXPLODE: ElectricBombExplosionState(); break;
        case PlayerState::FIRE: HoldHeatedItem(); break;
        case PlayerState::PROCUPINE_BITTEN: ProcupineBittenState(); break;
        case PlayerState::FAIL: FailState(); break;
        default: break;
    }
}

void PlayerController::SideFallAndFail(float delay) {
    // The fall is queued for 0.7 s from now, while the failure request goes to the HUD at once
    // with its own delay, 2.5 from each caller.
    if (controller3DExample) controller3DExample->Invoke(&JoyStickNew::Controller3DExample::FallOnRightSide, 0.7f);
    FailLevel(delay);
}

void PlayerController::ElectricShockState() {
    if (GameManager::Instance) GameManager::Instance->ShowScreenElectricEffect(2);
    SideFallAndFail(2.5f);
}

void PlayerController::LizardBittenState() {
    if (GameManager::Instance) GameManager::Instance->HurtEffect();
    SideFallAndFail(2.5f);
}

void PlayerController::ExplosionState() {
    if (GameManager::Instance) GameManager::Instance->ShakeCameraForTime(2);
    SideFallAndFail(2.5f);
}

void PlayerController::BeesBitten() {
    if (itemsHolder && itemsHolder->beesParticleOnScreen) itemsHolder->beesParticleOnScreen->SetActive(true);
    // The bees are shown for a second before the shared bite sequence, so the fall comes 1.7 s
    // after the state is set. The handler is called directly, so _playerState stays BEES_BITTEN.
    Invoke(&PlayerController::LizardBittenState, 1);
}

void PlayerController::ElectricBombExplosionState() {
    if (GameManager::Instance) {
        GameManager::Instance->ShowBombExplodeEffect();
        GameManager::Instance->ShakeCameraForTime(2);
    }
    DisableRobberAgents();
    SideFallAndFail(2.5f);
}

void PlayerController::HoldHeatedItem() {
    if (itemsHolder && itemsHolder->FireParticleOnScreen) itemsHolder->FireParticleOnScreen->SetActive(true);
    Invoke(&PlayerController::FireHeatedState, 1);
}

void PlayerController::FireHeatedState() {
    if (GameManager::Instance) GameManager::Instance->HurtEffect();
    SideFallAndFail(2.5f);
}

// This one skips the tip-over: the stick is hidden and the failure is requested with a short delay
// of 0.5.
void PlayerController::ProcupineBittenState() {
    if (joyStick) joyStick->SetActive(false);
    if (GameManager::Instance) GameManager::Instance->HurtEffect();
    FailLevel(0.5f);
}

void PlayerController::FailState() {
    DisableRobberAgents();
    FailLevel(0);
}

void PlayerController::ToggleCrouchMode() {
    if (controller3DExample) controller3DExample->ToggleCrouchMode();
    // _playerState is read after the controller's toggle, so a change that call makes to the state
    // already decides whether the arms are drawn.
    if (itemsHolder) itemsHolder->ToggleArmsRendering(_playerState != PlayerState::CROUCH);
}

void PlayerController::StopPlayerMovement() {
    if (!controller3DExample) return;
    controller3DExample->isActive = false;
    controller3DExample->movementSpeed = controller3DExample->originalSpeed = 0;
    if (playerModelController) playerModelController->SetAnimatorSpeed(0);
}

// Allows input even when there is no movement controller. A walk stopped at 0 comes back at
// playerStartMovementSpeed, say 4, while a current speed of 6 is kept.
void PlayerController::ResumePlayerMovement() {
    if (GameManager::Instance) GameManager::Instance->IsInputAllowed = true;
    if (!controller3DExample) return;
    controller3DExample->isActive = true;
    controller3DExample->originalSpeed = playerStartMovementSpeed;
    // A stopped walk is held at zero; it starts again from the floor.
    controller3DExample->movementSpeed = std::max(controller3DExample->movementSpeed, playerStartMovementSpeed);
}

void PlayerController::StopPlayerRotation() {
    if (const auto look = Look()) {
        look->isActive = false;
        // The look controller's fixed step copies the stored sensitivity back into RotationSpeed,
        // so it is isActive that keeps the view still.
        look->RotationSpeed = 0;
    }
}

void PlayerController::ResumePlayerRotation() {
    const auto look = Look();
    if (look) look->RotationSpeed = playerStartRotationSpeed;
    if (GameManager::Instance) GameManager::Instance->IsInputAllowed = true;
    if (look) look->isActive = true;
}

void PlayerController::StopPlayerMovementRotation() {
    StopPlayerMovement();
    StopPlayerRotation();
    // Of the Stop methods only this one withdraws input, but either Resume method alone grants it
    // again.
    if (GameManager::Instance) GameManager::Instance->IsInputAllowed = false;
}

void PlayerController::ResumePlayerMovementRotation() {
    ResumePlayerMovement();
    ResumePlayerRotation();
}

void PlayerController::SetRigidybodyKinematic(bool kinematic) {
    if (body_) body_->kinematic = kinematic;
}

void PlayerController::Apply(const BodyConstraints& constraints) {
    if (!body_) return;
    body_->freezePosition = constraints.freezePosition;
    body_->freezeRotation = constraints.freezeRotation;
}

void PlayerController::RigidbodyFixer(float delay) {
    Apply(staticConstraints);
    // A delay of 3 frees the body after 1.5 s; a negative one leaves it frozen until RestoreNormal
    // is called.
    if (delay >= 0) Invoke(&PlayerController::RestoreNormal, delay / 2);
}

void PlayerController::RestoreNormal() { Apply(normalContraints); }

void PlayerController::OnTriggerEnter(Collider& other) {
    const auto hud = HUD::Instance;
    if (other.HasTag("ForwardTutorial") && PreferenceManager::getForwardTutorialValue() == 0) {
        // With its collider off, the zone does not trigger again. Only turning is stopped, so the
        // player can still walk on to the zone that stores the tutorial as done.
        other.SetEnabled(false);
        Constant::LogDesignEvent("ForwardTutorial:Start");
        StopPlayerRotation();
        if (hud) hud->ShowForwardTutorialScreen();
    } else if (other.HasTag("HideForwardTutorial")) {
        PreferenceManager::setForwardTutorialValue(1);
        if (hud) hud->HideForwardTutorialScreen();
    }
}

COMPONENT(PlayerController, Component,
          FIELDS(joyStick, cameraPivot, cameraComponent, currentPlayerShakeEffect, giftObject, giftObjConfetti, Box,
                 Lid, itemsCamera, CharacterAnimator, controller3DExample, cameraFollowExample, interactionWithView,
                 itemsHolder, playerModelController, playerEnergyHandler, playerSoundsHandler,
                 playerPointForRaycasrFromEnemy, normalContraints, staticConstraints),
          ACTIONS(ChangePlayerState, ToggleCrouchMode, StopPlayerMovement, ResumePlayerMovement, StopPlayerRotation,
                  ResumePlayerRotation, StopPlayerMovementRotation, ResumePlayerMovementRotation,
                  SetRigidybodyKinematic, RigidbodyFixer, RestoreNormal, LizardBittenState, FireHeatedState));

void PlayerStateChange::ChangeState() {
    if (GameManager::Instance && GameManager::Instance->playerController)
        GameManager::Instance->playerController->ChangePlayerState(state);
}
COMPONENT(PlayerStateChange, Component, FIELDS(state, delay), ACTIONS(ChangeState));

void PlayerRunPoint::OnEnableTasks() {
    const auto manager = GameManager::Instance;
    if (!manager || !manager->playerController) return;
    // With input off, the look controller's step adds no yaw or pitch, so a drag does not fight
    // the heading set below.
    manager->IsInputAllowed = false;
    if (const auto movement = manager->playerController->controller3DExample) movement->isAutonomousRun = true;
    if (const auto hud = HUD::Instance) {
        hud->ToggleHudItems(false);
        hud->Toggle_MovementControls(false);
        hud->ToggleInventoryTrayCanvas(false);
    }
    const auto player = manager->player->transform;
    const Vec3 toPoint = WithY(transform->Position() - player->Position(), 0);
    // Closer than 0.001 units the direction has no usable heading, so the camera is left as it is.
    if (manager->camObject && SqrLength(toPoint) > 1e-6f) {
        // Only the yaw is replaced; the camera keeps its pitch and roll.
        const Vec3 angles = manager->camObject->transform->EulerAngles();
        manager->camObject->transform->SetEulerAngles({angles.x, ToEuler(LookRotation(toPoint)).y, angles.z});
    }
}

void PlayerRunPoint::OnTriggerEnter(Collider& other) {
    if (!other.HasTag(Constant::TAG::PLAYER)) return;
    if (HUD::Instance) HUD::Instance->Toggle_MovementControls(false);
    if (GameManager::Instance && GameManager::Instance->playerController)
        if (const auto movement = GameManager::Instance->playerController->controller3DExample)
            movement->isAutonomousRun = false;
    // ShowObject comes due after the point has switched itself off, so this relies on a pending
    // Invoke outliving SetActive(false).
    Invoke(&PlayerRunPoint::ShowObject, waitBeforeShow);
    SetActive(false);
}

// Brings back what OnEnableTasks hid, with input given back last, after the HUD and the reached
// object are showing.
void PlayerRunPoint::ShowObject() {
    if (const auto hud = HUD::Instance) {
        hud->ToggleHudItems(true);
        hud->ToggleInventoryTrayCanvas(true);
    }
    if (objectToShowOnReach) objectToShowOnReach->SetActive(true);
    if (HUD::Instance) HUD::Instance->Toggle_MovementControls(true);
    if (GameManager::Instance) GameManager::Instance->IsInputAllowed = true;
}
COMPONENT(PlayerRunPoint, Component, FIELDS(objectToShowOnReach, waitBeforeShow, waitBeforeExec),
          ACTIONS(OnEnableTasks, ShowObject));
