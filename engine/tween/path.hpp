#pragma once

#include <optional>

#include "engine/core/actions.hpp"
#include "engine/core/transform.hpp"

namespace engine {

// The point at `t` of the smooth curve between b and c, which has a before it and d after it.
Vec3 SplinePoint(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float t);

// A line or a curve through points, measured by the distance along it. Distances are clamped to its ends.
class Route {
public:
    Route() = default;
    Route(const List<Vec3>& points, bool smooth, bool closed = false);

    float Length() const { return distances_.empty() ? 0 : distances_.back(); }
    float DistanceTo(int point) const { return distances_[point * stride_]; }
    Vec3 PointAt(float distance) const;
    Vec3 DirectionAt(float distance) const;  // zero on a route of no length

private:
    int LegAt(float distance) const;

    List<Vec3> samples_;
    List<float> distances_;
    int stride_ = 1;  // samples for each point
};

// Carries its object along a path and turns it the way it goes, while it is enabled.
//     PathFollower: {points: [[0, 0, 0], [0, 0, 20], [10, 0, 30]], speed: 6}
class PathFollower : public Component {
public:
    List<Vec3> points;    // in the space of the object's parent
    Ref<Transform> path;  // or: an object whose children are the points
    float speed = 5;      // metres a second
    float distance = 0;   // how far along it is
    Vec3 offset;          // from the path, along the object's own axes: a lane
    bool smooth = true;
    bool loop = false;  // a closed round; otherwise it stays at the end
    bool face = true;
    Actions arrived;

    float PathLength();

private:
    void OnUpdate() override;
    const Route& CurrentRoute();

    std::optional<Route> route_;  // laid out at first use
};

}  // namespace engine
