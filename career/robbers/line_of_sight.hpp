#pragma once

#include "engine/game.hpp"

class AlertComponent;
class BotAlertComponent;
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
    Ref<AlertComponent> alertComponent;
    Ref<BotAlertComponent> botAlertComponent;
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
