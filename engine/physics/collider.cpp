/*
 * Connects colliders to the physics index and turns their sizes into shapes. Each collider owns a
 * Proxy, and its component callbacks join, leave, rebind or mark that proxy stale rather than
 * computing anything at once. Code that reads the proxy's shape or bounds therefore calls Measure
 * first. The derived classes differ only in MakeShape, which applies the object's scale to the
 * dimensions and the centre.
 */
#include "engine/physics/collider.hpp"

#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "engine/content/declare.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/physics/space.hpp"
#include "engine/physics/touches.hpp"
#include "engine/render/model.hpp"

namespace engine {

using physics::Shape;

Collider::Collider() : proxy_(new physics::Proxy{*this}) {}
// Defined here because unique_ptr needs the complete Proxy to delete it, and the header only
// declares that type.
Collider::~Collider() = default;

Ref<Rigidbody> Collider::Body() const { return IsLive() ? proxy_->body : GetInParent<Rigidbody>(); }

Bounds Collider::WorldBounds() const {
    physics::Measure(*proxy_);
    return {physics::FromBullet(proxy_->bounds.Mins()), physics::FromBullet(proxy_->bounds.Maxs())};
}

Vec3 Collider::ClosestPoint(Vec3 point) const {
    physics::Measure(*proxy_);
    if (!proxy_->shape) return transform->Position();
    // No part of the bounds lies farther off than this. For a unit cube whose centre is 5 away,
    // the reach is about 6.73 and the farthest corner at most 5.87.
    const float reach = Distance(point, WorldBounds().Center()) + Length(WorldBounds().Size());
    const btSphereShape speck(1e-4);
    const auto gap = physics::Nearest({&speck, physics::ToBullet(point, {})}, proxy_->Placed(), reach);
    // An overlap, or no result at all, returns the point itself.
    return gap && gap->distance > 0 ? gap->point : point;
}

void Collider::Reshape() {
    // Asks for a new shape; OnTransformChanged marks the proxy stale without this flag.
    proxy_->reshape = true;
    physics::MarkStale(*proxy_);
}

void Collider::IgnoreCollision(Collider& other, bool ignore) {
    // Both sides keep the entry. Removing before adding prevents duplicates and also drops
    // references that have become empty.
    for (const auto& [one, another] : {std::pair(this, &other), std::pair(&other, this)}) {
        auto& ignored = one->proxy_->ignored;
        ignored.RemoveIf([&](const Ref<Collider>& known) { return !known || known.Pointer() == another; });
        if (ignore) ignored.Add(another);
    }
}

void Collider::OnCreate() {
    static int objects = 0;
    // Colliders on one object share a number, and 0 means none yet. The first collider takes a new
    // number, and a second one on that object finds it and copies it.
    for (const auto& sibling : GetAll<Collider>())
        proxy_->objectId = std::max(proxy_->objectId, sibling->proxy_->objectId);
    if (proxy_->objectId == 0) proxy_->objectId = ++objects;
    transform->Watch(*this);
}

void Collider::OnEnable() { physics::Join(*proxy_); }
void Collider::OnDisable() { physics::Leave(*proxy_); }
void Collider::OnDestroy() { physics::EndTouches(*this); }
void Collider::OnParentChanged() { physics::Rebind(*proxy_); }
void Collider::OnTransformChanged() { physics::MarkStale(*proxy_); }
COMPONENT(Collider, Component, FIELDS(trigger, movingOnly, center, friction, bounce));

Shape BoxCollider::MakeShape(Vec3 scale) const { return Shape::Box(glm::abs(size * scale), center * scale); }
COMPONENT(BoxCollider, Collider, FIELDS(size));

Shape SphereCollider::MakeShape(Vec3 scale) const {
    // A sphere cannot stretch unevenly, so the largest factor counts: radius 0.5 under scale (1,
    // 2, -3) becomes 1.5.
    const Vec3 stretch = glm::abs(scale);
    return Shape::Sphere(radius * std::max({stretch.x, stretch.y, stretch.z}), center * scale);
}
COMPONENT(SphereCollider, Collider, FIELDS(radius));

Shape CapsuleCollider::MakeShape(Vec3 scale) const {
    const Vec3 stretch = glm::abs(scale);
    const int along = static_cast<int>(axis);
    // The two axes other than the capsule's own. Along Y with scale (1, 3, 2), the radius 0.5
    // grows to 1 and the height 2 to 6.
    const float across = std::max(stretch[(along + 1) % 3], stretch[(along + 2) % 3]);
    return Shape::Capsule(radius * across, height * stretch[along], along, center * scale);
}
COMPONENT(CapsuleCollider, Collider, FIELDS(radius, height, axis));

Shape CylinderCollider::MakeShape(Vec3 scale) const {
    const Vec3 stretch = glm::abs(scale);
    return Shape::Cylinder(radius * std::max(stretch.x, stretch.z), height * stretch.y, center * scale);
}
COMPONENT(CylinderCollider, Collider, FIELDS(radius, height));

Shape MeshCollider::MakeShape(Vec3 scale) const {
    std::vector<Vec3> corners = points;
    if (const auto model = Get<Model>(); model && points.empty()) {
        const Triangles triangles = model->Shape().ToTriangles();
        // Indices are unrolled, so every three corners in a row form a triangle. Explicit points
        // take precedence over the model.
        for (const int index : triangles.indices) corners.push_back(triangles.vertices[index]);
    }
    if (corners.size() < 3) throw Fault("a MeshCollider needs points, or a Model on its object");
    for (Vec3& corner : corners) corner = (corner + center) * scale;
    return convex || !points.empty() ? Shape::Hull(corners) : Shape::Mesh(corners);
}
COMPONENT(MeshCollider, Collider, FIELDS(convex, points));

void IgnoredLayers::OnEnable() { physics::LayerRules().Add(this); }
void IgnoredLayers::OnDisable() { physics::LayerRules().Remove(this); }
COMPONENT(IgnoredLayers, Component, FIELDS(layers, against));

}  // namespace engine
