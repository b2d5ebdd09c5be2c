#include "engine/ui/rect.hpp"

#include "engine/content/declare.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/walk.hpp"

namespace engine {
namespace {

constexpr float kEndless = 1e5f;

bool outdated = false;
Vec2 arrangedFor{0};
// Nothing that a size depends on changes while the rectangles are arranged, so each pass measures a rectangle that
// hugs its content once for the room it is offered, however many rows and columns above it ask.
int pass = 0;
bool arranging = false;

void UpdateForFrame() {
    Text::NoticeChanges();
    Rect::UpdateLayout();
}

// Before touches are tested and components start, and again once the frame's changes are made.
const FrameHook kEarly{Phase::Input, UpdateForFrame, 90};
const FrameHook kLate{Phase::Effects, UpdateForFrame};

Ref<Layout> LayoutOn(const Lookups& holder) {
    const auto layout = holder.Get<Layout>();
    return layout && layout->IsEnabled() ? layout : nullptr;
}

bool IsLaidOut(const Rect& rect) {
    const auto parent = rect.transform->Parent();
    return !rect.loose && rect.object->ActiveSelf() && parent && LayoutOn(*parent);
}

Vec2 Needed(const Rect& rect, Vec2 room) {
    if (const auto layout = LayoutOn(rect)) return layout->Measure(room);
    if (const auto text = rect.Get<Text>()) return text->Measure(room.x);
    return {};
}

}  // namespace

void Rect::SetAnchoredPosition(Vec2 position) { transform->SetLocalPosition({position, transform->LocalPosition().z}); }

Area Rect::LocalArea() const {
    UpdateLayout();
    return area_;
}

void Rect::SetSize(Vec2 units) {
    size = {{units.x, 0}, {units.y, 0}};
    OnEnable();
}

void Rect::Invalidate() { outdated = true; }

void Rect::UpdateLayout() {
    if (!outdated && arrangedFor == Canvas::Size()) return;
    outdated = false;
    arrangedFor = Canvas::Size();
    ++pass;
    arranging = true;
    const std::unique_ptr<bool, void (*)(bool*)> arranged(&arranging, [](bool* flag) { *flag = false; });
    ui::Canvases().ForEach([](Canvas& canvas) {
        const auto parent = canvas.transform->Parent();
        const auto outer = parent ? parent->GetInParent<Canvas>() : nullptr;
        if (outer && outer->IsLive()) return;
        if (const auto rect = canvas.Get<Rect>()) rect->Hang(Area::Around({}, Canvas::Size()));
        Arrange(*canvas.transform, AreaOf(*canvas.transform));
    });
}

Vec2 Rect::Measure(Vec2 room) const {
    Vec2 measured;
    for (int axis : {0, 1})
        measured[axis] = size[axis].hugs ? kEndless : size[axis].units + size[axis].share * room[axis];
    if (size.width.hugs || size.height.hugs) {
        if (arranging && measuredIn_ == pass && measuredRoom_ == room) return measuredSize_;
        const Vec2 needed = Needed(*this, {measured.x, size.height.hugs ? 0 : measured.y});
        for (int axis : {0, 1})
            if (size[axis].hugs) measured[axis] = needed[axis];
        if (arranging) {
            measuredIn_ = pass;
            measuredRoom_ = room;
            measuredSize_ = glm::max(measured, 0.0f);
        }
    }
    return glm::max(measured, 0.0f);
}

void Rect::Place(const Area& place) {
    const Vec2 origin = place.At(pivot);
    area_ = place.Moved(-origin);
    transform->SetOrigin({origin, 0});
}

// Hanging at once gives code the right world position in the very call that made or moved the object.
void Rect::OnEnable() {
    const auto parent = transform->Parent();
    if (!IsLaidOut(*this)) Hang(parent ? AreaOf(*parent) : Area::Around({}, Canvas::Size()));
    Invalidate();
}

void Rect::Hang(const Area& parent) {
    const Area room = parent.Inset(inset);
    const Vec2 measured = Measure(room.Size());
    const Vec2 corner = room.At(anchor) - measured * Vec2(align.value_or(anchor));
    Place({corner, corner + measured});
}

void Rect::Arrange(Transform& parent, const Area& area) {
    const auto layout = LayoutOn(parent);
    if (layout) layout->Arrange(area);
    for (const auto& child : parent.Children()) {
        const auto rect = child->Get<Rect>();
        // The parent's row, column or grid has placed it already.
        const bool laidOut = layout && rect && !rect->loose && child->object->ActiveSelf();
        if (rect && !laidOut) rect->Hang(area);
        if (child->ChildCount() > 0) Arrange(*child, rect ? rect->area_ : AreaOf(*child));
    }
}

Area Rect::AreaOf(const Transform& transform) {
    if (const auto rect = transform.Get<Rect>()) return rect->area_;
    if (transform.Parent() && !transform.Get<Canvas>()) return AreaOf(*transform.Parent());
    return Area::Around({}, Canvas::Size());
}

Area Widget::LocalArea() const {
    Rect::UpdateLayout();
    return Rect::AreaOf(*transform);
}

void content::Codec<Rect::At>::Read(const Node& node, Rect::At&, const Reader& reader) {
    const Vec3 offset(ReadAs<Vec2>(node), 0);
    // Added, so that the steps of a repeat count too.
    if (reader.owner) reader.owner->transform->SetLocalPosition(reader.owner->transform->LocalPosition() + offset);
}

COMPONENT(Rect, Component, FIELDS(size, anchor, at, inset, align, pivot, loose), ACTIONS(SetAnchoredPosition, SetSize));

}  // namespace engine
