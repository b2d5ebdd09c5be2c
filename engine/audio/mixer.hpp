#pragma once

#include "engine/content/enums.hpp"

namespace engine {

// Every sound plays in one group, and every group through Master.
ENUM(AudioGroup, Master, SFX, UI, Music);

namespace Mixer {

constexpr float kSilentDecibels = -80;

// 0 dB leaves a group as it is; kSilentDecibels or less silences it.
void SetDecibels(AudioGroup group, float decibels);
float Decibels(AudioGroup group);

// What a sound in that group is multiplied by, Master included.
float Gain(AudioGroup group);

}  // namespace Mixer
}  // namespace engine
