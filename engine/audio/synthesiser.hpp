#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/recipe.hpp"

namespace engine::audio {

// Interleaved, at kSampleRate. Only music has two channels, because only one channel can be given a place.
struct Samples {
    std::vector<int16_t> values;
    int channels = 1;
};

// Only reads the recipe, so it may run on any thread. The same recipe always gives the same samples.
Samples Synthesise(const Recipe& recipe);

}  // namespace engine::audio
