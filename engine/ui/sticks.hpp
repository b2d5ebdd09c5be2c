#pragma once

#include "engine/ui/rect.hpp"
#include "engine/ui/touchable.hpp"

namespace engine {

// A control that one finger at a time turns into two axes.
class AxisControl : public Touchable {
public:
    std::string horizontalAxis, verticalAxis;  // names for Input::Axis, if any
    Actions touched, lifted;

    virtual Vec2 Value() const { return value_; }
    float Horizontal() const { return Value().x; }
    float Vertical() const { return Value().y; }
    bool IsTouched() const { return finger_.has_value(); }
    // Back to 0, until the finger next moves.
    void ResetInput() { Publish({}); }

    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;

protected:
    virtual void Begin(const Pointer&) {}
    virtual Vec2 Read(const Pointer& pointer) = 0;
    void Publish(Vec2 value);

private:
    void OnDisable() override;

    std::optional<int> finger_;
    Vec2 value_{0};
};

// Its rectangle is the zone that takes the touch. The value is at most 1 long; WASD and the arrows push it too.
class Joystick : public AxisControl {
public:
    Ref<Rect> base;  // a child
    Ref<Rect> knob;  // a child of the base
    float radius = 110;
    float deadZone = 0.08f;
    bool floating = true;  // the base jumps under the finger

    Vec2 Value() const override;

private:
    void Begin(const Pointer& pointer) override;
    Vec2 Read(const Pointer& pointer) override;
    void OnLateUpdate() override;

    std::optional<Vec2> home_;  // of the base, while it is away
};

// The value is how far the finger moved in this frame, in canvas units, times the sensitivity.
class TouchPad : public AxisControl {
public:
    Vec2 sensitivity{0.1f};

private:
    Vec2 Read(const Pointer& pointer) override;
    void OnLateUpdate() override { ResetInput(); }
};

}  // namespace engine
