#pragma once

#include <BulletDynamics/ConstraintSolver/btTypedConstraint.h>

#include "engine/physics/body.hpp"
#include "engine/physics/joint.hpp"

namespace engine::physics {

// The engine's side of a Joint.
struct Link {
    explicit Link(Joint& owner) : owner(owner) {}

    // Before a step, after the bodies.
    void Load(btDynamicsWorld& world, float dt);
    void Unload(btDynamicsWorld& world);

    Joint& owner;

private:
    void Rebuild(btDynamicsWorld& world, const Body& own, const Body* other);

    // The pivot in each object's unscaled space.
    std::optional<std::pair<btTransform, btTransform>> frames_;
    // A constraint must not outlive its bodies, which are made anew whenever their colliders change.
    std::shared_ptr<btRigidBody> own_, other_;
    std::unique_ptr<btTypedConstraint> constraint_;
};

}  // namespace engine::physics
