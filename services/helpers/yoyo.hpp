#pragma once

#include "engine/game.hpp"

namespace DOTweenYOYOExtension {

// Calls back each time a ping-pong tween has been there and back again.
inline Tween OnFullYoyoCycle(Tween tween, Callback<> callback) {
    return tween.On(Tween::Moment::Step, [callback, steps = std::make_shared<int>(0)] {
        if (++*steps % 2 == 0) callback();
    });
}

}  // namespace DOTweenYOYOExtension
