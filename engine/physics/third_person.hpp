#pragma once

#include "engine/core/actions.hpp"
#include "engine/physics/character_controller.hpp"

namespace engine {

class Animator;

// What the player asks of a ThirdPersonController. On-screen controls write it.
class ThirdPersonInput : public Component {
public:
    Vec2 move;          // right and forward as the camera sees them; up to length 1
    Vec2 look;          // turn right and look down, in units of the controller's lookSpeed
    bool jump = false;  // a press: the controller clears it
    bool sprint = false;

    void MoveInput(Vec2 value) { move = value; }
    void LookInput(Vec2 value) { look = value; }
    void Jump() { jump = true; }
};

// Runs and jumps a character, with the ThirdPersonInput and the CharacterController of its object. Disabled, it leaves
// the character where it is, even in the air. Of the Animator on or below its object it sets the float "Speed" (metres
// a second) and the bools "Grounded", "Jump" (from take-off to landing) and "FreeFall".
class ThirdPersonController : public Component {
public:
    float moveSpeed = 2.6f;
    float sprintSpeed = 5.4f;
    float acceleration = 45;  // metres a second, each second
    float airAcceleration = 24;
    float turnTime = 0.07f;
    float jumpHeight = 1.3f;
    float gravity = 20;
    float coyoteTime = 0.12f;  // a jump still works this long after leaving a ledge
    float jumpBuffer = 0.12f;  // and is remembered this long before landing

    // Optional: a child for a camera to follow. It keeps its heading in the world and is turned by the look input.
    Ref<Transform> cameraTarget;
    float lookSpeed = 120;  // degrees a second
    Vec2 pitchLimits{-20, 60};

    float footstepVolume = 0.5f;  // for whoever plays the sounds
    Actions jumped;
    Actions landed;
    Actions stepped;  // at each footfall

    bool IsGrounded() const { return airTime_ == 0; }

private:
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void Steer(float dt);
    void JumpAndFall(float dt);
    void Land(float dt);
    void Animate(float dt);

    Ref<ThirdPersonInput> input_;
    Ref<CharacterController> controller_;
    Ref<Animator> animator_;
    Vec3 run_;
    float rise_ = 0;
    float airTime_ = 0;
    float jumpWanted_ = 0;  // seconds for which the last press still counts
    bool jumping_ = false;
    float turnSpeed_ = 0;
    float shownSpeed_ = 0;
    float stride_ = 0;
    Vec2 view_;  // yaw and pitch
};

}  // namespace engine
