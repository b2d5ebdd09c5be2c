/*
 * Restarts a particle emitter by stopping it before playing it again.
 */
#include "services/ui_widgets/animation_manager.hpp"

void AnimationManager::PlayParticles(Ref<Particles> emitter) {
    emitter->Stop();
    emitter->Play();
}

COMPONENT(AnimationManager, Component);
