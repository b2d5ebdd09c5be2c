#include <deque>

#include "tests/players/game_player.hpp"

namespace {

// Runs while the HUD says so, as late as a person would.
class StatueRunPlayer : public GamePlayer {
    static constexpr size_t kReactionFrames = 20;

    void Play(Hands& hands) override {
        seen_.push_back(ui::Texts().Contains("RUN!"));
        if (seen_.size() <= kReactionFrames) return;
        hands.SetHolding(seen_.front());
        seen_.pop_front();
    }

    std::deque<bool> seen_;
};

const PlayerOf<StatueRunPlayer> kPlayer{GameName::StatueRun};

}  // namespace
