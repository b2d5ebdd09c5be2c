#pragma once

#include "engine/physics/collider.hpp"

namespace engine {

// What OnControllerHit is told, once for each collider that a move ran into, the floor included.
struct ControllerHit {
    Ref<Collider> collider;
    Ref<Rigidbody> body;  // the collider's, if it has one
    Vec3 point;
    Vec3 normal;         // away from the collider
    Vec3 moveDirection;  // the part of the move that met it: down for a floor, up for a ceiling, else level
};

// An upright capsule that walks: it slides along walls, climbs steps and slopes, keeps to the ground going down, and
// rides on whatever it stands on. It has no gravity of its own. It is a collider like any other, and by default fits a
// character whose feet are at the object's origin. Setting the transform's position teleports it.
class CharacterController : public Collider {
public:
    CharacterController() { center = {0, 0.9f, 0}; }

    float radius = 0.35f;
    float height = 1.8f;
    float slopeLimit = 50;
    float stepHeight = 0.35f;
    // Surfaces of objects with this tag are climbed however steep they are, at the pace the controller walks into them.
    std::string climbTag;

    // Goes as far along `motion` as the world allows. Does nothing while disabled.
    void Move(Vec3 motion);
    // These describe the last move.
    bool IsGrounded() const { return grounded_; }
    bool HitCeiling() const { return hitCeiling_; }
    Vec3 Velocity() const { return velocity_; }

    physics::Shape MakeShape(Vec3 scale) const override;

    // For the physics step, which turns it into contact calls when the controller carries a Rigidbody: what the moves
    // since the last step ran into, or what the last step was told if there were none.
    const std::vector<ControllerHit>& TouchesForStep();

private:
    void OnEnable() override;
    void OnLateUpdate() override;
    void RideFloor();
    void NotePlace();

    bool grounded_ = false;
    bool hitCeiling_ = false;
    Vec3 velocity_;
    std::vector<ControllerHit> touching_;
    bool movedSinceStep_ = false;
    Vec3 place_;
    Ref<Collider> floor_;
    Vec3 placeOnFloor_;  // along the floor's axes, unscaled
    Quat floorRotation_;
};

}  // namespace engine
