#pragma once

#include "career/robbers/identity.hpp"
#include "engine/game.hpp"

// Where the robbers reappear after the player escapes a catch.
ENUM(RobberRevivePosition, lowerFloor, upperFloor);

// The robbers catching the player; activating its object plays it at the chosen placement.
class RobbersCatchPlayerCinematic : public Component {
public:
    int robberFailCinematicIndex = 0;  // 0 outside, 1 ground floor, 2 upper floor
    List<Ref<AudioClip>> parvoCaughtDialogues, dunskCaughtDialogues;
    Ref<AudioClip> parvoLaugh, dunskLaugh;
    Ref<AudioSource> parvoVoice, dunskVoice;  // the figures' mouths speak what these play
    Ref<NavAgent> parvoAgent, dunskAgent;
    Ref<Renderer> ClothMesh;  // of the cinematic's first robber

    // Clears the hub's caught flag after an escape and gives the player back.
    void ReviveGamePlay();
    // Shows or hides both robbers' meshes and shadows.
    void UpdateEnemiesMesh(bool show);
    void UpdateCamera(bool on);
    void UpdateParvoMaterial(Ref<Material> newMaterial) {
        if (ClothMesh) ClothMesh->SetMaterial(newMaterial);
    }

private:
    void OnEnable() override;
    void OnDisable() override;
};

// The floor the robbers come back on after an escape; the hub keeps it.
class RobberRevivePositionHandler : public Component {
public:
    RobberRevivePosition revivePosition = RobberRevivePosition::lowerFloor;
};

// On the player: which part of the plot the player is in, for the placement of a catch and the floor of the
// robbers' return.
class PlayerGetCaught : public Component {
private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;

    Ref<RobbersCatchPlayerCinematic> cinematic;
};

class CameraShake;

// Shown when the player does not escape in time: the robbers shut the player in, and the level is lost.
class RobbersLockPlayer : public Component {
public:
    Ref<Transform> doorPivot;  // the leaf that shuts
    Ref<AudioSource> doorCloseSound;
    Ref<Animator> camAnimator;  // the camera's fall
    Ref<CameraShake> camShake;
    Ref<GameObject> parvoRedirectToMe, dunskRedirectToMe;
    Ref<AudioSource> parvoVoice, dunskVoice;

    void StartCinematic();
    // Turns the leaf to (0, opening, 0) over `timeToComplete` after `delay`; a closing leaf shakes the view and
    // fails the level.
    void DoorUpdate(float doorOpeningValue, float timeToComplete, float delay, bool isDoorClose);
    void CameraFallDown(float delay);
    void EnableRedirectPoint(float delay);
    void DoCamShake();
    void ContinueLevelFail();

private:
    void OnCreate() override;
    void OnStart() override { StartCinematic(); }
    Routine TurnDoor(float opening, float seconds, float delay, bool closing);
    Routine Later(float delay, Ref<GameObject> shown);
};

ENUM(RobbersCinematicAnimation, idle, throwPlayer, closeDoor, walk);

// A robber figure of a cinematic, walked and posed by the cinematic's markers.
class RobbersCinematicController : public Component {
public:
    SecondaryCameraOfRobber selectRobbers = SecondaryCameraOfRobber::Parvo;
    Ref<NavAgent> agent;
    Ref<Animator> animator;

    void PlayAnimation(int animationParameter) {
        if (animator) animator->SetInteger("State", animationParameter);
    }

private:
    void OnStart() override {
        agent = Get<NavAgent>();
        animator = GetInChildren<Animator>();
    }
};

// A marker that calls its figure over; the figure's arrival, raised by the template, poses it, and the second
// robber's arrival shuts the lock-in door.
class CallRobberToMe : public Component {
public:
    Ref<RobbersCinematicController> TARGET_ROBBER;
    RobbersCinematicAnimation startAnimation = RobbersCinematicAnimation::walk;
    RobbersCinematicAnimation reachTargetAnimation = RobbersCinematicAnimation::idle;

    void ComeTowardMe();
    void ReachToTarget();

private:
    void OnStart() override { ComeTowardMe(); }
};

// Hides the footsteps button and its tutorial.
class FootstepsDisable : public Component {
public:
    static inline Ref<FootstepsDisable> instance;  // weak: one of an unloaded scene counts as none

    Ref<GameObject> FootstepsBtn;

    void FootstepTutDisable();

private:
    void OnCreate() override;
};
