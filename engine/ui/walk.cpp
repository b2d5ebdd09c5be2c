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

namespace {

// The widgets of the objects being walked, each object's above its parent's: every component is looked at once.
std::vector<Widget*>& WidgetsOnTheWay() {
    static auto& widgets = *new std::vector<Widget*>;
    return widgets;
}

// False, and nothing visited, when the object holds a canvas of its own and is not where the walk began.
bool WalkObject(Transform& at, Visit visit, const Visitor& visitor, bool began) {
    std::vector<Widget*>& widgets = WidgetsOnTheWay();
    const size_t first = widgets.size();
    struct Drop {
        std::vector<Widget*>& widgets;
        size_t first;
        ~Drop() { widgets.resize(first); }
    } drop{widgets, first};
    for (const auto& component : at.object->Components()) {
        if (auto* widget = static_cast<Widget*>(detail::Match<Widget>(*component)))
            widgets.push_back(widget);
        else if (!began && detail::Match<Canvas>(*component))
            return false;
    }
    for (size_t i = first; i < widgets.size(); ++i)
        if (widgets[i]->IsEnabled()) widgets[i]->Affect(visit);
    if (visit.opacity <= 0) return true;
    for (size_t i = first; i < widgets.size(); ++i) visitor(*widgets[i], visit);

    for (const auto& child : at.Children()) {
        if (!child->IsActive()) continue;
        Visit below = visit;
        below.matrix = visit.matrix * LocalMatrix(*child);
        below.area = AreaOf(*child, visit.area);
        WalkObject(*child, below, visitor, false);
    }
    return true;
}

}  // namespace

void Walk(Transform& root, Visit visit, const Visitor& visitor) { WalkObject(root, visit, visitor, true); }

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
