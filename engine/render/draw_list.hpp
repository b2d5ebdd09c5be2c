#pragma once

#include "engine/render/batcher.hpp"
#include "engine/render/frame.hpp"
#include "engine/render/graphics.hpp"

namespace engine::render {

// The box of the world that the sun's shadow map covers.
struct ShadowBox {
    Mat4 viewProjection{1};
    Vec3 along{0, -1, 0};  // the way the light goes
    float reach = 0;       // metres from the camera
    float texel = 0;       // metres
    int pixels = 0;        // 0 when there are no shadows
};

ShadowBox FitShadowBox(const View& view, Quat sunRotation, Quality quality);

// What a view sees, and what casts shadows into it, each in the detail that its size calls for.
struct DrawList {
    std::vector<Item> items, casters;
};

// A frame's triangles, shadows included; the rest of 100,000 is left to the UI and the effects.
constexpr int kFrameTriangles = 90'000;

// Past `triangles` (six times that at Quality::Best) everything is coarsened until the list fits.
DrawList ListItems(const View& view, const ShadowBox& shadows, Quality quality, int triangles = kFrameTriangles);

// Whether any of the box may lie in the view's picture.
bool InView(const View& view, const Bounds& box);

// The renderers of a tree that are switched on; the tree may be a template.
std::vector<Renderer*> RenderersUnder(const Transform& root);

}  // namespace engine::render
