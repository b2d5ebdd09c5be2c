#pragma once

#include <vector>

namespace engine::audio {

// How long the room goes on ringing.
constexpr float kReverbSeconds = 1.1f;

// Adds a room to interleaved samples of one or two channels. `amount` is 0 to 1.
void AddReverb(std::vector<float>& samples, int channels, float amount);

}  // namespace engine::audio
