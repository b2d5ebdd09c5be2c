#pragma once

#include <compare>
#include <cstdint>
#include <vector>

#include "engine/audio/recipe.hpp"

namespace engine::audio {

// A layer sounded once. Equal tones have equal samples, so a tune renders each of its notes only once.
struct Tone {
    const Layer* layer = nullptr;
    float held = 0.2f;  // the length of the note that plays it
    float semitones = 0;

    auto operator<=>(const Tone&) const = default;

    float Seconds() const;

    // One channel with a peak of 1.
    std::vector<float> Render(uint32_t seed) const;
};

// The contour's value at `progress` from 0 to 1.
float Sample(const Contour& contour, float progress);

}  // namespace engine::audio
