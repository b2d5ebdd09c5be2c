/*
 * Stores a level in decibels for each group and turns it into a gain.
 */
#include "engine/audio/mixer.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine::Mixer {
namespace {

std::array<float, 4> groupDecibels{};

float OwnGain(AudioGroup group) {
    // Every 20 dB is a factor of ten, so -20 gives 0.1. The floor gives exactly 0, not 0.0001.
    return Decibels(group) <= kSilentDecibels ? 0 : std::pow(10.0f, Decibels(group) / 20);
}

}  // namespace

void SetDecibels(AudioGroup group, float decibels) {
    groupDecibels.at(size_t(group)) = std::max(kSilentDecibels, decibels);
}

float Decibels(AudioGroup group) { return groupDecibels.at(size_t(group)); }

float Gain(AudioGroup group) {
    return OwnGain(AudioGroup::Master) * (group == AudioGroup::Master ? 1 : OwnGain(group));
}

}  // namespace engine::Mixer
