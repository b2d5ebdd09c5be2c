/*
 * Turns the touches of one finger into a pair of axes. A press claims the control and runs Begin,
 * Read and Publish in that order; drags of that finger repeat Read and Publish. A lift or a
 * disable ends in OnDisable, which zeroes the value.
 */
#include "engine/ui/sticks.hpp"

#include "engine/content/declare.hpp"
#include "engine/ui/canvas.hpp"

namespace engine {

void AxisControl::OnPointerDown(const Pointer& pointer) {
    if (finger_) return;
    finger_ = pointer.finger;
    Begin(pointer);
    Publish(Read(pointer));
    touched();
}

void AxisControl::OnDrag(const Pointer& pointer) {
    if (finger_ == pointer.finger) Publish(Read(pointer));
}

void AxisControl::OnPointerUp(const Pointer& pointer) {
    if (finger_ == pointer.finger) OnDisable();
}

void AxisControl::OnDisable() {
    // OnPointerUp comes through here too; the check keeps `lifted` to one run per touch.
    if (!finger_) return;
    finger_.reset();
    ResetInput();
    lifted();
}

void AxisControl::Publish(Vec2 value) {
    if (std::exchange(value_, value) == value) return;
    if (!horizontalAxis.empty()) Input::SetAxis(horizontalAxis, value.x);
    if (!verticalAxis.empty()) Input::SetAxis(verticalAxis, value.y);
}

Vec2 Joystick::Value() const {
    if (!IsLive() || !interactable) return {};
    return IsTouched() ? AxisControl::Value() : Normalized(Input::KeyDirection());
}

void Joystick::Begin(const Pointer& pointer) {
    if (!floating) return;
    // The base returns only in OnLateUpdate, so after a lift and a new press within one frame it
    // is still away, and that place must not become its home.
    if (!home_) home_ = base->AnchoredPosition();
    base->SetAnchoredPosition(ToLocal(pointer.position) - Vec2(base->transform->Origin()));
}

Vec2 Joystick::Read(const Pointer& pointer) {
    const Vec2 push = (ToLocal(pointer.position) - Vec2(base->transform->Origin()) - base->AnchoredPosition()) / radius;
    // With a radius of 110, 55 units give 0.5, and 220 give 2, cut to 1. With a dead zone of 0.08,
    // 8 units give 0.
    return Length(push) < deadZone ? Vec2(0) : push / std::max(Length(push), 1.0f);
}

void Joystick::OnLateUpdate() {
    if (home_ && !IsTouched()) base->SetAnchoredPosition(*std::exchange(home_, std::nullopt));
    knob->SetAnchoredPosition(Value() * radius);
}

Vec2 TouchPad::Read(const Pointer& pointer) { return pointer.delta / Canvas::PixelsPerUnit() * sensitivity; }

COMPONENT(AxisControl, Touchable, FIELDS(horizontalAxis, verticalAxis, touched, lifted), ACTIONS(ResetInput));
COMPONENT(Joystick, AxisControl, FIELDS(base, knob, radius, deadZone, floating));
COMPONENT(TouchPad, AxisControl, FIELDS(sensitivity));

}  // namespace engine
