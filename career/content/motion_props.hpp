#pragma once

#include "engine/game.hpp"

// A quick turn and back, each time it is enabled: a lid that flips up, a head that nods. It stays turned for
// `holdTime` seconds before it turns back.
class AnimationOfObject : public Component {
public:
    Ref<GameObject> ObjectToAnimate;
    Vec3 AnimationAngle, PreviousAngle;
    float holdTime = 0.5f;

private:
    void OnEnable() override { Run(TurnAndBack()); }
    Routine TurnAndBack();
};
