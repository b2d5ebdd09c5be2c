#include "career/core/player/player_controller.hpp"

#include "career/core/detection.hpp"
#include "career/core/hands.hpp"
#include "career/core/player/body.hpp"
#include "career/core/player/energy.hpp"
#include "career/core/player/locomotion.hpp"

void PlayerController::StopPlayerMovementRotation() {}
void PlayerController::ResumePlayerMovementRotation() {}
void PlayerController::ResumePlayerMovement() {}
void PlayerController::ResumePlayerRotation() {}
void PlayerController::SetRigidybodyKinematic(bool) {}
void PlayerController::ToggleCrouchMode() {}
void PlayerController::RigidbodyFixer(float) {}
void PlayerController::RestoreNormal() {}

COMPONENT(PlayerController, Component,
          FIELDS(controller3DExample, interactionWithView, itemsHolder, playerModelController, playerEnergyHandler,
                 joyStick, itemsCamera, CharacterAnimator, Box, Lid, giftObject, playerPointForRaycasrFromEnemy),
          ACTIONS(StopPlayerMovementRotation, ResumePlayerMovementRotation, ResumePlayerMovement, ResumePlayerRotation,
                  ToggleCrouchMode, RestoreNormal));
