#pragma once

#include "engine/tween/tween.hpp"

namespace engine::tween {

// Unclamped, and exact at both ends.
template <class V>
V Mix(V from, V to, float t) {
    return t == 1 ? to : from + (to - from) * t;
}

// Takes a number or a vector from what `get` returns at the start to `to`.
template <class V, class Get, class Set>
Tween Property(Ref<Object> target, V to, float seconds, Get get, Set set) {
    return Tween::Custom(target, seconds, [=] {
        const V from = get();
        return Tween::Motion{[=](float t) { set(Mix(from, to, t)); }, glm::distance(from, to)};
    });
}

}  // namespace engine::tween
