#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.hpp"

// Flat curves from which shapes are made. `tolerance` is how far, in metres, the result may stray from the true curve.
namespace engine::render {

struct OutlinePoint {
    Vec2 position;
    Vec2 normal;  // to the right of the direction of travel
};

// A sharp corner is two points with one position.
using Outline = std::vector<OutlinePoint>;

// How many straight pieces stand for an arc.
int ArcSegments(float radius, float degrees, float tolerance);

// Angles run anticlockwise from +X.
void AppendArc(Outline& outline, Vec2 centre, float radius, float fromDegrees, float toDegrees, int segments);

Outline RoundCorners(std::span<const Vec2> corners, bool closed, float radius, float tolerance);
Outline CurveThrough(std::span<const Vec2> points, bool closed, float tolerance);

struct SplineSample {
    Vec3 position;
    Vec3 tangent;
};
std::vector<SplineSample> SampleSpline(std::span<const Vec3> points, bool closed, float tolerance);

// Positive when the polygon runs anticlockwise.
float SignedArea(std::span<const Vec2> polygon);

// Triangles that fill an anticlockwise outline, as indices into it.
std::vector<uint32_t> Triangulate(const Outline& outline);

}  // namespace engine::render
