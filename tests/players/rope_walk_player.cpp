#include "party/minigames/RopeWalk/player_rope.hpp"
#include "tests/players/game_player.hpp"

namespace {

// Watches the walker's lean, and once it has seen a sway for as long as a person would, taps it back upright.
class RopeBalancer : public GamePlayer {
    static constexpr int kReactionFrames = 14;
    static constexpr float kSway = 5;

    void Play(Hands& hands) override {
        const float lean = walker_->GetCurrentFallAmount();
        swaying_ = std::abs(lean) >= kSway ? swaying_ + 1 : 0;
        if (swaying_ < kReactionFrames) return;
        hands.TryTap(lean > 0 ? "Right" : "Left");
    }

    Ref<PlayerRope> walker_ = Find<PlayerRope>();
    int swaying_ = 0;
};

const PlayerOf<RopeBalancer> kPlayer{GameName::RopeWalk};

}  // namespace
