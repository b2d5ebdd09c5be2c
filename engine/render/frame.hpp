#pragma once

#include <functional>

#include "engine/render/texture.hpp"

// Drawing as a whole: for the application, and for the engine's systems that draw things of their own.
// Everything here needs a current GL context.
namespace engine::render {

// Draws every camera, then the overlay, at the screen's size, and leaves the picture in the window's framebuffer.
void DrawFrame();
// Makes and counts the draw calls of DrawFrame, but shades no pixel: a cheap look at what a frame costs.
void CountFrame();
// The last frame drawn.
Bitmap ReadPixels();
// False when the file cannot be written.
bool SavePng(const Bitmap& bitmap, const std::string& file);

struct Stats {
    int triangles = 0;
    int drawCalls = 0;
};
// What all passes drew since the last call.
Stats TakeStats();

// One look at the world. View space has +Z ahead, as the world has.
struct View {
    Mat4 view{1};
    Mat4 projection{1};
    int width = 0, height = 0;  // of the viewport, in pixels
    LayerMask layers;
    const Transform* root = nullptr;  // set when only this tree is drawn

    Mat4 ViewProjection() const { return projection * view; }
    Mat4 Pose() const { return glm::inverse(view); }  // its columns are right, up, ahead and the eye
    bool Shows(const GameObject& object) const;
};

Mat4 Perspective(float fieldOfView, float aspect, float nearPlane, float farPlane);
Mat4 ViewFrom(Vec3 eye, Quat rotation);

enum class Stage {
    World,    // for each view, after its models, with their depth in place
    Overlay,  // once, over the finished picture; only the view's size is set
};

// `const DrawHook kHook{Stage::World, DrawParticles};` at namespace scope. A hook sets the GL state that it needs
// (gl::SetState), and writes premultiplied colour.
struct DrawHook {
    DrawHook(Stage stage, std::function<void(const View&)> draw, int order = 0);
};

// What the overlay will hide under opaque paint.
struct OverlayPlan {
    bool hidesScreen = false;             // the screen's cameras, unseen, are then left out
    std::vector<glm::ivec4> opaqueRects;  // x, y, width and height in the window's pixels, from its bottom left
};
// Paints the overlay ahead, once a frame, after the pictures' cameras and before the screen's.
struct OverlayPlanner {
    explicit OverlayPlanner(std::function<OverlayPlan()> plan);
};

// Lays what is under `root` over the bound target's viewport, in studio light, with no fog or shadow. It respects the
// scissor box and leaves GL as it found it.
void DrawTree(Transform& root, const Mat4& view, const Mat4& projection, float opacity = 1);

}  // namespace engine::render
