#pragma once

#include "engine/render/mesh.hpp"
#include "engine/render/renderer.hpp"

namespace engine {

// Shows a shape; docs/models.md lists the parts.
//     Model: [{box: [2, 0.2, 2], round: 0.06, color: wood}]
//     Model: {mesh: Meshes/Tile, material: Materials/Red}
// A shape made by code, as often as every frame: `model->parts = Triangles{vertices, indices};`
class Model : public Renderer {
public:
    Parts parts;
    Ref<Mesh> mesh;  // shown in place of `parts` when set

    const Parts& Shape() const { return mesh ? mesh->parts : parts; }

    const render::MeshData* Geometry(float tolerance, Vec3 eye) override;
};

}  // namespace engine
