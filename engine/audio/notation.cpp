/*
 * Turns lines of text into timed notes and chords, and settles chord-based notes into pitches.
 * Both parsers cut a line with the same splitter and count time in bars from 0, and pitches are
 * whole semitones from A4. Phrase::Parse leaves chord words and degrees open; Harmony::Resolve
 * later fixes them against the chord that is sounding at their time.
 */
#include "engine/audio/notation.hpp"

#include <fmt/format.h>

#include <cmath>
#include <map>
#include <ranges>
#include <sstream>

namespace engine::audio {
namespace {

using Bar = std::vector<std::string>;

// Bars without words are dropped, so "C | | G" has two bars and a '|' at either end adds none.
// Callers can therefore divide by a bar's size.
std::vector<Bar> SplitBars(std::string_view text) {
    std::vector<Bar> bars;
    for (auto part : std::views::split(text, '|')) {
        std::istringstream words{std::string(part.begin(), part.end())};
        Bar bar;
        for (std::string word; words >> word;) bar.push_back(word);
        if (!bar.empty()) bars.push_back(std::move(bar));
    }
    return bars;
}

// Takes a letter and its sharp or flat off the front of the text; gives semitones above the A of the same octave.
std::optional<int> TakeLetter(std::string_view& text) {
    // Octaves begin at C, so C to G lie below the A of their own octave: C4 is nine semitones
    // under A4.
    constexpr int kAboveA[] = {0, 2, -9, -7, -5, -4, -2};
    if (text.empty() || text[0] < 'A' || text[0] > 'G') return std::nullopt;
    const int natural = kAboveA[text[0] - 'A'];
    text.remove_prefix(1);
    const int shift = text.starts_with('#') ? 1 : text.starts_with('b') ? -1 : 0;
    if (shift != 0) text.remove_prefix(1);
    return natural + shift;
}

std::optional<Phrase::Note> ParseWord(std::string_view word) {
    using Kind = Phrase::Kind;
    if (word == "x") return Phrase::Note{};
    if (word == "X") return Phrase::Note{.force = 1.3f};
    if (word == "o") return Phrase::Note{.force = 0.5f};
    if (const auto pitch = ParseNote(word)) return Phrase::Note{.semitones = *pitch};

    int shift = 0;
    // Each suffix moves the note by an octave, so "5_" becomes the degree at index 2, twelve
    // semitones down.
    for (; word.ends_with('^') || word.ends_with('_'); word.remove_suffix(1)) shift += word.back() == '^' ? 12 : -12;
    if (word == "c") return Phrase::Note{.kind = Kind::Chord, .semitones = shift};
    if (word == "8") return Phrase::Note{.kind = Kind::Degree, .semitones = shift + 12};
    if (word == "1" || word == "3" || word == "5" || word == "7") {
        return Phrase::Note{.kind = Kind::Degree, .semitones = shift, .degree = (word[0] - '1') / 2};
    }
    return std::nullopt;
}

// Gives the lowest pitch of the same name at or above `lowest`. The second modulo is for
// differences below zero: from -21, a pitch of -23 gives -2, then 10, and so -11.
int LowestFrom(int lowest, int pitch) { return lowest + ((pitch - lowest) % 12 + 12) % 12; }

}  // namespace

std::optional<int> ParseNote(std::string_view name) {
    const auto letter = TakeLetter(name);
    if (!letter || name.size() != 1 || name[0] < '0' || name[0] > '9') return std::nullopt;
    // "Bb2" is 2 - 1 + 12 * (2 - 4) = -23.
    return *letter + 12 * (name[0] - '4');
}

float Hertz(float semitonesAboveA4) { return 440 * std::exp2(semitonesAboveA4 / 12); }

std::optional<std::string> Phrase::Parse(std::string_view text) {
    *this = {};
    bool sounding = false;
    for (const Bar& bar : SplitBars(text)) {
        // Halves and thirds are rhythms; a bar of seven is a word left out.
        if (288 % bar.size() != 0) return fmt::format("bar {} has {} steps, which is no rhythm", bars + 1, bar.size());
        const float step = 1.0f / float(bar.size());
        for (size_t i = 0; i < bar.size(); ++i) {
            if (bar[i] == "-") {
                // A hold after a rest, or before the first note, stays silent. `sounding` outlives
                // the bar, so a hold can also carry a note over the bar line.
                if (sounding) notes.back().length += step;
                continue;
            }
            sounding = bar[i] != ".";
            if (!sounding) continue;
            auto note = ParseWord(bar[i]);
            if (!note) return fmt::format("expected a note such as C5, 1, c, x, - or . but found '{}'", bar[i]);
            note->start = float(bars) + float(i) * step;
            note->length = step;
            notes.push_back(*note);
        }
        ++bars;
    }
    return std::nullopt;
}

std::optional<std::string> Harmony::Parse(std::string_view text) {
    static const std::map<std::string_view, std::vector<int>> kQualities = {
        {"", {0, 4, 7}},    {"m", {0, 3, 7}},   {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}}, {"maj7", {0, 4, 7, 11}},
        {"dim", {0, 3, 6}}, {"aug", {0, 4, 8}}, {"sus", {0, 5, 7}},   {"6", {0, 4, 7, 9}},
    };
    *this = {};
    for (const Bar& bar : SplitBars(text)) {
        for (size_t i = 0; i < bar.size(); ++i) {
            std::string_view rest = bar[i];
            const auto root = TakeLetter(rest);
            const auto quality = kQualities.find(rest);
            if (!root || quality == kQualities.end()) {
                return fmt::format("expected a chord such as C, F#m or G7 but found '{}'", bar[i]);
            }
            // "C | Am | F G7" puts its chords at 0, 1, 2 and 2.5.
            chords.push_back({float(bars) + float(i) / float(bar.size()), *root, quality->second});
        }
        ++bars;
    }
    return std::nullopt;
}

std::vector<int> Harmony::Resolve(const Phrase::Note& note, float time, int lowest) const {
    if (note.kind == Phrase::Kind::Pitch) return {note.semitones};
    if (chords.empty()) return {};

    // The chords start over when the time passes their last bar. The small push lets a time that
    // rounding left just short of a change find the new chord.
    const float inLine = std::fmod(time + 1e-3f, float(bars));
    const Chord* chord = &chords.front();
    for (const Chord& next : chords) {
        if (next.start <= inLine) chord = &next;
    }
    if (note.kind == Phrase::Kind::Degree) {
        // A triad has no seventh, so a 7 there becomes the root an octave up.
        const int above = size_t(note.degree) < chord->tones.size() ? chord->tones[note.degree] : 12;
        return {LowestFrom(lowest, chord->root) + above + note.semitones};
    }
    // Folding every tone into one octave makes neighbouring chords move by small steps.
    std::vector<int> pitches;
    // With `lowest` at -21, C gives -21, -17, -14 and F gives -16, -12, -21, so both keep the same
    // C.
    for (int tone : chord->tones) pitches.push_back(LowestFrom(lowest, chord->root + tone) + note.semitones);
    return pitches;
}

}  // namespace engine::audio
