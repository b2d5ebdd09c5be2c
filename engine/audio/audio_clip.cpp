/*
 * Reads the text forms used in sound recipes (notes, contours, ingredients, phrases and harmonies)
 * and lists the fields of layers, tracks and clips. A clip that lacks something it needs in order
 * to play is refused in OnLoad. Its length is worked out only when first asked for, by writing out
 * the arrangement.
 */
#include "engine/audio/audio_clip.hpp"

#include "engine/audio/arrangement.hpp"
#include "engine/content/declare.hpp"
#include "engine/core/text.hpp"

namespace engine::content {

template <>
struct Codec<audio::Contour> {
    static void Read(const Node& node, audio::Contour& contour, const Reader&) {
        contour.points.clear();
        // A lone scalar counts as a list of one. Each point is tried as a note first and becomes a
        // frequency in hertz; anything else is read as a plain number, so one contour may mix
        // both.
        for (const Node& point : node.IsScalar() ? std::vector{node} : node.Items()) {
            const auto note = audio::ParseNote(point.AsText());
            contour.points.push_back(note ? audio::Hertz(float(*note)) : ReadAs<float>(point));
        }
    }
};

template <>
struct Codec<audio::Pitch> {
    static void Read(const Node& node, audio::Pitch& pitch, const Reader&) {
        const auto note = audio::ParseNote(node.AsText());
        if (!note) node.FailExpected("a note such as G3");
        pitch.semitones = *note;
    }
};

template <>
struct Codec<audio::Ingredient> {
    static void Read(const Node& node, audio::Ingredient& ingredient, const Reader& reader) {
        // A clip is itself a recipe, which lets one sound be built from others.
        ingredient.recipe = ReadAs<Ref<AudioClip>>(node, reader).Pointer();
    }
};

template <class Line>
    requires std::same_as<Line, audio::Phrase> || std::same_as<Line, audio::Harmony>
struct Codec<Line> {
    static void Read(const Node& node, Line& line, const Reader&) {
        // Parse returns a message when it fails and nothing when it succeeds.
        if (const auto mistake = line.Parse(node.AsText())) node.Fail(*mistake);
    }
};

}  // namespace engine::content

namespace engine::audio {

RECORD(Layer, sound, wave, say, start, length, volume, attack, ring, sustain, release, swell, pitch, transpose, sweep,
       lowpass, highpass, bandpass, resonance, overtones, fm, vibrato, tremolo, detune, drive, throat, breath, times,
       every, jitter, rise, vary, fade);
RECORD(Track, instrument, notes, bars, low, transpose, volume, pan, echo);

}  // namespace engine::audio

namespace engine {

ASSET(AudioClip, Asset, FIELDS(layers, tracks, chords, tempo, beats, swing, length, loop, reverb, volume, group));

float AudioClip::Length() const {
    // Zero means not yet worked out. The result is kept, so a field changed after the first call
    // no longer alters the length.
    if (seconds_ == 0) seconds_ = audio::Arrangement(*this).seconds;
    return seconds_;
}

void AudioClip::OnLoad() {
    if (layers.empty() && tracks.empty()) throw Fault("a sound needs layers or tracks");
    for (const audio::Track& track : tracks) {
        if (!track.instrument.recipe) throw Fault("a track needs an instrument");
        // Any kind but Pitch depends on the tune's chords, so a single such note is enough to
        // refuse a tune with zero bars of them.
        const auto needsChord = [](const auto& note) { return note.kind != audio::Phrase::Kind::Pitch; };
        if (chords.bars == 0 && std::ranges::any_of(track.notes.notes, needsChord)) {
            throw Fault("a track plays chords or their degrees, but the tune has no chords");
        }
    }
}

}  // namespace engine
