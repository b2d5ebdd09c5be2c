#include "engine/ui/walk.hpp"

#include "engine/ui/rect.hpp"

namespace engine::ui {
namespace {

Mat4 LocalMatrix(const Transform& transform) {
    return Compose(transform.Origin() + transform.LocalPosition(), transform.LocalRotation(), transform.LocalScale());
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

// False, and nothing visited, when the object holds a canvas of its own and is not where the walk began. Below where
// it began, `visit` comes with its parent's area, which the object's own Rect replaces. The layout is up to date.
bool WalkObject(Transform& at, Visit visit, const Visitor& visitor, bool began) {
    std::vector<Widget*>& widgets = WidgetsOnTheWay();
    const size_t first = widgets.size();
    struct Drop {
        std::vector<Widget*>& widgets;
        size_t first;
        ~Drop() { widgets.resize(first); }
    } drop{widgets, first};
    bool hasRect = began;
    for (const auto& component : at.object->Components()) {
        if (component.get() == &at) continue;
        if (auto* widget = static_cast<Widget*>(detail::Match<Widget>(*component))) {
            widgets.push_back(widget);
        } else if (began) {
            continue;
        } else if (const auto* rect = static_cast<Rect*>(detail::Match<Rect>(*component))) {
            if (!std::exchange(hasRect, true)) visit.area = rect->LaidOutArea();
        } else if (detail::Match<Canvas>(*component)) {
            return false;
        }
    }
    for (size_t i = first; i < widgets.size(); ++i)
        if (widgets[i]->IsEnabled()) widgets[i]->Affect(visit);
    if (visit.opacity <= 0) return true;
    for (size_t i = first; i < widgets.size(); ++i) visitor(*widgets[i], visit);

    for (const auto& child : at.Children()) {
        if (!child->IsActive()) continue;
        Visit below = visit;
        below.matrix = visit.matrix * LocalMatrix(*child);
        WalkObject(*child, below, visitor, false);
    }
    return true;
}

}  // namespace

void Walk(Transform& root, Visit visit, const Visitor& visitor) {
    Rect::UpdateLayout();
    WalkObject(root, visit, visitor, true);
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
        const auto rect = root.Get<Rect>();
        Walk(root,
             {.matrix = CanvasMatrix(root),
              .area = rect ? rect->LocalArea() : screen,
              .clip = screen,
              .drawing = drawing},
             visitor);
    }
}

Mat4 CanvasMatrix(const Transform& transform) {
    const auto parent = transform.Parent();
    return parent && parent->GetInParent<Canvas>() ? CanvasMatrix(*parent) * LocalMatrix(transform)
                                                   : LocalMatrix(transform);
}

}  // namespace engine::ui
