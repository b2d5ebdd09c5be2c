#pragma once

#include "engine/game.hpp"

class NeighbourController;

// A robber's eyes: the trigger volume of its field of view and the ray to the player.
class LineOfSight : public Component {
public:
    static inline bool deactive = false;  // silences both robbers' sight

    // Clears what it saw and, after `waitTime` seconds, switches its collider off and on, so a player inside is seen
    // anew.
    void ResetMeMethod(float waitTime);
};

// Raises a robber's alert towards its target.
class AlertComponent : public Component {
public:
    Ref<LineOfSight> lineOfSight;
    Ref<GameObject> target;
    Ref<NeighbourController> NController;

    void Alert(Ref<GameObject> target);
    void StartLookingForTarget();
    void StopLookingForTarget();
};
