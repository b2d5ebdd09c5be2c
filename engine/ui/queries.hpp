#pragma once

#include "engine/ui/touchable.hpp"

// The UI as a player sees it, for the driver, the tests and a screen that asks whether it is in front. Positions are
// window pixels from the top left.
namespace engine::ui {

struct Control {
    Ref<GameObject> object;
    std::string text;  // what is written on it
    Vec4 rect;         // x, y, width and height of the visible part
    Vec2 point;        // where a touch reaches it
};

// All that can be pressed right now, back to front.
List<Control> Controls();
// Nothing while it is hidden, disabled or covered.
std::optional<Control> ControlOf(const GameObject& object);
// The texts on the screen's canvases, back to front and without tags.
List<std::string> Texts();

}  // namespace engine::ui
