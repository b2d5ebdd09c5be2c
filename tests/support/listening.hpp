#pragma once

#include "engine/audio/device.hpp"
#include "tools/driver/driver.hpp"

// The loudest sample of the mix over the next `seconds`, the effects and the interface silenced: only music is heard.
// The loopback device must be open.
inline float MusicPeak(Driver& game, float seconds) {
    Mixer::SetDecibels(AudioGroup::SFX, Mixer::kSilentDecibels);
    Mixer::SetDecibels(AudioGroup::UI, Mixer::kSilentDecibels);
    float peak = 0;
    for (int frame = 0; frame < RoundToInt(seconds * Driver::kFramesPerSecond); ++frame) {
        game.StepFrames();
        for (const float sample : audio::ReadLoopback(1.0f / Driver::kFramesPerSecond))
            peak = std::max(peak, std::abs(sample));
    }
    return peak;
}
