/*
 * Turns a bot's currentState into behaviour, and handles its spawning and its fall. The
 * controller's methods only change that value; the state machine then enters the state object that
 * matches it, whose OnEnter and Tick call back into the controller. The spawner gives each bot its
 * level and registers it with the game manager, which hears from the fall trigger when a bot is
 * out.
 */
#include "party/minigames/BombBattle/ai_controller.hpp"
#include "party/minigames/BombBattle/game_manager.hpp"
#include "party/minigames/BombBattle/tiles.hpp"

using enum AI_States_BombBattle;

namespace {

struct BotState : IState {
    explicit BotState(AI_Controller_BombBattle& owner) : bot(owner) {}
    AI_Controller_BombBattle& bot;
};

// Does nothing, so a bot stands still until currentState becomes one of the five values that have
// a transition.
struct BombBattle_AI_IdleState : IState {};

// The rest between two moves: entering it picks the next tile and starts a short pause, and
// meanwhile the bot falls if its own tile disappears.
struct BombBattle_AI_StaticState : BotState {
    using BotState::BotState;
    void OnEnter() override {
        bot.SetTrigger("Idle");
        bot.WaitBeforeMove();
    }
    void Tick() override { bot.CheckCurrentTileStatus(); }
};

struct BombBattle_AI_WalkingState : BotState {
    using BotState::BotState;
    void OnEnter() override {
        bot.SetTrigger("Move");
        // A target picked during the pause is kept; a new one is needed only if that tile has gone
        // or was already reached.
        if (!bot.targetWayPoint || bot.hasReachedTarget) bot.GetWaypoint();
    }
    void Tick() override {
        bot.MoveToTarget();
        bot.CheckCurrentTileStatus();
    }
};

struct BombBattle_AI_JumpingState : BotState {
    using BotState::BotState;
    void OnEnter() override {
        bot.CheckCurrentTileStatus();
        // Raised before the jump starts, because Tick takes a false value to mean that the jump is
        // over.
        bot.isJumping = true;
        bot.SetTrigger("Jump");
        bot.JumpToNextTile();
    }
    void Tick() override {
        // The state is checked too, since an abandoned jump also clears isJumping but has already
        // asked for Static.
        if (!bot.isJumping && bot.currentState == Jumping) bot.CheckTargetTileStatus();
    }
};

struct BombBattle_AI_FallState : BotState {
    using BotState::BotState;
    void OnEnter() override {
        bot.SetTrigger("Fall");
        // Physics and any running move are stopped first, or they would compete with the drop to a
        // height of -10.
        bot.rigidbody->kinematic = true;
        Tween::Kill(bot.transform);
        Tween::PositionY(bot.transform, -10, 2).Ease(Ease::InQuad).OnComplete(&bot, [this] { bot.SetActive(false); });
    }
};

struct BombBattle_AI_WinState : BotState {
    using BotState::BotState;
    void OnEnter() override {
        bot.SetTrigger("Win");
        // As in a fall, nothing else may be moving the bot when the hop begins.
        bot.rigidbody->kinematic = true;
        Tween::Kill(bot.transform);
        Find<TilesManager>()->HopToSafety(bot.transform);
    }
};

}  // namespace

class AI_Competitors_BombBattle : public AI_Controller_BombBattle {
    void OnStart() override {
        AI_Controller_BombBattle::OnStart();
        const List<std::pair<AI_States_BombBattle, IState*>> states{
            {Static, &static_}, {Walking, &walking_}, {Jumping, &jumping_}, {Fall, &fall_}, {Win, &win_}};
        // One transition per value, open from any state, so setting currentState is enough to
        // switch.
        for (const auto& [wanted, state] : states)
            stateMachine.AddAnyTransition(*state, [this, wanted] { return currentState == wanted; });
        stateMachine.SetState(idle_);
    }

    void OnUpdate() override { stateMachine.Tick(); }

    // The states live inside the bot they refer to, so their references and the machine's stay
    // valid as long as it does.
    BombBattle_AI_IdleState idle_;
    BombBattle_AI_StaticState static_{*this};
    BombBattle_AI_WalkingState walking_{*this};
    BombBattle_AI_JumpingState jumping_{*this};
    BombBattle_AI_FallState fall_{*this};
    BombBattle_AI_WinState win_{*this};
    StateMachine stateMachine;
};
COMPONENT(AI_Competitors_BombBattle, AI_Controller_BombBattle);

class Ai_FallCollision_BombBattle : public Component {
public:
    Ref<BombBattle_GameManager> _bombBattleGameManager;
    Actions fell;

private:
    // Losing a tile only starts the fall. The splash, the event and the report to the manager wait
    // until the bot touches a trigger tagged "Fall".
    void OnTriggerEnter(Collider& other) override {
        if (!other.HasTag("Fall")) return;
        Get<AI_Controller_BombBattle>()->SetCurrentState(Fall);
        Particles::Spawn("Effects/Splash", transform->Position() + kUp * 0.4f);
        fell();
        _bombBattleGameManager->NpcStatus(object);
    }
};
COMPONENT(Ai_FallCollision_BombBattle, Component, FIELDS(fell));

class BombBattle_AI_Spawner : public AISpawnManager {
public:
    Ref<AI_Controller_BombBattle> aiNpc;
    Ref<BombBattle_GameManager> _bombBattleGameManager;

private:
    void OnStart() override {
        SpawnNPCs();
        SpawnAiModels();
    }

    void SpawnNPCs() {
        SpawnEach(aiNpc, [this](Ref<AI_Controller_BombBattle> bot, bool smart) {
            smart ? bot->SetSmart() : bot->SetDumbOrMedium();
            // Not among that component's FIELDS, so it has to be handed over here before the bot
            // can fall.
            bot->Get<Ai_FallCollision_BombBattle>()->_bombBattleGameManager = _bombBattleGameManager;
            _bombBattleGameManager->allNpc.Add(bot->object);
        });
    }
};
COMPONENT(BombBattle_AI_Spawner, AISpawnManager, FIELDS(aiNpc, _bombBattleGameManager));
