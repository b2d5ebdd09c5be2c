#pragma once

#include "party/minigame.hpp"
#include "party/minigames/HexaDoors/environment_manager.hpp"
#include "party/shell/frame/npc_states.hpp"

// Base of the clowns and the kids: an agent whose state machine follows `currentState`.
class NpcController : public Component {
public:
    static constexpr float FinalDestinationOffset = 0.5f;

    NpcStates currentState = NpcStates::Static;
    Ref<NavAgent> agent;
    Ref<Animator> animator;
    Ref<EnvironmentManager> manager;

    void SetMovement(float move) { animator->SetFloat("Movement", move); }
    void SetAgentDestination(Vec3 postion);
    void StopAgent(bool agentState);
    bool RechedTarget() const;

protected:
    void OnStart() override;
    void OnUpdate() override { stateMachine.Tick(); }
    // The machine goes from any of `from` to `to` when `currentState` is `wanted`.
    void Allow(std::initializer_list<const IState*> from, IState& to, NpcStates wanted);

    StateMachine stateMachine;
    Vec3 startPosition;
};

template <class Npc>
class NpcState : public IState {
public:
    explicit NpcState(Npc& owner) : npc(owner) {}

protected:
    Npc& npc;
};

struct StaticState : NpcState<NpcController> {
    using NpcState::NpcState;
    void OnEnter() override { npc.SetMovement(0); }
};
