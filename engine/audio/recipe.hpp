#pragma once

#include <string>
#include <vector>

#include "engine/audio/mixer.hpp"
#include "engine/audio/notation.hpp"

// What a sound is made from. docs/sound.md explains each field with examples.
namespace engine::audio {

struct Recipe;

// One number, or several that are passed through evenly. A note name stands for its frequency.
struct Contour {
    std::vector<float> points;

    explicit operator bool() const { return !points.empty(); }
    float Point(size_t index) const { return index < points.size() ? points[index] : 0; }
};

// Another sound used as an ingredient. It is written at A4, and is transposed to the note that it plays.
struct Ingredient {
    const Recipe* recipe = nullptr;
};

struct Pitch {
    int semitones = -21;  // above A4
};

ENUM(Wave, Sine, Triangle, Square, Pulse, Saw, Noise, Crackle);

// One strand of a sound: a wave, a spoken text or another sound. Times are in seconds, frequencies in hertz.
struct Layer {
    Wave wave = Wave::Sine;
    std::string say;
    Ingredient sound;

    float start = 0;
    float length = 0;  // 0: as long as it rings, or else as the note that plays it
    float volume = 1;
    float attack = 0.003f;
    float ring = 0;  // the time it takes to die away, down to `sustain`
    float sustain = 0;
    float release = 0.03f;
    Contour swell;  // volume over the length

    Contour pitch{{440}};
    float transpose = 0;
    float sweep = 0;  // the time that the pitch and filter contours take; 0: the length
    Contour lowpass, highpass, bandpass;
    float resonance = 0.8f;
    Contour overtones;  // ratios of further sine waves, as in wood, glass and metal
    Contour fm;         // ratio, depth
    Contour vibrato;    // rate, semitones
    Contour tremolo;    // rate, depth
    float detune = 0;   // semitones between two copies of the wave
    float drive = 0;
    float throat = 1;
    float breath = 0;

    int times = 1;
    Contour every;     // the gap between repeats, from the first to the last
    float jitter = 0;  // each repeat is up to this much later
    float rise = 0;    // semitones added at each repeat
    float vary = 0;    // each repeat is up to this many semitones off
    float fade = 1;    // the volume of the last repeat
};

// One player of a tune. The notes repeat until the last of its bars.
struct Track {
    Ingredient instrument;
    Phrase notes;
    Contour bars;  // the first and the last, counted from 1; none: all
    Pitch low;     // chords and their degrees are played from this note up
    float transpose = 0;
    float volume = 1;
    float pan = 0;
    float echo = 0;
};

struct Recipe {
    std::vector<Layer> layers;
    std::vector<Track> tracks;
    Harmony chords;
    float tempo = 120;
    int beats = 4;    // in a bar
    float swing = 0;  // 1 makes a pair of eighths two to one

    float length = 0;  // 0: a tune's bars if it loops, or else until all has died away
    bool loop = false;
    float reverb = 0;
    float volume = 1;  // every sound is first brought to the same loudness
    AudioGroup group = AudioGroup::SFX;
};

}  // namespace engine::audio
