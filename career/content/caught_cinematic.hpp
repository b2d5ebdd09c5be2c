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

// Hides the footsteps button and its tutorial.
class FootstepsDisable : public Component {
public:
    static inline Ref<FootstepsDisable> instance;

    void FootstepTutDisable();

private:
    void OnCreate() override;
};
