/*
 * Runs the bots through a state machine that ticks once per update. States and triggers only write
 * currentState; the machine changes state where SetupStateMachine has allowed a way from the
 * present one. The usual round is idle, walking, then jumping and static by turns until the path
 * ends and win follows. Water leads from static to fall, and the respawn after it leads back to
 * walking. AIFallCollision reports the water, and the spawn manager creates the bots and sets
 * their skill.
 */
#include "party/minigame.hpp"
#include "party/minigames/StoneJump/ai_controller.hpp"

namespace {

using enum AIStates_StoneJump;

constexpr float kWalkSpeed = 2;
constexpr float kFallDepth = -10, kFallSeconds = 2;

class BotState : public IState {
public:
    explicit BotState(AI_Controller_StoneJump& bot) : bot_(bot) {}

protected:
    AI_Controller_StoneJump& bot_;
};

// Does nothing itself: the bot stands here until StartGame asks for Walking.
class StoneJump_AI_IdleState : public IState {};

// Walks to the first point of its path, on the near shore.
class StoneJump_AI_WalkingState : public BotState {
public:
    using BotState::BotState;

    void OnEnter() override {
        // A respawned bot comes in with the counter of its last crossing, so the new path has to
        // begin at 0 again. The path must not be empty here, as its first point is read at once.
        bot_.wayPointCounter = 0;
        const Vec3 start = bot_.wayPoints[0]->Position();
        bot_.transform->SetRotation(LookRotation(WithY(start - bot_.transform->Position(), 0)));
        bot_.SetTrigger("Move");
        // Takes the bot's own height, so that it walks level even if the point lies higher or
        // lower. ReachedTarget ignores height and still ends the walk.
        movePoint = WithY(start, bot_.transform->Position().y);
    }
    void Tick() override {
        if (bot_.ReachedTarget()) {
            bot_.currentState = Jumping;
            return;
        }
        bot_.transform->SetPosition(MoveTowards(bot_.transform->Position(), movePoint, kWalkSpeed * Time::Delta()));
    }

private:
    Vec3 movePoint;
};

// Starts one hop on entry and then only watches for the arrival; the Jump routine does the moving.
class StoneJump_AI_JumpingState : public BotState {
public:
    using BotState::BotState;

    void OnEnter() override {
        bot_.SetTrigger("Idle");
        bot_.JumpToNextPoint();
    }
    void Tick() override {
        // At the end of the path Jump asks for Win, and that request must not be replaced by
        // Static.
        if (bot_.currentState != Win && bot_.ReachedTarget()) bot_.currentState = Static;
    }
};

// Rests on a stone, and goes down with it as it sinks.
class StoneJump_AI_StaticState : public BotState {
public:
    using BotState::BotState;

    void OnEnter() override {
        bot_.SetTrigger("Idle");
        timer = bot_.GetJumpDelay();
    }
    void Tick() override {
        // Only the height follows the stone; x and z stay where the bot landed.
        if (bot_.movePoint)
            bot_.transform->SetPosition(WithY(bot_.transform->Position(), bot_.movePoint->Position().y));
        timer -= Time::Delta();
        if (timer <= 0) bot_.currentState = Jumping;
    }
    void OnExit() override { timer = bot_.GetJumpDelay(); }

private:
    float timer = 0;
};

// Takes the fall as a callback, so the state needs to know only the base controller and not
// AiStoneJump, which owns the routine.
class StoneJumpAi_FallState : public BotState {
public:
    StoneJumpAi_FallState(AI_Controller_StoneJump& bot, std::function<void()> fall) : BotState(bot), fall_(fall) {}

    void OnEnter() override {
        bot_.SetTrigger("Fall");
        fall_();
    }

private:
    std::function<void()> fall_;
};

class StoneJump_AI_WinState : public BotState {
public:
    using BotState::BotState;

    void OnEnter() override { bot_.GetWinPoint(bot_.transform); }
};

}  // namespace

// A bot's brain: its logic asks for a state, and the machine follows where a way leads there.
class AiStoneJump : public AI_Controller_StoneJump, public IContestant {
public:
    void AiFall() { falling = Run(FallDown()); }
    void StopFallCorotuine() {
        // The tween and the routine both have to end before the respawn. A tween left running
        // would pull the bot down from the shore again, and FallDown would respawn it a second
        // time.
        Tween::Kill(transform);
        StopAllRoutines();
        ReSpawnAI();
    }
    void SetSmart() { AI_type = AI_Variation::Smart; }
    void SetDumbOrMedium() { AI_type = Random::Value() >= 0.5f ? AI_Variation::Medium : AI_Variation::Dumb; }
    void OnRevivePlayer() {
        // Bots that are resting, hopping or already across are left as they are.
        if (IsFalling()) StopFallCorotuine();
    }
    bool IsFalling() const { return stateMachine.currentState == &fall_; }
    bool IsResting() const { return stateMachine.currentState == &static_; }
    bool IsStillInGame() const override { return !IsFalling(); }

private:
    void OnStart() override {
        AI_Controller_StoneJump::OnStart();
        SetupStateMachine();
        MiniGame::GameManager::onRevivedExit.Add(this, &AiStoneJump::OnRevivePlayer);
    }

    // There is no way from jumping to fall, so a hop is finished before the water can take the
    // bot. Nothing leads out of win, so a bot that has crossed stays there.
    void SetupStateMachine() {
        Allow(idle_, Walking);
        Allow(static_, Walking);
        Allow(static_, Fall);
        Allow(static_, Jumping);
        Allow(static_, Win);
        Allow(walking_, Jumping);
        Allow(walking_, Win);
        Allow(jumping_, Static);
        Allow(jumping_, Win);
        Allow(fall_, Walking);
        stateMachine.SetState(idle_);
    }

    void Allow(const IState& from, AIStates_StoneJump to) {
        // Indexed by the enum's value, so the order must match AIStates_StoneJump: Fall is 4 and
        // picks fall_. A new state needs the same place in both.
        const List<IState*> states{&idle_, &static_, &walking_, &jumping_, &fall_, &win_};
        stateMachine.AddTransitionOn(from, *states[int(to)], currentState, to);
    }

    void OnUpdate() override { stateMachine.Tick(); }

    Routine FallDown() {
        fell();
        Tween::PositionY(transform, kFallDepth, kFallSeconds).Ease(Ease::InQuad);
        // Waits as long as the tween lasts, so that the bot is at the bottom when it is put back
        // on the shore.
        co_yield Seconds(kFallSeconds);
        ReSpawnAI();
    }

    StoneJump_AI_IdleState idle_;
    StoneJump_AI_StaticState static_{*this};
    StoneJump_AI_WalkingState walking_{*this};
    StoneJump_AI_JumpingState jumping_{*this};
    StoneJumpAi_FallState fall_{*this, [this] { AiFall(); }};
    StoneJump_AI_WinState win_{*this};
    StateMachine stateMachine;
    RoutineHandle falling;
};
COMPONENT(AiStoneJump, AI_Controller_StoneJump, ACTIONS(SetSmart, SetDumbOrMedium, AiFall, StopFallCorotuine));

// Sends its bot into the water when the water reaches it on a stone.
class AIFallCollision : public Component {
public:
    Ref<AiStoneJump> bot;

private:
    void OnStart() override { bot = Get<AiStoneJump>(); }

    void OnTriggerEnter(Collider& other) override {
        // In mid-hop this request is not followed, and the jumping state replaces it with Static
        // on arrival. OnTriggerStay then asks again.
        if (other.HasTag("Fall")) bot->SetCurrentState(Fall);
    }
    // A bot that landed on a stone already under water goes down too, as soon as it rests.
    void OnTriggerStay(Collider& other) override {
        if (other.HasTag("Fall") && bot->IsResting()) bot->SetCurrentState(Fall);
    }
};
COMPONENT(AIFallCollision, Component, FIELDS(bot));

class AI_SpawnManager_StoneJump : public AISpawnManager {
public:
    Ref<AiStoneJump> aiNpc;

private:
    void OnStart() override {
        int smart = 0;
        for (int i = 0; i < totalAiToSpawn; ++i) {
            // Takes the spawn points in order, so the list must hold at least totalAiToSpawn of
            // them from spawnIndex on.
            const Ref<Transform> point = spawnPoints[spawnIndex++];
            const Ref<AiStoneJump> bot = Instantiate(aiNpc, point->Position(), Quat{}, transform);
            if (smart <= intelligentAi) {
                bot->SetSmart();
                ++smart;
            } else {
                bot->SetDumbOrMedium();
            }
        }
        SpawnAiModels();
    }
};
COMPONENT(AI_SpawnManager_StoneJump, AISpawnManager, FIELDS(aiNpc));
