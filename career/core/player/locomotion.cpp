#include "career/core/player/locomotion.hpp"

namespace JoyStickNew {

void Controller3DExample::SprintStart() {}
void Controller3DExample::SprintEnd() {}

COMPONENT(Controller3DExample, Component,
          FIELDS(isActive, movementSpeed, originalSpeed, jumpForce, characterController),
          ACTIONS(SprintStart, SprintEnd));
COMPONENT(CameraFollowExample, Component, FIELDS(isActive, RotateJoystick, RotationSpeed));

}  // namespace JoyStickNew
