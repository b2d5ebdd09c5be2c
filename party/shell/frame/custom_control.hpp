#pragma once

#include "engine/game.hpp"

// What a mini-game may do to its third-person player.
class CustomControl : public Component {
public:
    void FreezeInput() { SetControlled(false); }
    void UnFreezeInput() { SetControlled(true); }
    bool IsControllerEnabled() const { return player->IsEnabled(); }

    void Die() { _animator->SetTrigger("Die"); }
    void Fall() { _animator->SetTrigger("Fall"); }
    void WinAnim() { _animator->SetBool("WinDance", true); }
    void IsGrounded(bool grounded) { _animator->SetBool("Grounded", grounded); }
    void FreeFall(bool falling) { _animator->SetBool("FreeFall", falling); }
    void Jump(bool jumping) { _animator->SetBool("Jump", jumping); }
    void ResetAnimator() { _animator->Rebind(); }
    // Ends the round for a winner who crossed the line: down to the ground at `groundY`, turned to the camera,
    // dancing, deaf to input.
    void DanceOnLine(float groundY);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void SetControlled(bool controlled);

    Ref<ThirdPersonInput> inputs;
    Ref<ThirdPersonController> player;
    Ref<Animator> _animator;
};
