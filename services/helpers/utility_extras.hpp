#pragma once

#include "services/helpers/utility.hpp"

// The helpers of Utility that are too rarely needed to be in every file.
namespace Utility {

enum class Axis { X, Y, Z };

Color CombineColors(const List<Color>& colors);  // their average
// Opaque, and doubled in brightness `intensity` times.
Color ConvertHDRColor(Color color, float intensity);

// smoothPoints + 1 evenly spaced points.
List<Vec3> CalculateLinearCurve(Vec3 start, Vec3 end, int smoothPoints);

// Each turns by one frame's share of the way; call them every frame.
void FollowRotation(Transform& subject, Quat rotation, float speed);
void LookAt(Transform& subject, Vec3 point, float speed, std::optional<Axis> flattened = {}, Vec3 eulerOffset = {});
void ObjectRotator(Transform& subject, Axis axis, float speed);

// Puts a marker at the edge of a bar's fill, along X or Y.
void FollowAnchoredPosition(Rect& marker, const Image& bar, Axis axis, float margin);

}  // namespace Utility
