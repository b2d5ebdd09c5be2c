#include "party/minigames/StoneJump/level_finish.hpp"
#include "party/minigames/StoneJump/stones.hpp"
#include "tests/players/game_player.hpp"

namespace {

// Hops from row to row, each time onto the highest of the stones within reach, and so keeps clear of those that others
// have sunk. It rests a moment after each landing, as a person would.
class StoneHopper : public GamePlayer {
    static constexpr float kReach = 3.4f, kTakeOff = 2.7f, kRest = 0.2f, kRowGap = 1.3f;

    void Play(Hands& hands) override {
        const Vec3 here = player_->transform->Position();
        if (!player_->IsGrounded()) {
            rested_ = 0;
        } else if ((rested_ += Time::Delta()) > kRest && Distance(Flat(here), Flat(goal_)) < 0.6f) {
            goal_ = NextGoal(here);
        }
        const Vec3 way = Flat(goal_ - here);
        hands.Steer(Length(way) > 0.15f ? ClampLength(way * 1.5f, 1) : kZero);
        const bool edgeAhead = Length(way) > 1.1f && !IsGround(here + Normalized(way) * 0.45f);
        if (player_->IsGrounded() && rested_ > kRest && (Length(way) < kTakeOff || edgeAhead))
            hands.TryTap("JumpButton");
    }

    static bool IsGround(Vec3 feet) {
        return Physics::Raycast(feet + kUp * 0.3f, kDown, 0.6f, Physics::kRayLayers, Physics::Triggers::Ignore)
            .has_value();
    }

    static Vec3 Flat(Vec3 point) { return WithY(point, 0); }

    // The best stone of the next row, or the far shore beyond the last.
    static Vec3 NextGoal(Vec3 here) {
        const float farShore = Find<StoneJump_LevelFinish>()->transform->Position().z + 2;
        Ref<StoneJump_SinkingTile> best;
        float nextRow = farShore;
        for (const auto& stone : FindAll<StoneJump_SinkingTile>())
            if (stone->TopPosition().z > here.z + kRowGap) nextRow = std::min(nextRow, stone->TopPosition().z);
        for (const auto& stone : FindAll<StoneJump_SinkingTile>()) {
            if (std::abs(stone->TopPosition().z - nextRow) > 0.3f) continue;
            if (!best || Score(*stone, here) > Score(*best, here)) best = stone;
        }
        return best ? best->transform->Position() : Vec3{here.x, 0.8f, farShore};
    }

    static float Score(const StoneJump_SinkingTile& stone, Vec3 here) {
        const Vec3 top = stone.transform->Position();
        const float beyondReach = std::max(Distance(Flat(top), Flat(here)) - kReach, 0.0f);
        return -10 * beyondReach + top.y - 0.4f * stone.playersOnTile - 0.1f * std::abs(top.x - here.x) -
               0.05f * std::abs(top.x);
    }

    // Taken over in mid-hop, it makes for the stone that the hop is bound for.
    static Vec3 Landing(Vec3 here) {
        const auto stones = FindAll<StoneJump_SinkingTile>();
        return std::ranges::min(stones, {},
                                [&](Ref<StoneJump_SinkingTile> stone) {
                                    return Distance(Flat(stone->transform->Position()), Flat(here + kForward));
                                })
            ->transform->Position();
    }

    Ref<ThirdPersonController> player_ = Find<ThirdPersonController>();
    Vec3 goal_ = player_->IsGrounded() ? player_->transform->Position() : Landing(player_->transform->Position());
    float rested_ = 0;
};

const PlayerOf<StoneHopper> kPlayer{GameName::StoneJump};

}  // namespace
