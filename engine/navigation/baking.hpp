#pragma once

#include <recastnavigation/DetourNavMesh.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/math.hpp"

namespace engine::navigation {

// One collider as the mesh builder sees it.
struct Solid {
    std::vector<Vec3> corners;  // three for each triangle, in either winding
    int area = 0;               // 0 to 15, or negative where nobody may walk
    std::function<bool(Vec3)> contains;
};

struct Walker {
    float radius, height, stepHeight, slopeLimit, cellSize;
};

struct MeshDeleter {
    void operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }
};
using MeshPointer = std::unique_ptr<dtNavMesh, MeshDeleter>;

// Null when there is nowhere to walk. A polygon of area n has the flag 1 << n.
MeshPointer Bake(const std::vector<Solid>& solids, const Walker& walker);

}  // namespace engine::navigation
