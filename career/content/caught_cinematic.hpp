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
    Ref<NavAgent> parvoAgent, dunskAgent;

    // Clears the hub's caught flag after an escape.
    void ReviveGamePlay();
    // Shows or hides both robbers' meshes and shadows.
    void UpdateEnemiesMesh(bool show);
};

// The floor the robbers come back on after an escape; the hub keeps it.
class RobberRevivePositionHandler : public Component {
public:
    RobberRevivePosition revivePosition = RobberRevivePosition::lowerFloor;
};

// Hides the footsteps button and its tutorial.
class FootstepsDisable : public Component {
public:
    static inline Ref<FootstepsDisable> instance;

    void FootstepTutDisable();

private:
    void OnCreate() override;
};
