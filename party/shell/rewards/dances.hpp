#pragma once

#include "engine/game.hpp"

// Chooses one of the five clips that a controller blends by "RandomAnimation".
inline void PickRandomAnimation(Animator& animator) {
    animator.SetFloat("RandomAnimation", Random::Range(0, 5) * 0.25f);
}
