#include "party/minigames/SkyJump/game_manager_sky_dive.hpp"
#include "party/minigames/SkyJump/parachutes.hpp"
#include "party/minigames/SkyJump/player_sky_dive_controller.hpp"
#include "tests/players/game_player.hpp"

namespace {

// Steers for the first pick-up within reach, opens the parachute at once, and glides to the target. It looks again only
// as often as a person would.
class SkyJumpPlayer : public GamePlayer {
    static constexpr int kReactionFrames = 18;

    void Play(Hands& hands) override {
        if (++frames_ % kReactionFrames == 0) {
            const auto diver = Find<PlayerSkyDiveController>();
            const Vec3 here = diver->transform->Position();
            const Vec3 goal =
                diver->hasParachute ? GameManager_SkyDive::instance->landingArea->Position() : PickUp(here);
            way_ = WithY(goal - here, 0);
            hands.TryTap("ParachuteButton");
        }
        hands.Steer(Length(way_) > 1.5f ? Normalized(way_) : kZero);
    }

    static Vec3 PickUp(Vec3 here) {
        std::optional<Vec3> highest;
        for (const auto& pickUp : GameManager_SkyDive::instance->parachuteSpawnManager->parachutes) {
            const Vec3 at = pickUp->transform->Position();
            const bool inReach = Length(WithY(at - here, 0)) < here.y - at.y + 2;
            if (inReach && (!highest || at.y > highest->y)) highest = at;
        }
        return highest.value_or(here);
    }

    int frames_ = 0;
    Vec3 way_;
};

const PlayerOf<SkyJumpPlayer> kPlayer{GameName::SkyJump};

}  // namespace
