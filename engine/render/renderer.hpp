#pragma once

#include "engine/core/component.hpp"
#include "engine/render/material.hpp"

namespace engine {

namespace render {
struct DrawState;
struct MeshData;
}  // namespace render

// Anything that cameras draw. Set the fields at any time, as often as you like: it costs nothing until drawn.
// SetEnabled(false) hides it.
class Renderer : public Component {
public:
    Ref<Material> material;
    Color tint;  // multiplies the material's colour
    float opacity = 1;
    Color emission{0, 0, 0};
    Vec2 textureOffset;  // added to the material's
    bool castShadow = true;

    Renderer();
    ~Renderer() override;

    void SetMaterial(Ref<Material> value) { material = value; }
    void SetTint(Color value) { tint = value; }
    Bounds WorldBounds();

    void OnEnable() override;
    void OnDisable() override;

    // For the engine's own drawing: the triangles, straying at most `tolerance` from the true shape, or null.
    virtual const render::MeshData* Geometry(float tolerance, Vec3 eye) = 0;
    virtual Mat4 GeometryToWorld(Quat eyeRotation) const;
    virtual Ref<Texture> OwnTexture() const { return nullptr; }
    render::DrawState& State();

private:
    std::unique_ptr<render::DrawState> state_;
};

}  // namespace engine
