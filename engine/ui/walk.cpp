#include "engine/ui/walk.hpp"

#include "engine/ui/rect.hpp"

namespace engine::ui {
namespace {

Mat4 LocalMatrix(const Transform& transform) {
    return Compose(transform.Origin() + transform.LocalPosition(), transform.LocalRotation(), transform.LocalScale());
}

Area AreaOf(const Transform& transform, const Area& otherwise) {
    const auto rect = transform.Get<Rect>();
    return rect ? rect->LocalArea() : otherwise;
}

}  // namespace

Roster<Canvas>& Canvases() {
    static auto& canvases = *new Roster<Canvas>;
    return canvases;
}

void Walk(Transform& root, Visit visit, const Visitor& visitor) {
    const auto& components = root.object->Components();
    for (const auto& component : components)
        if (auto* widget = dynamic_cast<Widget*>(component.get()); widget && widget->IsEnabled()) widget->Affect(visit);
    if (visit.opacity <= 0) return;
    for (const auto& component : components)
        if (auto* widget = dynamic_cast<Widget*>(component.get())) visitor(*widget, visit);

    for (const auto& child : root.Children()) {
        if (!child->IsActive() || child->Get<Canvas>()) continue;
        Visit below = visit;
        below.matrix = visit.matrix * LocalMatrix(*child);
        below.area = AreaOf(*child, visit.area);
        Walk(*child, below, visitor);
    }
}

void WalkScreen(bool drawing, const Visitor& visitor) {
    List<Canvas*> canvases;
    Canvases().ForEach([&](Canvas& canvas) {
        if (!canvas.world) canvases.Add(&canvas);
    });
    std::stable_sort(canvases.begin(), canvases.end(), [](Canvas* a, Canvas* b) { return a->order < b->order; });

    const Area screen = Area::Around({}, Canvas::Size());
    for (Canvas* canvas : canvases) {
        Transform& root = *canvas->transform;
        Walk(root, {.matrix = CanvasMatrix(root), .area = AreaOf(root, screen), .clip = screen, .drawing = drawing},
             visitor);
    }
}

Mat4 CanvasMatrix(const Transform& transform) {
    const auto parent = transform.Parent();
    return parent && parent->GetInParent<Canvas>() ? CanvasMatrix(*parent) * LocalMatrix(transform)
                                                   : LocalMatrix(transform);
}

}  // namespace engine::ui
