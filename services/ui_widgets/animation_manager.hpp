#pragma once

#include "engine/game.hpp"

// Base of the effects that fly coins, gems and experience across the screen.
class AnimationManager : public Component {
protected:
    // Plays the emitter afresh, even while it is playing.
    static void PlayParticles(Ref<Particles> emitter);
};
