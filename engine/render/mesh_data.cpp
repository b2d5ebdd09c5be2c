/*
 * Handles posing, bounds and index lists for a mesh: vertices and indices are filled in first,
 * then Finish stamps the mesh and measures its joints.
 */
#include "engine/render/mesh_data.hpp"

namespace engine::render {

Mat4 Motion::At(float seconds, float phaseShift) const {
    const float turn = 2 * kPi * (seconds / period + phase + phaseShift), wave = std::sin(turn);
    // Half the angle makes a positive hop rise and land once per period without dipping below
    // rest; spin, below, ignores the period.
    const Vec3 offset = bob * wave + kUp * (hop * std::abs(std::sin(turn / 2)));
    return Compose(offset, Euler(spin * seconds + sway * wave), Vec3(1 + pulse * wave));
}

Bounds Transformed(const Bounds& bounds, const Mat4& matrix) {
    if (IsEmpty(bounds)) return bounds;
    const Vec3 centre(matrix * Vec4(bounds.Center(), 1)), half = bounds.Size() / 2.f;
    Vec3 reach(0);
    // Absolute axes give the tightest upright box around the turned one.
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * half[axis];
    return {centre - reach, centre + reach};
}

float LargestScale(const Mat4& matrix) {
    return std::sqrt(std::max({SqrLength(matrix[0]), SqrLength(matrix[1]), SqrLength(matrix[2]), 1e-12f}));
}

// The reference holds only until another section is added, which may move them all.
std::vector<std::uint32_t>& MeshData::Indices(unsigned features) {
    for (Section& section : sections)
        if (section.features == features) return section.indices;
    return sections.emplace_back(Section{features, {}}).indices;
}

void MeshData::Finish() {
    static std::uint64_t editions = 0;
    edition = ++editions;
    for (Joint& joint : joints) joint.bounds = NoBounds();
    for (const Vertex& vertex : vertices) {
        Bounds& bounds = joints[vertex.joint].bounds;
        bounds = Merged(bounds, {vertex.position, vertex.position});
    }
}

}  // namespace engine::render
