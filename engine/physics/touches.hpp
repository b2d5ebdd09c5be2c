#pragma once

#include "engine/physics/collider.hpp"

// Turns what touches in each step into enter, stay and exit calls.
namespace engine::physics {

struct Touch {
    Ref<Collider> a, b;
    Vec3 point;
    Vec3 normal;            // from b to a
    Vec3 relativeVelocity;  // of b against a
};

void ReportTouches(const std::vector<Touch>& overlaps, const std::vector<Touch>& contacts);
// Tells those who still touch a collider that is being destroyed.
void EndTouches(Collider& collider);

}  // namespace engine::physics
