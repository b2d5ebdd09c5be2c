#pragma once

#include "engine/render/mesh.hpp"
#include "engine/render/mesh_data.hpp"
#include "engine/render/surface.hpp"

namespace engine::render {

struct Pattern {
    Color color;
    float size = 0.5f;
    std::optional<Vec3> along;
    int count = 12;  // of wedges
};

// One number, or a list of them.
struct Numbers : std::vector<float> {};

// One entry of a model, as docs/models.md describes it.
struct Part : Motion {
    std::optional<Vec3> box, sphere, star;
    std::optional<Vec2> capsule, cylinder, cone, torus, plane;
    std::vector<Vec2> lathe, extrude;
    std::vector<Vec3> tube;
    Parts parts;
    Ref<Mesh> mesh;

    float round = 0, depth = 0.1f;
    std::optional<float> top;
    std::optional<Vec3> from, to;
    Vec2 slice{-90, 90};
    Numbers arc, radius;
    int sides = 0;
    bool smooth = false;

    Vec3 at, rotate, scale{1, 1, 1};
    std::string mirror, bone;
    int around = 1;

    std::optional<Color> color, gradient;
    std::vector<Color> colors;
    std::optional<float> glow, gloss;
    std::optional<bool> tint;
    std::optional<Pattern> stripes, checks, dots, ripples, wedges;
};

Part ReadPart(const content::Node& node, const content::Reader& reader);

// In the part's own space; empty for a group.
Surface Tessellate(const Part& part, float tolerance);

// Parts too small to be seen at that tolerance are left out, unless it is the reference one.
MeshData BuildMesh(const std::vector<Part>& parts, float tolerance);

// A shape with the meshes made of it so far.
class MeshSource {
public:
    std::vector<Part> parts;
    Triangles triangles;  // of a shape made by code

    const MeshData& At(float tolerance);

private:
    std::map<float, MeshData> meshes_;
};

}  // namespace engine::render
