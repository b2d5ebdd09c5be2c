#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace engine::audio {

constexpr int kSampleRate = 44100;
constexpr float kSampleSeconds = 1.0f / kSampleRate;
constexpr float kTurn = 2 * std::numbers::pi_v<float>;

inline size_t SampleCount(float seconds) { return size_t(std::max(0.0, std::round(double(seconds) * kSampleRate))); }

// White noise with its own state, so that sound never draws on the game's randomness.
class Noise {
public:
    explicit Noise(uint32_t seed) : state_(seed * 2654435761u + 12345u) {}

    // In [-1, 1).
    float Next() {
        uint32_t bits = state_ += 0x9e3779b9u;
        bits = (bits ^ (bits >> 16)) * 0x21f0aaadu;
        bits = (bits ^ (bits >> 15)) * 0x735a2d97u;
        return float(int32_t(bits ^ (bits >> 15))) / 2147483648.0f;
    }

private:
    uint32_t state_;
};

// A two-pole state-variable filter, which stays stable while its frequency sweeps.
class Filter {
public:
    struct Output {
        float low, band, high;
    };

    void Tune(float hertz, float sharpness) {
        gain_ = std::tan(0.5f * kTurn * std::clamp(hertz, 10.0f, 0.45f * kSampleRate) * kSampleSeconds);
        damping_ = 1 / std::max(sharpness, 0.1f);
        scale_ = 1 / (1 + gain_ * (gain_ + damping_));
    }

    Output Pass(float input) {
        const float band = scale_ * (first_ + gain_ * (input - second_));
        const float low = second_ + gain_ * band;
        first_ = 2 * band - first_;
        second_ = 2 * low - second_;
        return {low, band * damping_, input - damping_ * band - low};
    }

private:
    float gain_ = 0, damping_ = 1, scale_ = 1, first_ = 0, second_ = 0;
};

// A place in a wave's cycle, and the waves that can be read from it. Edges are rounded so that they do not alias.
class Oscillator {
public:
    explicit Oscillator(float phase = 0) : phase_(phase) {}

    void Advance(float hertz) {
        step_ = std::clamp(hertz * kSampleSeconds, 1e-6f, 0.49f);
        phase_ += step_;
        if (phase_ >= 1) phase_ -= 1;
    }

    float Sine(float bend = 0) const { return std::sin(kTurn * phase_ + bend); }
    float Triangle() const { return 1 - 4 * std::abs(Shifted(0.25f) - 0.5f); }
    float Saw() const { return SawAt(phase_); }
    float Pulse(float width) const { return SawAt(phase_) - SawAt(Shifted(width)); }

private:
    float Shifted(float by) const { return phase_ + by >= 1 ? phase_ + by - 1 : phase_ + by; }

    float SawAt(float phase) const {
        const float justAfter = std::max(0.0f, 1 - phase / step_);
        const float justBefore = std::max(0.0f, 1 - (1 - phase) / step_);
        return 2 * phase - 1 + justAfter * justAfter - justBefore * justBefore;
    }

    float phase_;
    float step_ = 1e-6f;
};

}  // namespace engine::audio
