#pragma once

#include <memory>

#include "engine/content/enums.hpp"
#include "engine/core/layers.hpp"
#include "engine/core/transform.hpp"

namespace engine {

class Rigidbody;

namespace physics {
struct Proxy;
struct Shape;
}  // namespace physics

// The shape of an object, in its own space: it moves, turns and scales with the transform. A solid collider blocks; a
// trigger only reports what is inside it. docs/physics.md says exactly when the calls come.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    bool trigger = false;  // may be changed at any time
    // A trigger that meets only what moves (bodies, controllers, agents, anything moved or switched on), never the
    // still scenery or the still volumes placed in it: a large volume carried about a furnished scene costs nothing for
    // the walls and rooms it crosses.
    bool movingOnly = false;
    Vec3 center;
    float friction = 0.6f;  // of two surfaces the geometric mean counts, so 0 slides on anything
    float bounce = 0;       // of two surfaces the higher counts

    // The nearest Rigidbody on this object or above it.
    Ref<Rigidbody> Body() const;
    Bounds WorldBounds() const;
    // The point itself when it is inside.
    Vec3 ClosestPoint(Vec3 point) const;
    // Call after changing the centre or a size in code.
    void Reshape();
    // The two pass through each other and report nothing, until told otherwise.
    void IgnoreCollision(Collider& other, bool ignore = true);

    physics::Proxy& Internals() const { return *proxy_; }
    virtual physics::Shape MakeShape(Vec3 scale) const = 0;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnParentChanged() override;
    void OnTransformChanged() override;

private:
    std::unique_ptr<physics::Proxy> proxy_;
};

class BoxCollider : public Collider {
public:
    Vec3 size{1, 1, 1};

    physics::Shape MakeShape(Vec3 scale) const override;
};

class SphereCollider : public Collider {
public:
    float radius = 0.5f;

    physics::Shape MakeShape(Vec3 scale) const override;
};

class CapsuleCollider : public Collider {
public:
    MEMBER_ENUM(Direction, X, Y, Z);

    float radius = 0.5f;
    float height = 2;  // from tip to tip
    Direction axis = Direction::Y;

    physics::Shape MakeShape(Vec3 scale) const override;
};

// Stands along Y.
class CylinderCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 1;

    physics::Shape MakeShape(Vec3 scale) const override;
};

// The triangles of the Model on the same object. It is only a skin, with no inside: make it convex for a trigger or a
// falling body.
class MeshCollider : public Collider {
public:
    bool convex = false;
    List<Vec3> points;  // instead of the model: the collider is their convex hull

    physics::Shape MakeShape(Vec3 scale) const override;
};

// What OnCollisionEnter, OnCollisionStay and OnCollisionExit are told.
struct Collision {
    Ref<Collider> collider;  // the other one
    Ref<GameObject> object;  // the other collider's
    Ref<Collider> own;
    Vec3 point;
    Vec3 normal;            // away from the other collider
    Vec3 relativeVelocity;  // of the other against this one, before they met

    bool HasTag(std::string_view tag) const { return object->HasTag(tag); }
};

// While this is enabled, colliders on `layers` and colliders on `against` pass through each other and report nothing.
class IgnoredLayers : public Component {
public:
    LayerMask layers{0};
    LayerMask against{0};

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
