#include "party/minigames/RopeWalk/player_rope.hpp"
#include "tests/players/game_player.hpp"

namespace {

// Watches the needle, and once it has seen it off centre for as long as a person would, taps it back.
class RopeBalancer : public GamePlayer {
    static constexpr int kReactionFrames = 14;
    // Degrees. A lean this small still walks, but the next stumble would start nearer a fall.
    static constexpr float kOffCentre = 3;

    void Play(Hands& hands) override {
        const float lean = walker_->GetCurrentFallAmount();
        swaying_ = std::abs(lean) >= kOffCentre ? swaying_ + 1 : 0;
        if (swaying_ < kReactionFrames) return;
        hands.TryTap(lean > 0 ? "Right" : "Left");
    }

    Ref<PlayerRope> walker_ = Find<PlayerRope>();
    int swaying_ = 0;
};

const PlayerOf<RopeBalancer> kPlayer{GameName::RopeWalk};

}  // namespace
