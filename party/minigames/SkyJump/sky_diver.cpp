/*
 * Drives a diver from the run through the jump and the dive to a landing or a crash. Triggers,
 * tweens and finished animations write a request into `currentState`, and the state machine wired
 * in Connect follows it on its next tick, if the state it is in has a transition for it. The
 * remaining methods are steps for the states to call.
 */
#include "party/minigames/SkyJump/sky_diver.hpp"

#include "party/minigames/SkyJump/game_manager_sky_dive.hpp"
#include "party/minigames/SkyJump/parachutes.hpp"

bool SkyDiveAnimController::AnimatorIsPlaying(std::string_view stateName) {
    // A parameter set in this frame must count, or the time would be that of the loop before.
    playerAnimator->Advance(0);
    // The name is only checked for existence; the time is that of whatever the animator is playing
    // now.
    return playerAnimator->HasState(stateName) && playerAnimator->NormalizedTime() >= 0.99f;
}

Ref<SkyDiver> SkyDiver::Of(Collider& collider) {
    return collider.HasTag("Player") || collider.HasTag("SkyDive_AI") ? collider.Get<SkyDiver>() : nullptr;
}

// BuildStateMachine must have filled `states_` first, since the transitions refer to those
// objects.
void SkyDiver::Connect() {
    using enum PlayerSkyDivingStates;
    // The enum value is the index, so the states must be built in the order of the enum.
    const auto state = [this](Request request) -> IState& { return *states_[static_cast<size_t>(request)]; };
    const auto allow = [&](Request from, Request to, Request request) {
        stateMachine.AddTransitionOn(state(from), state(to), currentState, request);
    };
    // Each target doubles as the request that leads to it. A request with no pair for the present
    // state changes nothing: Fall during Run, for instance, leaves the diver running.
    constexpr std::pair<Request, Request> kWays[] = {
        {Idle, Run},           {Run, Jump},          {Jump, Dive},
        {Dive, ParachuteOpen}, {Dive, Fall},         {ParachuteOpen, ParachuteFly},
        {ParachuteOpen, Fall}, {ParachuteFly, Land}, {ParachuteFly, Fall}};
    for (const auto& [from, to] : kWays) allow(from, to, to);
    allow(ParachuteOpen, Fall, Land);  // a canopy that is still opening does not carry
    stateMachine.SetState(state(Idle));
    MiniGame::GameManager::onGameplay.Add(this, &SkyDiver::ChangeStateToGameplay);
}

void SkyDiver::RunOut(float localZ, float seconds, float jumpAfter) {
    Tween::LocalPositionZ(transform, localZ, seconds).Ease(Ease::Linear);
    // In game time, like the run: after a pause the diver would otherwise drop through the deck.
    Tween::After(this, jumpAfter, [this] {
        // JumpTrigger may have asked for the jump already; without this test a diver past that
        // point would be sent back to it.
        if (currentState == Request::Run) currentState = Request::Jump;
    }).GameTime();
}

// The animator's states must bear the names of the enum, as EnumName(playing) is what gets looked
// up.
void SkyDiver::FollowAnimation(Request playing, Request next) {
    if (currentState == playing && animationController->AnimatorIsPlaying(EnumName(playing))) currentState = next;
}

// Outside the arena, sinking below the top of the wall means that the diver has missed it.
void SkyDiver::CheckHeight() {
    if (!inArena && transform->Position().y < GameManager_SkyDive::instance->wallHeight->Position().y)
        currentState = Request::Fall;
}

void SkyDiver::RunOnLand() {
    TouchDown("Land");
    Tween::PositionZ(transform, transform->Position().z + 2, 2);
    landVFX->SetActive(true);
    landed();
}

void SkyDiver::Crash() {
    TouchDown("Fall");
    crashed();
}

void SkyDiver::TouchDown(std::string_view animation) {
    constexpr float kSeconds = 0.2f;
    animationController->SetBool(animation, true);
    Get<DiverParachute>()->OpenCloseParachute(false);
    Tween::LocalRotation(character, kZero, kSeconds);
    // The ray starts 2 above the diver, so ground level with the feet is still hit, and its length
    // of 10 reaches 8 below them. With no ground in reach the height stays as it is.
    if (const auto ground = Physics::Raycast(transform->Position() + kUp * 2.0f, kDown, 10, groundLayers))
        Tween::PositionY(transform, ground->point.y, kSeconds);
}

COMPONENT(SkyDiveAnimController, Component);
COMPONENT(SkyDiver, Component,
          FIELDS(currentState, character, landVFX, groundLayers, baseFallSpeed, baseParachuteSpeed, jumped, opened,
                 landed, crashed));
