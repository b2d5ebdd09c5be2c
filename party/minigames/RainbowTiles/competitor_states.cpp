/*
 * Carries out each thing a bot can do, from running and hopping to falling and celebrating. A
 * state steers the agent or a tween, then writes currentState to ask for the next one. Reaching a
 * safe tile leads to hopping, which ends in standing still, and a fall ends the same way after the
 * respawn. The agent must be off while a tween moves the bot and on again before it is steered,
 * because its calls are ignored while it is off.
 */
#include "party/minigames/RainbowTiles/competitor_states.hpp"

#include "party/minigames/RainbowTiles/finish.hpp"

namespace {

using Tiles = List<Ref<Transform>>;

constexpr float kPatrolSpeed = 5;
constexpr float kNearestBlunder = 7, kFarthestBlunder = 10;
constexpr float kShortestHop = 3.4f, kLongestHop = 5;
constexpr int kVisitedTilesLimit = 2;
constexpr float kBridgeMargin = 5;
constexpr int kRespawnTries = 6;

// An 8 succeeds about 80% of the time, and a 10 cannot fail.
bool Chance(float outOfTen) { return Random::Range(0.0f, 10.0f) <= outOfTen; }

// The first of those that score lowest; none from an empty list.
template <class Score>
Ref<Transform> Lowest(const Tiles& tiles, Score score) {
    return tiles.empty() ? nullptr : *std::ranges::min_element(tiles, {}, score);
}

}  // namespace

void Competitor_StaticState::OnEnter() {
    bot_.StopAgent(true);
    bot_.SetMovement(0);
}

void Competitor_PatrollingState::OnEnter() {
    winPtChance = bot_.probabilityOfGettingWinPoints;
    bot_.StopAgent(false);
    bot_.SetAgentDestination(PatrolPoint());
    bot_.SetMovement(1);
    // Replaces the speed set with the skill: a bot given 4 patrols at 5.
    bot_.agent->speed = kPatrolSpeed;
}

void Competitor_PatrollingState::Tick() {
    if (bot_.ReachedTarget()) bot_.SetAgentDestination(PatrolPoint());
}

// A failed roll, or a finish with no free place, falls back to a random tile.
Vec3 Competitor_PatrollingState::PatrolPoint() {
    if (Chance(winPtChance)) {
        bot_.winPt = RainBowTiles_EnvManager::instance->GetRandomWinPoint(bot_.transform);
        if (bot_.winPt) return bot_.winPt->Position();
    }
    return bot_.tileManager->GetAnyRandomTile();
}

void Competitor_SurviveState::OnEnter() {
    // Without a tile, the bot keeps the destination it had.
    if (const Ref<Transform> tile = SurvivalTile()) bot_.SetAgentDestination(tile->Position());
    bot_.SetMovement(1);
}

void Competitor_SurviveState::Tick() {
    if (bot_.ReachedTarget()) bot_.currentState = RainBowAIStates::Jump;
}

Ref<Transform> Competitor_SurviveState::SurvivalTile() const {
    const Tiles& safe = bot_.ActiveTiles();
    if (safe.empty()) {
        Log::Warning("Transform list is empty or null.");
        return nullptr;
    }
    const auto distance = [this](Ref<Transform> tile) { return Length(bot_.Toward(tile)); };
    // Takes the farthest tile in the band, hence the negated distance. With tiles at 6, 8, 9.5 and
    // 12 it picks 9.5; with none in the band it gets nothing.
    if (bot_.AI_type == AI_Variation::Dumb) {
        const Tiles band = safe.Where([&](Ref<Transform> tile) {
            return distance(tile) > kNearestBlunder && distance(tile) <= kFarthestBlunder;
        });
        return Lowest(band, [&](Ref<Transform> tile) { return -distance(tile); });
    }
    const Tiles ahead =
        safe.Where([this](Ref<Transform> tile) { return Dot(bot_.Toward(tile), bot_.transform->Forward()) > 0; });
    // Smart takes the nearest tile ahead, or none. Medium takes any tile ahead, or the first safe
    // one if all lie behind.
    if (bot_.AI_type == AI_Variation::Smart) return Lowest(ahead, distance);
    return ahead.empty() ? safe.front() : Random::Pick(ahead);
}

void Competitor_JumpState::OnEnter() {
    visitedTilesQueue.clear();
    StartHopping();
}

void Competitor_JumpState::StartHopping() {
    // A hop from an earlier visit to this state may still be in the air; its landing carries on
    // the chain, so a second must not start.
    if (bot_.isJumping) return;
    const Ref<Transform> tile = HopTarget();
    if (!tile || !Chance(bot_.jumpProbability)) {
        // Before the change to Static, whose StopAgent does nothing on a disabled agent.
        bot_.EnableAgent(true);
        bot_.currentState = RainBowAIStates::Static;
        return;
    }
    // Also holds off the ground check and pushes until Land clears it.
    bot_.isJumping = true;
    bot_.EnableAgent(false);
    bot_.animator->SetTrigger("Jump");
    Tween::Face(bot_.transform, tile->Position(), 0.5f);
    Tween::Jump(bot_.transform, tile->Position(), 1, 1).OnComplete(&bot_, [this, tile] { Land(tile); });
}

Ref<Transform> Competitor_JumpState::HopTarget() const {
    const Tiles inReach = bot_.ActiveTiles().Where([this](Ref<Transform> tile) {
        const Vec3 way = bot_.Toward(tile);
        // Measured against the world's z axis, not the bot's facing. An offset of (4, 0, 2) is
        // about 4.47 long with a z share of 0.45: in reach for a threshold of 0.3, but not for
        // 0.6.
        return !visitedTilesQueue.Contains(tile) && Normalized(way).z > bot_.forwardThreshold &&
               Length(way) >= kShortestHop && Length(way) <= kLongestHop;
    });
    return Lowest(inReach, [this](Ref<Transform> tile) { return Length(bot_.Toward(tile)); });
}

void Competitor_JumpState::Land(Ref<Transform> tile) {
    bot_.isJumping = false;
    bot_.EnableAgent(true);
    visitedTilesQueue.Add(tile);
    // Remembers the last two landings; a third drops the oldest.
    if (visitedTilesQueue.Count() > kVisitedTilesLimit) visitedTilesQueue.RemoveAt(0);
    // If the tiles came back during the hop it runs on with the others.
    if (bot_.currentState == RainBowAIStates::Jump) StartHopping();
}

void Competitor_FallState::OnEnter() {
    bot_.animator->SetTrigger("Falling");
    bot_.EnableAgent(false);
    bot_.fell();
    Tween::PositionY(bot_.transform, -25, 2).Ease(Ease::InQuad).OnComplete(&bot_, [this] { Respawn(); });
}

void Competitor_FallState::Respawn() {
    bot_.transform->SetPose(RespawnPoint(), {});
    bot_.animator->Rebind();
    bot_.EnableAgent(true);
    // Written directly, since Want refuses changes while the bot is falling.
    bot_.currentState = RainBowAIStates::Static;
    bot_.respawned();
}

Vec3 Competitor_FallState::RespawnPoint() const {
    // Half the bridge's scale less the margin: a side of 30 allows offsets from -10 to 10. The bot
    // must have touched a bridge before this runs.
    const Vec3 reach = bot_.respawnBridge->LocalScale() / 2.0f - kBridgeMargin;
    Vec3 point;
    // Stops at the first point with no bot near. If all six are crowded, the last is used anyway.
    for (int attempt = 0; attempt < kRespawnTries; ++attempt) {
        point = bot_.respawnBridge->Position() +
                Vec3{Random::Range(-reach.x, reach.x), 0, Random::Range(-reach.z, reach.z)};
        const auto isBot = [](Ref<Collider> found) { return found->HasTag("Bot"); };
        if (std::ranges::none_of(Physics::OverlapSphere(point, 0.5f), isBot)) break;
    }
    return point;
}

void Competitor_WinState::OnEnter() {
    RainBowTiles_EnvManager& finish = *RainBowTiles_EnvManager::instance;
    // It may never have chosen a place, or a quicker bot may have taken it.
    if (!finish.aiWinningPoints.Contains(bot_.winPt)) bot_.winPt = finish.GetRandomWinPoint(bot_.transform);
    // Taken off the list so that no later bot chooses it.
    finish.PointToRemove(bot_.winPt);
    bot_.EnableAgent(true);
    // With no place left, the bot's own position is the target, so it celebrates where it stands.
    bot_.SetAgentDestination((bot_.winPt ? bot_.winPt : bot_.transform)->Position());
    bot_.SetMovement(1);
}

void Competitor_WinState::Tick() {
    if (reached || !bot_.ReachedTarget()) return;
    reached = true;
    bot_.animator->SetTrigger("Win");
    bot_.EnableAgent(false);
    Tween::Turn(bot_.transform, LookRotation(kBack), 0.4f);
}
