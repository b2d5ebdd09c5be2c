#pragma once

#include "services/ui_widgets/animation_manager.hpp"

// Flies gems to and from the gem counter.
class GemsAnimationManager : public AnimationManager {
public:
    static inline Event<int, Vec3> AnimateGems;
    static inline Event<int, Ref<Transform>> DeductGemAnimation;
};
