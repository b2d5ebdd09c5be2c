#pragma once

#include "engine/render/portrait.hpp"

namespace engine {

ENUM(ClearMode, Skybox, SolidColor, Depth, Nothing);

// Looks along its object's +Z. Screen points are pixels from the bottom left, as touches are.
//     - {name: Camera, at: [0, 6, -10], Camera: {lookAt: [0, 1, 0], fieldOfView: 50}}
class Camera : public Component {
public:
    float fieldOfView = 60;  // vertical
    float nearPlane = 0.3f, farPlane = 1000;
    bool orthographic = false;
    float orthographicSize = 5;  // half the height seen
    int depth = 0;               // a higher one is drawn later
    Vec4 viewport{0, 0, 1, 1};   // x, y, width and height as shares of the screen
    LayerMask layers;            // "UI" is never drawn
    ClearMode clearMode = ClearMode::Skybox;
    Color background{0.5f, 0.75f, 1};  // of ClearMode::SolidColor
    Ref<RenderTexture> target;         // drawn in place of the screen
    std::optional<Vec3> lookAt;        // turns it to this point when it is created

    // The live camera tagged "MainCamera" or, without one, the first that draws to the screen.
    static Ref<Camera> Main();
    static List<Ref<Camera>> All();  // the live ones, in drawing order
    // Raised just before each camera draws, so that a light may be set for that camera alone.
    static inline Event<Camera&> beforeRender;

    // Whether it paints the whole screen, its sky or its colour and then its scene, hiding what was drawn before it.
    bool CoversTheScreen() const;
    // Whether any of the box lies in front of the camera and inside its picture.
    bool Sees(const Bounds& box) const;

    // z is the distance in front of the camera: negative behind it.
    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 WorldToViewport(Vec3 point) const;  // 0 to 1 across the camera's picture
    Vec3 ScreenToWorld(Vec3 pixelAndDistance) const;
    Vec3 ViewportToWorld(Vec3 shareAndDistance) const;
    Ray ScreenToRay(Vec2 pixel) const;

    Vec4 PixelRect() const;
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Vec2 HalfExtentAt(float distance) const;
};

}  // namespace engine
