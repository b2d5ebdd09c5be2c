#pragma once

#include "engine/ui/area.hpp"

namespace engine {

// A UI object's rectangle, hung on a point of its parent's.
//     Rect: {anchor: top-left, at: [40, -40], size: [300, 100]}
//     Rect: {anchor: bottom, size: [fill, 120], inset: 20}
//     Rect: [300, 100]
// The transform's local position *is* the anchored position, so local moves and tweens work from the anchor. Its world
// position is that of the pivot.
class Rect : public Component {
public:
    // Read into the transform's local position.
    struct At {};

    // What content says. After changing one of these from code, call Rect::Invalidate.
    Extent size;
    Anchor anchor;
    At at;
    Insets inset;                 // shrinks the room that the parent offers
    std::optional<Anchor> align;  // which of its own points lies on the anchor; the same one unless set
    Anchor pivot;                 // what it scales and turns about
    bool loose = false;           // the parent's row, column or grid leaves it alone

    Vec2 AnchoredPosition() const { return Vec2(transform->LocalPosition()); }
    void SetAnchoredPosition(Vec2 position);
    // These see every change made so far.
    Vec2 Size() const { return LocalArea().Size(); }
    Area LocalArea() const;
    // The same as last laid out, for those who brought the layout up to date themselves.
    const Area& LaidOutArea() const { return area_; }
    void SetSize(Vec2 units);

    static void Invalidate();
    // Brings every rectangle up to date at once. It happens by itself each frame; call it to read the world position of
    // something just put into a row, column or grid.
    static void UpdateLayout();

    // For layouts: the size it takes when offered this much room, and then its place in the parent's space.
    Vec2 Measure(Vec2 room) const;
    void Place(const Area& place);

private:
    void OnEnable() override;
    void OnDisable() override { Invalidate(); }
    void OnParentChanged() override { OnEnable(); }
    void Hang(const Area& parent);
    static void Arrange(Transform& parent, const Area& area);
    static Area AreaOf(const Transform& transform);

    friend class Widget;
    Area area_;
    mutable int measuredIn_ = 0;  // the layout pass that measured it last, when it hugs its content
    mutable Vec2 measuredRoom_{0}, measuredSize_{0};
};

template <>
struct content::Codec<Rect::At> {
    static void Read(const Node& node, Rect::At&, const Reader& reader);
};

}  // namespace engine
