/*
 * Renders a recipe into 16-bit samples. The recipe is laid out as an arrangement of cues, whose
 * tones are mixed into one float buffer that also holds what rings on past the end. Reverb and the
 * removal of rumble come next, while that tail is still there; then it is folded or cut, and the
 * level is measured on what remains.
 */
#include "engine/audio/synthesiser.hpp"

#include <map>

#include "engine/audio/arrangement.hpp"
#include "engine/audio/dsp.hpp"
#include "engine/audio/reverb.hpp"

namespace engine::audio {
namespace {

// Root mean square of the loudest moment. Music lies under the effects.
constexpr float kEffectLoudness = 0.16f;
constexpr float kMusicLoudness = 0.1f;
constexpr float kHighestPeak = 0.8f;

std::vector<float> Mix(const Arrangement& arrangement, int channels) {
    std::vector<float> mix((SampleCount(std::max(arrangement.ringsUntil, arrangement.seconds)) + 2) * channels);
    // Equal tones are rendered once and shared by their cues. The seed is the tone's place in
    // order of first use, which keeps the result repeatable.
    std::map<Tone, std::vector<float>> rendered;
    for (const Arrangement::Cue& cue : arrangement.cues) {
        const auto [entry, isNew] = rendered.try_emplace(cue.tone);
        if (isNew) entry->second = cue.tone.Render(uint32_t(rendered.size()));

        const size_t first = SampleCount(cue.start);
        const size_t count = std::min(entry->second.size(), mix.size() / channels - first);
        for (int channel = 0; channel < channels; ++channel) {
            const float towards = channels == 1 ? 0 : channel == 0 ? -cue.pan : cue.pan;
            // Keeps the power of both sides together constant: a pan of 0 gives 1 and 1, a pan of
            // 1 gives 0 and 1.41.
            const float gain = cue.gain * std::sqrt(std::clamp(1 + towards, 0.0f, 2.0f));
            for (size_t i = 0; i < count; ++i) mix[(first + i) * channels + channel] += gain * entry->second[i];
        }
    }
    return mix;
}

// Takes out any offset, which would click and waste headroom.
void RemoveRumble(std::vector<float>& mix, int channels) {
    for (int channel = 0; channel < channels; ++channel) {
        float drift = 0;
        for (size_t i = channel; i < mix.size(); i += channels) {
            // `drift` follows only what moves slower than about 20 Hz, so subtracting it leaves
            // the rest nearly untouched.
            drift += (mix[i] + 1e-9f - drift) * 20 * kTurn * kSampleSeconds;
            mix[i] -= drift;
        }
    }
}

// Lays what rings past the end over the start, so a loop comes round without a gap. `size` must be
// a whole number of frames, or the channels would swap.
void FoldTail(std::vector<float>& mix, size_t size) {
    for (size_t i = size; i < mix.size(); ++i) mix[i % size] += mix[i];
    mix.resize(size);
}

void CutTail(std::vector<float>& mix, size_t size) {
    mix.resize(size);
    const size_t fading = std::min(size / 8, SampleCount(0.05f));
    // The last sample becomes zero, so the cut does not click.
    for (size_t i = 0; i < fading; ++i) mix[size - 1 - i] *= float(i) / float(fading);
}

// Weighs the bass down and the treble up, roughly as the ear does.
float Loudness(const std::vector<float>& mix, int channels) {
    Filter bass, treble;
    bass.Tune(120, 0.5f);
    treble.Tune(1800, 0.5f);
    float power = 0, loudest = 1e-12f;
    for (size_t i = 0; i < mix.size(); i += channels) {
        const float sample = 0.5f * (mix[i] + mix[i + channels - 1]) + 1e-9f;
        const float heard = bass.Pass(sample).high + 0.7f * treble.Pass(sample).high;
        // A running mean over about 0.15 seconds, so a single click counts for little. The tiny
        // floor keeps silence from giving a loudness of zero, by which the caller would divide.
        power += (heard * heard + 1e-12f - power) * kSampleSeconds / 0.15f;
        loudest = std::max(loudest, power);
    }
    return std::sqrt(loudest);
}

}  // namespace

Samples Synthesise(const Recipe& recipe) {
    const bool isMusic = recipe.group == AudioGroup::Music;
    const int channels = isMusic ? 2 : 1;
    const Arrangement arrangement(recipe);

    std::vector<float> mix = Mix(arrangement, channels);
    if (recipe.reverb > 0) AddReverb(mix, channels, recipe.reverb);
    RemoveRumble(mix, channels);
    (recipe.loop ? FoldTail : CutTail)(mix, SampleCount(arrangement.seconds) * channels);

    float peak = 1e-3f;
    for (float sample : mix) peak = std::max(peak, std::abs(sample));
    const float toLoudness = (isMusic ? kMusicLoudness : kEffectLoudness) / Loudness(mix, channels);
    // The second limit holds peaks to 0.8, so the conversion below cannot overflow. With a peak of
    // 0.5 and a loudness of 0.05, an effect wants 3.2 but gets 1.6. A volume below 1 lowers both
    // limits, so it still quietens a sound that is held back by its peak.
    const float gain = std::min(toLoudness * recipe.volume, kHighestPeak / peak * std::min(recipe.volume, 1.0f));

    Samples samples{.values = std::vector<int16_t>(mix.size()), .channels = channels};
    for (size_t i = 0; i < mix.size(); ++i) samples.values[i] = int16_t(std::lrint(mix[i] * gain * 32767));
    return samples;
}

}  // namespace engine::audio
