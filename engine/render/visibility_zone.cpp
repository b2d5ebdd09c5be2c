/*
 * Tracks the enabled zones and finds the one around a point, from which Shows then decides object
 * by object what is drawn.
 */
#include "engine/render/visibility_zone.hpp"

#include "engine/content/declare.hpp"

namespace engine {
namespace {

List<Ref<VisibilityZone>> liveZones;

float Volume(const VisibilityZone& zone) { return zone.size.x * zone.size.y * zone.size.z; }

}  // namespace

bool VisibilityZone::Contains(Vec3 point) const {
    // Measured in the object's own axes, so the box turns and scales with it. Points on its faces
    // count as inside.
    const Vec3 offset = glm::abs(transform->InverseTransformPoint(point) - center);
    return offset.x <= size.x / 2 && offset.y <= size.y / 2 && offset.z <= size.z / 2;
}

bool VisibilityZone::Shows(const GameObject& object) const {
    const Ref<VisibilityZone> zone = object.GetInParent<VisibilityZone>();
    // An object that belongs to no zone is shown from everywhere.
    return !zone || zone.Pointer() == this || sees.Contains(zone);
}

Ref<VisibilityZone> VisibilityZone::Around(Vec3 point) {
    Ref<VisibilityZone> found;
    for (const Ref<VisibilityZone>& zone : liveZones)
        if (zone->Contains(point) && (!found || Volume(*zone) < Volume(*found))) found = zone;
    return found;
}

void VisibilityZone::OnEnable() { liveZones.Add(this); }
void VisibilityZone::OnDisable() { liveZones.Remove(this); }

COMPONENT(VisibilityZone, Component, FIELDS(size, center, sees));

}  // namespace engine
