/*
 * Flattens a recipe into a list of timed cues and works out how long the result lasts.
 * Arranger.Add goes through layers and tracks; a layer yields cues or descends into another
 * recipe, and a track turns each note into a run of its instrument's recipe. The cue handed down
 * gathers start, gain and pitch on the way, so a cue at the bottom needs no reference to its
 * parents. The constructor fills the cues first, since the length may depend on them.
 */
#include "engine/audio/arrangement.hpp"

#include "engine/audio/dsp.hpp"
#include "engine/audio/reverb.hpp"

namespace engine::audio {
namespace {

using Cue = Arrangement::Cue;

// Bounds on a recipe that holds itself or has a mistyped number.
constexpr int kDeepest = 6;
constexpr size_t kMostCues = 50000;
constexpr float kLongestSeconds = 180;

// Notes end a little early, so that repeated ones are heard apart.
constexpr float kLegato = 0.88f;

int BarCount(const Recipe& recipe) {
    int bars = recipe.chords.bars;
    for (const Track& track : recipe.tracks) {
        // A track with a bar range counts to its last bar, one without counts its phrase once.
        bars = std::max(bars, track.bars ? int(track.bars.points.back()) : track.notes.bars);
    }
    return bars;
}

float SecondsAt(const Recipe& recipe, float bars) {
    const float beats = bars * float(recipe.beats);
    const float inBeat = beats - std::floor(beats);
    // Swing delays the middle of a beat most and whole beats not at all. With a swing of 1, half a
    // beat comes at 0.5 + 0.5 / 3, about 0.67 of the beat.
    const float late = recipe.swing / 3 * std::min(inBeat, 1 - inBeat);
    return (beats + late) * 60 / std::max(recipe.tempo, 1.0f);
}

class Arranger {
public:
    explicit Arranger(std::vector<Cue>& cues) : cues_(cues) {}

    void Add(const Recipe& recipe, const Cue& within, int depth) {
        if (depth > kDeepest) return;
        for (const Layer& layer : recipe.layers) AddLayer(layer, within, depth);
        for (const Track& track : recipe.tracks) AddTrack(recipe, track, within, depth);
    }

private:
    void AddLayer(const Layer& layer, const Cue& within, int depth) {
        float start = within.start + layer.start;
        for (int i = 0; i < layer.times && cues_.size() < kMostCues; ++i) {
            // Runs from 0 to 1 over the repeats. With three repeats and a fade of 0.5 the volume
            // is scaled by 1, 0.75 and 0.5.
            const float progress = float(i) / float(std::max(1, layer.times - 1));
            Cue cue = within;
            // Jitter only delays, and it is not added to `start`, so it does not build up over the
            // repeats.
            cue.start = start + layer.jitter * std::abs(chance_.Next());
            cue.gain *= layer.volume * std::lerp(1.0f, layer.fade, progress);
            cue.tone.semitones += layer.transpose + layer.rise * float(i) + layer.vary * chance_.Next();
            start += Sample(layer.every, progress);

            if (layer.sound.recipe) {
                if (layer.length > 0) cue.tone.held = layer.length;
                Add(*layer.sound.recipe, cue, depth + 1);
                continue;
            }
            cue.tone.layer = &layer;
            // Such a layer drops the held time it was given, so its tone does not vary with the
            // length of the note.
            if (layer.length > 0 || (layer.ring > 0 && layer.sustain <= 0)) cue.tone.held = 0;
            // A cue that would start before zero or reach the time limit is left out whole, not
            // shortened.
            if (cue.start >= 0 && cue.start + cue.tone.Seconds() < kLongestSeconds) cues_.push_back(cue);
        }
    }

    void AddTrack(const Recipe& recipe, const Track& track, const Cue& within, int depth) {
        // A phrase of no bars would never advance the loop below.
        if (!track.instrument.recipe || track.notes.bars == 0) return;
        // Bars are written from 1 with the last included: 5 to 8 gives indices 4 to 7.
        const int first = track.bars ? int(track.bars.points.front()) - 1 : 0;
        const int end = track.bars ? int(track.bars.points.back()) : BarCount(recipe);
        for (int bar = first; bar < end; bar += track.notes.bars) {
            for (const Phrase::Note& note : track.notes.notes) {
                const float time = float(bar) + note.start;
                // The last repeat of a phrase may run past the end; its notes from there on are
                // dropped.
                if (time < float(end)) AddNote(recipe, track, note, time, within, depth);
            }
        }
    }

    void AddNote(const Recipe& recipe, const Track& track, const Phrase::Note& note, float time, Cue cue, int depth) {
        // The length is the difference of two swung times, so it follows the swing too. Half a
        // second gives 0.5 * 0.88 * 64 = 28.16, rounded up to 29 / 64, about 0.45 seconds.
        const float start = SecondsAt(recipe, time);
        const float beats = note.start * float(recipe.beats);
        const bool onBeat = std::abs(beats - std::round(beats)) < 0.01f;
        cue.start += start;
        // Rounded, so that notes of one length share their samples.
        cue.tone.held = std::ceil((SecondsAt(recipe, time + note.length) - start) * kLegato * 64) / 64;
        cue.gain *= track.volume * note.force * (onBeat ? 1 : 0.85f);
        cue.pan = track.pan;

        for (int pitch : recipe.chords.Resolve(note, time, track.low.semitones)) {
            Cue played = cue;
            played.tone.semitones += float(pitch) + track.transpose;
            Add(*track.instrument.recipe, played, depth + 1);
            cue.start += 0.004f;  // a chord is strummed, which also keeps its peaks apart

            // At 120 beats a minute without swing the echoes come 0.375 seconds apart. Each is
            // scaled from the one before, so an echo of 0.5 gives a half, then a quarter.
            const float echoBeats = recipe.swing > 0 ? 1 : 0.75f;
            for (int i = 0; i < 2 && track.echo > 0; ++i) {
                played.start += echoBeats * SecondsAt(recipe, 1) / float(recipe.beats);
                played.gain *= track.echo;
                played.pan = i == 0 ? -0.7f : 0.7f;
                Add(*track.instrument.recipe, played, depth + 1);
            }
        }
    }

    std::vector<Cue>& cues_;
    Noise chance_{7};
};

}  // namespace

Arrangement::Arrangement(const Recipe& recipe) {
    Arranger(cues).Add(recipe, {}, 0);
    for (const Cue& cue : cues) ringsUntil = std::max(ringsUntil, cue.start + cue.tone.Seconds());

    const bool loopsItsBars = recipe.loop && !recipe.tracks.empty();
    // Kept before the reverb is added, because a loop without tracks ends with its last tone.
    const float lastTone = ringsUntil;
    if (recipe.reverb > 0) ringsUntil += kReverbSeconds * 0.6f;
    // A given length wins. A loop with tracks lasts exactly its bars even if tones ring on: 8 bars
    // of 4 beats at 120 make 16 seconds. A sound that does not loop includes its reverb.
    seconds = recipe.length > 0 ? recipe.length
              : loopsItsBars    ? SecondsAt(recipe, float(BarCount(recipe)))
              : recipe.loop     ? lastTone
                                : ringsUntil;
    seconds = std::clamp(seconds, 0.01f, kLongestSeconds);
}

}  // namespace engine::audio
