/*
 * Gives a watcher two separate views of the same cone. A repeating routine calls the derived
 * class's FieldOfViewCheck, which can use TargetsInSight, while the camera event rebuilds a
 * triangle fan cut off by obstacles. Both test against obstructionMask, so what is drawn follows
 * the same obstacles as the search.
 */
#include "party/shell/frame/view_cone.hpp"

void ViewCone::OnEnable() {
    viewMeshFilter->tint = NormalColor;
    RestartFOVRoutine();
    Camera::beforeRender.Add(this, &ViewCone::BeforeDrawing);
}

void ViewCone::OnDisable() { Camera::beforeRender.RemoveAll(this); }

void ViewCone::BeforeDrawing(Camera&) {
    // With several cameras, the first to render in a frame rebuilds the fan and the others reuse
    // it.
    if (draw && std::exchange(drawnFrame_, Time::Frame()) != Time::Frame()) DrawFieldOfView();
}

void ViewCone::RestartFOVRoutine() {
    // Stops the former routine first, so that two searches do not run side by side.
    StopFOVRoutine();
    search_ = Run(FOVRoutine());
}

Routine ViewCone::FOVRoutine() {
    while (true) {
        // Waits before looking, so a restart also puts off the next check.
        co_yield Seconds(0.2f);
        FieldOfViewCheck();
    }
}

List<Ref<Transform>> ViewCone::TargetsInSight() const {
    List<Ref<Transform>> seen;
    const Vec3 eye = transform->Position();
    for (const Ref<Collider>& target : Physics::OverlapSphere(eye, radius, targetMask)) {
        const Vec3 way = target->transform->Position() - eye;
        // The angle counts to either side, so 60 means up to 30 each way. The ray ends at the
        // target's position, so obstacles behind it do not hide it.
        if (Angle(transform->Forward(), way) < angle / 2 && !Physics::Raycast(eye, way, Length(way), obstructionMask))
            seen.Add(target->transform);
    }
    return seen;
}

void ViewCone::DrawFieldOfView() {
    // Vertex 0 is the eye, the origin of this transform's local space, into which the other points
    // are converted.
    Triangles fan{.vertices = {kZero}};
    const auto add = [&](std::optional<Vec3> point) {
        if (point) fan.vertices.Add(transform->InverseTransformPoint(*point));
    };
    // An angle of 60 at 0.5 rays a degree gives 30 steps, thus 31 rays 2 degrees apart. At least
    // one step avoids dividing by zero.
    const int steps = std::max(RoundToInt(angle * meshResolution), 1);
    const float first = transform->EulerAngles().y - angle / 2;
    ViewCastInfo previous{};
    for (int i = 0; i <= steps; ++i) {
        const ViewCastInfo cast = ViewCast(first + angle * i / steps);
        if (i > 0 && IsEdgeBetween(previous, cast)) {
            const EdgeInfo edge = FindEdge(previous, cast);
            add(edge.pointA);
            add(edge.pointB);
        }
        add(cast.point);
        previous = cast;
    }
    // Every triangle joins the eye to two neighbouring points.
    for (int i = 1; i + 1 < fan.vertices.Count(); ++i) fan.indices.insert(fan.indices.end(), {0, i, i + 1});
    viewMeshFilter->parts = std::move(fan);
}

ViewCone::ViewCastInfo ViewCone::ViewCast(float yaw) const {
    const Vec3 direction = Euler(0, yaw, 0) * kForward;
    const auto hit = Physics::Raycast(transform->Position(), direction, radius, obstructionMask);
    // A miss counts as the full radius, so two misses side by side form no edge.
    const float distance = hit ? hit->distance : radius;
    return {hit.has_value(), transform->Position() + direction * distance, distance, yaw};
}

bool ViewCone::IsEdgeBetween(const ViewCastInfo& a, const ViewCastInfo& b) const {
    return a.hit != b.hit || std::abs(a.dst - b.dst) > edgeDstThreshold;
}

// Halves the gap between two rays to find an obstacle's corner: 2 degrees become 0.125 after four
// rounds. A side that no middle ray fell on stays empty, and the caller skips it.
ViewCone::EdgeInfo ViewCone::FindEdge(const ViewCastInfo& low, const ViewCastInfo& high) const {
    EdgeInfo edge;
    float minAngle = low.angle, maxAngle = high.angle;
    for (int i = 0; i < edgeResolveIterations; ++i) {
        const ViewCastInfo cast = ViewCast((minAngle + maxAngle) / 2);
        const bool beyond = IsEdgeBetween(low, cast);
        (beyond ? maxAngle : minAngle) = cast.angle;
        (beyond ? edge.pointB : edge.pointA) = cast.point;
    }
    return edge;
}

COMPONENT(ViewCone, Component,
          FIELDS(radius, angle, targetMask, obstructionMask, meshResolution, edgeResolveIterations, edgeDstThreshold,
                 viewMeshFilter, NormalColor, draw),
          ACTIONS(RestartFOVRoutine));
