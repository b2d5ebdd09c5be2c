#pragma once

#include "engine/game.hpp"

class InteractionWithView;
class PlayerModelController;
namespace JoyStickNew {
class Controller3DExample;
}
namespace Vantrel_5 {
class ItemsHolder;
class PlayerEnergyHandler;
}  // namespace Vantrel_5

ENUM(PlayerState, NORMAL, CROUCH, LOW_ENERGY, ELECTRIC_SHOCK, FALLEN, NONE, LIZZARDBITTEN, EXPLOSION, BEES_BITTEN,
     ELECTRICBOMBEXPLODE, FIRE, PROCUPINE_BITTEN, FAIL);

// The career player's hub: its parts, its state and the switches that freeze and free it.
class PlayerController : public Component {
public:
    Ref<JoyStickNew::Controller3DExample> controller3DExample;
    Ref<InteractionWithView> interactionWithView;
    Ref<Vantrel_5::ItemsHolder> itemsHolder;
    Ref<PlayerModelController> playerModelController;
    Ref<Vantrel_5::PlayerEnergyHandler> playerEnergyHandler;
    Ref<GameObject> joyStick;
    Ref<Transform> playerPointForRaycasrFromEnemy;
    Ref<Camera> itemsCamera;  // draws the held item
    Ref<Animator> CharacterAnimator;
    Ref<Renderer> Box, Lid;
    Ref<GameObject> giftObject;
    PlayerState _playerState = PlayerState::NORMAL;

    void StopPlayerMovementRotation();
    void ResumePlayerMovementRotation();
    void ResumePlayerMovement();
    void ResumePlayerRotation();
    void SetRigidybodyKinematic(bool kinematic);
    void ToggleCrouchMode();
    // The body's static constraints; with a delay of 0 or more the normal ones come back after half of it.
    void RigidbodyFixer(float delay);
    void RestoreNormal();
};
