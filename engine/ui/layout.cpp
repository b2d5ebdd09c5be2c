/*
 * Lays out children in a row, a column or a grid. Measure and Arrange both collect the children,
 * take the padding off and have the subclass's Draft make a plan, so they agree when given the
 * same room. A plan hangs down from (0, 0), and Arrange moves it into the real room.
 */
#include "engine/ui/layout.hpp"

#include "engine/content/declare.hpp"

namespace engine {

List<Rect*> Layout::Items() const {
    List<Rect*> items;
    for (const auto& child : transform->Children()) {
        const auto rect = child->object->ActiveSelf() ? child->Get<Rect>() : nullptr;
        if (rect && !rect->loose) items.Add(rect.Pointer());
    }
    return items;
}

Vec2 Layout::Measure(Vec2 room) const { return Draft(Items(), room - padding.Total()).size + padding.Total(); }

void Layout::Arrange(const Area& area) const {
    const Area room = area.Inset(padding);
    const List<Rect*> items = Items();
    const Plan plan = Draft(items, room.Size());
    // The plan lies below Y 0, so it is raised by its own height. In a room 100 high, a plan of 60
    // with align.y 1 gets its top at 40 + 60 = 100.
    const Vec2 topLeft = room.min + (room.Size() - plan.size) * Vec2(align) + Vec2(0, plan.size.y);
    for (int i = 0; i < items.Count(); ++i) items[i]->Place(plan.places[i].Moved(topLeft));
}

Layout::Plan Layout::DraftLine(const List<Rect*>& items, Vec2 room, int axis) const {
    const int across = 1 - axis;
    const auto fills = [axis](const Rect* item) { return item->size[axis].share == 1; };
    float spare = room[axis] - gap[axis] * float(items.Count() - 1);
    for (const Rect* item : items)
        if (!fills(item)) spare -= item->Measure(room)[axis];
    Vec2 share = room;
    // With room 500, gaps of 10 and one of three children fixed at 100, 380 is left and two fills
    // get 190 each. Without fills the divisor is still 1.
    share[axis] = spare / float(std::max<long>(std::ranges::count_if(items, fills), 1));

    Plan plan;
    List<Vec2> sizes;
    for (const Rect* item : items) {
        sizes.Add(item->Measure(fills(item) ? share : room));
        plan.size[across] = std::max(plan.size[across], sizes.back()[across]);
    }
    // This needs a second pass, as the slack across depends on the largest child. Along the axis,
    // plan.size doubles as the pen.
    for (Vec2 size : sizes) {
        if (!plan.places.empty()) plan.size[axis] += gap[axis];
        const Vec2 slack = plan.size - size;
        const Vec2 topLeft =
            axis == 0 ? Vec2(plan.size.x, slack.y * (align.y - 1)) : Vec2(slack.x * align.x, -plan.size.y);
        plan.places.Add({topLeft - Vec2(0, size.y), topLeft + Vec2(size.x, 0)});
        plan.size[axis] += size[axis];
    }
    return plan;
}

Layout::Plan Grid::Draft(const List<Rect*>& items, Vec2 room) const {
    const Vec2 pitch = glm::max(cell + gap, 1.0f);
    // A row of n cells needs n pitches less one gap, so the gap is added to the room: (640 + 20) /
    // 220 makes 3.
    const int perRow = columns > 0 ? columns : std::max(FloorToInt((room.x + gap.x) / pitch.x + 0.001f), 1);
    Plan plan;
    for (int i = 0; i < items.Count(); ++i) {
        const Vec2 topLeft = Vec2(i % perRow, -(i / perRow)) * pitch;
        plan.places.Add({topLeft - Vec2(0, cell.y), topLeft + Vec2(cell.x, 0)});
        plan.size = {float(perRow) * pitch.x - gap.x, cell.y - topLeft.y};
    }
    return plan;
}

COMPONENT(Layout, Component, FIELDS(gap, padding, align));
COMPONENT(Row, Layout);
COMPONENT(Column, Layout);
COMPONENT(Grid, Layout, FIELDS(cell, columns));

}  // namespace engine
