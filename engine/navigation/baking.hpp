#pragma once

#include <recastnavigation/DetourNavMesh.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/math.hpp"

namespace engine::navigation {

// One collider as the mesh builder sees it.
struct Solid {
    std::vector<Vec3> corners;  // three for each triangle, in either winding
    int area = 0;               // 0 to 15, or negative where nobody may walk
    int kind = 0;               // which sort of shape `contains` asks, since two may share a surface
    std::function<bool(Vec3)> contains;
};

struct Walker {
    float radius, height, stepHeight, slopeLimit, cellSize;
};

struct MeshDeleter {
    void operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }
};
using MeshPointer = std::unique_ptr<dtNavMesh, MeshDeleter>;

// A built mesh as bytes: what a mesh is made from, and what is kept on disk.
using MeshData = std::vector<unsigned char>;

// Empty when there is nowhere to walk. A polygon of area n has the flag 1 << n.
MeshData Bake(const std::vector<Solid>& solids, const Walker& walker);
// Null for empty data. The data must be sound (SoundMesh).
MeshPointer MeshOf(std::span<const unsigned char> data);
// Whether bytes from outside are a single-tile mesh whose every size, count and index fits, so that MeshOf and the
// queries on its mesh stay within them.
bool SoundMesh(std::span<const unsigned char> data);

// Names what Bake makes of these solids: the same key, the same bytes. It changes with the builder's own settings.
uint64_t KeyOf(const std::vector<Solid>& solids, const Walker& walker);

}  // namespace engine::navigation
