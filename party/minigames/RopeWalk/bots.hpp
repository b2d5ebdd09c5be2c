#pragma once

#include "party/minigames/RopeWalk/rope_game_manager.hpp"
#include "party/shell/tournament/ai_type.hpp"

ENUM(RopeWalkAiStates, Static, Walking, Stumble, Win, Fail);

// The tuning of one strength of bot.
struct RopeAiParameters {
    AiType type = AiType::strong;
    Vec2 walkTimeRange{3, 5};     // seconds
    Vec2 stumbleTimeRange{2, 3};  // seconds
    float moveSpeed = 1;
    float rotationSpeed = 5;
    float fallProbality = 0;  // that a stumble ends in a fall
};
RECORD(RopeAiParameters, type, walkTimeRange, stumbleTimeRange, moveSpeed, rotationSpeed, fallProbality);

class RopeAiData : public Asset {
public:
    List<RopeAiParameters> AiData;

    // The first entry of that strength; none when the asset has none.
    const RopeAiParameters* GetData(AiType type) const;
};

class RopeWalkAi;

struct RopeWalkState : IState {
    explicit RopeWalkState(RopeWalkAi& owner) : ai(owner) {}
    RopeWalkAi& ai;
};

struct RopeWalk_StaticState : RopeWalkState {
    using RopeWalkState::RopeWalkState;
};

struct RopeWalk_WalkState : RopeWalkState {
    using RopeWalkState::RopeWalkState;
    void OnEnter() override;
    void Tick() override;
    void OnExit() override;

    float walkTimer = 0;
};

struct RopeWalk_StumbleState : RopeWalkState {
    using RopeWalkState::RopeWalkState;
    void OnEnter() override;
    void Tick() override;
    void OnExit() override;

    bool canStumbleLeft = false;
    float tiltSpeed = 0.25f;  // degrees a frame
    Vec3 tilt{0};
    float timer = 0;
    Vec2 fallLimits{-35, 30};
    bool CanTilt = false;
};

struct RopeWalk_FailState : RopeWalkState {
    using RopeWalkState::RopeWalkState;
    void OnEnter() override;
};

struct RopeWalk_WinState : RopeWalkState {
    using RopeWalkState::RopeWalkState;
    void OnEnter() override;
};

// A bot on a rope of its own: it walks a while, stumbles to a random side and leans over until its stumble is
// over, and then walks on or falls, to start again a little behind.
class RopeWalkAi : public Component {
public:
    Ref<RopeAiData> aiData;
    RopeWalkAiStates currentAiState = RopeWalkAiStates::Static;
    float WalkingTime = 0, AiStumbleTime = 0;  // seconds, drawn once
    Vec3 tiltDirection{0};                     // the lean is z; negative is the left
    float fallProbability = 0, aiMoveSpeed = 0, rotationSpeed = 0;
    float initialZPosition = 0;  // a respawn goes no further back
    Vec3 lastPositionBeforeFall{0};
    float RespawnOffset = 2;

    void SetSmart() { SetData(aiData->GetData(AiType::strong)); }
    void SetDumbOrMedium() { SetData(aiData->GetData(AiType::weak)); }
    void SetData(const RopeAiParameters* parameters);
    void SetWalking() { currentAiState = RopeWalkAiStates::Walking; }
    void SetCurrentState(RopeWalkAiStates state) { currentAiState = state; }
    void Move();
    void UpdateRotation();
    bool GetRandomBool() const { return Random::Value() > 0.5f; }
    bool AiCanFall() const { return Random::Value() <= fallProbability; }
    void SaveLastPosition() { lastPositionBeforeFall = transform->Position(); }
    void ReSpawn();
    void SetAnimator(const std::string& name) { anim->SetTrigger(name); }
    void SetAnimator(const std::string& name, bool value) { anim->SetBool(name, value); }

private:
    void OnStart() override;
    void OnDisable() override { MiniGame::GameManager::onGameplay.RemoveAll(this); }
    void OnUpdate() override { stateMachine.Tick(); }
    void OnTriggerEnter(Collider& other) override;
    void BuildStateMachine();

    Ref<Animator> anim;
    StateMachine stateMachine;
    RopeWalk_StaticState static_{*this};
    RopeWalk_WalkState walk_{*this};
    RopeWalk_StumbleState stumble_{*this};
    RopeWalk_FailState fail_{*this};
    RopeWalk_WinState win_{*this};
};
