#pragma once

#include "engine/game.hpp"

// Small helpers of both games.
namespace Utility {

// Not clamped.
float Remap(float value, Vec2 oldRange, Vec2 newRange);
// From [0, 360) to (-180, 180].
float ConvertAngle(float angle);

Vec3 CalculateLinearCurve(float t, Vec3 start, Vec3 end);
Vec3 CalculateBazierCurve(float t, Vec3 start, Vec3 mid, Vec3 end);
Vec3 CalculateCubicCurve(float t, Vec3 start, Vec3 mid1, Vec3 mid2, Vec3 end);
Vec3 CalculateCubicCurveTangent(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3);
// The arc of a shot: smoothPoints + 1 points from start to end, with its control points lifted by `height`.
List<Vec3> CalculateCubicBezierCurveFront(Vec3 start, Vec3 end, int smoothPoints, float height);
// That arc's slope at its middle, in degrees in the XY plane.
float CalculateBezierCurveAngle(Vec3 start, Vec3 end, float height);

// Both change every descendant, but not the object itself. The tag given is the layer's name.
void ChangeLayerOfChildren(Ref<GameObject> obj, int layer);
void ChangeTagOfChildern(Ref<GameObject> obj, int layer);

bool IsPointerOverUIObject();

std::string AbbreviateNumber(float number);  // 1500 is "1.5K"
std::string GetOrdinal(int number);          // 22 is "22nd"

template <class T>
void Shuffle(List<T>& list) {
    Random::Shuffle(list);
}

}  // namespace Utility
