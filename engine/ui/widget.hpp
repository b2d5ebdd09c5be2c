#pragma once

#include "engine/ui/area.hpp"

namespace engine {

namespace ui {
class Painter;
struct Visit;
}  // namespace ui

// A component that takes part in drawing or touching the UI. It covers its object's Rect or, without one, its parent's.
class Widget : public Component {
public:
    // In the object's own space.
    Area LocalArea() const;

    // Changes how this object and all below it are drawn and touched.
    virtual void Affect(ui::Visit&) {}
    virtual void Paint(ui::Painter&, const Area&) {}
    // Whether a touch stops here.
    virtual bool Blocks() const { return false; }
};

// Something that has a colour, which tweens can change and fade.
class Graphic : public Widget {
public:
    Color color;

    void SetAlpha(float alpha) { color.a = alpha; }
};

}  // namespace engine
