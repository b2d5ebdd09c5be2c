#pragma once

#include <optional>

#include "engine/core/layers.hpp"
#include "engine/core/transform.hpp"

namespace engine {

// Where agents may walk: one to a scene. It is built from the solid colliders that are enabled when it is first
// needed, at the latest in the first frame after the updates, and takes no notice of what happens to them later.
// Triggers, bodies, character controllers and agents are left out.
class NavMesh : public Component {
public:
    List<Ref<Transform>> sources;  // only colliders on and below these; empty for the whole scene
    LayerMask layers;
    float agentRadius = 0.35f;  // kept clear of walls and edges
    float agentHeight = 1.6f;
    float stepHeight = 0.4f;
    float slopeLimit = 45;
    float cellSize = 0.175f;

    // Builds it anew when it is next needed. Agents keep their destinations.
    void Rebuild();

private:
    void OnEnable() override;
    void OnDisable() override;
};

// Says what the colliders on and below this object mean to the mesh.
class NavArea : public Component {
public:
    int area = 0;          // 0 to 15
    bool blocked = false;  // in the way, but nobody walks on top
    bool ignored = false;  // as if they were not there
};

namespace Navigation {

// An area mask has bit n set for area n.
inline constexpr int kAllAreas = -1;

// The point of the mesh nearest to `point`, if there is one within `distance`.
std::optional<Vec3> SamplePosition(Vec3 point, float distance, int areas = kAllAreas);
// The corners of the way from one point of the mesh to another, the goal last; nothing when there is no way.
std::optional<List<Vec3>> CalculatePath(Vec3 from, Vec3 to, int areas = kAllAreas);

}  // namespace Navigation
}  // namespace engine
