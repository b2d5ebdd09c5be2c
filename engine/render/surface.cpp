/*
 * Builds triangle meshes with normals, and changes them afterwards in place. The builders describe
 * a sheet as a function of row and column and let AddGrid turn it into points and triangles, while
 * AddCap closes open ends with a triangulated outline. Both append to the Surface they are given,
 * so one shape is put together from several pieces that share its two lists. Where two pieces meet
 * at a hard edge, each has its own points there, because a point carries only one normal. The
 * tolerance passed in decides how many segments a curve gets and when a small rounding is dropped.
 */
#include "engine/render/surface.hpp"

#include <algorithm>
#include <cmath>

namespace engine::render {
namespace {

// A vector too short to have a direction becomes +Y, where normalising it would divide by zero.
Vec3 Unit(Vec3 v) { return glm::dot(v, v) > 1e-20f ? glm::normalize(v) : Vec3(0, 1, 0); }

// Adds a sheet whose points come from `at(row, column)`. One that wraps joins its last column to its first.
void AddGrid(Surface& surface, size_t rows, size_t columns, bool wraps, auto at) {
    // Taken before any point is added, so that the indices stay right when the surface already
    // holds other pieces.
    const size_t base = surface.points.size();
    for (size_t row = 0; row < rows; ++row)
        for (size_t column = 0; column < columns; ++column) surface.points.push_back(at(row, column));
    // The remainder matters only for a wrapping sheet: with 4 columns, the neighbour of column 3
    // is column 4 % 4 = 0.
    const auto index = [&](size_t row, size_t column) { return uint32_t(base + row * columns + column % columns); };
    // A sheet that does not wrap has one cell fewer than columns; one that wraps has as many cells
    // as columns.
    for (size_t row = 0; row + 1 < rows; ++row)
        for (size_t column = 0; column + !wraps < columns; ++column) {
            const uint32_t a = index(row, column), b = index(row, column + 1);
            const uint32_t c = index(row + 1, column), d = index(row + 1, column + 1);
            surface.indices.insert(surface.indices.end(), {a, b, c, b, d, c});
        }
}

void AddCap(Surface& surface, const Outline& outline, Vec3 normal, auto place) {
    // The indices go in first, while points.size() is still the place of the cap's first point.
    for (uint32_t index : Triangulate(outline)) surface.indices.push_back(uint32_t(surface.points.size()) + index);
    for (const OutlinePoint& point : outline) surface.points.push_back({place(point), normal});
}

// Degrees start at +Z and grow towards +X: radius 2 and height 1 at 90 degrees give (2, 1, 0).
Vec3 Turned(Vec2 radiusAndHeight, float degrees) {
    const float angle = glm::radians(degrees);
    return {radiusAndHeight.x * std::sin(angle), radiusAndHeight.y, radiusAndHeight.x * std::cos(angle)};
}

// Three radii at fraction 0.75 give place 1.5, halfway between the second and the third. At
// fraction 1 the index is already the last, so the neighbour is clamped to stay in range. `radii`
// must not be empty, or size() - 1 wraps round.
float RadiusAlong(std::span<const float> radii, float fraction) {
    const float place = fraction * float(radii.size() - 1);
    const auto index = size_t(place);
    return glm::mix(radii[index], radii[std::min(index + 1, radii.size() - 1)], place - float(index));
}

}  // namespace

void Surface::Transform(const Mat4& matrix) {
    // Cofactors carry normals even where a scale of zero leaves no inverse.
    const Vec3 x(matrix[0]), y(matrix[1]), z(matrix[2]);
    // A mirroring matrix turns the cofactors round. Scaling X by -1 would send a +Y normal to -Y;
    // the factor -1 brings it back to +Y.
    const float handedness = glm::dot(glm::cross(x, y), z) < 0 ? -1.f : 1.f;
    const glm::mat3 forNormals = glm::mat3(glm::cross(y, z), glm::cross(z, x), glm::cross(x, y)) * handedness;
    for (SurfacePoint& point : points) {
        point.position = Vec3(matrix * Vec4(point.position, 1));
        point.normal = Unit(forNormals * point.normal);
    }
}

// Gives each triangle three points of its own, since a shared point could not hold a different
// normal for each face. Twelve triangles end with 36 points, however many they shared before.
void Surface::ShadeFlat() {
    std::vector<SurfacePoint> separate;
    for (size_t i = 0; i < indices.size(); i += 3) {
        const SurfacePoint a = points[indices[i]], b = points[indices[i + 1]], c = points[indices[i + 2]];
        Vec3 normal = Unit(glm::cross(b.position - a.position, c.position - a.position));
        // The winding says nothing about which side is outside, so the old normals of the corners
        // decide it.
        if (glm::dot(normal, a.normal + b.normal + c.normal) < 0) normal = -normal;
        for (const SurfacePoint& corner : {a, b, c}) separate.push_back({corner.position, normal, corner.oddWedge});
    }
    // The old points can be replaced only now, as the loop reads them through the old indices. The
    // number of indices stays the same, and they now simply count up.
    points = std::move(separate);
    for (uint32_t i = 0; i < indices.size(); ++i) indices[i] = i;
}

// Sweeps the profile about Y, one grid for each sector. Faces and wedges both need sectors, and
// `sides` wins when both are set; the wedge marks then alternate from face to face.
Surface Revolve(const Outline& profile, const Turn& turn, float tolerance) {
    float radius = 0;
    for (const OutlinePoint& point : profile) radius = std::max(radius, point.position.x);
    const bool whole = turn.to - turn.from >= 360, flat = turn.sides > 0;
    const int sectors = flat ? turn.sides : std::max(1, turn.wedges);
    const float span = (turn.to - turn.from) / float(sectors);
    // At least one segment for every 72 degrees, so that even a coarse tolerance leaves a full
    // round turn with 5 segments.
    const int segments = flat ? 1 : std::max(ArcSegments(radius, span, tolerance), int(std::ceil(span / 72)));
    // Several sectors never share points, even around a whole turn, because the normal or the
    // wedge mark changes where they meet.
    const bool wraps = whole && sectors == 1;

    Surface surface;
    for (int sector = 0; sector < sectors; ++sector) {
        const float start = turn.from + span * float(sector);
        AddGrid(surface, profile.size(), size_t(segments + !wraps), wraps, [&](size_t row, size_t column) {
            const float angle = start + span * float(column) / float(segments);
            // A flat face takes the normal of its middle for both edges: a face from 0 to 60
            // degrees is lit as if it faced 30.
            return SurfacePoint{Turned(profile[row].position, angle),
                                Turned(profile[row].normal, flat ? start + span / 2 : angle),
                                turn.wedges > 0 && sector % 2 == 1};
        });
    }
    if (whole) return surface;
    // A partial turn is open at both ends. Each cap faces away from the body: for a turn from 0 to
    // 90 degrees, the first looks along -X and the second along -Z.
    for (const auto [angle, facing] : {std::pair(turn.from, -90.f), std::pair(turn.to, 90.f)})
        AddCap(surface, profile, Turned({1, 0}, angle + facing),
               [&](const OutlinePoint& point) { return Turned(point.position, angle); });
    return surface;
}

Surface RoundedBox(Vec3 size, float radius, float tolerance) {
    const Vec3 half = glm::abs(size) / 2.f;
    // A radius larger than the smallest half side would turn the inner box inside out.
    radius = std::min({radius, half.x, half.y, half.z});
    Surface surface;
    const bool sharp = radius < 1.5f * tolerance;
    if (sharp) radius = 0;
    const Vec3 inner = half - radius;
    for (int axis = 0; axis < 3; ++axis) {
        // A sharp box needs six separate faces, a rounded one only its top and bottom.
        if (!sharp && axis != 1) continue;  // the rounded shell below holds the four sides
        for (float side : {-1.f, 1.f})
            AddGrid(surface, 2, 2, false, [&](size_t row, size_t column) {
                Vec3 corner, normal(0);
                corner[axis] = normal[axis] = side;
                corner[(axis + 1) % 3] = row ? 1 : -1;
                corner[(axis + 2) % 3] = column ? 1 : -1;
                // The inner box is pushed out along the normal: with a half height of 1 and a
                // radius of 0.25, the top lies at 0.75 + 0.25 = 1.
                return SurfacePoint{corner * inner + normal * radius, normal};
            });
    }
    if (sharp) return surface;

    const auto segments = size_t(ArcSegments(radius, 90, 2.5f * tolerance)), perCorner = segments + 1;
    // The angle stands still from one corner to the next. With 4 segments, steps 4 and 5 both give
    // 90 degrees but belong to different corners, and the strip between them is a flat side.
    const auto degrees = [&](size_t i) { return 90 * (float(i / perCorner) + float(i % perCorner) / float(segments)); };
    AddGrid(surface, 2 * perCorner, 4 * perCorner, true, [&](size_t row, size_t column) {
        const float latitude = glm::radians(degrees(row) - 90);
        const Vec3 normal = Turned({std::cos(latitude), std::sin(latitude)}, degrees(column));
        const size_t quarter = column / perCorner;
        // Quarters run from +Z through +X, so 0 and 1 lie at positive x, and 0 and 3 at positive
        // z. The lower half of the rows belongs to the bottom corners.
        const Vec3 corner(quarter < 2 ? 1 : -1, row < perCorner ? -1 : 1, quarter % 3 == 0 ? 1 : -1);
        return SurfacePoint{corner * inner + normal * radius, normal};
    });
    return surface;
}

Surface Extrude(const Outline& outline, float depth, float bevel, float tolerance) {
    const float half = depth / 2;
    // A bevel deeper than half the depth would make the two rounded edges overlap.
    bevel = std::min(bevel, half);
    Outline edge;  // x is outwards from the outline, y is along the depth
    if (bevel < 1.5f * tolerance) {
        edge = {{{0, -half}, {1, 0}}, {{0, half}, {1, 0}}};
    } else {
        const int segments = ArcSegments(bevel, 90, 2.5f * tolerance);
        AppendArc(edge, {-bevel, bevel - half}, bevel, -90, 0, segments);
        AppendArc(edge, {-bevel, half - bevel}, bevel, 0, 90, segments);
    }
    // The edge leans in by less than its radius, so that sharp tips do not turn inside out.
    const auto place = [](const OutlinePoint& point, const OutlinePoint& across) {
        // A bevel of 0.1 pulls the rim in by 0.06, measured along the outline's normal.
        return Vec3(point.position + point.normal * across.position.x * 0.6f, across.position.y);
    };
    Surface surface;
    AddGrid(surface, edge.size(), outline.size(), true, [&](size_t row, size_t column) {
        return SurfacePoint{place(outline[column], edge[row]),
                            Vec3(outline[column].normal * edge[row].normal.x, edge[row].normal.y)};
    });
    // The caps go through the same `place` as the ends of the edge, so their rims meet the sheet
    // without a gap.
    for (const auto& [across, facing] : {std::pair(edge.front(), -1.f), std::pair(edge.back(), 1.f)})
        AddCap(surface, outline, {0, 0, facing}, [&](const OutlinePoint& point) { return place(point, across); });
    return surface;
}

Surface Sweep(std::span<const SplineSample> path, std::span<const float> radii, float tolerance) {
    Surface surface;
    // Fractions along the path are divided by path.size() - 1, so a single sample cannot make a
    // tube.
    if (path.size() < 2 || radii.empty()) return surface;
    struct Ring {
        Vec3 centre, along, side;
        float radius, latitude;
    };
    // The widest radius sets the segment counts for the whole tube, as each row of the grid must
    // have the same number of columns.
    const float widest = std::ranges::max(radii);
    const int capRings = ArcSegments(widest, 90, 2 * tolerance);
    std::vector<Ring> rings;
    // Any direction will do to start with, as long as it is not nearly parallel to the path, where
    // the projection below would leave almost nothing.
    Vec3 side = std::abs(Unit(path[0].tangent).y) < 0.9f ? Vec3(0, 1, 0) : Vec3(1, 0, 0);
    for (size_t i = 0; i < path.size(); ++i) {
        const Vec3 along = Unit(path[i].tangent);
        // The side of the previous sample is carried on and only made square to the new direction,
        // which keeps the tube from twisting suddenly.
        side = Unit(side - along * glm::dot(side, along));
        const float radius = RadiusAlong(radii, float(i) / float(path.size() - 1));
        // The ends get extra rings for round caps. With 3 cap rings and 5 samples there are 4 + 3
        // + 4 = 11 rings.
        for (int step = i == 0 ? -capRings : 0; step <= (i + 1 == path.size() ? capRings : 0); ++step)
            rings.push_back({path[i].position, along, side, radius, glm::radians(90 * float(step) / float(capRings))});
    }
    const auto columns = size_t(ArcSegments(widest, 360, tolerance));
    AddGrid(surface, rings.size(), columns, true, [&](size_t row, size_t column) {
        const Ring& ring = rings[row];
        const float angle = glm::two_pi<float>() * float(column) / float(columns);
        const Vec3 outwards = ring.side * std::cos(angle) + glm::cross(ring.along, ring.side) * std::sin(angle);
        // At a latitude of -90 or 90 degrees the outward part vanishes, and the ring shrinks to
        // the tip of the cap.
        const Vec3 normal = outwards * std::cos(ring.latitude) + ring.along * std::sin(ring.latitude);
        return SurfacePoint{ring.centre + normal * ring.radius, normal};
    });
    return surface;
}

}  // namespace engine::render
