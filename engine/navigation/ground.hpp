#pragma once

#include <recastnavigation/DetourNavMeshQuery.h>

#include <optional>

#include "engine/core/math.hpp"

// The scene's built mesh.
namespace engine::navigation {

struct Spot {
    dtPolyRef polygon;
    Vec3 point;
};

// Builds the mesh if that is due. Null when there is none.
dtNavMeshQuery* Ground();
// Changes whenever polygons found earlier have lost their meaning.
int GroundVersion();

dtQueryFilter FilterFor(int areas);
std::optional<Spot> NearestSpot(Vec3 point, float distance, int areas);

}  // namespace engine::navigation
