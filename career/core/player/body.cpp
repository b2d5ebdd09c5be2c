/*
 * Drives the player's visible body, its animation parameters and its sounds, and spawns the player
 * into a level. Holding and throwing calls set animator parameters through one table-driven
 * method, while the late update turns the body and poses the arms by hand from the flags those
 * calls leave behind. The spawner hands the new player's controller and cameras to the shared game
 * manager and the HUD.
 */
#include "career/core/player/body.hpp"

#include "career/core/inventory.hpp"
#include "career/core/items.hpp"
#include "career/core/player/locomotion.hpp"
#include "career/core/player/player_controller.hpp"
#include "career/level/game_manager.hpp"
#include "career/level/hud/hud.hpp"
#include "career/robbers/cameras.hpp"
#include "services/constants/constant.hpp"

namespace {

// Brings an angle from 0 to 360 into the range around zero: 350 becomes -10, while 180 stays 180.
// Offsets and tilts can then be subtracted without a jump at the wrap.
float Signed(float angle) { return angle > 180 ? angle - 360 : angle; }

}  // namespace

// Calls before Init has supplied an animator are ignored. The first table entry for a kind decides
// its type. A BOOL is true only for exactly 1, a TRIGGER ignores the value, and an INT drops sign
// and fraction, so -2.7 is sent as 2.
void PlayerAnimatorController::PlayAnimationType(AnimationType type, float value) const {
    if (!_animator) return;
    const std::string name{EnumName(type)};
    const auto entry = std::ranges::find(animationsType, type, &AnimatorParameterType::animationType);
    switch (entry == animationsType.end() ? ParameterType::INT : entry->parameterType) {
        case ParameterType::FLOAT: _animator->SetFloat(name, value); break;
        case ParameterType::BOOL: _animator->SetBool(name, value == 1); break;
        case ParameterType::TRIGGER: _animator->SetTrigger(name); break;
        case ParameterType::INT: _animator->SetInteger(name, int(std::abs(value))); break;
    }
}

void PlayerAnimatorController::SwitchBetweenDrinkAndItems(bool showItems) const {
    if (energyDrinkCan) energyDrinkCan->SetActive(!showItems);
    if (items) items->SetActive(showItems);
}

void PlayerModelController::OnStart() {
    // A followObject set beforehand is kept; the tagged camera is only a fallback.
    if (!followObject)
        if (const auto camera = FindWithTag(Constant::TAG::PLAYER_CAM)) followObject = camera->transform;
    animatorController.Init(Get<Animator>());
    playerController = GetInParent<PlayerController>();
}

void PlayerModelController::OnEnable() { CheckItem(); }

// Brings the pose in line with the item already in hand when the body is enabled. With no manager,
// inventory or current item the holding state stays as it was.
void PlayerModelController::CheckItem() {
    const auto manager = GameManager::Instance;
    if (!manager || !manager->inventoryManager || !manager->inventoryManager->currentItem) return;
    if (manager->inventoryManager->currentItem->itemHoldingProperty == Vantrel_5::ItemHoldingType::DOUBLE_HAND)
        DoubleHandHolding(true);
    else
        SingleHandHolding(true);
}

void PlayerModelController::SingleHandHolding(bool holding) {
    // Forgets the measured shoulder angles, so the next late update measures them again for the
    // new pose.
    ResetOffsets();
    Play(AnimationType::SINGLE_HAND, holding);
    isHolding = holding;
}

// Builds on the single-hand state, so both animator parameters and both flags end up with the same
// value.
void PlayerModelController::DoubleHandHolding(bool holding) {
    SingleHandHolding(holding);
    Play(AnimationType::DOUBLE_HAND, holding);
    isLeftHandHolding = holding;
}

void PlayerModelController::Throw_SingleHanded() {
    animatorController.PlayAnimationType(AnimationType::THROW_SH, 0.0f);
}

void PlayerModelController::Throw_DoubleHanded() {
    // A two-handed throw fires the single-handed parameter as well as its own.
    Throw_SingleHanded();
    animatorController.PlayAnimationType(AnimationType::THROW_DH, 0.0f);
}

void PlayerModelController::FootStepsSound() {
    if (playerController && playerController->controller3DExample)
        playerController->controller3DExample->FootStepsSound();
}

void PlayerModelController::ClampEulerAngles(Vec3& angles) {
    for (int axis = 0; axis < 3; ++axis) angles[axis] = Signed(angles[axis]);
}

// After the animator: the body turns with the look, and the holding arms are set on top of the pose.
void PlayerModelController::OnLateUpdate() {
    if (!followObject) return;
    Vec3 look = followObject->LocalEulerAngles();
    ClampEulerAngles(look);
    // The look is split: its turn goes to the whole body and its tilt to the torso alone, so
    // looking up or down does not tip the legs.
    transform->SetLocalEulerAngles({0, look.y, 0});
    if (TorsoBone) TorsoBone->SetLocalEulerAngles({look.x, 0, 0});
    if (!isHolding || !LeftShoulderBone || !RightShoulderBone) return;

    Vec3 left = LeftShoulderBone->LocalEulerAngles(), right = RightShoulderBone->LocalEulerAngles();
    ClampEulerAngles(left);
    ClampEulerAngles(right);
    // Zero in both fields means not measured yet. The angles are taken once and reused, so the
    // offset is applied to a fixed base instead of adding up frame after frame.
    if (armoffset == 0 && _armoffset == 0) {
        armoffset = left.x;
        _armoffset = right.x;
    }
    // With a measured -10 and the default offset 0.4, the arm is set to -10.4, turned by the
    // default 30. The right arm gets the mirrored turn, -30, and is posed whenever something is
    // held.
    if (isLeftHandHolding)
        LeftShoulderBone->SetLocalEulerAngles({armoffset - offsetForArms.x, angleForShoulder, left.z});
    RightShoulderBone->SetLocalEulerAngles({_armoffset - offsetForArms.y, -angleForShoulder, right.z});
}

COMPONENT(PlayerModelController, Component,
          FIELDS(TorsoBone, LeftShoulderBone, RightShoulderBone, followObject, angleForShoulder, offsetForArms,
                 animatorController, isHolding, isLeftHandHolding),
          ACTIONS(SingleHandHolding, DoubleHandHolding, Throw_SingleHanded, Throw_DoubleHanded, ResetOffsets,
                  FootStepsSound));

void PlayerAnimationEvents::EnableGiftBox() {
    if (!GiftBox) return;
    // Only the renderer is switched on; the active state of the object is left alone.
    if (const auto renderer = GiftBox->Get<Renderer>()) renderer->SetEnabled(true);
}
COMPONENT(PlayerAnimationEvents, Component, FIELDS(GiftBox), ACTIONS(EnableGiftBox));
COMPONENT(PlayerAnimationEventsMultiplayer, Component, ACTIONS(FootStepsSound, ConsumeWalkingEnergy));

void PlayerSoundsHaandler::OnStart() { source_ = Get<AudioSource>(); }

void PlayerSoundsHaandler::PlaySound(SoundType soundType) {
    // Covers a sound requested before OnStart has run.
    if (!source_) source_ = Get<AudioSource>();
    if (!source_) return;
    // Drops the clip of an earlier loop, so it does not stay on the source when the new sound is a
    // one-shot or has no entry.
    if (source_->clip) source_->clip = nullptr;
    currentSound = soundType;
    // The loop does not stop at a match: several one-shot entries of one type are all played,
    // while among looping entries the last one keeps the clip.
    for (const AudioClipType& entry : playerAudioClips) {
        if (entry._clipType != soundType) continue;
        if (entry._audioPlayType == AudioPlayType::PLAY_ONE_SHOT) {
            source_->loop = false;
            source_->PlayOneShot(entry._audioClip);
        } else {
            source_->clip = entry._audioClip;
            source_->loop = true;
        }
    }
}

void PlayerSoundsHaandler::Toggle_Sprint_Audio(bool on) {
    // Skips the call when the object is already in the wanted state.
    if (sprintAudioObject && sprintAudioObject->ActiveSelf() != on) sprintAudioObject->SetActive(on);
}

COMPONENT(PlayerSoundsHaandler, Component, FIELDS(playerAudioClips, sprintAudioObject),
          ACTIONS(PlaySound, Toggle_Sprint_Audio));

// Runs at every enabling, and each run spawns a player as a child of this object. A prefab without
// a PlayerController is still spawned, but nothing is wired to it.
void CharacterSelector::OnEnable() {
    if (!playerPrefab) return;
    const auto player = Instantiate(playerPrefab, transform);
    // The position is relative to this object, so moving the selector moves the spawn spot.
    player->transform->SetLocalPosition({6.7f, 0, 10.8f});
    currentPlayerController = player->Get<PlayerController>();
    if (!currentPlayerController) return;

    const auto movement = currentPlayerController->controller3DExample;
    if (movementJoystick) currentPlayerController->joyStick = movementJoystick->object;
    if (movement) movement->MovementJoystick = movementJoystick;
    if (const auto manager = GameManager::Instance) {
        manager->playerController = currentPlayerController;
        manager->player = player;
        // The movement script's camera takes precedence; the controller's own camera is used only
        // when there is no such script.
        if (movement)
            manager->playerCam = movement->mainCamera;
        else if (currentPlayerController->cameraComponent)
            manager->playerCam = currentPlayerController->cameraComponent->object;
        manager->camObject = currentPlayerController->cameraPivot;
        manager->shakeEffect = currentPlayerController->currentPlayerShakeEffect;
        manager->SetPlayerCameraComponent(currentPlayerController->cameraComponent);
    }
    const auto look = currentPlayerController->cameraFollowExample;
    if (HUD::Instance) HUD::Instance->playerCam = look;
    if (!look) return;
    if (GameManager::Instance)
        if (const auto camera = look->Get<Camera>()) GameManager::Instance->SetPlayerCameraComponent(camera);
    look->SetFar(Constant::cameraFar);
}
COMPONENT(CharacterSelector, Component, FIELDS(movementJoystick, playerPrefab));
