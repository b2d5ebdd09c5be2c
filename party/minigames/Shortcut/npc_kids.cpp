/*
 * Drives the computer-controlled kids with two components on each: one rides a path follower and
 * deals with bricks and water, the other keeps the kid's state and animation. Game events,
 * triggers and water contacts write currentState; the state machine, ticked each frame, follows
 * that value, and the state it enters plays the animation. Kids are spawned shortly after the
 * start and stand with their follower disabled until gameplay begins.
 */
#include "engine/tween/path.hpp"
#include "party/minigames/Shortcut/runner.hpp"
#include "party/shell/frame/npc_states.hpp"

// A runner that rides on a path follower instead of steering.
class AIController_ShortCutRun : public PlayerController_ShortcutRun {
public:
    int tilesSkip = 4;  // the first brick that it picks up

    // The follower must stop as well, or the path would carry the sunken kid along. The base
    // version's camera, bubble and revive steps do not run for a kid.
    void Die() override {
        follower->SetEnabled(false);
        Sink();
    }

private:
    void OnStart() override {
        PlayerController_ShortcutRun::OnStart();
        follower = GetInParent<PathFollower>();
    }

    // Replaces the player's update, so a kid is neither steered nor pushed forward here, and its
    // bricks stay where StoreTiles put them.
    void OnUpdate() override {}

    void OnTriggerEnter(Collider& other) override {
        // With tilesSkip at 4, the first three bricks only raise the count and stay on the ground;
        // the fourth and later ones are stored. The tag is tested first, so other triggers do not
        // count.
        if (other.HasTag("Tile") && ++skipped >= tilesSkip) StoreTiles(other);
        if (other.HasTag("LevelComplete")) ToggleSprintVfx(false);
    }

    void OnCollisionEnter(const Collision& contact) override {
        if (IsOnLayer(contact, "Earth")) PlayerOnEarth();
    }

    void OnCollisionStay(const Collision& contact) override {
        IsOnLayer(contact, "Water") ? StartDropBricks() : ToggleSprintVfx(false);
    }

    Ref<PathFollower> follower;
    int skipped = 0;
};
COMPONENT(AIController_ShortCutRun, PlayerController_ShortcutRun, FIELDS(tilesSkip));

class NpcController_ShortcutRun : public Component {
public:
    void SetMovement(float move) { animator->SetFloat("Movement", move); }
    void SetMovement(const std::string& str) { animator->SetTrigger(str); }

protected:
    void OnStart() override { animator = GetInChildren<Animator>(); }

    NpcStates currentState = NpcStates::Static;
    Ref<Animator> animator;
};
COMPONENT(NpcController_ShortcutRun, Component);

// The states hold just a reference, so this declaration is enough for them; their bodies need the
// full class and follow it.
class NPCKids_ShortcutRun;

namespace ShortCutRun {

struct KidState : IState {
    explicit KidState(NPCKids_ShortcutRun& owner) : kid(owner) {}
    NPCKids_ShortcutRun& kid;
};

struct StaticState : KidState {
    using KidState::KidState;
    void OnEnter() override;
};

struct RunningState : KidState {
    using KidState::KidState;
    void OnEnter() override;
};

struct FallingState : KidState {
    using KidState::KidState;
    void OnEnter() override;
    void Tick() override;
};

struct WinState : KidState {
    using KidState::KidState;
    void OnEnter() override;
};

struct LoseState : KidState {
    using KidState::KidState;
    void OnEnter() override;
};

}  // namespace ShortCutRun

// A bot's brain. Unlike the player, a kid gets no jump: it drowns as soon as it is on water with no bricks.
class NPCKids_ShortcutRun : public NpcController_ShortcutRun, public IContestant {
public:
    // Only a falling kid is out; one that is static or has won still counts.
    bool IsStillInGame() const override { return currentState != NpcStates::Falling; }

    // Runs twice for one win: from the trigger, then from WinState::OnEnter. The repeat must stay
    // harmless, and it is, since the stack is empty by then.
    void WinPoint() {
        SetMovement(4);
        currentState = NpcStates::Win;
        _aiCollector->ReturnAllTiles();
    }

    // Called on water contact while Running, and by FallingState on each tick. A kid with bricks,
    // or with playerHas0Tile set, is put in Running; otherwise it sinks and becomes Falling.
    void FallAndRespawn() {
        if (_aiCollector->TileCount() > 0 || _aiCollector->playerHas0Tile) {
            currentState = NpcStates::Running;
            return;
        }
        _aiCollector->Die();
        currentState = NpcStates::Falling;
        SetMovement(-1);
    }

private:
    void OnCreate() override {
        MiniGame::GameManager::onGameplay.Add(this, &NPCKids_ShortcutRun::GameplaySetRunning);
        MiniGame::GameManager::onLose.Add(this, &NPCKids_ShortcutRun::StopKids);
    }

    void OnStart() override {
        // Finds the animator, which the states use on entry, so it comes before SetupStateMachine.
        NpcController_ShortcutRun::OnStart();
        SetupStateMachine();
        _aiCollector = GetInParent<AIController_ShortCutRun>();
        GetInParent<PathFollower>()->SetEnabled(false);
    }

    void OnUpdate() override { stateMachine.Tick(); }

    void OnTriggerEnter(Collider& other) override {
        if (currentState == NpcStates::Running && other.HasTag("LevelComplete")) WinPoint();
    }

    void OnCollisionStay(const Collision& contact) override {
        if (currentState == NpcStates::Running && IsOnLayer(contact, "Water")) FallAndRespawn();
    }

    void SetupStateMachine() {
        // Ties a transition to one value of currentState. Win and Lose have no link out, and
        // Falling leads only back to Running.
        const auto link = [this](const IState& from, IState& to, NpcStates wanted) {
            stateMachine.AddTransitionOn(from, to, currentState, wanted);
        };
        link(static_, running_, NpcStates::Running);
        link(running_, static_, NpcStates::Static);
        link(running_, falling_, NpcStates::Falling);
        link(running_, win_, NpcStates::Win);
        link(running_, lose_, NpcStates::Lose);
        link(falling_, running_, NpcStates::Running);
        stateMachine.SetState(static_);
    }

    void GameplaySetRunning() {
        GetInParent<PathFollower>()->SetEnabled(true);
        ResetRotation();
        currentState = NpcStates::Running;
    }

    void ResetRotation() { transform->SetLocalRotation({}); }
    void StopKids() { currentState = NpcStates::Static; }

    ShortCutRun::StaticState static_{*this};
    ShortCutRun::RunningState running_{*this};
    ShortCutRun::FallingState falling_{*this};
    ShortCutRun::WinState win_{*this};
    ShortCutRun::LoseState lose_{*this};
    StateMachine stateMachine;
    Ref<AIController_ShortCutRun> _aiCollector;
};
COMPONENT(NPCKids_ShortcutRun, NpcController_ShortcutRun);

namespace ShortCutRun {
void StaticState::OnEnter() { kid.SetMovement(0.0f); }
void RunningState::OnEnter() { kid.SetMovement(2); }
void FallingState::OnEnter() {
    kid.SetMovement("Falling");
    // Or it might be given one of the open places when the round ends early.
    if (PreferenceHandler::IsTournamentMode.Get())
        TournamentManager::instance->SetEliminationData(*kid.Get<ModelSetter>());
}
void FallingState::Tick() { kid.FallAndRespawn(); }
void WinState::OnEnter() { kid.WinPoint(); }
void LoseState::OnEnter() { kid.SetMovement("Lose"); }
}  // namespace ShortCutRun

// Each spawn point carries the path follower that its kid rides on.
class AISpawnManager_ShortCutRun : public AISpawnManager {
public:
    Ref<NPCKids_ShortcutRun> aiNpc;

private:
    void OnStart() override { Invoke(&AISpawnManager_ShortCutRun::SpawnAI, 0.5f); }

    void SpawnAI() {
        SpawnNPCs();
        SpawnAiModels();
    }

    void SpawnNPCs() {
        // The spawn point becomes the parent, where the kid looks for its follower. Starting from
        // index 0, three kids take points 0, 1 and 2, so the list must be long enough.
        for (int i = 0; i < totalAiToSpawn; ++i) Instantiate(aiNpc, spawnPoints[spawnIndex++]);
    }
};
COMPONENT(AISpawnManager_ShortCutRun, AISpawnManager, FIELDS(aiNpc));
