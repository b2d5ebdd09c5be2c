/*
 * Draws a small 3D scene as part of the UI. Every late update moves the whole subtree to the UI
 * layer, so children added since are caught too. Paint works out a camera and leaves a callback in
 * the painter's list, which draws the tree when that list is submitted.
 */
#include "engine/ui/model_view.hpp"

#include "engine/content/declare.hpp"
#include "engine/render/frame.hpp"
#include "engine/ui/drawing.hpp"
#include "engine/ui/paint/painter.hpp"

namespace engine {
namespace {

constexpr float kFieldOfView = 24;

void SetLayers(Transform& root, int layer) {
    root.object->layer = layer;
    for (const auto& child : root.Children()) SetLayers(*child, layer);
}

}  // namespace

void ModelView::OnLateUpdate() {
    static const int layer = Layers::Named("UI");
    SetLayers(*transform, layer);
}

void ModelView::Paint(ui::Painter& painter, const Area& area) {
    const Area pixels = ui::ToPixels(area.Transformed(painter.state.matrix));
    // This also keeps a zero height out of the aspect ratio below.
    if (pixels.Size().x < 2 || pixels.Size().y < 2) return;

    // The distance at which the field of view takes in exactly the wanted height: 2.7 m at 24
    // degrees gives about 6.35 m.
    const float distance = height / 2 / std::tan(kFieldOfView / 2 * kDegToRad);
    const Quat rotation = Euler(angle);
    // The inverse cancels the object's own place in the UI, so the camera sees the children in
    // their local metres.
    const Mat4 view =
        render::ViewFrom(lookAt - rotation * kForward * distance, rotation) * glm::inverse(transform->World());
    const Mat4 projection =
        render::Perspective(kFieldOfView, pixels.Size().x / pixels.Size().y, distance / 10, distance * 5);
    // The callback runs after Paint has returned, so it copies the matrices and the opacity of
    // this moment. The view itself is held by pointer and must outlive the list.
    painter.Insert(pixels, [=, this, opacity = painter.state.opacity] {
        render::DrawTree(*transform, view, projection, opacity);
    });
}

COMPONENT(ModelView, Widget, FIELDS(height, lookAt, angle));

}  // namespace engine
