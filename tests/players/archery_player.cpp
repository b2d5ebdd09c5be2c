#include "party/minigames/ArcheryShot/duellists.hpp"
#include "tests/players/game_player.hpp"

namespace {

// Aims a little beyond the bot, and judges the distance no better than a practised person would.
class ArcheryPlayer : public GamePlayer {
    static constexpr int kPress = 25, kDrag = 45, kRelease = 90;  // frames into the turn

    void Play(Hands& hands) override {
        const auto sling = Find<PlayerArcheryProjectile>();
        frame_ = sling->IsPlayerTurn ? frame_ + 1 : 0;
        const Vec2 middle = Vec2(Screen::Width(), Screen::Height()) / 2.0f;
        if (frame_ == kPress) hands.Hold(middle);
        if (frame_ == kDrag) {
            const float landing = Find<ArcheryBotHandler>()->transform->Position().z + 2 + eye_.Range(-2.0f, 2.0f);
            hands.Hold({middle.x, middle.y * (1 - (landing - sling->_initialEndPoint.z) / sling->multiplier)});
        }
        if (frame_ == kRelease) hands.Release();
    }

    RandomStream eye_{std::uint64_t(Random::Range(1, 1 << 30))};
    int frame_ = 0;
};

const PlayerOf<ArcheryPlayer> kPlayer{GameName::ArcheryShot};

}  // namespace
