/*
 * Scalar, vector and rotation helpers built on glm. They keep no state: a damping velocity belongs
 * to the caller, who passes the same variable each time. The angle versions reuse the plain ones
 * by aiming at `from` plus the short way round. Normalized gives an exact zero for a tiny vector,
 * and the rotation builders compare with that zero to choose a fallback.
 */
#include "engine/core/math.hpp"

#include <algorithm>
#include <cmath>
#include <glm/gtc/noise.hpp>

namespace engine {
namespace {

// A critically damped spring that never overshoots.
template <class T>
T Damp(T from, T to, T& velocity, float smoothTime, float deltaTime) {
    if (deltaTime <= 0) return from;
    // The lower limit keeps a smooth time of 0 from dividing by zero.
    const float omega = 2 / std::max(smoothTime, 0.0001f);
    const float decay = std::exp(-omega * deltaTime);
    const T offset = from - to;
    // From 10 to 0 at rest, with smooth time 1 and step 0.5: omega is 2, decay 0.368, push 10,
    // remaining 20 * 0.368 = 7.36, and the velocity becomes -7.36.
    const T push = (velocity + omega * offset) * deltaTime;
    const T remaining = (offset + push) * decay;
    // A negative dot product means the value has crossed to the far side of the target; it then
    // lands on the target and stops.
    const bool overshot = glm::dot(offset, remaining) < 0;
    velocity = overshot ? T(0) : (velocity - omega * push) * decay;
    return overshot ? to : to + remaining;
}

float WrapDegrees(float radians) {
    const float degrees = radians * kRadToDeg;
    // Rounding noise just below zero would otherwise wrap to almost 360.
    return std::abs(degrees) < 0.0001f ? 0 : Wrap(degrees, 360);
}

}  // namespace

float Clamp(float value, float low, float high) { return value < low ? low : std::min(value, high); }
int Clamp(int value, int low, int high) { return value < low ? low : std::min(value, high); }
float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }
float Lerp(float from, float to, float t) { return std::lerp(from, to, Clamp01(t)); }
// Equal ends give 0 instead of a division by zero.
float InverseLerp(float from, float to, float value) { return from == to ? 0 : Clamp01((value - from) / (to - from)); }
float SmoothStep(float from, float to, float t) { return Lerp(from, to, glm::smoothstep(0.0f, 1.0f, t)); }
float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}
float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime) {
    return Damp(from, to, velocity, smoothTime, deltaTime);
}
float Wrap(float value, float length) {
    // Wrap(-30, 360): the floor is -1, so 360 is added and the result is 330.
    const float wrapped = value - std::floor(value / length) * length;
    // Rounding can land a tiny negative value exactly on `length`, and a zero length gives NaN;
    // both become 0.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}
// PingPong(5, 3) wraps 5 into [0, 6), is 2 away from 3, and returns 1.
float PingPong(float value, float length) { return length - std::abs(Wrap(value, 2 * length) - length); }
float Sign(float value) { return value < 0 ? -1 : 1; }
int RoundToInt(float value) { return static_cast<int>(std::lrint(value)); }
int FloorToInt(float value) { return RoundToInt(std::floor(value)); }
int CeilToInt(float value) { return RoundToInt(std::ceil(value)); }
// The tolerance grows with the larger value, about 0.001 at 1000, but shrinks no further than 1e-8
// near zero.
bool Approximately(float a, float b) { return std::abs(a - b) <= 1e-6f * std::max({std::abs(a), std::abs(b), 0.01f}); }
float PerlinNoise(float x, float y) { return 0.5f + 0.5f * glm::perlin(Vec2(x, y)); }
float PerlinNoise(float x) { return PerlinNoise(x, 0.0f); }

float DeltaAngle(float from, float to) {
    // From 10 to 350 the wrapped difference is 340, returned as -20; from 350 to 10 it is 20.
    const float delta = Wrap(to - from, 360);
    return delta > 180 ? delta - 360 : delta;
}
// The result is not wrapped: halfway from 350 to 10 is 360.
float LerpAngle(float from, float to, float t) { return Lerp(from, from + DeltaAngle(from, to), t); }
float MoveTowardsAngle(float from, float to, float maxStep) {
    return MoveTowards(from, from + DeltaAngle(from, to), maxStep);
}
float SmoothDampAngle(float from, float to, float& velocity, float smoothTime, float deltaTime) {
    return SmoothDamp(from, from + DeltaAngle(from, to), velocity, smoothTime, deltaTime);
}

float Length(Vec2 v) { return glm::length(v); }
float Length(Vec3 v) { return glm::length(v); }
float SqrLength(Vec3 v) { return glm::dot(v, v); }
float Distance(Vec2 a, Vec2 b) { return Length(a - b); }
float Distance(Vec3 a, Vec3 b) { return Length(a - b); }
Vec2 Normalized(Vec2 v) { return Normalized(Vec3(v, 0)); }
Vec3 Normalized(Vec3 v) {
    const float length = Length(v);
    return length < 0.00001f ? Vec3(0) : v / length;
}
float Dot(Vec3 a, Vec3 b) { return glm::dot(a, b); }
Vec3 Cross(Vec3 a, Vec3 b) { return glm::cross(a, b); }
float Angle(Vec3 a, Vec3 b) {
    if (SqrLength(a) * SqrLength(b) < 1e-30f) return 0;
    // atan2 needs no unit vectors, as both arguments scale alike, and it stays accurate near 0 and
    // 180, where an arc cosine does not.
    return std::atan2(Length(Cross(a, b)), Dot(a, b)) * kRadToDeg;
}
// The sign is positive when the turn's axis points to the same side as `axis`, or is perpendicular
// to it.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) { return Angle(from, to) * Sign(Dot(axis, Cross(from, to))); }
Vec2 Lerp(Vec2 from, Vec2 to, float t) { return {Lerp(from.x, to.x, t), Lerp(from.y, to.y, t)}; }
Vec3 Lerp(Vec3 from, Vec3 to, float t) { return {Lerp(from.x, to.x, t), Lerp(from.y, to.y, t), Lerp(from.z, to.z, t)}; }
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = Distance(from, to);
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}
Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime) {
    return Damp(from, to, velocity, smoothTime, deltaTime);
}
Vec3 ClampLength(Vec3 v, float maxLength) { return Length(v) > maxLength ? Normalized(v) * maxLength : v; }
Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) {
    // A zero normal stays zero, and `v` then comes back unchanged.
    normal = Normalized(normal);
    return v - normal * Dot(v, normal);
}
Vec3 WithX(Vec3 v, float x) { return {x, v.y, v.z}; }
Vec3 WithY(Vec3 v, float y) { return {v.x, y, v.z}; }
Vec3 WithZ(Vec3 v, float z) { return {v.x, v.y, z}; }
bool IsFinite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

Quat Euler(Vec3 degrees) {
    const Vec3 half = degrees * (kDegToRad / 2);
    const Vec3 c = glm::cos(half), s = glm::sin(half);
    // A product applies its right-hand factor first, so the order of these three matters.
    return Quat(c.y, 0, s.y, 0) * Quat(c.x, s.x, 0, 0) * Quat(c.z, 0, 0, s.z);
}
Quat Euler(float x, float y, float z) { return Euler({x, y, z}); }

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // Column 2 is where forward ends up; this is its horizontal length, 0 when looking straight up
    // or down.
    const float level = std::hypot(m[2].x, m[2].z);
    // Positive pitch looks down, so looking up by 30 degrees comes out as 330.
    const float pitch = WrapDegrees(std::atan2(-m[2].y, level));
    // Straight up or down, yaw and roll turn about one axis; yaw takes it all.
    if (level < 0.0001f) return {pitch, WrapDegrees(std::atan2(-m[0].z, m[0].x)), 0};
    return {pitch, WrapDegrees(std::atan2(m[2].x, m[2].z)), WrapDegrees(std::atan2(m[0].y, m[1].y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    axis = Normalized(axis);
    return axis == kZero ? Quat() : glm::angleAxis(degrees * kDegToRad, axis);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (forward == kZero) return {};
    const Vec3 right = Normalized(Cross(up, forward));
    // Looking along `up` leaves no sideways axis, so the direct turn from forward is used.
    if (right == kZero) return FromToRotation(kForward, forward);
    return glm::normalize(glm::quat_cast(glm::mat3(right, Cross(forward, right), forward)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    from = Normalized(from);
    Vec3 axis = Cross(from, Normalized(to));
    // Parallel or opposite directions have no cross product. Opposite ones need some perpendicular
    // axis for the half turn, so one is built from whichever of right and up is not nearly
    // parallel to `from`.
    if (Normalized(axis) == kZero) axis = Cross(from, std::abs(from.x) < 0.9f ? kRight : kUp);
    return AngleAxis(Angle(from, to), axis);
}

// The conjugate is the inverse only for a unit quaternion.
Quat Inverse(Quat rotation) { return glm::conjugate(rotation); }
Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }
Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    // With 90 degrees to go and a limit of 30, it slerps by a third.
    return angle <= maxDegrees || angle == 0 ? to : Slerp(from, to, maxDegrees / angle);
}
float Angle(Quat a, Quat b) {
    const Quat turn = Inverse(a) * b;
    // A quaternion and its negative are the same rotation; the absolute value picks the shorter
    // turn, at most 180.
    return 2 * std::atan2(Length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * kRadToDeg;
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Columns are the rotated axes, each scaled, then the position: points are scaled, rotated and
    // then moved.
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

// Clamping leaves a point unchanged only if it is inside; the faces count as inside.
bool Bounds::Contains(Vec3 point) const { return glm::clamp(point, min, max) == point; }

}  // namespace engine
