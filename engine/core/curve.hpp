#pragma once

#include <vector>

namespace engine {

// A function of time through keys, flat outside them. In content: a number, or keys `[[0, 0], [1, 1]]` joined by
// straight lines; a key with a third number has that slope.
struct Curve {
    struct Key {
        float time = 0, value = 0, inSlope = 0, outSlope = 0;
    };
    std::vector<Key> keys;  // in order of time

    float Evaluate(float time) const;  // 0 without keys

    static Curve Linear(float fromTime, float from, float toTime, float to);
    static Curve EaseInOut(float fromTime, float from, float toTime, float to);
};

}  // namespace engine
