/*
 * Renders one layer at one pitch into mono samples with a peak of 1. Render drives a Player: Step
 * updates pitch, filters and ringing at a coarse rate, Next makes each sample from the
 * oscillators, noise or speaker, and Envelope shapes the volume. Step has to come before the first
 * Next, since until then the pitch is 0 and the filters are untuned.
 */
#include "engine/audio/tone.hpp"

#include <optional>

#include "engine/audio/dsp.hpp"
#include "engine/audio/speech.hpp"

namespace engine::audio {
namespace {

// Contours and filters follow time at this coarser step.
constexpr size_t kSamplesPerStep = 16;

// A ring falls by about 43 dB.
constexpr float kRingDecay = 5;

// No points give 0 and a single one is constant. Three points at 0.75 give place 1.5, halfway from
// the second to the third. The cap on `index` lets a progress of 1 end on the last point instead
// of reading past it.
template <class Blend>
float Interpolate(const Contour& contour, float progress, Blend blend) {
    if (contour.points.size() < 2) return contour.Point(0);
    const float place = std::clamp(progress, 0.0f, 1.0f) * float(contour.points.size() - 1);
    const size_t index = std::min(size_t(place), contour.points.size() - 2);
    return blend(contour.points[index], contour.points[index + 1], place - float(index));
}

// Frequencies glide by equal intervals, as the ear measures them.
float SampleHertz(const Contour& contour, float progress) {
    return Interpolate(contour, progress, [](float from, float to, float t) {
        // Halfway from 220 to 880 is 440, not 550. The floor of 1 Hz keeps a zero from wiping out
        // the whole glide.
        return std::pow(std::max(from, 1.0f), 1 - t) * std::pow(std::max(to, 1.0f), t);
    });
}

// A contour without points reads as 0 and 0, so an unset wobble has no effect.
float Wobble(const Contour& rateAndDepth, float time) {
    return rateAndDepth.Point(1) * std::sin(kTurn * rateAndDepth.Point(0) * time);
}

float HeldSeconds(const Tone& tone) {
    const Layer& layer = *tone.layer;
    if (layer.length > 0) return layer.length;
    // A sound that dies away by itself ignores how long its note is held; one with a `sustain`
    // needs the note to end it.
    return layer.ring > 0 && layer.sustain <= 0 ? layer.attack + layer.ring : tone.held;
}

class Player {
public:
    Player(const Tone& tone, uint32_t seed)
        : layer_(*tone.layer),
          held_(HeldSeconds(tone)),
          ratio_(std::exp2(tone.semitones / 12)),
          spread_(std::exp2(layer_.detune / 24)),
          noise_(seed),
          overtones_(layer_.overtones.points.size()) {
        // A higher voice comes from a slightly smaller throat.
        const float throat = layer_.throat * std::pow(ratio_, 0.25f);
        if (!layer_.say.empty()) speaker_.emplace(layer_.say, held_, throat, layer_.breath, seed);
    }

    void Step(float time) {
        // Without a `sweep`, the contours reach their last point when the hold ends and stay there
        // through the release.
        const float progress = time / (layer_.sweep > 0 ? layer_.sweep : held_);
        hertz_ = SampleHertz(layer_.pitch, progress) * ratio_ * std::exp2(Wobble(layer_.vibrato, time) / 12);
        if (layer_.lowpass) low_.Tune(SampleHertz(layer_.lowpass, progress), layer_.resonance);
        if (layer_.highpass) high_.Tune(SampleHertz(layer_.highpass, progress), 0.7f);
        // Only the band moves with the note played; the low and high cuts stay at the frequencies
        // written.
        if (layer_.bandpass) band_.Tune(SampleHertz(layer_.bandpass, progress) * ratio_, layer_.resonance);
        ringing_ = Ringing(time);
    }

    float Next() {
        float sample = Source();
        // Drive adds overtones, so it comes before the filters, which can then tame them.
        if (layer_.drive > 0) sample = std::tanh(sample * (1 + layer_.drive));
        if (layer_.bandpass) sample = band_.Pass(sample).band;
        if (layer_.lowpass) sample = low_.Pass(sample).low;
        if (layer_.highpass) sample = high_.Pass(sample).high;
        return sample;
    }

    float Envelope(float time) const {
        const float opening = std::min(1.0f, time / std::max(layer_.attack, 2e-4f));
        // Stays at 1 until the hold ends: with a hold of 1 and a release of 0.5, it is 0.5 at 1.25
        // seconds. The shortest attack and release avoid a division by zero and a hard click.
        const float closing = std::clamp(1 - (time - held_) / std::max(layer_.release, 2e-3f), 0.0f, 1.0f);
        const float swell = layer_.swell ? Sample(layer_.swell, time / held_) : 1;
        // Tremolo only lowers the volume: a depth of 0.4 swings between 0.6 and 1.
        const float tremolo = 1 - (layer_.tremolo.Point(1) - Wobble(layer_.tremolo, time)) / 2;
        return opening * Ringing(time) * closing * swell * tremolo;
    }

private:
    float Ringing(float time) const {
        if (layer_.ring <= 0) return 1;
        // Full until the attack is over, then down to within 1% of the way to `sustain` after
        // `ring` seconds.
        const float left = std::exp(-kRingDecay * std::max(0.0f, time - layer_.attack) / layer_.ring);
        return std::lerp(layer_.sustain, 1.0f, left);
    }

    float Source() {
        if (speaker_) return speaker_->Next(hertz_);
        if (layer_.wave == Wave::Noise) return noise_.Next();
        if (layer_.wave == Wave::Crackle) {
            // The pitch is the number of clicks in a second.
            return std::abs(noise_.Next()) < hertz_ * kSampleSeconds ? noise_.Next() : 0;
        }
        float bend = 0;
        if (layer_.fm) {
            modulator_.Advance(hertz_ * layer_.fm.Point(0));
            // The depth fades with the ring, so the tone grows purer as it dies. Of the waves in
            // Read, only the sine uses the bend.
            bend = modulator_.Sine() * layer_.fm.Point(1) * ringing_;
        }
        float sample = Read(first_, hertz_ * spread_, bend);
        if (layer_.detune > 0) sample += 0.7f * Read(second_, hertz_ / spread_, bend);
        // Each overtone is softer than the one before, and dies sooner.
        float weight = 0.6f * ringing_;
        // At full ring the weights are 0.6, 0.42 and 0.29. With the ring at 0.25 the first is down
        // to a quarter and the second to an eighth.
        for (size_t i = 0; i < overtones_.size(); ++i, weight *= 0.7f * std::sqrt(ringing_)) {
            const float hertz = hertz_ * layer_.overtones.points[i];
            overtones_[i].Advance(hertz);
            // Very high overtones are left out, as they could fold back into audible false tones,
            // but they still advance and so keep their phase if the pitch falls again.
            if (hertz < 16000) sample += weight * overtones_[i].Sine();
        }
        return sample;
    }

    float Read(Oscillator& oscillator, float hertz, float bend) const {
        oscillator.Advance(hertz);
        switch (layer_.wave) {
            case Wave::Triangle: return oscillator.Triangle();
            case Wave::Square: return oscillator.Pulse(0.5f);
            case Wave::Pulse: return oscillator.Pulse(0.25f);
            case Wave::Saw: return oscillator.Saw();
            default: return oscillator.Sine(bend);
        }
    }

    const Layer& layer_;
    float held_, ratio_, spread_;
    float hertz_ = 0, ringing_ = 1;
    Noise noise_;
    Oscillator first_, second_{0.3f}, modulator_;
    std::vector<Oscillator> overtones_;
    std::optional<Speaker> speaker_;
    Filter low_, high_, band_;
};

}  // namespace

float Sample(const Contour& contour, float progress) {
    return Interpolate(contour, progress, [](float from, float to, float t) { return std::lerp(from, to, t); });
}

// The release follows the hold, so Render's buffer ends where the envelope reaches zero.
float Tone::Seconds() const { return HeldSeconds(*this) + layer->release; }

std::vector<float> Tone::Render(uint32_t seed) const {
    std::vector<float> samples(SampleCount(Seconds()));
    Player player(*this, seed);
    float peak = 1e-6f, from = 0, to = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        const size_t inStep = i % kSamplesPerStep;
        if (inStep == 0) {
            player.Step(float(i) * kSampleSeconds);
            from = to;
            // Looks one step ahead and moves there in a straight line, because a volume that
            // jumped at each step would buzz. The first step rises from 0.
            to = player.Envelope(float(i + kSamplesPerStep) * kSampleSeconds);
        }
        samples[i] = player.Next() * (from + (to - from) * float(inStep) / kSamplesPerStep);
        peak = std::max(peak, std::abs(samples[i]));
    }
    // With every tone at the same peak, loudness is left to the gain of the cue that plays it. The
    // starting peak of 1e-6 keeps a silent tone from dividing by zero.
    for (float& sample : samples) sample /= peak;
    return samples;
}

}  // namespace engine::audio
