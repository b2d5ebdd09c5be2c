/*
 * Declares the clown and its view cone. The cone only reports, through `canSeePlayer` and
 * `target`; the clown's states read those fields, move the agent and ask for the next state
 * through `currentState`.
 */
#pragma once

#include "party/minigames/HexaDoors/npc_controller.hpp"
#include "party/shell/frame/view_cone.hpp"

// Remembers what the last sight check found and tints the cone to match. The alert tint stays
// after sight is lost, until NormalBehaviour resets it.
class ClownFOV : public ViewCone {
public:
    Color AlertColor;
    bool canSeePlayer = false;
    Vec3 target;  // where the player was last seen

    void NormalBehaviour();

private:
    void FieldOfViewCheck() override;
    void AlertBehaviour(const Transform& seen);
};

// Patrols the maze, chases the player it sees, and attacks the player it touches.
class NpcClown : public NpcController {
public:
    Ref<GameObject> clownAttackCam;
    Ref<ClownFOV> FOV;
    bool insideMaze = true;
    Actions alerted;

private:
    struct Patrolling : NpcState<NpcClown> {
        using NpcState::NpcState;
        void OnEnter() override;
        void Tick() override;
        void OnExit() override { MiniGame::SoundManager::InvokeStopSound("Chase"); }
    };
    struct Chasing : NpcState<NpcClown> {
        using NpcState::NpcState;
        void OnEnter() override;
        void Tick() override;
        void OnExit() override;
        Routine UpdateTarget();
        RoutineHandle updateTargetCoroutine;
    };
    struct Scouting : NpcState<NpcClown> {
        using NpcState::NpcState;
        void OnEnter() override;
        void OnExit() override { lookingAround.Stop(); }
        Routine LookAround();
        // Kept so that leaving the state cancels the wait; otherwise its end could send a clown
        // that is already chasing back to patrol.
        RoutineHandle lookingAround;
    };
    // Empty because AttackSequence does the work; entering it still runs the exit of the state
    // before, which ends a chase's sound and routine.
    struct Attacking : IState {};

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void StartPatrolling() { currentState = NpcStates::Patrolling; }
    void LevelFail();
    void ResetClown();
    Routine AttackSequence(Ref<GameObject> player);

    StaticState standing_{*this};
    Patrolling patrolling_{*this};
    Chasing chasing_{*this};
    Scouting scouting_{*this};
    Attacking attacking_;
};
