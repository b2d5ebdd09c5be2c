/*
 * Lets a mini-game freeze, animate and finish its player, and derives sprinting from how far the
 * stick is pushed.
 */
#include "party/shell/frame/custom_control.hpp"

namespace {
constexpr float kSprintPush = 0.9f;
}

void CustomControl::OnCreate() {
    inputs = Get<ThirdPersonInput>();
    player = Get<ThirdPersonController>();
    _animator = Get<Animator>();
}

// Set anew each frame, so a value written to `sprint` elsewhere does not last.
void CustomControl::OnUpdate() { inputs->sprint = Length(inputs->move) >= kSprintPush; }

void CustomControl::SetControlled(bool controlled) {
    // A disabled controller no longer updates the speed, so the run animation would otherwise go
    // on.
    _animator->SetFloat("Speed", 0);
    inputs->move = {};
    player->SetEnabled(controlled);
}

void CustomControl::DanceOnLine(float groundY) {
    Jump(false);
    FreeFall(false);
    WinAnim();
    FreezeInput();
    // A frozen player would otherwise hang in the air after leaping over the line.
    Tween::PositionY(transform, groundY, 0.25f).Ease(Ease::InQuad);
    Tween::Turn(transform, LookRotation(kBack), 0.4f);
}

COMPONENT(CustomControl, Component, ACTIONS(FreezeInput, UnFreezeInput));
