#pragma once

#include <vector>

#include "engine/audio/tone.hpp"

namespace engine::audio {

// A recipe with its repeats, notes and ingredients written out. This is cheap: no sample is computed.
struct Arrangement {
    struct Cue {
        Tone tone;
        float start = 0;
        float gain = 1;
        float pan = 0;
    };

    explicit Arrangement(const Recipe& recipe);

    std::vector<Cue> cues;
    float ringsUntil = 0;  // the reverb included
    float seconds = 0;     // a loop's tail lies beyond this and is heard over its start
};

}  // namespace engine::audio
