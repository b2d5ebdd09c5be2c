#pragma once

#include "services/sound/audio_clip_type.hpp"

class PlayerController;

// The kinds of body animation; each name is also the animator parameter that it sets.
ENUM(AnimationType, SINGLE_HAND, DOUBLE_HAND, FORWARD, TURN, JUMP, CROUCH, ONGROUND, THROW_SH, THROW_DH, FILLENERGY);
ENUM(ParameterType, INT, FLOAT, BOOL, TRIGGER);

struct AnimatorParameterType {
    ParameterType parameterType = ParameterType::INT;
    AnimationType animationType = AnimationType::SINGLE_HAND;
};
RECORD(AnimatorParameterType, parameterType, animationType);

// Sets the body's animator parameters by kind, as the table says each is typed; an unlisted kind is an integer.
struct PlayerAnimatorController {
    List<AnimatorParameterType> animationsType;
    Ref<Animator> _animator;
    Ref<GameObject> energyDrinkCan, items;

    void PlayAnimationType(AnimationType type, float value) const;
    void PlayAnimationType(AnimationType type, bool value) const { PlayAnimationType(type, value ? 1.0f : 0.0f); }
    void Init(Ref<Animator> animator) { _animator = animator; }
    void SwitchBetweenDrinkAndItems(bool showItems) const;
};
RECORD(PlayerAnimatorController, animationsType, energyDrinkCan, items);

// The player's visible body: the arms that hold the current item and the torso that bends with the look.
class PlayerModelController : public Component {
public:
    Ref<Transform> TorsoBone, LeftShoulderBone, RightShoulderBone;
    Ref<Transform> followObject;  // the look whose turn the body copies
    float angleForShoulder = 30;
    Vec2 offsetForArms{0.4f, 0.4f};
    PlayerAnimatorController animatorController;
    bool isHolding = true, isLeftHandHolding = true;
    float armoffset = 0, _armoffset = 0;
    Ref<PlayerController> playerController;

    void SingleHandHolding(bool holding);
    void DoubleHandHolding(bool holding);
    void Throw_SingleHanded();
    void Throw_DoubleHanded();
    void Toggle_OnGrounded(bool grounded) { Play(AnimationType::ONGROUND, grounded); }
    void SetJump(bool grounded) { Play(AnimationType::JUMP, grounded); }
    void SetCrouch(bool crouched) { Play(AnimationType::CROUCH, crouched); }
    void SetAnimatorSpeed(float speed) { animatorController.PlayAnimationType(AnimationType::FORWARD, speed); }
    void ResetOffsets() { armoffset = _armoffset = 0; }
    void FootStepsSound();
    static void ClampEulerAngles(Vec3& angles);

private:
    void OnEnable() override;
    void OnStart() override;
    void OnLateUpdate() override;
    void Play(AnimationType type, bool on) { animatorController.PlayAnimationType(type, on); }
    void CheckItem();
};

// Animation events of the surprise gift.
class PlayerAnimationEvents : public Component {
public:
    Ref<GameObject> GiftBox;

    void EnableGiftBox();
};

// The gift-box heist's body hears the walk's events and makes nothing of them: that walk has no steps to sound and
// no energy to spend.
class PlayerAnimationEventsMultiplayer : public Component {
public:
    void FootStepsSound() {}
    void ConsumeWalkingEnergy() {}
};

// The player's own sounds: steps, the jump and fall voices, the hurt cry, and the loop of the chase sprint.
class PlayerSoundsHaandler : public Component {
public:
    List<AudioClipType> playerAudioClips;
    Ref<GameObject> sprintAudioObject;
    SoundType currentSound = SoundType::WALK;

    void PlaySound(SoundType soundType);
    void Toggle_Sprint_Audio(bool on);
    SoundType CurrentlyPlayingSound() const { return currentSound; }

private:
    void OnStart() override;

    Ref<AudioSource> source_;
};

// Spawns the player into the level and wires it to the joystick, the hub and the HUD.
class CharacterSelector : public Component {
public:
    Ref<Joystick> movementJoystick;
    Ref<GameObject> playerPrefab;
    Ref<PlayerController> currentPlayerController;

private:
    void OnEnable() override;
};
