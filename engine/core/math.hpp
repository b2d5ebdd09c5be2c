#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed with Y up and +Z forward. Lengths are metres and angles degrees.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;  // the identity unless set
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180, kRadToDeg = 180 / kPi;
inline const Vec3 kZero{0, 0, 0}, kOne{1, 1, 1};
inline const Vec3 kUp{0, 1, 0}, kDown{0, -1, 0}, kRight{1, 0, 0}, kLeft{-1, 0, 0}, kForward{0, 0, 1}, kBack{0, 0, -1};

float Clamp(float value, float low, float high);
int Clamp(int value, int low, int high);
float Clamp01(float value);
// Lerp, InverseLerp, SmoothStep and Slerp clamp to their ends.
float Lerp(float from, float to, float t);
float InverseLerp(float from, float to, float value);
float SmoothStep(float from, float to, float t);
float MoveTowards(float from, float to, float maxStep);
float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime);
float Wrap(float value, float length);  // into [0, length)
float PingPong(float value, float length);
float Sign(float value);      // 1 for 0
int RoundToInt(float value);  // halves go to the even neighbour
int FloorToInt(float value);
int CeilToInt(float value);
bool Approximately(float a, float b);
float PerlinNoise(float x, float y);  // about 0 to 1
float PerlinNoise(float x);           // the same along a line

float DeltaAngle(float from, float to);  // the short way round, in (-180, 180]
float LerpAngle(float from, float to, float t);
float MoveTowardsAngle(float from, float to, float maxStep);
float SmoothDampAngle(float from, float to, float& velocity, float smoothTime, float deltaTime);

float Length(Vec2 v);
float Length(Vec3 v);
float SqrLength(Vec3 v);
float Distance(Vec2 a, Vec2 b);
float Distance(Vec3 a, Vec3 b);
Vec2 Normalized(Vec2 v);  // zero when shorter than 0.00001
Vec3 Normalized(Vec3 v);
float Dot(Vec3 a, Vec3 b);
Vec3 Cross(Vec3 a, Vec3 b);
float Angle(Vec3 a, Vec3 b);  // 0 when either is zero
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);
Vec2 Lerp(Vec2 from, Vec2 to, float t);
Vec3 Lerp(Vec3 from, Vec3 to, float t);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime);
Vec3 ClampLength(Vec3 v, float maxLength);
Vec3 ProjectOnPlane(Vec3 v, Vec3 normal);
Vec3 WithX(Vec3 v, float x);
Vec3 WithY(Vec3 v, float y);
Vec3 WithZ(Vec3 v, float z);
bool IsFinite(Vec3 v);

Quat Euler(Vec3 degrees);  // Z, then X, then Y
Quat Euler(float x, float y, float z);
Vec3 ToEuler(Quat rotation);  // each in [0, 360)
Quat AngleAxis(float degrees, Vec3 axis);
Quat LookRotation(Vec3 forward, Vec3 up = kUp);  // the identity for a zero direction
Quat FromToRotation(Vec3 from, Vec3 to);
Quat Inverse(Quat rotation);
Quat Slerp(Quat from, Quat to, float t);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);
float Angle(Quat a, Quat b);
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

struct Ray {
    Vec3 origin;
    Vec3 direction{0, 0, 1};

    Vec3 At(float distance) const { return origin + direction * distance; }
};

struct Bounds {
    Vec3 min, max;

    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    bool Contains(Vec3 point) const;
};

}  // namespace engine
