#include "party/minigames/TugofWarGame/ui_manager.hpp"
#include "tests/players/game_player.hpp"

namespace {

// Taps once each time the pointer comes into the green.
class TugOfWarPlayer : public GamePlayer {
    void Play(Hands& hands) override {
        const bool inGreen = std::abs(Find<TugOfWarUIManager>()->PointerPlace() - 0.5f) < 0.15f;
        if (inGreen && !tapped_) hands.TryTap("PullButton");
        tapped_ = inGreen;
    }

    bool tapped_ = false;
};
const PlayerOf<TugOfWarPlayer> kPlayer{GameName::TugofWarGame};

}  // namespace
