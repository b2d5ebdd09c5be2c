/*
 * Carries out a bot's moves over the stones, while the states of its brain decide when.
 * currentState is the link between them: the methods here write the state they want, and the
 * brain's machine acts on it. wayPointCounter is the other shared value, since both GetWaypoint
 * and ReachedTarget read the path through it. A crossing goes from StartGame through one Jump for
 * each stone to GetWinPoint, and ReSpawnAI sends a fallen bot back to the start.
 */
#include "party/minigames/StoneJump/ai_controller.hpp"

#include "party/minigame.hpp"
#include "party/minigames/StoneJump/env_manager.hpp"
#include "party/minigames/StoneJump/level_finish.hpp"

namespace {

constexpr float kHopHeight = 1, kHopSeconds = 1;
constexpr float kTakeOff = 0.5f;  // from the crouch to the hop

void FaceAtOnce(Transform& bot, Vec3 point) {
    // Height is dropped so that the bot stays upright. A point straight above or below gives no
    // direction, and the bot then keeps the way it faces.
    const Vec3 way = WithY(point - bot.Position(), 0);
    if (Length(way) > 0.001f) bot.SetRotation(LookRotation(way));
}

}  // namespace

void AI_Controller_StoneJump::OnStart() {
    // When the player reaches the far shore, the bots listening here turn Smart and rest only 0.6
    // to 1.0 seconds on a stone.
    StoneJump_LevelFinish::AI_Intelligence_On_Player_Win_StoneJump.Add(
        this, &AI_Controller_StoneJump::AI_Intelligence_On_Player_Win);
    animator = GetInChildren<Animator>();
    initialPosition = transform->Position();
    wayPoints = StoneJump_Env_Manager::instance->GetInitialPath();
    MiniGame::GameManager::onGameplay.Add(this, &AI_Controller_StoneJump::StartGame);
}

void AI_Controller_StoneJump::StartGame() {
    // Without a path it has nowhere to go, and waits on the shore.
    if (!wayPoints.empty()) currentState = AIStates_StoneJump::Walking;
}

void AI_Controller_StoneJump::ResetAnim_Triggers() {
    for (const char* trigger : {"Move", "Idle", "Jump", "Fall"}) animator->ResetTrigger(trigger);
}

void AI_Controller_StoneJump::SetTrigger(const std::string& name) {
    ResetAnim_Triggers();
    animator->SetTrigger(name);
}

Ref<Transform> AI_Controller_StoneJump::GetWaypoint() const {
    return wayPoints.HasIndex(wayPointCounter) ? wayPoints[wayPointCounter] : nullptr;
}

bool AI_Controller_StoneJump::ReachedTarget() const {
    if (!wayPoints.HasIndex(wayPointCounter)) return false;
    const Vec3 way = wayPoints[wayPointCounter]->Position() - transform->Position();
    // Height is left out, so a stone that has sunk still counts. A point 0.3 off in x and 0.4 in z
    // is 0.5 away and just reached.
    return Length(Vec2{way.x, way.z}) <= FinalDestinationOffset;
}

float AI_Controller_StoneJump::GetJumpDelay() const {
    switch (AI_type) {
        case AI_Variation::Smart: return GetRandomJumpDelay(0.6f, 1.0f);
        case AI_Variation::Medium: return GetRandomJumpDelay(1.0f, 1.6f);
        case AI_Variation::Dumb: return GetRandomJumpDelay(1.6f, 2.2f);
    }
    return 0.8f;
}

Routine AI_Controller_StoneJump::Jump() {
    // Stepped on before the first wait, so that ReachedTarget measures to the next stone and not
    // to the one underfoot. On a path of four points the counter goes from 3 to 4, GetWaypoint
    // finds nothing, and the bot asks for Win.
    ++wayPointCounter;
    movePoint = GetWaypoint();
    if (!movePoint) {
        currentState = AIStates_StoneJump::Win;
        co_return;
    }
    Tween::Face(transform, movePoint->Position(), 0.3f);
    FaceAtOnce(*transform, movePoint->Position());
    SetTrigger("Jump");
    co_yield Seconds(kTakeOff);
    jumped();
    co_yield Tween::Jump(transform, movePoint->Position(), kHopHeight, kHopSeconds).Done();
    // The stone has gone on sinking or rising meanwhile: the bot lands on it where it is now.
    if (movePoint) transform->SetPosition(movePoint->Position());
}

void AI_Controller_StoneJump::LandOn(Vec3 point) {
    FaceAtOnce(*transform, point);
    SetTrigger("Jump");
    // The hop starts after the crouch, so landedOnShore fires about 1.5 seconds after the call.
    Tween::After(this, kTakeOff, [this, point] {
        jumped();
        Tween::Jump(transform, point, kHopHeight, kHopSeconds).OnComplete(this, [this] { landedOnShore(); });
        SetTrigger("Win");
    });
}

void AI_Controller_StoneJump::GetWinPoint(Ref<Transform> bot) {
    const Ref<Transform> place = StoneJump_Env_Manager::instance->GetNearestWinPoint(bot);
    // With every place taken it celebrates where it stands.
    if (!place) return SetTrigger("Win");
    LandOn(place->Position());
}

void AI_Controller_StoneJump::JumpToWinPoint() {
    const Vec3 here = transform->Position();
    // A fixed hop that takes no place from the environment: from x 2, z 10 it lands at x 2, z 14,
    // at height 1.3.
    LandOn({here.x, 1.3f, here.z + 4});
}

// Leaves wayPointCounter alone, because entering the walking state sets it back to 0.
void AI_Controller_StoneJump::ReSpawnAI() {
    wayPoints = StoneJump_Env_Manager::instance->GetRandomPath();
    transform->SetPosition(initialPosition);
    animator->Rebind();
    currentState = AIStates_StoneJump::Walking;
}

COMPONENT(AI_Controller_StoneJump, Component,
          FIELDS(currentState, AI_type, wayPoints, wayPointCounter, jumped, fell, landedOnShore),
          ACTIONS(SetCurrentState, SetAnimatorSpeed, JumpToWinPoint, JumpToNextPoint, GetPlatformHeight, ReSpawnAI));
