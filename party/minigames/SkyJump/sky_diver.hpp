#pragma once

#include <array>
#include <memory>

#include "party/minigame.hpp"

ENUM(PlayerSkyDivingStates, Idle, Run, Jump, Dive, ParachuteOpen, ParachuteFly, Land, Fall);

class SkyDiveAnimController : public Component {
public:
    void SetBool(std::string_view name, bool value) { playerAnimator->SetBool(name, value); }
    void SetFloat(std::string_view name, float value) { playerAnimator->SetFloat(name, value); }
    // Whether the animator has that state, and has played its current one to the end.
    bool AnimatorIsPlaying(std::string_view stateName);

private:
    void OnCreate() override { playerAnimator = GetInChildren<Animator>(); }

    Ref<Animator> playerAnimator;
};

// What the player and the bots share: the way from the aircraft to the ground. Anyone may write a request into
// `currentState`; the state machine follows it where it has a transition.
class SkyDiver : public Component {
public:
    using Request = PlayerSkyDivingStates;

    Request currentState = Request::Idle;
    Ref<Transform> character;  // the visible model
    Ref<GameObject> landVFX;
    LayerMask groundLayers;
    float baseSpeed = 5, baseFallSpeed = 5, baseParachuteSpeed = 5;
    Actions jumped, opened, landed, crashed;
    Ref<SkyDiveAnimController> animationController;
    bool inArena = false;

    // The player or bot that a collider belongs to, if any.
    static Ref<SkyDiver> Of(Collider& collider);

    virtual void Move() = 0;
    void RunOut(float localZ, float seconds, float jumpAfter);
    // Requests what follows once an animation is over, unless something else has been requested meanwhile.
    void FollowAnimation(Request playing, Request next);
    void CheckHeight();
    void RunOnLand();
    void Crash();

protected:
    // One state for each request, in their order.
    template <class... States, class Diver>
    void BuildStateMachine(Diver& diver) {
        states_ = {std::make_unique<States>(diver)...};
        Connect();
    }

    void OnCreate() override { animationController = Get<SkyDiveAnimController>(); }
    void OnUpdate() override { stateMachine.Tick(); }

private:
    void Connect();
    void ChangeStateToGameplay() { currentState = Request::Run; }
    void TouchDown(std::string_view animation);

    StateMachine stateMachine;
    std::array<std::unique_ptr<IState>, 8> states_;
};

template <class Diver>
class DiverState : public IState {
public:
    explicit DiverState(Diver& owner) : diver(owner) {}

protected:
    using Request = SkyDiver::Request;

    void Animate(std::string_view name, bool value) { diver.animationController->SetBool(name, value); }

    Diver& diver;
};
