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
    if (!MeasureFromLast(filter)) Measure(filter);
    if (++moves_ % kMovesBetweenShortCuts == 0) Straighten(filter);
}

// The search goes from edge to edge of large polygons, and may bend where the floor is open.
void Route::Straighten(const dtQueryFilter& filter) {
    constexpr int kCornersAhead = 3;
    for (int i = std::min(corners.Count() - 1, kCornersAhead); i > 0; --i) {
        if (!corners.HasIndex(i)) continue;
        corridor_.optimizePathVisibility(&corners[i].x, Length(WithY(corners[i] - position_, 0)), Ground(), &filter);
        if (!MeasureFromLast(filter)) Measure(filter);
    }
}

void Route::Measure(const dtQueryFilter& filter) {
    std::array<float, 3 * kMostCorners> points;
    std::array<unsigned char, kMostCorners> flags;
    std::array<dtPolyRef, kMostCorners> polygons;
    const int count =
        corridor_.findCorners(points.data(), flags.data(), polygons.data(), kMostCorners, Ground(), &filter);
    Keep(points.data(), polygons.data(), count);
    // The search stops when its list is full, the start among them: a longer way has corners beyond the last.
    last_.cut = count >= kMostCorners - 1;
    if (std::any_of(flags.begin(), flags.begin() + count,
                    [](unsigned char flag) { return flag & DT_STRAIGHTPATH_OFFMESH_CONNECTION; }))
        last_.version = -1;
}

// The search of the corners goes along the corridor from the position, and begins anew at each corner it finds, from
// that corner and the polygons after it alone. So once the first corner is one of those last found, leading into the
// same polygon, and the corridor from there is the same, the rest are the corners that followed it then.
bool Route::MeasureFromLast(const dtQueryFilter& filter) {
    if (last_.version != GroundVersion() || last_.cut || ToVec3(corridor_.getTarget()) != last_.target) return false;
    std::array<float, 3 * 2> points;
    std::array<unsigned char, 2> flags;
    std::array<dtPolyRef, 2> polygons;
    const int count = corridor_.findCorners(points.data(), flags.data(), polygons.data(), 2, Ground(), &filter);
    if (count != 1 || flags[0] & DT_STRAIGHTPATH_OFFMESH_CONNECTION) return false;
    if (flags[0] & DT_STRAIGHTPATH_END) {
        Keep(points.data(), polygons.data(), 1);
        return true;
    }
    const Vec3 first = ToVec3(points.data());
    int known = 0;
    while (known < last_.corners.Count() && (last_.corners[known] != first || last_.polygons[known] != polygons[0]))
        ++known;
    if (known == last_.corners.Count()) return false;
    // Where the corner leads into, once in each corridor, and the same polygons from there to the end.
    const std::span<const dtPolyRef> path(corridor_.getPath(), corridor_.getPathCount());
    const auto from = std::ranges::find(path, polygons[0]);
    const auto before = std::ranges::find(last_.path, polygons[0]);
    if (from == path.end() || before == last_.path.end() || std::count(from, path.end(), polygons[0]) != 1 ||
        std::count(before, last_.path.end(), polygons[0]) != 1 ||
        !std::ranges::equal(std::span(from, path.end()), std::span(before, last_.path.end())))
        return false;

    std::array<float, 3 * kMostCorners> knownPoints;
    std::array<dtPolyRef, kMostCorners> knownPolygons;
    const int kept = last_.corners.Count() - known;
    for (int i = 0; i < kept; ++i) {
        const Vec3 corner = last_.corners[known + i];
        std::copy_n(&corner.x, 3, &knownPoints[3 * i]);
        knownPolygons[i] = last_.polygons[known + i];
    }
    Keep(knownPoints.data(), knownPolygons.data(), kept);
    return true;
}

void Route::Keep(const float* points, const dtPolyRef* polygons, int count) {
    corners.clear();
    remaining = 0;
    for (int i = 0; i < count; ++i) {
        const Vec3 corner = ToVec3(&points[3 * i]);
        remaining += Distance(i == 0 ? position_ : corners.back(), corner);
        corners.Add(corner);
    }
    last_.corners = corners;
    last_.polygons.clear();
    for (int i = 0; i < count; ++i) last_.polygons.Add(polygons[i]);
    last_.path.clear();
    for (int i = 0; i < corridor_.getPathCount(); ++i) last_.path.Add(corridor_.getPath()[i]);
    last_.target = ToVec3(corridor_.getTarget());
    last_.version = GroundVersion();
}

}  // namespace engine::navigation
