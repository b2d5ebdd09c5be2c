#pragma once

#include "party/minigame.hpp"

// The player's controls, which a blow takes away for a moment.
class CustomControl_BombBattle : public CustomControl {
public:
    Ref<Rigidbody> rigidbody;
    Actions knocked;

    // Throws the player along the level part of `dir`. Only during play.
    void PlayerHit(Vec3 dir, float force);
    // Holds the player where it is, for good.
    void Halt();

private:
    Routine CannonHit(Vec3 dir, float force);
    void BombPush(bool pushed);

    RoutineHandle hit_;
};
