#pragma once

#include "career/core/items.hpp"
#include "career/core/player/player_controller.hpp"

// The house's fixed props that make noise and movement when used. Each runs the item's own interaction, leaves its
// collider as `isIterative` says, plays `Sound`, and then does its own thing; most flip between two actions.
class EnvironmentProp : public Vantrel_5::EnvironmentInteractable {
public:
    Ref<AudioSource> Sound;

    void OnInteraction() override;

protected:
    virtual void Act() {}
};

// The toilet: only the shared use.
class CommodeInteraction : public EnvironmentProp {};

// The door bell: the button goes in and comes back out a second later.
class DoorBellRang : public EnvironmentProp {
public:
    Ref<GameObject> BellButton;
    Vec3 BellRotationValue;

    void BackToOrignalRotation();

protected:
    void OnStart() override;
    void Act() override;

private:
    Vec3 restRotation_;
};

// The door mat: pulled aside and laid back.
class DoorMatInteraction : public EnvironmentProp {
public:
    Vec3 MattMovementValue, PreviousPositionOfMatt;  // local positions
    bool isMattMoved = false;

    void MoveMatt();
    void BackToOrignalPosition();

protected:
    void Act() override;
};

// The toy car: drives off and back to where it stood when the level began.
class DriveToyCar : public EnvironmentProp {
public:
    Vec3 CarMovementValue;  // local position
    bool isCarMoved = false;

    void MoveCar();
    void BackToOrignalPosition();

protected:
    void OnStart() override;
    void Act() override;

private:
    Vec3 restPosition_;
};

// The gong: its first child, the disc, shivers.
class GongStrike : public EnvironmentProp {
public:
    void ShakeGong();

protected:
    void Act() override { ShakeGong(); }
};

// A picture: knocked askew and straightened.
class InteractWithPictures : public EnvironmentProp {
public:
    Vec3 PictureRotationValue;
    bool isPictureTilt = false;

    void MovePicture();

protected:
    void OnStart() override;
    void Act() override { MovePicture(); }

private:
    Vec3 restRotation_;
};

// The TV: its picture goes on and off.
class InteractWithTV : public EnvironmentProp {
public:
    Ref<GameObject> EnabledObject;
    bool isTVEnabled = false;

    void OnInteraction() override;
    void StartTV();
};

// The pendulum clock: the pendulum swings until it is stopped where it is.
class PendulumMovement : public EnvironmentProp {
public:
    Ref<GameObject> Pendulum;
    Vec3 pendulumMoveValue;
    bool isClockStarted = false;

    void OnInteraction() override;
    void StartClock();
};

// The piano: a random tune from the item's own speaker, heard for a while.
class PianoPlay : public Vantrel_5::EnvironmentInteractable {
public:
    List<Ref<AudioClip>> PianoSounds;
    AudioPlayType audioType = AudioPlayType::PLAY_ONE_SHOT;
    float TimeToDisableSoundRange = 0, LoopDisableSoundRange = 0;

    void OnInteraction() override;
    void DisableSoundRangeCollider();
};

// The radio: a random station, on and off.
class RadioOperator : public EnvironmentProp {
public:
    List<Ref<AudioClip>> EnabledObjectSounds;
    bool isSoundLoop = false;
    bool isRadioOn = false;

    void OnInteraction() override;
    void StartRadio();
    // Ends the clip's spell on the radio: what has played to its end is off.
    void StopAudioSource();
};

// The rocking horse: rocks between two tilts without end, until it is stopped in place.
class ToyHorseMovement : public EnvironmentProp {
public:
    Vec3 HorseRotationValue, HorseRotationValue2;
    bool isHorseMove = false;

    void RotateObject();
    void BackToOrignalRotation();

protected:
    void Act() override;
};

// What a dependency prop waits for the player to hold.
struct dependancyToCollectItem {
    std::string name;
    ItemName dependancyToCollect = ItemName::NONE;
    PlayerState changePlayerState = PlayerState::NONE;
};
RECORD(dependancyToCollectItem, name, dependancyToCollect, changePlayerState);

// A prop that does its real work only while the player holds a given item.
class DependencyBasedEnvironmentInteractable : public Vantrel_5::EnvironmentInteractable {
public:
    dependancyToCollectItem dependencyObject;
    Shared<List<Ref<GameObject>>> objectsToEnableOnDependencyMet, objectsToDisableOnDependencyMet;
    Shared<List<float>> timeForObjectsToEnableOnDependencyMet, timeForObjectsToDisableOnDependencyMet;

    bool IsDependencyMet() const;
    void OnInteraction() override;
    virtual void OnDependencyMet();
    void EnableDependencyBasedObjects();
    void DisableDependencyBasedObjects();

protected:
    void OnTriggerEnter(Collider& other) override;
};
