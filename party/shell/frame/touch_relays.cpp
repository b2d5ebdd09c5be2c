/*
 * Four independent input relays, each sending its value from OnUpdate even when it is zero, so
 * that listeners notice a release. The two pads keep state between pointer events and frames,
 * while the last two classes poll an axis pair or a joystick.
 */
#include "engine/game.hpp"

// Each of these turns touches into a 2D value and hands it, every frame, to the actions wired in the scene.

// Follows a drag, and sinks back to rest after it.
class DragPad : public Touchable {
public:
    float xSensitivity = 1, ySensitivity = 1;
    float gravity = 3;
    ActionsOf<Vec2> touchZoneOutputEvent;

private:
    void OnPointerDown(const Pointer& pointer) override {
        // Both positions start at the finger, so a new touch gives no jump from where the last one
        // ended.
        prevPosition = position_ = pointer.position;
        drag = true;
    }
    // Just records the position. OnUpdate takes the difference, so several drag events in one
    // frame add up.
    void OnDrag(const Pointer& pointer) override { position_ = pointer.position; }
    void OnPointerUp(const Pointer&) override { drag = false; }
    // Leaving the pad ends the drag, and later movement counts again after a new press.
    void OnPointerExit(const Pointer&) override { drag = false; }

    void OnUpdate() override {
        if (drag) {
            const Vec2 share = (position_ - prevPosition) / Vec2(Screen::Width(), Screen::Height());
            // Movement as a share of the screen, scaled by the pad's size. On a screen 1000 wide
            // with a pad 400 wide, 2 pixels give 0.8, while 5 pixels give 2 and are clamped to 1.
            // The y axis is flipped.
            direction = glm::clamp(Get<Rect>()->Size() * share * Vec2(xSensitivity, -ySensitivity), -1.0f, 1.0f);
            prevPosition = position_;
        } else {
            // Each axis sinks on its own without passing zero: with gravity 3 and a frame of 0.1
            // s, 0.5 goes to 0.2 and then to 0.
            const float step = gravity * Time::Delta();
            direction = {MoveTowards(direction.x, 0, step), MoveTowards(direction.y, 0, step)};
        }
        OutputPointerEventValue(direction);
    }
    void OutputPointerEventValue(Vec2 value) { touchZoneOutputEvent(value); }

    Vec2 prevPosition, position_, direction;
    bool drag = false;
};
COMPONENT(DragPad, Touchable, FIELDS(xSensitivity, ySensitivity, gravity, touchZoneOutputEvent));

// Gives the finger's latest movement, and nothing once it rests.
class CustomTouchPad : public Touchable {
public:
    float xSensitivity = 1, ySensitivity = 1;
    float dragEndDelay = 0.2f;
    float multiplier = 1;
    ActionsOf<Vec2> touchZoneOutputEvent;

private:
    void OnPointerDown(const Pointer& pointer) override { Track(pointer); }
    // Each event replaces the previous movement, which OnUpdate then repeats until another event
    // or Rest. With both factors at 1, 50 pixels in a frame of 0.02 s on a screen 1000 wide give
    // 0.001.
    void OnDrag(const Pointer& pointer) override {
        const Vec2 moved = (pointer.position - lastPointerPosition) * multiplier * Time::Delta();
        moveX = moved.x * xSensitivity / Screen::Width();
        moveY = -moved.y * ySensitivity / Screen::Height();
        // Has to follow the subtraction above, since it overwrites the last position.
        Track(pointer);
    }
    void OnPointerUp(const Pointer&) override { Rest(); }
    void OnUpdate() override {
        // A finger that is held still sends no movement, so time ends it: by default, once more
        // than 0.2 s have passed since the last event. The next drag event starts tracking again.
        if (isDragging && Time::Now() - lastDragTime > dragEndDelay) Rest();
        touchZoneOutputEvent({moveX, moveY});
    }

    void Track(const Pointer& pointer) {
        isDragging = true;
        lastPointerPosition = pointer.position;
        lastDragTime = Time::Now();
    }
    void Rest() {
        isDragging = false;
        moveX = moveY = 0;
    }

    bool isDragging = false;
    Vec2 lastPointerPosition;
    float lastDragTime = 0, moveX = 0, moveY = 0;
};
COMPONENT(CustomTouchPad, Touchable,
          FIELDS(xSensitivity, ySensitivity, dragEndDelay, multiplier, touchZoneOutputEvent));

class MoveCamera : public Component {
public:
    ActionsOf<Vec2> touchZoneOutputEvent;

private:
    void OnUpdate() override { touchZoneOutputEvent({Input::Axis("Horizontal"), Input::Axis("Vertical")}); }
};
COMPONENT(MoveCamera, Component, FIELDS(touchZoneOutputEvent));

class JoystickOutput : public Component {
public:
    ActionsOf<Vec2> joystickOutput;

private:
    // Needs a Joystick on the same object.
    void OnStart() override { joystick = Get<Joystick>(); }
    void OnUpdate() override { joystickOutput(joystick->Value()); }
    // A stick that is hidden in mid-push must not leave the player running.
    void OnDisable() override { joystickOutput({}); }

    Ref<Joystick> joystick;
};
COMPONENT(JoystickOutput, Component, FIELDS(joystickOutput));
