#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/audio/dsp.hpp"

namespace engine::audio {

// Babbles a text: a buzz and a hiss through a mouth that takes one shape for each letter.
class Speaker {
public:
    // `throat` is 1 for a grown man, about 1.4 for a child and below 1 for a giant. `breath` 1 is a whisper.
    Speaker(std::string_view text, float seconds, float throat, float breath, uint32_t seed);

    float Next(float hertz);
    // How far open the mouth is, 0 to 1, `seconds` into the text: wide on an open vowel, shut on m, b and p.
    float Openness(float seconds) const;

private:
    struct Shape {
        std::array<float, 3> formants{500, 1500, 2500};
        float voice = 0;
        float air = 0;
        float hiss = 0;
        float hissHertz = 4000;
        float length = 1;  // relative to the other letters
        float stress = 0;  // semitones
        float open = 0;    // the jaw, 0 to 1
    };

    void Spell(std::string_view text);
    void MoveMouth();

    std::vector<Shape> shapes_;
    Shape now_;
    size_t letter_ = 0;
    size_t sample_ = 0;
    float letterEnd_ = 0;
    float samplesPerLength_ = 0;
    float throat_, breath_;
    float waver_ = 0;
    float bend_ = 1;
    Noise noise_;
    Oscillator cords_;
    std::array<Filter, 4> mouth_;
    Filter teeth_;
};

}  // namespace engine::audio
