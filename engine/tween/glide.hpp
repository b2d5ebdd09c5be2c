#pragma once

#include <optional>

#include "engine/tween/tween.hpp"

// Tweens of one object by named options, which must be given in the order below:
//     Glide::ScaleTo(object, {.scale = Vec3(1.2f), .time = 0.4f, .looptype = LoopType::PingPong});
// A glide replaces the object's running glide of the same kind, and ends for good when the object is deactivated.
namespace engine::Glide {

struct Options {
    std::optional<Vec3> position, rotation, scale;  // the target; what is left out stays as it is
    std::optional<Vec3> amount;                     // of a shake; of RotateBy, in whole turns
    std::optional<float> x, y, z;                   // one axis of any of those
    float time = 1;
    float speed = 0;  // units or degrees a second, in place of `time`
    float delay = 0;  // before each run
    Ease easetype = Ease::OutExpo;
    LoopType looptype = LoopType::None;
    bool islocal = false;
    bool ignoretimescale = false;
    Callback<> oncomplete;  // after each run: `{this, &Card::Flip}`
};

Tween MoveTo(Ref<GameObject> object, const Options& options);
Tween RotateTo(Ref<GameObject> object, const Options& options);  // each axis the short way round
Tween RotateBy(Ref<GameObject> object, const Options& options);
Tween ScaleTo(Ref<GameObject> object, const Options& options);
// Shakes are always local, and take neither a speed nor an ease.
Tween ShakePosition(Ref<GameObject> object, const Options& options);
Tween ShakeRotation(Ref<GameObject> object, const Options& options);
Tween ShakeScale(Ref<GameObject> object, const Options& options);

void Stop(Ref<GameObject> object);

}  // namespace engine::Glide
