/*
 * Runs a state machine whose Tick makes at most one transition and then ticks the resulting state,
 * so a newly entered state is ticked at once.
 */
#include "party/shell/frame/state_machine.hpp"

void StateMachine::Tick() {
    if (IState* next = NextState()) SetState(*next);
    if (currentState) currentState->Tick();
}

// Earlier additions win. An any-state transition that holds for the current state still hides that
// state's own transitions.
IState* StateMachine::NextState() {
    for (const Transition& transition : anyTransitions)
        if (transition.Condition()) return transition.To;
    if (currentTransitions)
        for (const Transition& transition : *currentTransitions)
            if (transition.Condition()) return transition.To;
    return nullptr;
}

void StateMachine::SetState(IState& state) {
    if (&state == currentState) return;
    if (currentState) currentState->OnExit();
    currentState = &state;
    // Creates an empty list for a class without transitions. Map entries stay in place, so the
    // pointer survives later additions.
    currentTransitions = &transitions[typeid(state)];
    state.OnEnter();
}

void StateMachine::AddTransition(const IState& from, IState& to, std::function<bool()> condition) {
    transitions[typeid(from)].push_back({&to, std::move(condition)});
}

void StateMachine::AddAnyTransition(IState& to, std::function<bool()> condition) {
    anyTransitions.push_back({&to, std::move(condition)});
}
