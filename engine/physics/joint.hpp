#pragma once

#include <memory>
#include <optional>

#include "engine/physics/rigidbody.hpp"

namespace engine {

namespace physics {
struct Link;
}

// Ties the Rigidbody of its object to another body, or to the world. Joined bodies do not collide. The pose at the
// first physics step is the joint's rest.
class Joint : public Component {
public:
    ~Joint() override;

    Ref<Rigidbody> connected;  // empty for the world
    Vec3 anchor;               // the pivot, in this object's space
    Vec3 axis{0, 1, 0};
    // The pivot in the connected body's space. When it is given, rest is where both bodies are turned alike.
    std::optional<Vec3> connectedAnchor;

protected:
    Joint();

private:
    void OnEnable() override;
    void OnDisable() override;

    std::unique_ptr<physics::Link> link_;
};

// Turns about the axis only: a door, a flap, a link of a hanging rope.
class HingeJoint : public Joint {
public:
    std::optional<Vec2> limits;  // least and greatest angle from rest
    float spring = 0;            // pull back to rest; about 30 closes a door in a second
};

// Swings in a cone around the axis and twists about it: a shoulder, a neck.
class BallJoint : public Joint {
public:
    float swing = 45;
    float twist = 20;
};

}  // namespace engine
