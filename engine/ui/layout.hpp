#pragma once

#include "engine/ui/rect.hpp"

namespace engine {

// Places the active children that have a Rect. A child's anchored position then counts from its place.
class Layout : public Component {
public:
    Vec2 gap{0};
    Insets padding;
    Anchor align;  // of the children as a whole, and of each across a row or column

    // What the children need, given the width and height on offer.
    Vec2 Measure(Vec2 room) const;
    void Arrange(const Area& area) const;

protected:
    // The children's places from the top left corner (so at Y <= 0), and the size of them all.
    struct Plan {
        List<Area> places;
        Vec2 size{0};
    };
    virtual Plan Draft(const List<Rect*>& items, Vec2 room) const = 0;
    Plan DraftLine(const List<Rect*>& items, Vec2 room, int axis) const;

private:
    void OnEnable() override { Rect::Invalidate(); }
    void OnDisable() override { Rect::Invalidate(); }
    void OnChildrenChanged() override { Rect::Invalidate(); }
    List<Rect*> Items() const;
};

// Left to right. Children whose width is `fill` share what the others leave.
class Row : public Layout {
    Plan Draft(const List<Rect*>& items, Vec2 room) const override { return DraftLine(items, room, 0); }
};

// Top to bottom, likewise.
class Column : public Layout {
    Plan Draft(const List<Rect*>& items, Vec2 room) const override { return DraftLine(items, room, 1); }
};

// Rows of equal cells.
class Grid : public Layout {
public:
    Vec2 cell{200};
    int columns = 0;  // 0: as many as fit

private:
    Plan Draft(const List<Rect*>& items, Vec2 room) const override;
};

}  // namespace engine
