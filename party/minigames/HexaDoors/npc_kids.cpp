/*
 * Moves the rival kids and spawns them. A kid stands until gameplay starts, runs to a room, and on
 * each arrival draws its next point, now and then a finish place. Hazards send it back to its
 * start after a short fall, and touching the finish makes it claim a place and dance there.
 * Triggers and events only set `currentState`; the transitions from OnStart decide whether the
 * state machine follows.
 */
#include "party/minigames/HexaDoors/npc_controller.hpp"

// A rival: runs to a room, then wanders until it takes a fancy to the finish.
class NpcKids : public NpcController {
public:
    int winPointPercentage = 10;  // how many of its choices are the finish

private:
    struct RunningState : NpcState<NpcKids> {
        using NpcState::NpcState;
        void OnEnter() override {
            // Leaving this state stops the agent, so it has to be released on every return, such
            // as after a fall.
            npc.StopAgent(false);
            npc.SetAgentDestination(npc.manager->GetRandomRoomEntryPointForKids());
            npc.SetMovement(1);
        }
        void Tick() override {
            if (npc.RechedTarget()) npc.SetAgentDestination(npc.GetPoint());
        }
        void OnExit() override { npc.StopAgent(true); }
    };

    struct FallingState : NpcState<NpcKids> {
        using NpcState::NpcState;
        void OnEnter() override { npc.animator->SetTrigger("Falling"); }
    };

    struct WinState : NpcState<NpcKids> {
        using NpcState::NpcState;
        // The place is claimed at once, or a second kid could choose it and never arrive.
        void OnEnter() override {
            const Vec3 winpt = npc.manager->GetFinishPointForNpcKids();
            npc.manager->RemoveWinPoint(winpt);
            // The exit from running has just stopped the agent, and without this the kid would
            // never reach its place.
            npc.StopAgent(false);
            npc.SetAgentDestination(winpt);
        }
        void Tick() override {
            if (!npc.RechedTarget()) return;
            npc.SetMovement(0);
            npc.animator->SetBool("WinDance", true);
        }
    };

    struct LoseState : NpcState<NpcKids> {
        using NpcState::NpcState;
        void OnEnter() override { npc.animator->SetTrigger("Lose"); }
    };

    void OnCreate() override {
        MiniGame::GameManager::onGameplay.Add(this, &NpcKids::GameplaySetRunning);
        MiniGame::GameManager::onLose.Add(this, &NpcKids::StopKids);
    }

    void OnStart() override {
        // Must come first: it finds the animator that the standing state uses on entry and the
        // agent whose speed is set below.
        NpcController::OnStart();
        Allow({&standing_, &falling_}, running_, NpcStates::Running);
        // Winning and losing have no way out, so a kid that has reached the finish keeps dancing
        // when StopKids asks for Static.
        Allow({&running_}, standing_, NpcStates::Static);
        Allow({&running_}, falling_, NpcStates::Falling);
        Allow({&running_}, winning_, NpcStates::Win);
        Allow({&running_}, losing_, NpcStates::Lose);
        stateMachine.SetState(standing_);
        agent->speed = Random::Range(1.0f, 2.2f);
    }

    void OnTriggerEnter(Collider& other) override {
        // A kid that is already falling or has won ignores further triggers, so one hazard cannot
        // start a second fall.
        if (currentState != NpcStates::Running) return;
        if (other.HasTag("NoGo")) Run(FallAndRespawn());
        if (other.HasTag("Finish")) currentState = NpcStates::Win;
    }

    void GameplaySetRunning() { currentState = NpcStates::Running; }
    void StopKids() { currentState = NpcStates::Static; }

    // The kid lies for a second, jumps to its start and runs again, which also picks a new room.
    Routine FallAndRespawn() {
        currentState = NpcStates::Falling;
        Particles::Spawn("Effects/Splash", transform->Position());
        co_yield Seconds(1);
        SetMovement(-1);
        transform->SetPosition(startPosition);
        Particles::Spawn("Effects/Puff", startPosition);
        currentState = NpcStates::Running;
    }

    Vec3 GetPoint() const {
        // The draw is 1 to 100, so a value of 10 sends draws 1 to 10 to the finish, one choice in
        // ten. The floor of 1 leaves even a kid set to 0 a chance to finish.
        const bool toFinish = Random::Range(1, 101) <= std::max(winPointPercentage, 1);
        return toFinish ? manager->GetFinishPointForNpcKids() : manager->GetRandomPointForNpcKids();
    }

    StaticState standing_{*this};
    RunningState running_{*this};
    FallingState falling_{*this};
    WinState winning_{*this};
    LoseState losing_{*this};
};
COMPONENT(NpcKids, NpcController, FIELDS(winPointPercentage));

class AiManager_HexaGame : public AISpawnManager {
public:
    Ref<NpcKids> aiNpc;

private:
    void OnStart() override {
        SpawnNPCs();
        SpawnAiModels();
    }

    void SpawnNPCs() {
        // Smart kids choose the finish four times as often as the others.
        SpawnEach(aiNpc, [](Ref<NpcKids> kid, bool smart) { kid->winPointPercentage = smart ? 40 : 10; });
    }
};
COMPONENT(AiManager_HexaGame, AISpawnManager, FIELDS(aiNpc));
