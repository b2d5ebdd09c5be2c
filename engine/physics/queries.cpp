#include "engine/physics/queries.hpp"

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
    length = std::min(length, kFar);
    if (direction == kZero || length <= 0) return {};
    physics::Refresh();
    std::optional<RayHit> nearest;
    for (const physics::Proxy* proxy : physics::Along(origin, origin + direction * length)) {
        if (!Wanted(proxy->collider, layers, triggers)) continue;
        const auto hit = physics::CastRay(proxy->Placed(), origin, direction, length);
        if (!hit || (nearest && hit->distance >= nearest->distance)) continue;
        nearest = RayHit{proxy->collider, {}, origin + direction * hit->distance, hit->normal, hit->distance};
    }
    if (nearest) {
        const auto body = nearest->collider->Body();
        nearest->object = body ? body->object : nearest->collider->object;
    }
    return nearest;
}

std::optional<RayHit> Raycast(const Ray& ray, float length, LayerMask layers, Triggers triggers) {
    return Raycast(ray.origin, ray.direction, length, layers, triggers);
}

List<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers, Triggers triggers) {
    if (!IsFinite(center) || !std::isfinite(radius)) throw Fault("an overlap sphere is not finite");
    physics::Refresh();
    const btSphereShape sphere(std::max(radius, 1e-4f));
    const physics::PlacedShape placed{&sphere, physics::ToBullet(center, {})};
    List<Ref<Collider>> found;
    for (const physics::Proxy* proxy :
         physics::Near(btDbvtVolume::FromCR(placed.pose.getOrigin(), sphere.getRadius()))) {
        if (Wanted(proxy->collider, layers, triggers) && physics::Nearest(placed, proxy->Placed(), 0))
            found.Add(proxy->collider);
    }
    return found;
}

}  // namespace engine::Physics
