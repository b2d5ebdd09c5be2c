#pragma once

#include <functional>

#include "engine/core/world.hpp"
#include "engine/ui/canvas.hpp"

// The one way through the UI's tree that drawing, touching and the queries all take.
namespace engine::ui {

// An object as those above it have left it.
struct Visit {
    Mat4 matrix{1};
    Area area;  // in its own space
    Area clip;  // in the canvas's
    float opacity = 1;
    bool interactable = true, blocks = true, grey = false;
    bool drawing = false;  // decorations move things only for the eye

    Area Visible() const { return area.Transformed(matrix).Overlap(clip); }
    void ClipToArea() { clip = Visible(); }
};

using Visitor = std::function<void(Widget&, const Visit&)>;

// The enabled canvases, in the order they were enabled.
Roster<Canvas>& Canvases();

// Every widget of the active objects from `root` down, back to front, but for those of inner canvases. `visit` has the
// root's matrix and area. The visitor must not change the tree.
void Walk(Transform& root, Visit visit, const Visitor& visitor);
void WalkScreen(bool drawing, const Visitor& visitor);

// From the object's space to the canvas's. Whatever the outermost canvas hangs under does not count.
Mat4 CanvasMatrix(const Transform& transform);

}  // namespace engine::ui
