/*
 * Moves a bot from tile to tile: it picks a neighbour, walks or jumps there, pauses and starts
 * again. currentWayPoint is the tile underneath and targetWayPoint the next one; an empty
 * currentWayPoint means that the bot falls. The methods steer by setting currentState, and the
 * state objects call them in turn.
 */
#include "party/minigames/BombBattle/ai_controller.hpp"

using enum AI_States_BombBattle;

namespace {
constexpr float kWalkReach = 2, kJumpReach = 3.5f;
}

void AI_Controller_BombBattle::OnStart() {
    animator = GetInChildren<Animator>();
    rigidbody = Get<Rigidbody>();
    MiniGame::GameManager::onGameplay.Add(this, &AI_Controller_BombBattle::StartGame);
    // Any bot left by then has come through a tournament round.
    MiniGame::GameManager::onWin.Add(this, [this] { SetCurrentState(Win); });
}

void AI_Controller_BombBattle::SetSmart() {
    AI_type = AI_Variation::Smart;
    moveSpeed = 3;
}

void AI_Controller_BombBattle::SetDumbOrMedium() {
    AI_type = Random::Value() >= 0.5f ? AI_Variation::Medium : AI_Variation::Dumb;
    moveSpeed = 2;
}

// Fall and Win are final. A pause or jump that ends later can still ask for another state, but the
// request is ignored.
void AI_Controller_BombBattle::SetCurrentState(AI_States_BombBattle state) {
    if (currentState != Fall && currentState != Win) currentState = state;
}

void AI_Controller_BombBattle::SetTrigger(const char* trigger) {
    // A trigger that was set but not yet used would otherwise play its animation later.
    for (const char* other : {"Move", "Idle", "Jump", "Fall"}) animator->ResetTrigger(other);
    animator->SetTrigger(trigger);
}

void AI_Controller_BombBattle::OnCollisionStay(const Collision& hit) {
    if (hit.HasTag("Tile")) currentWayPoint = hit.object->transform;
}

void AI_Controller_BombBattle::GetWaypoint() {
    hasReachedTarget = false;
    targetWayPoint = CheckForSurroundingTiles();
    if (!targetWayPoint) SetCurrentState(Static);
}

// Near tiles come first. If the closest one is 3 away, the radius of 2 finds nothing, 3.5 finds
// it, and the flag then forces a jump. When neither finds a tile, the flag keeps its earlier
// value.
Ref<Transform> AI_Controller_BombBattle::CheckForSurroundingTiles() {
    for (const float radius : {kWalkReach, kJumpReach}) {
        const Ref<Transform> tile = FindSurroundingTile(transform->Position(), radius);
        if (!tile) continue;
        isSurroundingTilesDestroyed = radius > kWalkReach;
        return tile;
    }
    return nullptr;
}

Ref<Transform> AI_Controller_BombBattle::FindSurroundingTile(Vec3 position, float radius) const {
    auto tiles = Physics::OverlapSphere(position, radius, tileLayer);
    // The tile underneath is within reach as well and would otherwise be picked as its own target.
    tiles.RemoveIf([this](Ref<Collider> tile) { return tile->transform == currentWayPoint; });
    return tiles.empty() ? nullptr : Random::Pick(tiles)->transform;
}

// The target is chosen before the pause, so WaitDelay can tell whether it needs a jump. An older
// pause is stopped, leaving just one to decide the next state.
void AI_Controller_BombBattle::WaitBeforeMove() {
    const float pause = Random::Range(0.0f, 0.5f);
    GetWaypoint();
    pause_.Stop();
    pause_ = Run(WaitDelay(pause));
}

Routine AI_Controller_BombBattle::WaitDelay(float randWait) {
    co_yield Seconds(randWait);
    SetCurrentState(isSurroundingTilesDestroyed || AiCanJump() ? Jumping : Walking);
}

void AI_Controller_BombBattle::MoveToTarget() {
    if (!targetWayPoint) GetWaypoint();
    if (!targetWayPoint) return;
    if (isSurroundingTilesDestroyed) return SetCurrentState(Jumping);
    const Vec3 target = targetWayPoint->Position();
    transform->SetPosition(MoveTowards(transform->Position(), target, moveSpeed * Time::Delta()));
    // Called every frame, so a new turn starts only after the last has ended; otherwise it would
    // keep restarting.
    if (!turn_.IsActive()) turn_ = Tween::Face(transform, target, lookRotationTime);
    if (Distance(transform->Position(), target) <= FinalDestinationOffset) OnWayPointReached();
}

Routine AI_Controller_BombBattle::Jump() {
    if (targetWayPoint) {
        turn_ = Tween::Face(transform, targetWayPoint->Position(), lookRotationTime);
        co_yield Seconds(lookRotationTime);
    }
    // The tile may have vanished or the state changed while the bot was turning, so both are
    // checked again before take-off.
    if (!targetWayPoint || currentState != Jumping) {
        HandleInvalidTarget();
        co_return;
    }
    // Gravity would pull against the jump's own path. After landing, Stop removes any speed left
    // over.
    rigidbody->useGravity = false;
    co_yield Tween::Jump(transform, targetWayPoint->Position(), 1, 1).Done();
    rigidbody->useGravity = true;
    rigidbody->Stop();
    // Set by hand rather than left to the next collision, and before isJumping drops, so the
    // landing check sees the new tile.
    currentWayPoint = targetWayPoint;
    isJumping = false;
}

void AI_Controller_BombBattle::CheckCurrentTileStatus() {
    if (!currentWayPoint) SetCurrentState(Fall);
}

// Runs after landing: the target may have been destroyed during the jump, and then the bot falls.
void AI_Controller_BombBattle::CheckTargetTileStatus() {
    if (targetWayPoint)
        OnWayPointReached();
    else
        SetCurrentState(Fall);
}

void AI_Controller_BombBattle::OnWayPointReached() {
    hasReachedTarget = true;
    SetCurrentState(Static);
}

// Gives up the jump without falling; entering Static picks another tile.
void AI_Controller_BombBattle::HandleInvalidTarget() {
    isJumping = false;
    SetCurrentState(Static);
}

COMPONENT(AI_Controller_BombBattle, Component,
          FIELDS(currentState, tileLayer, FinalDestinationOffset, lookRotationTime, jumpProbability));
