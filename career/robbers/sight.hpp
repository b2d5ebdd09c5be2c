#pragma once

#include "engine/game.hpp"

class NeighbourController;
class PlayerController;

// A robber's eyes: a trigger volume whose shape is his field of view. While the player stands inside, one ray every
// `interval` seconds looks for him from the eyes; the first clear ray raises the alert, and then the sight stays quiet
// until the chase is over.
class LineOfSight : public Component {
public:
    static inline bool deactive = false;  // silences the sight of both robbers

    bool isPlayerInLineOfSight = false;
    bool foundPlayer = false;
    float interval = 0.2f;
    LayerMask layerContainingObjects;
    Ref<class AlertComponent> alertComponent;
    Ref<GameObject> pointForRaycast;
    Ref<GameObject> target;
    Ref<PlayerController> playerController;
    std::optional<RayHit> hit;

    bool canSeePlayer(const Ref<GameObject>& seen);
    void ResetMeMethod(float waitTime);
    // Clears the flags, then switches the volume off after the wait and on again a second later, so that a player
    // still inside counts as entering anew.
    static Routine ResetMe(Ref<LineOfSight> self, float waitTime);
    void SetVolumeEnabled(bool enabled);

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    virtual Routine LocateTarget();

    RoutineHandle looking_;
};

// A robber's alarm: chase music, the detection cue and the screen's chase effect around his controller's chase.
class AlertComponent : public Component {
public:
    Ref<GameObject> target;
    Ref<NeighbourController> NController;
    Ref<AudioSource> chaseSound;
    Ref<LineOfSight> lineOfSight;
    Ref<GameObject> detectionSound;

    void Alert(Ref<GameObject> seen);
    void PlayChaseSound();
    void StartLookingForTarget();
    void StopLookingForTarget();

private:
    void OnStart() override;
};

// The gift-box guard's alarm: one ray from `rayCastOrigion` toward the player's eye tells whether the player stands
// in plain view.
class BotAlertComponent : public AlertComponent {
public:
    Ref<GameObject> LineOfSight;
    Ref<GameObject> rayCastOrigion;

    // Raises the alert when the ray meets the player first; true then.
    bool IsPlayerDetect();
};

// What the gift-box mode keeps of the player's stun gun and stealth; nothing reads it.
class StunnModule : public Component {
public:
    bool isInvisible = false;
    bool isStunned = false;
    Ref<GameObject> gameManager;
};
