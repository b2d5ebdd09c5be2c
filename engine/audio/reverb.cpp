/*
 * Simulates a room with eight delay lines that feed one another. Each frame is mixed to mono,
 * stripped of bass and smeared by the diffusers before it enters the walls, whose output is added
 * to the samples in place. The buffer does not grow, so a tail is heard only as far as the caller
 * left space for it.
 */
#include "engine/audio/reverb.hpp"

#include <array>

#include "engine/audio/dsp.hpp"

namespace engine::audio {
namespace {

class Delay {
public:
    explicit Delay(size_t samples) : line_(samples) {}

    // Gives the sample from line_.size() writes ago. Write overwrites that slot, so read first.
    float Read() const { return line_[at_]; }

    void Write(float sample) {
        line_[at_] = sample;
        if (++at_ == line_.size()) at_ = 0;
    }

    // Smears a click over time without colouring it.
    float Diffuse(float sample) {
        const float fed = sample + 0.6f * Read();
        const float out = Read() - 0.6f * fed;
        Write(fed);
        return out;
    }

private:
    std::vector<float> line_;
    size_t at_ = 0;
};

struct Wall {
    // The gain of one trip is set so that walls of any length fall to a thousandth in
    // kReverbSeconds; a trip lasting a tenth of that keeps about 0.5.
    explicit Wall(size_t samples)
        : delay(samples), kept(std::pow(1e-3f, float(samples) * kSampleSeconds / kReverbSeconds)) {}

    Delay delay;
    float kept;
    float dulled = 0;
};

}  // namespace

void AddReverb(std::vector<float>& samples, int channels, float amount) {
    std::array diffusers{Delay(142), Delay(379), Delay(107), Delay(277)};
    std::array walls{Wall(1117), Wall(1361), Wall(1559), Wall(1801), Wall(2063), Wall(2311), Wall(2593), Wall(2903)};
    Filter dryBass;
    dryBass.Tune(260, 0.7f);
    Noise floor(1);  // keeps the tail out of the slow denormal range

    for (size_t frame = 0; frame < samples.size(); frame += channels) {
        float input = dryBass.Pass(0.5f * (samples[frame] + samples[frame + channels - 1]) + 1e-9f * floor.Next()).high;
        for (Delay& diffuser : diffusers) input = diffuser.Diffuse(input);

        std::array<float, 2> sides{};
        for (size_t i = 0; i < walls.size(); ++i) {
            Wall& wall = walls[i];
            wall.dulled += 0.55f * (wall.delay.Read() * wall.kept - wall.dulled);
            sides[i % 2] += wall.dulled;
        }
        // Taking a quarter of the sum from each wall mixes them without adding energy, so the loss
        // comes from `kept` and the dulling. Every `dulled` must be up to date before the first
        // Write.
        const float reflected = (sides[0] + sides[1]) * 2 / float(walls.size());
        for (size_t i = 0; i < walls.size(); ++i) {
            walls[i].delay.Write(walls[(i + 1) % walls.size()].dulled - reflected + (i & 2 ? input : -input));
        }
        for (int channel = 0; channel < channels; ++channel)
            samples[frame + channel] += 0.45f * amount * sides[channel];
    }
}

}  // namespace engine::audio
