#pragma once

#include "engine/game.hpp"

namespace JoyStickNew {

// Walks the player by the on-screen joystick, relative to the camera, and jumps once per press.
class Controller3DExample : public Component {
public:
    bool isActive = true;
    float movementSpeed = 3;
    float originalSpeed = 3;
    float jumpForce = 15;
    Ref<CharacterController> characterController;
    bool isSprinting = false;

    void SprintStart();
    void SprintEnd();
};

// Turns the first-person view by drags on the HUD's look area.
class CameraFollowExample : public Component {
public:
    bool isActive = true;
    bool RotateJoystick = false;
    float RotationSpeed = 1;
};

}  // namespace JoyStickNew
