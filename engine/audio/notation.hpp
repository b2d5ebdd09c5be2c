#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::audio {

// Semitones above A4 of a name such as "C5", "F#3" or "Bb2".
std::optional<int> ParseNote(std::string_view name);
float Hertz(float semitonesAboveA4);

// Both notations split a line into bars at '|', and the words of a bar share it evenly. Times are in bars.

// A line of notes, such as "C5 . E5 G5 | 1 - 5_ c | x o X .".
struct Phrase {
    enum class Kind { Pitch, Degree, Chord };
    struct Note {
        float start = 0;
        float length = 0;
        Kind kind = Kind::Pitch;
        int semitones = 0;  // above A4 for a pitch; added to the chord's tone otherwise
        int degree = 0;     // index into the chord's tones
        float force = 1;
    };

    std::vector<Note> notes;
    int bars = 0;

    // Returns what is wrong with the text, or nothing.
    std::optional<std::string> Parse(std::string_view text);
};

// A line of chords, such as "C | Am | F G7".
struct Harmony {
    struct Chord {
        float start = 0;
        int root = 0;
        std::vector<int> tones;  // semitones above the root
    };

    std::vector<Chord> chords;
    int bars = 0;

    std::optional<std::string> Parse(std::string_view text);

    // The pitches that a note stands for at that time, with the chord set as low as `lowest` allows.
    std::vector<int> Resolve(const Phrase::Note& note, float time, int lowest) const;
};

}  // namespace engine::audio
