/*
 * Decides what a bot wants to do and lets a state machine carry it out. Tile events, the start of
 * play, the ground check and the states themselves write currentState, and each tick the machine
 * may follow to that state if a transition was allowed. Falling and winning shut out the tile
 * events and pushes, so those cannot pull a bot out of either.
 */
#include "party/minigame.hpp"
#include "party/minigames/RainbowTiles/competitor_states.hpp"

// A bot's brain: events and contacts set the state it wants, and the machine follows.
class AI_Competitors : public AI_Controller, public IContestant {
    using enum RainBowAIStates;

public:
    bool IsAgentGrounded() const {
        // The ray starts above the bot and reaches past its feet. Hitting nothing counts as
        // grounded; a collider tagged "Fall" is what makes a bot drop.
        const auto hit = Physics::Raycast(transform->Position() + kUp, kDown, 3);
        return !hit || !hit->collider->HasTag("Fall");
    }
    void SetFallingState() { currentState = Fall; }
    bool IsStillInGame() const override { return currentState != Fall; }

private:
    void OnStart() override {
        // Must come first, because it finds the tileManager used below.
        AI_Controller::OnStart();
        Allow(Static, {Partrolling, Fall, Survive, Jump, Win});
        Allow(Idle, {Partrolling});
        Allow(Partrolling, {Survive, Static, Fall, Win});
        Allow(Survive, {Partrolling, Static, Jump, Fall, Win});
        Allow(Jump, {Partrolling, Static, Fall, Win});
        Allow(Fall, {Static});
        stateMachine.SetState(idle_);
        tileManager->IsFlickeringStarted.Add(this, &AI_Competitors::ChangeStateToSurving);
        tileManager->IsFlickeringStoped.Add(this, &AI_Competitors::ChangeStateToPatroling);
        MiniGame::GameManager::onGameplay.Add(this, &AI_Competitors::ChangeStateToPatroling);
    }

    // The enum value is the index into the list: Win is 4 and picks win_. A new state needs its
    // entry at the same position in both.
    void Allow(RainBowAIStates from, std::initializer_list<RainBowAIStates> targets) {
        // In the order of RainBowAIStates.
        const List<IState*> states{&static_, &patrolling_, &survive_, &fall_, &win_, &jump_, &idle_};
        for (const RainBowAIStates to : targets)
            stateMachine.AddTransitionOn(*states[int(from)], *states[int(to)], currentState, to);
    }

    void OnUpdate() override {
        stateMachine.Tick();
        // A hop passes over gaps, so the ground is not tested until it lands.
        if (IsRacing() && !isJumping && !IsAgentGrounded()) SetFallingState();
    }

    bool IsRacing() const { return currentState != Fall && currentState != Win; }
    void Want(RainBowAIStates state) {
        if (IsRacing()) currentState = state;
    }

    void ChangeStateToPatroling() { Want(Partrolling); }
    void ChangeStateToSurving() {
        // Want tests again after the delay, since the bot may have fallen or won meanwhile.
        if (IsRacing()) Invoke([this] { Want(Survive); }, AI_type == AI_Variation::Dumb ? 1 : 1.5f);
    }

    void OnTriggerEnter(Collider& other) override {
        if (other.HasTag("Bridge")) respawnBridge = other.transform;
        if (other.HasTag("Wall")) PushAway(other, 3.5f);
        if (other.HasTag("Player") || (other.HasTag("Bot") && other.Get<AI_Controller>()->currentState != Win))
            PushAway(other, 0.5f);
    }

    // Along the course only. A hop or a fall keeps the agent off until its own end.
    void PushAway(const Collider& other, float push) {
        if (!IsRacing() || isJumping) return;
        EnableAgent(false);
        // With a wall straight ahead along z, a bot at z 10 and a push of 3.5 ends at 6.5.
        const float z = transform->Position().z - push * Normalized(Toward(other.transform)).z;
        Tween::PositionZ(transform, z, 0.1f).OnComplete(this, [this] {
            if (currentState != Fall && !isJumping) EnableAgent(true);
        });
    }

    Competitor_IdleState idle_;
    Competitor_StaticState static_{*this};
    Competitor_PatrollingState patrolling_{*this};
    Competitor_SurviveState survive_{*this};
    Competitor_JumpState jump_{*this};
    Competitor_FallState fall_{*this};
    Competitor_WinState win_{*this};
    StateMachine stateMachine;
};
COMPONENT(AI_Competitors, AI_Controller);
