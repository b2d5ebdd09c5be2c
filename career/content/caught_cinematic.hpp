#pragma once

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

    // Clears the hub's caught flag after an escape and gives the player back.
    void ReviveGamePlay();
    // Shows or hides both robbers' meshes and shadows.
    void UpdateEnemiesMesh(bool show);
    void UpdateCamera(bool on);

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

// Hides the footsteps button and its tutorial.
class FootstepsDisable : public Component {
public:
    static inline Ref<FootstepsDisable> instance;

    void FootstepTutDisable();

private:
    void OnCreate() override;
};
