/*
 * Moves content by drag, wheel and momentum. Pointer events shift it at once and add up the
 * frame's movement; OnLateUpdate turns that into a velocity while a finger is down, and afterwards
 * lets it coast, then settle. ScrollView and SnapScroll supply their own Shift and Settle: the
 * first moves a content rectangle and springs back from its ends, the second moves panels around a
 * fractional position and comes to rest on a whole one.
 */
#include "engine/ui/scrolling.hpp"

#include "engine/content/declare.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/hits.hpp"

namespace engine {
namespace {

constexpr float kWheelSpeed = 6000;  // units a second for a whole turn of the axis
constexpr float kRestingSpeed = 4;
constexpr float kSpring = 12;         // how eagerly it returns or snaps, per second
constexpr float kResistance = 0.35f;  // the share of a drag that it follows beyond its ends

// The share of a remaining distance to cover in this time, about 0.18 for a sixtieth of a second.
// Two short steps cover as much as one long one, so the motion doesn't depend on the frame rate.
float Eased(float seconds) { return 1 - std::exp(-kSpring * seconds); }

}  // namespace

void Scroller::Affect(ui::Visit& visit) { visit.ClipToArea(); }

void Scroller::OnPointerDown(const Pointer& pointer) {
    // The latest finger down takes over; drags and releases of others are ignored.
    finger_ = pointer.finger;
    velocity = {};
}

void Scroller::OnDrag(const Pointer& pointer) {
    if (finger_ != pointer.finger) return;
    // Converting both points and subtracting gives the movement in local units, whatever the
    // object's scale.
    const Vec2 moved = ToLocal(pointer.position) - ToLocal(pointer.position - pointer.delta);
    dragged_ += moved;
    Shift(moved);
}

void Scroller::OnPointerUp(const Pointer& pointer) {
    if (finger_ == pointer.finger) finger_.reset();
}

void Scroller::OnLateUpdate() {
    const float seconds = Time::RealDelta();
    // Emptied before the early return, so movement from a frame without time isn't credited to the
    // next.
    const Vec2 dragged = std::exchange(dragged_, {});
    if (seconds <= 0) return;
    if (finger_) {
        // Blending evens out jerky frames, and a finger held still before release brings the speed
        // down towards zero.
        velocity = Lerp(velocity, dragged / seconds, Eased(seconds * 2));
        return;
    }
    if (const float wheel = Input::Axis("Mouse ScrollWheel"); wheel != 0 && interactable) {
        const auto under = ui::Hits().Receiver(Canvas::FromScreen(Input::PointerPosition()));
        if (under && under->transform->IsUnder(*transform)) velocity += Vec2(wheel, -wheel) * kWheelSpeed;
    }
    // Coasting is the share of speed left after one second: 0.25 leaves half after half a second.
    velocity *= std::pow(coasting, seconds);
    if (Length(velocity) < kRestingSpeed) velocity = {};
    if (velocity != Vec2(0)) Shift(velocity * seconds);
    Settle(seconds);
}

// The anchored positions at which the content leaves no gap; content smaller than the view stays where it hangs.
Area ScrollView::Travel() const {
    // For a view from 0 to 100 and content from 0 to 300, the travel runs from -200 to 0.
    const Area view = LocalArea(), held = content->LocalArea().Moved(content->transform->Origin());
    Area travel{view.max - held.max, view.min - held.min};
    for (int axis : {0, 1})
        if (travel.min[axis] > travel.max[axis]) travel.min[axis] = travel.max[axis] = 0;
    return travel;
}

Vec2 ScrollView::Overshoot() const {
    const Area travel = Travel();
    const Vec2 position = content->AnchoredPosition();
    return position - glm::clamp(position, travel.min, travel.max);
}

Vec2 ScrollView::NormalizedPosition() const {
    const Area travel = Travel();
    // Runs from 0 at the left or bottom end to 1 at the right or top. The lower bound on the size
    // avoids dividing by zero when there is no travel.
    return (travel.max - content->AnchoredPosition()) / glm::max(travel.Size(), 1e-3f);
}

void ScrollView::SetPosition(int axis, float fraction) {
    Vec2 position = content->AnchoredPosition();
    position[axis] = Travel().At(Vec2(std::isfinite(fraction) ? 1 - fraction : 0))[axis];
    content->SetAnchoredPosition(position);
    velocity[axis] = 0;
}

void ScrollView::CenterOn(Ref<Transform> item) {
    const Area travel = Travel();
    const Vec2 away = Vec2(transform->InverseTransformPoint(item->Position())) - LocalArea().Center();
    content->SetAnchoredPosition(glm::clamp(content->AnchoredPosition() - away, travel.min, travel.max));
    StopMovement();
}

void ScrollView::Shift(Vec2 by) {
    by *= Vec2(horizontal, vertical);
    // Only movement further out is damped: 10 more units beyond an end become 3.5, while the way
    // back counts in full.
    const Vec2 overshoot = Overshoot();
    for (int axis : {0, 1})
        if (overshoot[axis] * by[axis] > 0) by[axis] *= kResistance;
    content->SetAnchoredPosition(content->AnchoredPosition() + by);
}

void ScrollView::Settle(float seconds) {
    velocity *= Vec2(horizontal, vertical);
    const Vec2 overshoot = Overshoot();
    if (overshoot == Vec2(0)) return;
    for (int axis : {0, 1})
        if (overshoot[axis] != 0) velocity[axis] *= 1 - Eased(seconds * 2);
    // Easing alone would only creep closer, so the last half unit is closed in one step.
    content->SetAnchoredPosition(content->AnchoredPosition() -
                                 overshoot * (Length(overshoot) < 0.5f ? 1 : Eased(seconds)));
}

void SnapScroll::OnStart() {
    position_ = float(startPanel);
    Shift({});
}

int SnapScroll::CenteredPanel() const {
    const int count = std::max(PanelCount(), 1), panel = RoundToInt(position_);
    // The remainder of a negative number is negative, hence the second step: of 5 panels, -1
    // becomes 4.
    return endless ? (panel % count + count) % count : Clamp(panel, 0, count - 1);
}

// The shortest way, in panels, that amounts to this one.
float SnapScroll::Nearest(float panels) const {
    return endless && PanelCount() > 0 ? std::remainder(panels, float(PanelCount())) : panels;
}

void SnapScroll::GoToPanel(int index) {
    // An endless goal may lie outside the panel numbers: from panel 4 of 5 to panel 0 it is 5, one
    // step on.
    goal_ = position_ + Nearest(float(index) - position_);
    StopMovement();
}

void SnapScroll::AimAt(int index, float seconds) {
    // How many panels a unit of speed covers in this time as it decays. It is negative, because
    // moving right lowers the position. Coasting must lie strictly between 0 and 1, and the time
    // and spacing must not be zero.
    const float panelsPerSpeed = (1 - std::pow(coasting, seconds)) / std::log(coasting) / spacing;
    const float landing = position_ + velocity.x * panelsPerSpeed;
    velocity.x += Nearest(float(index) - landing) / panelsPerSpeed;
}

void SnapScroll::OnPointerDown(const Pointer& pointer) {
    Scroller::OnPointerDown(pointer);
    goal_.reset();
}

void SnapScroll::Shift(Vec2 by) {
    const int before = CenteredPanel();
    position_ -= by.x / spacing;
    // Stopping short of half a panel beyond the ends keeps the position rounding to a real one: 5
    // panels allow -0.4 to 4.4.
    if (!endless) position_ = Clamp(position_, -0.4f, float(PanelCount()) - 0.6f);
    for (int i = 0; i < PanelCount(); ++i) {
        const auto panel = content->transform->Child(i);
        panel->SetLocalPosition(WithX(panel->LocalPosition(), Nearest(float(i) - position_) * spacing));
    }
    // Told after the panels have moved, and only when the rounded panel differs.
    if (CenteredPanel() != before) centered(CenteredPanel());
}

void SnapScroll::Settle(float seconds) {
    velocity.y = 0;
    if (std::abs(velocity.x) >= snapBelow) {
        // At this speed it may coast past the old goal, so a new one is chosen once it slows.
        goal_.reset();
        return;
    }
    if (!goal_) GoToPanel(CenteredPanel());
    StopMovement();
    Shift({(position_ - *goal_) * spacing * Eased(seconds), 0});
}

COMPONENT(Scroller, Touchable, FIELDS(content, velocity, coasting), ACTIONS(StopMovement));
COMPONENT(ScrollView, Scroller, FIELDS(horizontal, vertical), ACTIONS(SetHorizontalPosition, SetVerticalPosition));
COMPONENT(SnapScroll, Scroller, FIELDS(spacing, endless, startPanel, snapBelow), ACTIONS(GoToPanel));

}  // namespace engine
