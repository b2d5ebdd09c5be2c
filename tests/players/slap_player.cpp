#include "party/minigames/Slap/hit_meter.hpp"
#include "tests/players/game_player.hpp"

namespace {

// Stops the needle near the middle, within what a practised eye and thumb manage.
class SlapPlayer : public GamePlayer {
    static constexpr float kMiss = 10;  // meter units either way

    bool InPlay() const override {
        const auto meter = Find<HitMeter>();
        return meter && meter->IsActive();
    }

    // The touch ends the turn, so it is lifted whatever the state.
    void Prompt(Hands& hands) override {
        if (std::exchange(holding_, false)) hands.SetHolding(false);
    }

    void Play(Hands& hands) override {
        if (holding_) return;
        const Slider& slider = *Find<HitMeter>()->slider;
        if (!aim_) aim_ = slider.max / 2 + eye_.Range(-kMiss, kMiss);
        if (std::abs(slider.value - *aim_) > 1) return;
        hands.SetHolding(holding_ = true);
        aim_.reset();
    }

    RandomStream eye_{std::uint64_t(Random::Range(1, 1 << 30))};
    std::optional<float> aim_;
    bool holding_ = false;
};

const PlayerOf<SlapPlayer> kPlayer{GameName::Slap};

}  // namespace
