/*
 * Builds flat bands whose width is turned towards the eye. Ribbon::Geometry takes world-space
 * points from the virtual WorldPoints, splits them into dashes if asked, and rebuilds its mesh on
 * each call because the shape depends on the eye. A line supplies its listed points; a trail
 * supplies the marks that OnLateUpdate records and lets expire.
 */
#include "engine/render/ribbons.hpp"

#include "engine/content/declare.hpp"
#include "engine/core/time.hpp"
#include "engine/render/mesh_data.hpp"

namespace engine {
namespace {

constexpr float kMarkSpacing = 0.05f;
constexpr int kMostDashes = 2000;

// The same line with its points `spacing` apart.
List<Vec3> Respaced(const List<Vec3>& points, float spacing) {
    // Needs at least one point; Geometry has already turned away fewer than two.
    List<Vec3> even{points.front()};
    float wanted = spacing;
    for (int i = 1; i < points.Count(); ++i) {
        const float length = Distance(points[i - 1], points[i]);
        // At the cap the remaining spaced points are dropped and the end point follows directly. A
        // segment of length 0 never enters the loop, so nothing is divided by 0.
        for (; wanted < length && even.Count() < kMostDashes; wanted += spacing)
            even.Add(Lerp(points[i - 1], points[i], wanted / length));
        // Carries the remainder round the corner: with spacing 0.5 and two segments of 0.8, points
        // fall at 0.5, 1.0 and 1.5 along the line, then at its end, 1.6.
        wanted -= length;
    }
    even.Add(points.back());
    return even;
}

}  // namespace

Ribbon::Ribbon() = default;
Ribbon::~Ribbon() = default;

// The returned mesh lives until the next call, which replaces it.
const render::MeshData* Ribbon::Geometry(float, Vec3 eye) {
    List<Vec3> points = WorldPoints();
    if (points.Count() < 2) return nullptr;
    if (dash > 0) points = Respaced(points, dash);
    mesh_ = std::make_unique<render::MeshData>();
    auto& indices = mesh_->Indices(render::kBlended | render::kDoubleSided);
    const int last = points.Count() - 1;
    for (int i = 0; i <= last; ++i) {
        const float share = float(i) / float(last);
        // The direction at an inner point spans both neighbours, which keeps the band joined at
        // bends; the ends use their one neighbour.
        const Vec3 along = points[std::min(i + 1, last)] - points[std::max(i - 1, 0)];
        const Vec3 across = Normalized(Cross(along, eye - points[i])) * Lerp(width, endWidth.value_or(width), share);
        for (float side : {0.f, 1.f})
            mesh_->vertices.push_back(
                {.position = points[i] + across * (side - 0.5f),
                 .uv = {share, side},
                 .color = render::ToRgba(render::ToVec4(Lerp(color, endColor.value_or(color), share))),
                 .glow = 255});
        const auto a = std::uint32_t(2 * i);
        // With dashes, segments 0, 2, 4 and so on are filled and the others stay as gaps.
        if (i < last && (dash <= 0 || i % 2 == 0))
            indices.insert(indices.end(), {a, a + 1, a + 2, a + 1, a + 3, a + 2});
    }
    mesh_->Finish();
    return mesh_.get();
}

List<Vec3> LineRenderer::WorldPoints() const {
    List<Vec3> world = points;
    if (!worldSpace)
        for (Vec3& point : world) point = transform->TransformPoint(point);
    return world;
}

void TrailRenderer::OnLateUpdate() {
    marks_.RemoveIf([this](const Mark& mark) { return Time::Now() - mark.time > time; });
    const Vec3 here = transform->Position();
    // An object at rest adds no marks, so its trail runs out as the old ones expire.
    if (emitting && (marks_.empty() || Distance(here, marks_.back().position) > kMarkSpacing))
        marks_.Add({here, Time::Now()});
}

void TrailRenderer::OnDisable() {
    Ribbon::OnDisable();
    // Otherwise a trail enabled again elsewhere could stretch from its old marks to the new place.
    Clear();
}

// Newest first, so that width and color apply at the object and endWidth and endColor at the
// oldest mark.
List<Vec3> TrailRenderer::WorldPoints() const {
    List<Vec3> points;
    for (auto mark = marks_.rbegin(); mark != marks_.rend(); ++mark) points.Add(mark->position);
    return points;
}

COMPONENT(Ribbon, Renderer, FIELDS(width, endWidth, color, endColor, dash));
COMPONENT(LineRenderer, Ribbon, FIELDS(points, worldSpace));
COMPONENT(TrailRenderer, Ribbon, FIELDS(time, emitting), ACTIONS(Clear));

}  // namespace engine
