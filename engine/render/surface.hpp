#pragma once

#include "engine/render/outline.hpp"

// Bare triangles with normals, and the ways of making them from outlines.
namespace engine::render {

struct SurfacePoint {
    Vec3 position;
    Vec3 normal;
    bool oddWedge = false;
};

// Triangles may be wound either way and may be empty: whoever uses them goes by the normals.
struct Surface {
    std::vector<SurfacePoint> points;
    std::vector<uint32_t> indices;

    void Transform(const Mat4& matrix);
    void ShadeFlat();
};

// How an outline is turned about Y. Angles are in degrees from +Z towards +X.
struct Turn {
    float from = 0;
    float to = 360;
    int sides = 0;   // flat faces; 0 is round
    int wedges = 0;  // alternately marked sectors
};

Surface Revolve(const Outline& profile, const Turn& turn, float tolerance);
Surface RoundedBox(Vec3 size, float radius, float tolerance);
Surface Extrude(const Outline& outline, float depth, float bevel, float tolerance);

// `radii` are spread evenly along the path.
Surface Sweep(std::span<const SplineSample> path, std::span<const float> radii, float tolerance);

}  // namespace engine::render
