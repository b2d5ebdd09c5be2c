/*
 * Turns solids into voxels with Recast, strikes out what lies inside them or too near an edge, and
 * traces the rest into polygons packed as one Detour tile. Bake runs that chain and yields plain
 * bytes, which MeshOf makes into a mesh. SoundMesh checks such bytes by working out the same
 * layout the builder used, and KeyOf hashes everything that Bake depends on. Areas are shifted by
 * one on the way, because 0 is Recast's null area: a solid's area n is n + 1 in voxels and
 * polygons.
 */
#include "engine/navigation/baking.hpp"

#include <recastnavigation/DetourCommon.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

namespace engine::navigation {
namespace {

// Goes up whenever the builder would make other bytes of the same solids, so that meshes kept on disk go stale.
constexpr uint64_t kBuilderVersion = 1;
constexpr float kCellHeight = 0.025f;
// A stage of more cells than this gets coarser ones, which bounds the time a scene takes to load.
constexpr float kMostCells = 250'000;

// Starts inside out, so the first point added sets both corners.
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

// Recast's objects come from its own allocator, so each is paired with the matching free function
// in place of delete.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Rasterise(rcContext& context, const Solid& solid, const Walker& walker, rcHeightfield& field) {
    const float flatEnough = std::cos(glm::radians(walker.slopeLimit));
    for (size_t i = 0; i + 2 < solid.corners.size(); i += 3) {
        const Vec3 a = solid.corners[i], b = solid.corners[i + 1], c = solid.corners[i + 2];
        const Vec3 normal = glm::cross(b - a, c - a);
        // The absolute value accepts either winding. Scaling the limit by the normal's length
        // saves a division and also rejects a triangle without area, since 0 > 0 is false. At a
        // slope limit of 60 degrees the normal's upright share must exceed 0.5.
        const bool walkable = solid.area >= 0 && std::abs(normal.y) > flatEnough * glm::length(normal);
        // With the last argument at 1, surfaces whose tops lie within one voxel of each other
        // merge to the higher area, so a walkable one wins over a null one.
        rcRasterizeTriangle(&context, &a.x, &b.x, &c.x, walkable ? solid.area + 1 : RC_NULL_AREA, field, 1);
    }
}

// Only surfaces are rasterised, so a tall block would have a walkable room inside it.
void FillInside(const Solid& solid, const Walker& walker, rcCompactHeightfield& field) {
    Extent extent;
    extent.Add(solid.corners);
    // A solid lower than the walker has no headroom inside, which the low-height filter in
    // FindFloors has dealt with already.
    if (extent.high.y - extent.low.y < walker.height) return;
    const Vec3 origin(field.bmin[0], field.bmin[1], field.bmin[2]);
    // The grid begins at or below the lowest corner of all solids, so these are never negative and
    // the cast rounds them down. The upper ends still need the clamp in the loops.
    const glm::ivec3 from((extent.low - origin) / field.cs), to((extent.high - origin) / field.cs);
    for (int z = from.z; z <= std::min(to.z, field.height - 1); ++z) {
        for (int x = from.x; x <= std::min(to.x, field.width - 1); ++x) {
            const rcCompactCell& cell = field.cells[x + z * field.width];
            for (unsigned i = cell.index; i < unsigned(cell.index + cell.count); ++i) {
                // Asked at half the walker's height, as a point on the floor itself could lie
                // right on the solid's surface. For a block from 0 to 3 and a walker of 1.8, the
                // bottom is tested at 0.9 and struck out, while the top is tested at 3.9 and
                // stays.
                const Vec3 waist = origin + Vec3((x + 0.5f) * field.cs, field.spans[i].y * field.ch + walker.height / 2,
                                                 (z + 0.5f) * field.cs);
                // The cheap bounds test comes first and spares most calls of `contains` for floors
                // above or below the solid.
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
    // Solved from area / cell² = kMostCells: a stage of 100 by 100 gives sqrt(10000 / 250000) =
    // 0.2, so its cells are at least 0.2 wide.
    const float cell = std::max(walker.cellSize, std::sqrt(size.x * size.z / kMostCells));
    // Recast stores span heights in a few bits, so a very tall stage needs thicker voxels. The 100
    // held back leave room for the lowered base.
    const float cellHeight = std::max(kCellHeight, size.y / (RC_SPAN_MAX_HEIGHT - 100));
    // Voxels round up. Starting the grid just above a round height keeps floors at round heights where they are.
    extent.low.y = (std::floor(extent.low.y / cellHeight) - 0.95f) * cellHeight;
    extent.high.y += walker.height;
    // Recast keeps the headroom of a compact span in 8 bits. Asking for more than 255 voxels would
    // leave no two neighbouring spans connected.
    const int height = std::min(int(std::ceil(walker.height / cellHeight)), 250);
    // Rounded down, where height and radius are rounded up, so that no rounding lets a walker
    // through where it does not fit. A step of 0.32 at 0.025 is 12.8 voxels and counts as 12.
    const int climb = int(walker.stepHeight / cellHeight);

    rcHeightfield field;
    Owned<rcCompactHeightfield> floors(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    if (!rcCreateHeightfield(&context, field, int(size.x / cell) + 1, int(size.z / cell) + 1, &extent.low.x,
                             &extent.high.x, cell, cellHeight)) {
        return {nullptr, nullptr};
    }
    for (const Solid& solid : solids) Rasterise(context, solid, walker, field);
    // Has to come before compacting, which drops the spans marked null here and keeps only
    // walkable ones.
    rcFilterWalkableLowHeightSpans(&context, height, field);
    if (!rcBuildCompactHeightfield(&context, height, climb, field, *floors)) return {nullptr, nullptr};
    // Before the erosion, so that the struck-out insides count as obstacles and the floor around
    // them is pulled back as well.
    for (const Solid& solid : solids) FillInside(solid, walker, *floors);
    // Afterwards the floor holds the places where the walker's centre may be, which lets queries
    // treat it as a point.
    rcErodeWalkableArea(&context, int(std::ceil(walker.radius / cell)), *floors);
    return floors;
}

MeshData Assemble(rcPolyMesh& polygons, const rcPolyMeshDetail& detail, const Walker& walker) {
    // Detour filters polygons by 16 flag bits, hence areas from 0 to 15. A solid of area 3 has
    // polygon area 4 here and gets the flag 1 << 3 = 8.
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
    // This also fails when there are no polygons at all, so a stage without floor ends up as empty
    // bytes.
    if (!dtCreateNavMeshData(&parts, &data, &size)) return {};
    MeshData bytes(data, data + size);
    dtFree(data);
    return bytes;
}

// Where each part of a tile's data begins, as the mesh builder lays them out.
struct Layout {
    size_t verts, polys, details, detailVerts, detailTris, nodes, end;
};

// Follows the order in which Detour lays out a tile. Links take up room but get no entry, because
// Detour writes them afresh when the tile is added.
std::optional<Layout> LayoutOf(const dtMeshHeader& header) {
    const int counts[] = {header.polyCount,       header.vertCount,      header.maxLinkCount, header.detailMeshCount,
                          header.detailVertCount, header.detailTriCount, header.bvNodeCount,  header.offMeshConCount};
    // Capping the counts before anything is multiplied keeps the sums below far from overflowing.
    if (std::ranges::any_of(counts, [](int count) { return count < 0 || count > (1 << 24); })) return std::nullopt;
    // Each part is padded to a multiple of 4, as Detour does: 10 bytes take up 12.
    const auto part = [](size_t size, int count) { return (size * size_t(count) + 3) & ~size_t(3); };
    Layout at{};
    at.verts = part(sizeof(dtMeshHeader), 1);
    at.polys = at.verts + part(3 * sizeof(float), header.vertCount);
    const size_t links = at.polys + part(sizeof(dtPoly), header.polyCount);
    at.details = links + part(sizeof(dtLink), header.maxLinkCount);
    at.detailVerts = at.details + part(sizeof(dtPolyDetail), header.detailMeshCount);
    at.detailTris = at.detailVerts + part(3 * sizeof(float), header.detailVertCount);
    at.nodes = at.detailTris + part(4, header.detailTriCount);
    at.end = at.nodes + part(sizeof(dtBVNode), header.bvNodeCount) +
             part(sizeof(dtOffMeshConnection), header.offMeshConCount);
    return at;
}

// Copies, since the data need not be aligned for T.
template <class T>
std::vector<T> PartOf(std::span<const unsigned char> data, size_t at, int count) {
    // There is no range check here: the caller must know that the part lies within the data.
    std::vector<T> items(static_cast<size_t>(count));
    if (count > 0) std::memcpy(items.data(), data.data() + at, sizeof(T) * size_t(count));
    return items;
}

bool AllFinite(std::span<const float> values) {
    return std::ranges::all_of(values, [](float value) { return std::isfinite(value); });
}

bool SoundPolygon(const dtPoly& polygon, const dtPolyDetail& detail, const dtMeshHeader& header,
                  std::span<const unsigned char> detailTris) {
    if (polygon.vertCount < 3 || polygon.vertCount > DT_VERTS_PER_POLYGON) return false;
    if (polygon.getType() != DT_POLYTYPE_GROUND) return false;
    for (int i = 0; i < polygon.vertCount; ++i) {
        // 0 is an edge without a neighbour and n stands for polygon n - 1, so a value equal to
        // polyCount is still valid. With DT_EXT_LINK set it names a side of the tile instead.
        const int neighbour = polygon.neis[i];
        if (polygon.verts[i] >= header.vertCount) return false;
        if (!(neighbour & DT_EXT_LINK) && neighbour > header.polyCount) return false;
    }
    // Added as size_t, since the bases are 32 bits wide and a sum could wrap round to a small
    // number.
    if (size_t(detail.vertBase) + detail.vertCount > size_t(header.detailVertCount) ||
        size_t(detail.triBase) + detail.triCount > size_t(header.detailTriCount)) {
        return false;
    }
    // Detail triangles count the polygon's own corners first and the extra detail vertices after
    // them: with 4 corners and 2 extras, 0 to 5 are valid. The fourth byte of each triangle holds
    // edge flags, not an index, and is not compared.
    const int corners = polygon.vertCount + detail.vertCount;
    for (size_t i = 4 * size_t(detail.triBase); i < 4 * (size_t(detail.triBase) + detail.triCount); i += 4) {
        if (detailTris[i] >= corners || detailTris[i + 1] >= corners || detailTris[i + 2] >= corners) return false;
    }
    return true;
}

// FNV-1a. The running hash goes in and comes out, so calls can be chained and their order counts.
uint64_t Mix(uint64_t hash, const void* bytes, size_t size) {
    for (size_t i = 0; i < size; ++i) hash = (hash ^ static_cast<const unsigned char*>(bytes)[i]) * 0x100000001b3;
    return hash;
}

// Hashes the bytes as they lie in memory, so T must have no padding, whose content is not defined.
template <class T>
uint64_t Mix(uint64_t hash, const T& value) {
    return Mix(hash, &value, sizeof value);
}

}  // namespace

MeshPointer MeshOf(std::span<const unsigned char> data) {
    if (data.empty()) return nullptr;
    // Taken from Detour's allocator, because DT_TILE_FREE_DATA makes the mesh free the block with
    // dtFree once it has accepted it.
    auto* copy = static_cast<unsigned char*>(dtAlloc(int(data.size()), DT_ALLOC_PERM));
    std::memcpy(copy, data.data(), data.size());
    MeshPointer mesh(dtAllocNavMesh());
    if (dtStatusSucceed(mesh->init(copy, int(data.size()), DT_TILE_FREE_DATA))) return mesh;
    // A mesh that failed to start has not taken over the block, so it is still ours to free.
    dtFree(copy);
    return nullptr;
}

bool SoundMesh(std::span<const unsigned char> data) {
    // The upper limit is there because Detour takes sizes as int.
    if (data.size() < sizeof(dtMeshHeader) || data.size() > size_t(std::numeric_limits<int>::max())) return false;
    dtMeshHeader header;
    std::memcpy(&header, data.data(), sizeof header);
    if (header.magic != DT_NAVMESH_MAGIC || header.version != DT_NAVMESH_VERSION) return false;
    // The end must match the data's size exactly; from then on each part read below lies within
    // the data. At least one link is needed since Detour writes to the last one when it adds the
    // tile.
    const auto at = LayoutOf(header);
    // Every polygon is ground with a detail mesh of its own; the builder makes no other kind here.
    if (!at || at->end != data.size() || header.polyCount < 1 || header.maxLinkCount < 1 ||
        header.detailMeshCount != header.polyCount || header.offMeshConCount != 0 ||
        header.offMeshBase != header.polyCount || header.bvNodeCount > 2 * header.polyCount) {
        return false;
    }
    const float bounds[] = {header.bmin[0],       header.bmin[1],      header.bmin[2],        header.bmax[0],
                            header.bmax[1],       header.bmax[2],      header.walkableHeight, header.walkableRadius,
                            header.walkableClimb, header.bvQuantFactor};
    if (!AllFinite(bounds) || !AllFinite(PartOf<float>(data, at->verts, 3 * header.vertCount)) ||
        !AllFinite(PartOf<float>(data, at->detailVerts, 3 * header.detailVertCount))) {
        return false;
    }
    const auto polygons = PartOf<dtPoly>(data, at->polys, header.polyCount);
    const auto details = PartOf<dtPolyDetail>(data, at->details, header.detailMeshCount);
    const auto detailTris = data.subspan(at->detailTris, 4 * size_t(header.detailTriCount));
    for (int i = 0; i < header.polyCount; ++i) {
        if (!SoundPolygon(polygons[i], details[i], header, detailTris)) return false;
    }
    const auto nodes = PartOf<dtBVNode>(data, at->nodes, header.bvNodeCount);
    // A node of 0 or more is a leaf naming a polygon. A negative one tells how many nodes to skip
    // when its box is missed: -5 jumps five ahead, so the jump may not exceed the node count.
    return std::ranges::all_of(nodes, [&](const dtBVNode& node) {
        return node.i >= 0 ? node.i < header.polyCount : node.i >= -header.bvNodeCount;
    });
}

uint64_t KeyOf(const std::vector<Solid>& solids, const Walker& walker) {
    uint64_t key = Mix(0xcbf29ce484222325, kBuilderVersion);
    key = Mix(Mix(Mix(Mix(Mix(key, walker.radius), walker.height), walker.stepHeight), walker.slopeLimit),
              walker.cellSize);
    for (const Solid& solid : solids) {
        // `contains` is a function and cannot be hashed, so `kind` stands in for it. The corner
        // count keeps corners from passing between neighbouring solids under the same key.
        key = Mix(Mix(Mix(key, solid.area), solid.kind), solid.corners.size());
        key = Mix(key, solid.corners.data(), solid.corners.size() * sizeof(Vec3));
    }
    return key;
}

MeshData Bake(const std::vector<Solid>& solids, const Walker& walker) {
    if (solids.empty()) return {};
    rcContext context(false);
    const auto floors = FindFloors(context, solids, walker);
    if (!floors) return {};

    // A cut-off patch below the first size is dropped; a region below the second is merged into a
    // neighbour where that is possible.
    constexpr int kSmallestIsland = 8, kSmallestRegion = 400;  // cells
    constexpr float kEdgeError = 1.2f;                         // cells
    // Recast wants this in cells: 12 units of length at a cell size of 0.25 are 48.
    const int longestEdge = int(12 / floors->cs);
    rcContourSet contours;
    rcPolyMesh polygons;
    const Owned<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
    // Each step works on the results of the one before, and the chain stops at the first that
    // fails.
    const bool built = rcBuildDistanceField(&context, *floors) &&
                       rcBuildRegions(&context, *floors, 0, kSmallestIsland, kSmallestRegion) &&
                       rcBuildContours(&context, *floors, kEdgeError, longestEdge, contours) &&
                       rcBuildPolyMesh(&context, contours, DT_VERTS_PER_POLYGON, polygons) &&
                       rcBuildPolyMeshDetail(&context, polygons, *floors, 4 * floors->cs, 2 * floors->ch, *detail);
    if (!built) return {};
    // The detail mesh comes out one voxel above the floor.
    for (int i = 0; i < detail->nverts; ++i) detail->verts[3 * i + 1] -= floors->ch;
    return Assemble(polygons, *detail, walker);
}

}  // namespace engine::navigation
