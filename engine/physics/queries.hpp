#pragma once

#include <optional>

#include "engine/physics/collider.hpp"

namespace engine {

struct RayHit {
    Ref<Collider> collider;
    Ref<GameObject> object;  // of the collider's body, when it belongs to one; else the collider's own
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

// Questions about the enabled colliders, as they stand at this moment.
namespace Physics {

inline constexpr float kGravity = 9.81f;
inline constexpr float kFar = 10'000;
// Every layer but IgnoreRaycast.
inline constexpr LayerMask kRayLayers{~(1u << 2)};

enum class Triggers { Hit, Ignore };

// The nearest hit. The direction may have any length, and a collider in which the ray starts is not hit.
//     if (auto hit = Physics::Raycast(eye, kDown, 3); hit && hit->collider->HasTag("Fall")) ...
std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float length = kFar, LayerMask layers = kRayLayers,
                              Triggers triggers = Triggers::Hit);
std::optional<RayHit> Raycast(const Ray& ray, float length = kFar, LayerMask layers = kRayLayers,
                              Triggers triggers = Triggers::Hit);

// The nearest hit between two points.
std::optional<RayHit> Linecast(Vec3 from, Vec3 to, LayerMask layers = kRayLayers, Triggers triggers = Triggers::Hit);
// Every collider that reaches into the box, in the order they were enabled.
List<Ref<Collider>> OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation = {}, LayerMask layers = {},
                               Triggers triggers = Triggers::Hit);
// Every collider that reaches into the sphere, in the order they were enabled.
List<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers = {}, Triggers triggers = Triggers::Hit);

}  // namespace Physics
}  // namespace engine
