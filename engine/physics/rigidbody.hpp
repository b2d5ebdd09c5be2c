#pragma once

#include <memory>

#include "engine/content/enums.hpp"
#include "engine/core/transform.hpp"

namespace engine {

namespace physics {
struct Body;
}

// Force and Acceleration act during the next physics step; Impulse and VelocityChange act at once. Acceleration and
// VelocityChange take no account of the mass.
ENUM(ForceMode, Force, Acceleration, Impulse, VelocityChange);

// A set of world axes.
ENUM(Axes, None, X, Y, XY, Z, XZ, YZ, All);

// Lets physics move an object, with the solid colliders on it and below it. Every field may be changed at any time,
// and moving the transform moves the body without changing its velocity. A kinematic body is moved only by its
// transform and pushes others aside; so is a body beside an enabled CharacterController.
class Rigidbody : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    float mass = 1;
    bool useGravity = true;
    bool kinematic = false;
    float drag = 0;  // share of the velocity lost in a second
    float angularDrag = 0.05f;
    Axes freezePosition = Axes::None;
    Axes freezeRotation = Axes::None;
    Vec3 velocity;
    Vec3 angularVelocity;  // degrees a second about the world axes

    // A kinematic body takes no notice of forces. One that is not finite is a fault.
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddImpulse(Vec3 impulse) { AddForce(impulse, ForceMode::Impulse); }
    void AddImpulseAt(Vec3 impulse, Vec3 point);
    // Zeroes both velocities and drops the forces not yet applied.
    void Stop();

    physics::Body& Internals() const { return *body_; }

private:
    void OnEnable() override;
    void OnDisable() override;

    std::unique_ptr<physics::Body> body_;
};

// Pushes the rigid body on its object every physics step, while enabled.
class ConstantForce : public Component {
public:
    Vec3 force;          // in the world
    Vec3 relativeForce;  // along the body's own axes
    ForceMode mode = ForceMode::Force;

private:
    void OnFixedUpdate() override;
};

}  // namespace engine
