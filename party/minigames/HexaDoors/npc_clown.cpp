/*
 * Runs a clown from first sight to attack. The view cone records whether and where the player is
 * seen, OnUpdate turns a sighting into a wish for Chase, and the transitions from OnStart let the
 * state machine follow `currentState`. A chase that reaches its last target becomes scouting,
 * which falls back to patrol. Touching the player starts AttackSequence, which ends in the
 * player's revive check; a revive raises ResetClown and the patrol begins again.
 */
#include "party/minigames/HexaDoors/npc_clown.hpp"

#include "party/minigames/HexaDoors/hexa_game_manager.hpp"
#include "party/minigames/HexaDoors/hexa_player.hpp"
#include "party/minigames/HexaDoors/ui_hexa.hpp"

using Sounds = MiniGame::SoundManager;

void ClownFOV::FieldOfViewCheck() {
    // Cleared on each check, so a sighting lasts until the next one, while `target` keeps the last
    // seen place. Outside gameplay the clown stays blind.
    canSeePlayer = false;
    if (!HexaGameManager::IsGameplay()) return;
    for (const Ref<Transform>& seen : TargetsInSight()) AlertBehaviour(*seen);
}

void ClownFOV::AlertBehaviour(const Transform& seen) {
    target = seen.Position();
    canSeePlayer = true;
    viewMeshFilter->tint = AlertColor;
}

void ClownFOV::NormalBehaviour() {
    canSeePlayer = false;
    viewMeshFilter->tint = NormalColor;
}

COMPONENT(ClownFOV, ViewCone, FIELDS(AlertColor));

void NpcClown::OnCreate() {
    HexaGameManager::onGameplay.Add(this, &NpcClown::StartPatrolling);
    HexaGameManager::onLose.Add(this, &NpcClown::LevelFail);
    HexaGameManager::DeadSequence.Add(this, &NpcClown::LevelFail);
    HexaGameManager::ResetClown.Add(this, &NpcClown::ResetClown);
}

void NpcClown::OnStart() {
    NpcController::OnStart();
    // Each row names the states that may lead to the target. Standing and attacking are absent
    // from the chase row, so a clown halted by another's attack stays put even if it sees the
    // player.
    Allow({&standing_, &attacking_, &scouting_}, patrolling_, NpcStates::Patrolling);
    Allow({&patrolling_, &scouting_}, chasing_, NpcStates::Chase);
    Allow({&chasing_}, scouting_, NpcStates::Scouting);
    Allow({&patrolling_, &chasing_, &scouting_}, attacking_, NpcStates::Attacking);
    Allow({&patrolling_, &chasing_, &scouting_}, standing_, NpcStates::Static);
    stateMachine.SetState(standing_);
    FOV->SetActive(false);
}

void NpcClown::OnUpdate() {
    constexpr float kConeDrawDistance = 24;
    FOV->draw = Distance(transform->Position(), Camera::Main()->transform->Position()) < kConeDrawDistance;
    NpcController::OnUpdate();
    // An attack under way must not be turned back into a chase by the player still being in view.
    if (FOV->canSeePlayer && currentState != NpcStates::Attacking) currentState = NpcStates::Chase;
}

void NpcClown::LevelFail() {
    // DeadSequence reaches the attacker too. Its state is already Attacking by then, so it carries
    // on while the other clowns stand still.
    if (currentState == NpcStates::Attacking) return;
    currentState = NpcStates::Static;
    StopAgent(true);
}

void NpcClown::OnTriggerEnter(Collider& other) {
    if (!other.HasTag("Player")) return;
    const Ref<CustomControl> control = other.Get<CustomControl>();
    if (!control->IsControllerEnabled()) return;
    control->FreezeInput();
    currentState = NpcStates::Attacking;
    Run(AttackSequence(other.object));
}

// Runs on the clown because the player is hidden partway. The waits add up to 0.25 + 0.25 + 0.5 +
// 0.5, so the revive check comes 1.5 seconds after the touch; the switch to the attack camera
// happens as the fade begins.
Routine NpcClown::AttackSequence(Ref<GameObject> player) {
    constexpr float kFadeSeconds = 0.25f;
    const Ref<UiHexa> ui = Find<UiHexa>(Inactive::Include);
    HexaGameManager::DeadSequence();
    ui->FinalSequence();
    agent->SetEnabled(false);
    SetMovement(0.3f);
    clownAttackCam->SetActive(true);
    player->SetActive(false);
    ui->FadeIn(kFadeSeconds);
    co_yield Seconds(kFadeSeconds);
    ui->FadeOut(kFadeSeconds);
    co_yield Seconds(kFadeSeconds);
    animator->SetTrigger("Attack");
    Sounds::InvokePlaySound("ScreenCrack");
    co_yield Seconds(0.5f);
    ui->CrackScreen(true);
    Tween::ShakeRotation(clownAttackCam->transform, {2, 2, 2}, 1);
    co_yield Seconds(0.5f);
    player->Get<PlayerReviveHexaGame>()->CheckReviveStatus();
}

void NpcClown::ResetClown() {
    // The agent is off while the transform jumps, so it cannot steer against the move. It must be
    // on again before patrol starts, because SetAgentDestination ignores a disabled agent.
    agent->SetEnabled(false);
    transform->SetPosition(startPosition);
    clownAttackCam->SetActive(false);
    animator->Rebind();
    SetMovement(0.5f);
    agent->SetEnabled(true);
    FOV->NormalBehaviour();
    StartPatrolling();
}

void NpcClown::Patrolling::OnEnter() {
    Sounds::InvokePlaySound("ClownLaughLoopHexa");
    npc.SetAgentDestination(npc.manager->GetPatrolPointForClown(npc.insideMaze));
    npc.SetMovement(0.5f);
    npc.animator->speed = 1.3f;
    npc.FOV->SetActive(true);
    npc.FOV->NormalBehaviour();
}

void NpcClown::Patrolling::Tick() {
    if (npc.RechedTarget()) npc.SetAgentDestination(npc.manager->GetPatrolPointForClown(npc.insideMaze));
}

void NpcClown::Chasing::OnEnter() {
    npc.agent->speed = 3;
    npc.animator->speed = 2;
    npc.SetMovement(0.5f);
    updateTargetCoroutine = npc.Run(UpdateTarget());
    Sounds::InvokeStopSound("AmbienceMusicHexa");
    Sounds::InvokePlaySound("Chase");
    npc.alerted();
}

// It goes on after sight is lost: a clown that finds the player again on its way must not stand and stare.
Routine NpcClown::Chasing::UpdateTarget() {
    npc.SetAgentDestination(npc.FOV->target);
    while (true) {
        // Aims anew ten times a second while the player is in view. Once sight is lost the last
        // seen place stays the destination, and arriving there leads to scouting.
        co_yield Seconds(0.1f);
        if (npc.FOV->canSeePlayer) npc.SetAgentDestination(npc.FOV->target);
    }
}

void NpcClown::Chasing::Tick() {
    if (npc.RechedTarget()) npc.currentState = NpcStates::Scouting;
}

void NpcClown::Chasing::OnExit() {
    npc.agent->speed = 1.5f;
    npc.animator->speed = 1.5f;
    // The loop has no end of its own and would go on redirecting the agent in later states.
    updateTargetCoroutine.Stop();
    Sounds::InvokeStopSound("Chase");
    if (!HexaGameManager::IsDecided()) Sounds::InvokePlaySound("AmbienceMusicHexa");
}

void NpcClown::Scouting::OnEnter() {
    npc.SetMovement(0);
    npc.animator->SetTrigger("Scout");
    lookingAround = npc.Run(LookAround());
}

Routine NpcClown::Scouting::LookAround() {
    co_yield Seconds(3);
    // If the player is in view, OnUpdate has already asked for a chase, and patrol must not
    // overwrite that.
    if (!npc.FOV->canSeePlayer) npc.StartPatrolling();
}

COMPONENT(NpcClown, NpcController, FIELDS(clownAttackCam, FOV, insideMaze, alerted));

class ClownFootSteps : public Component {
public:
    void OnFootstep() {
        Sounds::InvokePlaySound(Random::Range(0, 2) == 0 ? "ClownFootstep 1" : "ClownFootstep 2",
                                transform->Position());
    }
};
COMPONENT(ClownFootSteps, Component, ACTIONS(OnFootstep));
