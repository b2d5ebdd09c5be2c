#pragma once

#include <string>
#include <string_view>

#include "engine/core/list.hpp"
#include "engine/core/math.hpp"

namespace engine {

// clang-format off
enum class Key {
    Space, Escape, Enter, Backspace, Delete, Tab, Shift, Left, Right, Up, Down, Plus,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
};
// clang-format on

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// Positions are screen pixels from the bottom left, with y up.
struct Touch {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{};
    Vec2 delta{};  // since the previous frame

    bool IsLifted() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

// A press or a release is seen by one frame and by exactly one physics step, so these may be asked in either. A tap too
// quick for one frame is spread over two. What happens at time scale 0 is seen by no physics step.
namespace Input {

// Oldest first, including those lifted just now. The mouse is a finger while its left button is down.
const List<Touch>& Touches();

// The pointer is all fingers taken as one: pressed when any goes down, held while any is down, released when the last
// is lifted. Its position is the oldest finger's, or that of the finger just pressed, and stays where it was left.
bool PointerPressed();
bool PointerHeld();
bool PointerReleased();
Vec2 PointerPosition();
Vec2 PointerDelta();

// Escape is the back key.
bool KeyPressed(Key key);
bool KeyHeld(Key key);
bool KeyReleased(Key key);
// UTF-8 typed in this frame.
const std::string& TypedText();

// WASD and the arrows, as -1, 0 or 1 each way.
Vec2 KeyDirection();

// What an on-screen control has set, unless that is 0. Then "Horizontal" and "Vertical" follow `KeyDirection`, "Mouse
// X" and "Mouse Y" are a tenth of `PointerDelta`, "Mouse ScrollWheel" is a tenth per notch, and any other name is 0.
float Axis(std::string_view name);
// The value stays until it is set again: a control sets 0 when it is released or disabled.
void SetAxis(std::string_view name, float value);

}  // namespace Input
}  // namespace engine
