#include "engine/navigation/baking.hpp"

#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::navigation {
namespace {

constexpr float kCellHeight = 0.025f;
// A stage of more cells than this gets coarser ones, which bounds the time a scene takes to load.
constexpr float kMostCells = 250'000;

struct Extent {
    Vec3 low{std::numeric_limits<float>::max()};
    Vec3 high{std::numeric_limits<float>::lowest()};

    void Add(const std::vector<Vec3>& points) {
        for (const Vec3& point : points) {
            low = glm::min(low, point);
            high = glm::max(high, point);
        }
    }
};

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Rasterise(rcContext& context, const Solid& solid, const Walker& walker, rcHeightfield& field) {
    const float flatEnough = std::cos(glm::radians(walker.slopeLimit));
    for (size_t i = 0; i + 2 < solid.corners.size(); i += 3) {
        const Vec3 a = solid.corners[i], b = solid.corners[i + 1], c = solid.corners[i + 2];
        const Vec3 normal = glm::cross(b - a, c - a);
        const bool walkable = solid.area >= 0 && std::abs(normal.y) > flatEnough * glm::length(normal);
        rcRasterizeTriangle(&context, &a.x, &b.x, &c.x, walkable ? solid.area + 1 : RC_NULL_AREA, field, 1);
    }
}

// Only surfaces are rasterised, so a tall block would have a walkable room inside it.
void FillInside(const Solid& solid, const Walker& walker, rcCompactHeightfield& field) {
    Extent extent;
    extent.Add(solid.corners);
    if (extent.high.y - extent.low.y < walker.height) return;
    const Vec3 origin(field.bmin[0], field.bmin[1], field.bmin[2]);
    const glm::ivec3 from((extent.low - origin) / field.cs), to((extent.high - origin) / field.cs);
    for (int z = from.z; z <= std::min(to.z, field.height - 1); ++z) {
        for (int x = from.x; x <= std::min(to.x, field.width - 1); ++x) {
            const rcCompactCell& cell = field.cells[x + z * field.width];
            for (unsigned i = cell.index; i < unsigned(cell.index + cell.count); ++i) {
                const Vec3 waist = origin + Vec3((x + 0.5f) * field.cs, field.spans[i].y * field.ch + walker.height / 2,
                                                 (z + 0.5f) * field.cs);
                const bool within = waist.y > extent.low.y && waist.y < extent.high.y;
                if (within && field.areas[i] != RC_NULL_AREA && solid.contains(waist)) field.areas[i] = RC_NULL_AREA;
            }
        }
    }
}

Owned<rcCompactHeightfield> FindFloors(rcContext& context, const std::vector<Solid>& solids, const Walker& walker) {
    Extent extent;
    for (const Solid& solid : solids) extent.Add(solid.corners);
    const Vec3 size = extent.high - extent.low;
    const float cell = std::max(walker.cellSize, std::sqrt(size.x * size.z / kMostCells));
    const float cellHeight = std::max(kCellHeight, size.y / (RC_SPAN_MAX_HEIGHT - 100));
    // Voxels round up. Starting the grid just above a round height keeps floors at round heights where they are.
    extent.low.y = (std::floor(extent.low.y / cellHeight) - 0.95f) * cellHeight;
    extent.high.y += walker.height;
    const int height = std::min(int(std::ceil(walker.height / cellHeight)), 250);
    const int climb = int(walker.stepHeight / cellHeight);

    rcHeightfield field;
    Owned<rcCompactHeightfield> floors(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    if (!rcCreateHeightfield(&context, field, int(size.x / cell) + 1, int(size.z / cell) + 1, &extent.low.x,
                             &extent.high.x, cell, cellHeight)) {
        return {nullptr, nullptr};
    }
    for (const Solid& solid : solids) Rasterise(context, solid, walker, field);
    rcFilterWalkableLowHeightSpans(&context, height, field);
    if (!rcBuildCompactHeightfield(&context, height, climb, field, *floors)) return {nullptr, nullptr};
    for (const Solid& solid : solids) FillInside(solid, walker, *floors);
    rcErodeWalkableArea(&context, int(std::ceil(walker.radius / cell)), *floors);
    return floors;
}

MeshPointer Assemble(rcPolyMesh& polygons, const rcPolyMeshDetail& detail, const Walker& walker) {
    for (int i = 0; i < polygons.npolys; ++i) polygons.flags[i] = 1 << (polygons.areas[i] - 1);
    dtNavMeshCreateParams parts{};
    parts.verts = polygons.verts;
    parts.vertCount = polygons.nverts;
    parts.polys = polygons.polys;
    parts.polyAreas = polygons.areas;
    parts.polyFlags = polygons.flags;
    parts.polyCount = polygons.npolys;
    parts.nvp = polygons.nvp;
    parts.detailMeshes = detail.meshes;
    parts.detailVerts = detail.verts;
    parts.detailVertsCount = detail.nverts;
    parts.detailTris = detail.tris;
    parts.detailTriCount = detail.ntris;
    parts.walkableHeight = walker.height;
    parts.walkableRadius = walker.radius;
    parts.walkableClimb = walker.stepHeight;
    parts.cs = polygons.cs;
    parts.ch = polygons.ch;
    parts.buildBvTree = true;
    rcVcopy(parts.bmin, polygons.bmin);
    rcVcopy(parts.bmax, polygons.bmax);

    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&parts, &data, &size)) return nullptr;
    MeshPointer mesh(dtAllocNavMesh());
    if (dtStatusSucceed(mesh->init(data, size, DT_TILE_FREE_DATA))) return mesh;
    dtFree(data);
    return nullptr;
}

}  // namespace

MeshPointer Bake(const std::vector<Solid>& solids, const Walker& walker) {
    if (solids.empty()) return nullptr;
    rcContext context(false);
    const auto floors = FindFloors(context, solids, walker);
    if (!floors) return nullptr;

    constexpr int kSmallestIsland = 8, kSmallestRegion = 400;  // cells
    constexpr float kEdgeError = 1.2f;                         // cells
    const int longestEdge = int(12 / floors->cs);
    rcContourSet contours;
    rcPolyMesh polygons;
    const Owned<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
    const bool built = rcBuildDistanceField(&context, *floors) &&
                       rcBuildRegions(&context, *floors, 0, kSmallestIsland, kSmallestRegion) &&
                       rcBuildContours(&context, *floors, kEdgeError, longestEdge, contours) &&
                       rcBuildPolyMesh(&context, contours, DT_VERTS_PER_POLYGON, polygons) &&
                       rcBuildPolyMeshDetail(&context, polygons, *floors, 4 * floors->cs, 2 * floors->ch, *detail);
    if (!built) return nullptr;
    // The detail mesh comes out one voxel above the floor.
    for (int i = 0; i < detail->nverts; ++i) detail->verts[3 * i + 1] -= floors->ch;
    return Assemble(polygons, *detail, walker);
}

}  // namespace engine::navigation
