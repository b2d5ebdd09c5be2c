#pragma once

#include "engine/game.hpp"

// A quick turn and back, each time it is enabled: a lid that flips up, a head that nods.
class AnimationOfObject : public Component {
public:
    Ref<GameObject> ObjectToAnimate;
    Vec3 AnimationAngle, PreviousAngle;

private:
    void OnEnable() override { Run(TurnAndBack()); }
    Routine TurnAndBack();
};
