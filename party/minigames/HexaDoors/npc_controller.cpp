/*
 * Shared groundwork for the agents: finds their parts, remembers the starting place, and wraps
 * agent calls so that a disabled agent is left alone.
 */
#include "party/minigames/HexaDoors/npc_controller.hpp"

void NpcController::OnStart() {
    agent = Get<NavAgent>();
    animator = GetInChildren<Animator>();
    manager = Find<EnvironmentManager>();
    startPosition = transform->Position();
}

void NpcController::SetAgentDestination(Vec3 postion) {
    if (agent->IsEnabled()) agent->SetDestination(postion);
}

void NpcController::StopAgent(bool agentState) {
    if (agent->IsEnabled()) agent->stopped = agentState;
}

bool NpcController::RechedTarget() const {
    return Distance(transform->Position(), agent->Destination()) <= FinalDestinationOffset;
}

// Adds one transition per source state, so a pair that no call lists cannot happen, whatever
// `currentState` asks for.
void NpcController::Allow(std::initializer_list<const IState*> from, IState& to, NpcStates wanted) {
    for (const IState* state : from) stateMachine.AddTransitionOn(*state, to, currentState, wanted);
}

COMPONENT(NpcController, Component);
