/*
 * Evaluates a curve as cubic pieces between neighbouring keys, and builds two common two-key
 * curves.
 */
#include "engine/core/curve.hpp"

#include <algorithm>

namespace engine {

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // Finds the first key later than `time`. Of keys at the same time the last one wins, and
    // `span` below is never zero.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;
    const Key &a = next[-1], &b = *next;
    const float span = b.time - a.time, t = (time - a.time) / span, rest = 1 - t;
    // Slopes are per unit of time, hence the factor `span`.
    return a.value + (b.value - a.value) * t * t * (3 - 2 * t) + span * t * rest * (a.outSlope * rest - b.inSlope * t);
}

Curve Curve::Linear(float fromTime, float from, float toTime, float to) {
    // Equal times would divide by zero.
    const float slope = toTime > fromTime ? (to - from) / (toTime - fromTime) : 0;
    return {{{fromTime, from, slope, slope}, {toTime, to, slope, slope}}};
}

Curve Curve::EaseInOut(float fromTime, float from, float toTime, float to) {
    // The slopes stay 0, so the curve leaves and arrives flat.
    return {{{fromTime, from}, {toTime, to}}};
}

}  // namespace engine
