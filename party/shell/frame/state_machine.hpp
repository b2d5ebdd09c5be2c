#pragma once

#include <functional>
#include <map>
#include <typeindex>
#include <vector>

class IState {
public:
    virtual ~IState() = default;
    virtual void OnEnter() {}
    virtual void OnExit() {}
    virtual void Tick() {}
};

struct Transition {
    IState* To;
    std::function<bool()> Condition;
};

// A bot's brain. The states must outlive it, so make them and the machine members of one component.
// Transitions belong to a state's class: two states of one class leave by the same ones.
class StateMachine {
public:
    IState* currentState = nullptr;

    // Takes the first transition that holds, those from any state first, and then ticks the state it is in.
    void Tick();
    // Does nothing when that state is the current one.
    void SetState(IState& state);
    void AddTransition(const IState& from, IState& to, std::function<bool()> condition);
    // Moves on when `requested`, the owner's member that says which state it wants, equals `wanted`.
    template <class Request>
    void AddTransitionOn(const IState& from, IState& to, const Request& requested, Request wanted) {
        AddTransition(from, to, [&requested, wanted] { return requested == wanted; });
    }
    void AddAnyTransition(IState& to, std::function<bool()> condition);

private:
    IState* NextState();

    std::map<std::type_index, std::vector<Transition>> transitions;
    std::vector<Transition> anyTransitions;
    const std::vector<Transition>* currentTransitions = nullptr;
};
