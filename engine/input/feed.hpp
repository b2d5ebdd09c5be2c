#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/input/input.hpp"

// Where the window and the driver put what the player does. The game sees it from the next frame on.
namespace engine::input {

// Positions are window pixels from the top left.
void FingerDown(int finger, Vec2 position);
void FingerMove(int finger, Vec2 position);
void FingerUp(int finger, Vec2 position);

void KeyDown(Key key);
void KeyUp(Key key);
void Type(std::string text);
void Scroll(float notches);

// Cancels every touch and lifts every key, as when the window loses the focus.
void ReleaseAll();

// "Space", "escape", "W" and so on, in any case.
std::optional<Key> KeyNamed(std::string_view name);

}  // namespace engine::input
