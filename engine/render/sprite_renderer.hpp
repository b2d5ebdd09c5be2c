#pragma once

#include "engine/render/renderer.hpp"

namespace engine {

// A flat, unlit picture in the world, read from -Z: `SpriteRenderer: {sprite: Icons/Star, height: 0.6}`.
class SpriteRenderer : public Renderer {
public:
    Ref<Texture> sprite;
    float height = 1;  // metres; the width follows
    bool faceCamera = false;

    const render::MeshData* Geometry(float tolerance, Vec3 eye) override;
    Mat4 GeometryToWorld(Quat eyeRotation) const override;
    Ref<Texture> OwnTexture() const override { return sprite; }
};

}  // namespace engine
