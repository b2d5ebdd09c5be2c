/*
 * Turns points into samples with a running distance, so that a place on a line or curve can be
 * looked up by metres travelled, and moves an object along it. The constructor samples each leg
 * once, LegAt finds the leg for a distance by binary search, and PointAt and DirectionAt read that
 * leg. PathFollower builds its route at the first need and keeps it, so later changes to its
 * points, path or parent do not move the route.
 */
#include "engine/tween/path.hpp"

#include "engine/content/declare.hpp"
#include "engine/core/time.hpp"

namespace engine {

Vec3 SplinePoint(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float t) {
    // Tangents are measured against this leg alone, so a short leg next to a long one makes no loop.
    const float leg = Distance(b, c);
    // Evenly spaced points on a straight line give the leg itself as tangent, hence an even pace.
    // Coinciding points give zero in place of a division by zero.
    const auto tangent = [leg](Vec3 before, Vec3 at, Vec3 after) {
        const float span = Distance(before, at) + Distance(at, after);
        return span > 0 ? (after - before) * (leg / span) : kZero;
    };
    const float u = 1 - t;
    return b + (c - b) * (t * t * (3 - 2 * t)) + tangent(a, b, c) * (t * u * u) - tangent(b, c, d) * (t * t * u);
}

Route::Route(const List<Vec3>& points, bool smooth, bool closed) : stride_(smooth ? 24 : 1) {
    const int count = points.Count(), legs = closed ? count : count - 1;
    if (count == 0) return;
    const auto point = [&](int i) { return points[closed ? (i + count) % count : Clamp(i, 0, count - 1)]; };
    // Step 0 of leg i lands on point i, so point i is sample i * stride_, which DistanceTo relies
    // on.
    for (int i = 0; i < legs; ++i)
        for (int step = 0; step < stride_; ++step)
            samples_.Add(SplinePoint(point(i - 1), point(i), point(i + 1), point(i + 2), 1.0f * step / stride_));
    samples_.Add(point(legs));
    distances_.Add(0);
    for (int i = 1; i < samples_.Count(); ++i) distances_.Add(Length() + Distance(samples_[i - 1], samples_[i]));
}

// The sample at which the leg ends; never a leg of no length.
int Route::LegAt(float distance) const {
    // With distances 0, 5, 5, 8, both 5 and 8 give index 3, whose leg runs from 5 to 8. Needs a
    // length above zero, which both callers check first.
    const auto end = distance >= Length() ? std::ranges::lower_bound(distances_, Length())
                                          : std::ranges::upper_bound(distances_, std::max(distance, 0.0f));
    return static_cast<int>(end - distances_.begin());
}

Vec3 Route::PointAt(float distance) const {
    if (Length() == 0 || distance >= Length()) return samples_.back();
    const int end = LegAt(distance);
    return Lerp(samples_[end - 1], samples_[end], InverseLerp(distances_[end - 1], distances_[end], distance));
}

Vec3 Route::DirectionAt(float distance) const {
    if (Length() == 0) return kZero;
    const int end = LegAt(distance);
    return Normalized(samples_[end] - samples_[end - 1]);
}

const Route& PathFollower::CurrentRoute() {
    if (route_) return *route_;
    List<Vec3> world;
    const auto parent = transform->Parent();
    for (Vec3 point : points) world.Add(parent ? parent->TransformPoint(point) : point);
    if (path)
        for (const auto& point : path->Children()) world.Add(point->Position());
    return route_.emplace(world, smooth, loop);
}

float PathFollower::PathLength() { return CurrentRoute().Length(); }

void PathFollower::OnUpdate() {
    const Route& route = CurrentRoute();
    const float length = route.Length(), before = distance;
    if (length == 0) return;
    const auto along = [&](float metres) { return loop ? Wrap(metres, length) : Clamp(metres, 0.0f, length); };
    distance = along(distance + speed * Time::Delta());
    // A chord turns smoothly where the legs would turn in jerks.
    constexpr float kChord = 0.4f;
    const Vec3 heading = route.PointAt(along(distance + kChord)) - route.PointAt(along(distance - kChord));
    const Quat rotation = face ? LookRotation(heading) : transform->Rotation();
    transform->SetPose(route.PointAt(distance) + rotation * offset, rotation);
    // Clamp returns the length itself, so the equality holds on arrival; `before` keeps it from
    // being raised again while the object stays at the end.
    if (!loop && before < length && distance == length) arrived();
}

COMPONENT(PathFollower, Component, FIELDS(points, path, speed, distance, offset, smooth, loop, face, arrived));

}  // namespace engine
