#include "engine/navigation/route.hpp"

namespace engine::navigation {
namespace {

constexpr int kMostPolygons = 512;
constexpr int kMostCorners = 96;
constexpr float kSnapDistance = 2;

Vec3 ToVec3(const float* point) { return {point[0], point[1], point[2]}; }

}  // namespace

// The corridor needs room beyond the longest path, to merge in the polygons of a move.
Route::Route() { corridor_.init(kMostPolygons + 32); }

bool Route::Place(Vec3 point, int areas) {
    const auto spot = NearestSpot(point, kSnapDistance, areas);
    version_ = spot ? GroundVersion() : -1;
    if (!spot) return false;
    position_ = spot->point;
    corridor_.reset(spot->polygon, &position_.x);
    if (!corners.empty() && !Plan(*destination, areas)) Forget();
    return true;
}

void Route::Lift() {
    version_ = -1;
    Forget();
}

void Route::Forget() {
    if (IsPlaced()) corridor_.reset(corridor_.getFirstPoly(), &position_.x);
    destination.reset();
    corners.clear();
    remaining = 0;
}

bool Route::Plan(Vec3 goal, int areas) {
    std::optional<Spot> end;
    for (float reach = kSnapDistance; !end && reach < 1000; reach *= 4) end = NearestSpot(goal, reach, areas);
    if (!end) return false;
    const dtQueryFilter filter = FilterFor(areas);
    std::array<dtPolyRef, kMostPolygons> polygons;
    int count = 0;
    Ground()->findPath(corridor_.getFirstPoly(), end->polygon, &position_.x, &end->point.x, &filter, polygons.data(),
                       &count, kMostPolygons);
    if (count == 0) return false;
    Vec3 reached = end->point;
    if (polygons[count - 1] != end->polygon)
        Ground()->closestPointOnPoly(polygons[count - 1], &end->point.x, &reached.x, nullptr);
    corridor_.setCorridor(&reached.x, polygons.data(), count);
    destination = reached;
    Measure(filter);
    Straighten(filter);
    return true;
}

void Route::Move(Vec3 offset, int areas) {
    constexpr int kMovesBetweenShortCuts = 15;
    const dtQueryFilter filter = FilterFor(areas);
    const Vec3 aim = position_ + offset;
    corridor_.movePosition(&aim.x, Ground(), &filter);
    position_ = ToVec3(corridor_.getPos());
    if (corners.empty()) return corridor_.reset(corridor_.getFirstPoly(), &position_.x);
    Measure(filter);
    if (++moves_ % kMovesBetweenShortCuts == 0) Straighten(filter);
}

// The search goes from edge to edge of large polygons, and may bend where the floor is open.
void Route::Straighten(const dtQueryFilter& filter) {
    constexpr int kCornersAhead = 3;
    for (int i = std::min(corners.Count() - 1, kCornersAhead); i > 0; --i) {
        if (!corners.HasIndex(i)) continue;
        corridor_.optimizePathVisibility(&corners[i].x, Length(WithY(corners[i] - position_, 0)), Ground(), &filter);
        Measure(filter);
    }
}

void Route::Measure(const dtQueryFilter& filter) {
    std::array<float, 3 * kMostCorners> points;
    std::array<unsigned char, kMostCorners> flags;
    std::array<dtPolyRef, kMostCorners> polygons;
    const int count =
        corridor_.findCorners(points.data(), flags.data(), polygons.data(), kMostCorners, Ground(), &filter);
    corners.clear();
    remaining = 0;
    for (int i = 0; i < count; ++i) {
        const Vec3 corner = ToVec3(&points[3 * i]);
        remaining += Distance(i == 0 ? position_ : corners.back(), corner);
        corners.Add(corner);
    }
}

}  // namespace engine::navigation
