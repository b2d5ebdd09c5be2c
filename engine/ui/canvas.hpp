#pragma once

#include "engine/ui/widget.hpp"

namespace engine {

// The root of a screen's UI. The canvas is at least 1920x1080 units, and wider or taller as the window asks. The world
// position of a UI object is in these units, from the middle of the screen with Y up, on every canvas alike.
// Disabling the canvas hides it and lets touches through.
class Canvas : public Component {
public:
    int order = 0;  // higher is in front; among equals, the one enabled last
    // Stands in the scene instead, as large as its Rect times its scale (0.01 makes 100 units a metre). Not touchable.
    bool world = false;
    bool billboard = true;  // in the world: always faces the camera

    static Vec2 Size();
    static float PixelsPerUnit();
    // From and to pixels from the bottom left, as touches and cameras give them.
    static Vec3 FromScreen(Vec2 pixels);
    static Vec2 ToScreen(Vec3 position);

private:
    void OnEnable() override;
    void OnDisable() override;
};

// Fades an object with all below it, or makes them deaf to touches.
class CanvasGroup : public Widget {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocks = true;  // false lets touches through, as an alpha of 0 does

    void Affect(ui::Visit& visit) override;
};

// Cuts the object and all below it to its rectangle.
class Mask : public Widget {
public:
    void Affect(ui::Visit& visit) override;
};

// Decoration that moves an object as it is drawn, in real time. Its transform and where it is touched stay as they are,
// so it never gets in the way of a tween.
class Flourish : public Widget {
public:
    float pop = 0;     // when enabled: seconds to spring from nothing to full size
    float fade = 0;    // when enabled: seconds to fade in
    Vec2 slide{0};     // when enabled: glides in from this far away
    float delay = 0;   // before those three
    float spin = 0;    // degrees a second, clockwise
    float pulse = 0;   // swells by this share, once a period
    float wobble = 0;  // rocks by so many degrees
    float blink = 0;   // loses this share of its opacity
    Vec2 bob{0};       // goes this far and back
    float period = 1;

    void Affect(ui::Visit& visit) override;

private:
    void OnEnable() override;

    float enabledAt_ = 0;
};

}  // namespace engine
