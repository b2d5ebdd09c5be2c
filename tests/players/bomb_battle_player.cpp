/*
 * Steers the player in the bomb game by scoring the raft's tiles. Each call of Play adds to a
 * timer; once it passes the reaction time and the player is on the ground, Appeal rates the tiles
 * and the best becomes the goal, which he steers for until the next look.
 */
#include "party/minigames/BombBattle/bombs.hpp"
#include "party/minigames/BombBattle/tiles.hpp"
#include "tests/players/game_player.hpp"

namespace {

// Looks round a few times a second, and moves to the tile nearby that is clear of the warnings and has most neighbours.
// It likes one with a bot on it, to shove.
class BombBattlePlayer : public GamePlayer {
    static constexpr float kReaction = 0.35f, kReach = 4.4f, kDanger = 2.4f, kShove = 4;

    void Play(Hands& hands) override {
        const Vec3 here = WithY(player_->transform->Position(), 0);
        if ((sinceLook_ += Time::Delta()) > kReaction && player_->IsGrounded() && !raft_->tilesTransform.empty()) {
            sinceLook_ = 0;
            goal_ = std::ranges::max(raft_->tilesTransform, {}, [&](Ref<Transform> tile) {
                        return Appeal(here, tile->Position());
                    })->Position();
        }
        const Vec3 way = goal_ - here;
        hands.Steer(Length(way) > 0.25f ? ClampLength(way * 1.5f, 1) : kZero);
        if (Length(way) > 1 && player_->IsGrounded() && !IsFloor(here + Normalized(way) * 0.35f))
            hands.TryTap("JumpButton");
    }

    static bool IsFloor(Vec3 point) { return !Physics::OverlapSphere(point, 0.1f, LayerMask::Of("Tile")).empty(); }

    static float Appeal(Vec3 here, Vec3 tile) {
        const float distance = Distance(here, tile);
        // A tile out of reach still scores by distance, so that the nearest wins when none is in
        // reach: 6 away gives -1006, 9 away gives -1009.
        if (distance > kReach) return -1000 - distance;
        float appeal = 0.5f * Physics::OverlapSphere(tile, 3, LayerMask::Of("Tile")).Count() - distance;
        for (const auto& bomb : FindAll<Bomb_BombBattle>()) {
            const Vec3 fromBlast = WithY(tile - bomb->warning->Position(), 0);
            // A tile 1.4 from the warning loses 20 * (2.4 - 1.4) = 20 points; from 2.4 on it loses
            // none.
            appeal -= 20 * std::max(kDanger - Length(fromBlast), 0.0f);
            const bool aboutToBlow = Length(bomb->rb->velocity) < 1;
            if (aboutToBlow && Distance(bomb->warning->Position(), Lerp(here, tile, 0.6f)) < 1.5f) appeal -= 8;
            // A fast bomb flies low, and hits whoever stands in its line.
            const Vec3 flight = WithY(bomb->rb->velocity, 0);
            if (Length(flight) > 10 && Length(ProjectOnPlane(fromBlast, Normalized(flight))) < 1.1f) appeal -= 10;
        }
        for (const auto& bot : FindAllWithTag("Bot"))
            if (Distance(bot->transform->Position(), tile) < 0.9f) appeal += kShove;
        // With no tile halfway there he would have to jump a gap, which costs 2.
        return IsFloor(Lerp(here, tile, 0.5f)) ? appeal : appeal - 2;
    }

    Ref<ThirdPersonController> player_ = Find<ThirdPersonController>();
    Ref<TilesManager> raft_ = Find<TilesManager>();
    // Reads player_, so it must stay declared after it: members are initialised in the order of
    // declaration.
    Vec3 goal_ = player_->transform->Position();
    float sinceLook_ = 0;
};

const PlayerOf<BombBattlePlayer> kPlayer{GameName::BombBattle};

}  // namespace
