#pragma once

#include <algorithm>
#include <glm/gtc/type_precision.hpp>
#include <vector>

#include "engine/core/color.hpp"
#include "engine/core/math.hpp"

namespace engine::render {

using Rgba = glm::u8vec4;
inline Vec4 ToVec4(Color color) { return {color.r, color.g, color.b, color.a}; }
inline Vec3 ToVec3(Color color) { return {color.r, color.g, color.b}; }
inline Rgba ToRgba(Vec4 color) { return Rgba(glm::clamp(color, 0.f, 1.f) * 255.f + 0.5f); }

enum class PatternKind : std::uint8_t { None, Stripes, Checks, Dots };  // the shader knows these numbers

struct Vertex {
    Vec3 position;
    Vec3 normal{0, 1, 0};
    Vec2 uv;
    Rgba color{255};
    Rgba pattern{0};          // its colour, then its kind
    std::uint8_t gloss = 64;  // out of 127
    std::uint8_t glow = 0;
    bool tinted = true;
    std::uint16_t joint = 0;
};

// What a run of triangles needs of the shader and of GL.
enum Feature : unsigned { kPattern = 1, kRipples = 2, kBlended = 4, kDoubleSided = 8 };

struct Section {
    unsigned features = 0;
    std::vector<std::uint32_t> indices;
};

struct Motion {
    Vec3 spin, sway, bob;
    float hop = 0, pulse = 0, period = 2, phase = 0;

    bool Moves() const { return spin != kZero || sway != kZero || bob != kZero || hop != 0 || pulse != 0; }
    Mat4 At(float seconds, float phaseShift) const;
};

inline Bounds NoBounds() { return {Vec3(1e30f), Vec3(-1e30f)}; }
inline bool IsEmpty(const Bounds& bounds) { return bounds.min.x > bounds.max.x; }
inline Bounds Merged(const Bounds& a, const Bounds& b) { return {glm::min(a.min, b.min), glm::max(a.max, b.max)}; }
Bounds Transformed(const Bounds& bounds, const Mat4& matrix);
float LargestScale(const Mat4& matrix);

// What a vertex moves with: the model itself (the first joint), a bone, or a part in ambient motion.
struct Joint {
    std::string bone;
    size_t parent = 0;
    Motion motion;
    Mat4 pivot{1}, fromPivot{1};
    Bounds bounds = NoBounds();
};

struct MeshData {
    std::vector<Vertex> vertices;
    std::vector<Section> sections;
    std::vector<Joint> joints{1};
    std::uint64_t edition = 0;  // no two finished meshes share one

    std::vector<std::uint32_t>& Indices(unsigned features);
    // Call after any change.
    void Finish();
};

// The tolerance of the mesh that stands for a shape in colliders and bounds. It alone keeps every tiny part.
inline constexpr float kReferenceTolerance = 0.02f;

}  // namespace engine::render
