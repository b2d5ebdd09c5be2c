#include "party/shell/frame/custom_control.hpp"

namespace {
constexpr float kSprintPush = 0.9f;
}

void CustomControl::OnCreate() {
    inputs = Get<ThirdPersonInput>();
    player = Get<ThirdPersonController>();
    _animator = Get<Animator>();
}

void CustomControl::OnUpdate() { inputs->sprint = Length(inputs->move) >= kSprintPush; }

void CustomControl::SetControlled(bool controlled) {
    _animator->SetFloat("Speed", 0);
    inputs->move = {};
    player->SetEnabled(controlled);
}

COMPONENT(CustomControl, Component, ACTIONS(FreezeInput, UnFreezeInput));
