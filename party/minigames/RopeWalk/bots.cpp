/*
 * Drives the rope-walking bots with a state machine: they walk for a while, stumble, then either
 * recover or fall and respawn, until they touch the finish. currentAiState holds the wanted state;
 * states and triggers write it, and the linked transitions carry it out. The stumble sets a target
 * tilt that the bot turns towards frame by frame. Each bot's timings and chances come from a
 * tuning record chosen by its strength.
 */
#include "party/minigames/RopeWalk/bots.hpp"

namespace {

constexpr float kFallDepth = -6;  // where a falling bot drops to before it respawns
constexpr float kFurthestRespawn = 100;

}  // namespace

// Returns the first record of the type, or null, which SetData answers with a warning while
// keeping the present values. The pointer refers into AiData and is valid only as long as that
// list is unchanged.
const RopeAiParameters* RopeAiData::GetData(AiType type) const {
    for (const RopeAiParameters& parameters : AiData)
        if (parameters.type == type) return &parameters;
    return nullptr;
}

ASSET(RopeAiData, Asset, FIELDS(AiData));

void RopeWalkAi::OnStart() {
    anim = Get<Animator>();
    BuildStateMachine();
    MiniGame::GameManager::onGameplay.Add(this, &RopeWalkAi::SetWalking);
    initialZPosition = transform->Position().z;
}

// Only the pairs linked here can follow each other: a fall is reached from a stumble alone, it
// leads only back to walking, and a win is final.
void RopeWalkAi::BuildStateMachine() {
    const auto link = [this](const IState& from, IState& to, RopeWalkAiStates wanted) {
        stateMachine.AddTransitionOn(from, to, currentAiState, wanted);
    };
    link(static_, stumble_, RopeWalkAiStates::Stumble);
    link(static_, walk_, RopeWalkAiStates::Walking);
    link(walk_, stumble_, RopeWalkAiStates::Stumble);
    link(walk_, static_, RopeWalkAiStates::Static);
    link(walk_, win_, RopeWalkAiStates::Win);
    link(stumble_, static_, RopeWalkAiStates::Static);
    link(stumble_, walk_, RopeWalkAiStates::Walking);
    link(stumble_, fail_, RopeWalkAiStates::Fail);
    // A bot may reach the finish just as it stumbles.
    link(stumble_, win_, RopeWalkAiStates::Win);
    link(fail_, walk_, RopeWalkAiStates::Walking);
    stateMachine.SetState(static_);
}

void RopeWalkAi::SetData(const RopeAiParameters* parameters) {
    if (!parameters) return Log::Warning("{} has no tuning for its strength", aiData->Describe());
    fallProbability = parameters->fallProbality;
    aiMoveSpeed = parameters->moveSpeed;
    rotationSpeed = parameters->rotationSpeed;
    // Drawn once per call, not per walk, so a bot keeps the same rhythm while bots of equal
    // strength differ.
    WalkingTime = Random::Range(parameters->walkTimeRange.x, parameters->walkTimeRange.y);
    AiStumbleTime = Random::Range(parameters->stumbleTimeRange.x, parameters->stumbleTimeRange.y);
}

void RopeWalkAi::Move() { transform->Translate(transform->Forward() * aiMoveSpeed * Time::Delta()); }

void RopeWalkAi::UpdateRotation() {
    transform->SetRotation(Slerp(transform->Rotation(), Euler(tiltDirection), rotationSpeed * Time::Delta()));
}

void RopeWalkAi::ReSpawn() {
    // With an offset of 3, a fall at z 20 resumes at 17. The clamp keeps the bot from landing
    // behind its start or beyond 100.
    const float z = Clamp(lastPositionBeforeFall.z - RespawnOffset, initialZPosition, kFurthestRespawn);
    // Height comes from the saved position, because the fall has moved the transform down to
    // kFallDepth.
    transform->SetPosition({lastPositionBeforeFall.x, lastPositionBeforeFall.y, z});
    anim->Rebind();
    currentAiState = RopeWalkAiStates::Walking;
}

void RopeWalkAi::OnTriggerEnter(Collider& other) {
    if (other.HasTag("Finish")) currentAiState = RopeWalkAiStates::Win;
}

COMPONENT(RopeWalkAi, Component, FIELDS(aiData, RespawnOffset));

void RopeWalk_WalkState::OnEnter() {
    ai.SetAnimator("Walk");
    walkTimer = ai.WalkingTime;
}

void RopeWalk_WalkState::Tick() {
    walkTimer -= Time::Delta();
    ai.Move();
    if (walkTimer <= 0) ai.currentAiState = RopeWalkAiStates::Stumble;
    // The stumble leaves a target tilt of zero, so this brings the bot upright again while it
    // walks.
    ai.UpdateRotation();
}

void RopeWalk_WalkState::OnExit() { ai.SetAnimator("Idle"); }

void RopeWalk_StumbleState::OnEnter() {
    canStumbleLeft = ai.GetRandomBool();
    ai.SetAnimator("Stumble", true);
    ai.SetAnimator("StumbleLeft", canStumbleLeft);
    ai.SetAnimator("StumbleRight", !canStumbleLeft);
    CanTilt = true;
    fallLimits = {-35, 30};
    timer = ai.AiStumbleTime;
    tilt = ai.tiltDirection = Vec3(0);
}

void RopeWalk_StumbleState::Tick() {
    if (CanTilt) tilt.z += canStumbleLeft ? -tiltSpeed : tiltSpeed;
    ai.tiltDirection = tilt;
    timer -= Time::Delta();
    // A left stumble stops tilting at -36 or below, a right one at 29 or above.
    if (tilt.z <= fallLimits.x - 1 || tilt.z >= fallLimits.y - 1) {
        CanTilt = false;
        // The outcome waits for both full tilt and the end of the timer. The state is checked as
        // well, so that a win set by the finish trigger is not overwritten.
        if (timer <= 0 && ai.currentAiState == RopeWalkAiStates::Stumble)
            ai.currentAiState = ai.AiCanFall() ? RopeWalkAiStates::Fail : RopeWalkAiStates::Walking;
    }
    ai.UpdateRotation();
}

void RopeWalk_StumbleState::OnExit() {
    ai.tiltDirection = Vec3(0);
    for (const char* side : {"Stumble", "StumbleLeft", "StumbleRight"}) ai.SetAnimator(side, false);
    CanTilt = false;
}

void RopeWalk_FailState::OnEnter() {
    // Must come before the tween, which changes the height that ReSpawn restores.
    ai.SaveLastPosition();
    ai.SetAnimator("Fall");  // flails on the way down; the respawn's rebind ends it
    Tween::PositionY(ai.transform, kFallDepth, 1).OnComplete(&ai, [this] { ai.ReSpawn(); });
}

void RopeWalk_WinState::OnEnter() {
    // Sideways position is left alone; only the rotation, z and height are brought to fixed
    // values.
    Tween::Rotation(ai.transform, Vec3(0), 0.3f);
    Tween::PositionZ(ai.transform, kRopeFinishZ, 0.2f);
    Tween::PositionY(ai.transform, kRopeFinishY, 0.2f);
    ai.SetAnimator("Dance");
}

// Gives the first bots the strong tuning and the rest the weak.
class AiManagerRopeWalk : public AISpawnManager {
public:
    Ref<RopeWalkAi> aiNpc;

    void SpawnNPCs() {
        for (int index = 0; index < totalAiToSpawn; ++index) {
            // spawnPoints needs at least totalAiToSpawn entries, as each index is used directly.
            const Ref<RopeWalkAi> bot = Instantiate(aiNpc, spawnPoints[index]->Position(), Quat{}, transform);
            ++spawnIndex;
            // With five bots and an intelligentAi of 2, bots 0 and 1 are smart and the other three
            // are not.
            index < intelligentAi ? bot->SetSmart() : bot->SetDumbOrMedium();
        }
    }

private:
    void OnStart() override {
        SpawnNPCs();
        SpawnAiModels();
    }
};
COMPONENT(AiManagerRopeWalk, AISpawnManager, FIELDS(aiNpc));
