/*
 * Answers ray and overlap questions about the colliders in the physics index. Each query rejects
 * input that is not finite and refreshes the index before searching it. A coarse search by bounds
 * supplies candidates, Wanted filters them by layer and trigger, and an exact shape test decides.
 */
#include "engine/physics/queries.hpp"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "engine/physics/rigidbody.hpp"
#include "engine/physics/space.hpp"

namespace engine::Physics {
namespace {

bool Wanted(const Collider& collider, LayerMask layers, Triggers triggers) {
    return layers.Has(collider.object->layer) && (triggers == Triggers::Hit || !collider.trigger);
}

}  // namespace

std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float length, LayerMask layers, Triggers triggers) {
    if (!IsFinite(origin) || !IsFinite(direction) || std::isnan(length)) throw Fault("a ray is not finite");
    direction = Normalized(direction);
    // An infinite length passes the check above and is cut to kFar here, which keeps the end of
    // the ray finite.
    length = std::min(length, kFar);
    if (direction == kZero || length <= 0) return {};
    physics::Refresh();
    std::optional<RayHit> nearest;
    for (const physics::Proxy* proxy : physics::Along(origin, origin + direction * length)) {
        if (!Wanted(proxy->collider, layers, triggers)) continue;
        const auto hit = physics::CastRay(proxy->Placed(), origin, direction, length);
        // Candidates are not assumed to come in order of distance, so all are tried; at equal
        // distance the first one found stays.
        if (!hit || (nearest && hit->distance >= nearest->distance)) continue;
        nearest = RayHit{proxy->collider, {}, origin + direction * hit->distance, hit->normal, hit->distance};
    }
    if (nearest) {
        // A collider that belongs to a body reports the body's object, which may be a parent. This
        // is looked up once, for the final hit only.
        const auto body = nearest->collider->Body();
        nearest->object = body ? body->object : nearest->collider->object;
    }
    return nearest;
}

std::optional<RayHit> Raycast(const Ray& ray, float length, LayerMask layers, Triggers triggers) {
    return Raycast(ray.origin, ray.direction, length, layers, triggers);
}

std::optional<RayHit> Linecast(Vec3 from, Vec3 to, LayerMask layers, Triggers triggers) {
    const Vec3 along = to - from;
    const float length = Length(along);
    // Coinciding ends hit nothing. An end that is not finite passes this test and makes Raycast
    // throw.
    if (length <= 0) return std::nullopt;
    return Raycast(from, along, length, layers, triggers);
}

List<Ref<Collider>> OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation, LayerMask layers, Triggers triggers) {
    if (!IsFinite(center) || !IsFinite(halfExtents)) throw Fault("an overlap box is not finite");
    physics::Refresh();
    // Negative extents are mirrored and flat ones get a little thickness: (1, 0, -2) becomes (1,
    // 0.0001, 2).
    const Vec3 half = glm::max(glm::abs(halfExtents), Vec3(1e-4f));
    const btBoxShape box(btVector3(half.x, half.y, half.z));
    const physics::PlacedShape placed{&box, physics::ToBullet(center, rotation)};
    List<Ref<Collider>> found;
    // The half diagonal covers the box however it is turned: half extents of 3, 4 and almost 0
    // search 5 each way.
    for (const physics::Proxy* proxy : physics::Near(btDbvtVolume::FromCR(placed.pose.getOrigin(), Length(half)))) {
        if (Wanted(proxy->collider, layers, triggers) && physics::Touching(placed, proxy->Placed(), 0))
            found.Add(proxy->collider);
    }
    return found;
}

List<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers, Triggers triggers) {
    if (!IsFinite(center) || !std::isfinite(radius)) throw Fault("an overlap sphere is not finite");
    physics::Refresh();
    // A zero or negative radius becomes a tiny sphere, so the query then tests practically a
    // point.
    const btSphereShape sphere(std::max(radius, 1e-4f));
    const physics::PlacedShape placed{&sphere, physics::ToBullet(center, {})};
    List<Ref<Collider>> found;
    for (const physics::Proxy* proxy :
         physics::Near(btDbvtVolume::FromCR(placed.pose.getOrigin(), sphere.getRadius()))) {
        if (Wanted(proxy->collider, layers, triggers) && physics::Touching(placed, proxy->Placed(), 0))
            found.Add(proxy->collider);
    }
    return found;
}

}  // namespace engine::Physics
