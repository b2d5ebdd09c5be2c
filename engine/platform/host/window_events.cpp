/*
 * Drains SDL's event queue once per call and turns what it finds into calls on the input feed, the
 * runtime, the device or the application. Mouse and touch end in the same finger calls, with
 * positions in surface pixels. The surface's size is published after the queue is empty, so
 * touches in one pump are placed by the size known before it.
 */
#include "engine/platform/host/window_events.hpp"

#include <SDL.h>

#include <map>

#include "engine/input/feed.hpp"
#include "engine/platform/application.hpp"
#include "engine/platform/device.hpp"
#include "engine/platform/screen.hpp"

namespace engine::platform {
namespace {

// Touches count up from 1, so a finger does not take the mouse's number.
constexpr int kMouseFinger = 0;

// Letters go by their place on the keyboard, so that WASD is the same four keys in any layout.
std::optional<Key> KeyAt(SDL_Scancode place) {
    switch (place) {
        case SDL_SCANCODE_AC_BACK: return Key::Escape;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return Key::Enter;
        case SDL_SCANCODE_LSHIFT:
        case SDL_SCANCODE_RSHIFT: return Key::Shift;
        case SDL_SCANCODE_KP_PLUS:
        case SDL_SCANCODE_EQUALS: return Key::Plus;  // the plus of the keypad, or the key that bears it
        default: return input::KeyNamed(SDL_GetScancodeName(place));
    }
}

void OnKey(const SDL_KeyboardEvent& event) {
    const std::optional<Key> key = KeyAt(event.keysym.scancode);
    if (!key) return;

    // A held key arrives as further presses. For the two erasing keys a release goes first, so
    // that each repeat counts as a new press; other keys pass on the repeated press alone.
    const bool erasesAgain = event.repeat && (key == Key::Backspace || key == Key::Delete);
    if (event.state == SDL_RELEASED || erasesAgain) input::KeyUp(*key);
    if (event.state == SDL_PRESSED) input::KeyDown(*key);
}

void OnMouseButton(const SDL_MouseButtonEvent& event, float pixelsPerPoint) {
    if (event.button != SDL_BUTTON_LEFT) return;
    const auto feed = event.state == SDL_PRESSED ? input::FingerDown : input::FingerUp;
    feed(kMouseFinger, Vec2(event.x, event.y) * pixelsPerPoint);
}

void OnFinger(const SDL_TouchFingerEvent& event) {
    static std::map<SDL_FingerID, int> numbers;
    static int lastNumber = kMouseFinger;
    // A touchpad reports fingers too, but not as a direct device; its pointer already arrives as
    // mouse events.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;

    // Touch coordinates are fractions of the window: 0.5 on a screen 800 pixels wide gives 400.
    const Vec2 position = Vec2(event.x, event.y) * Vec2(Screen::Width(), Screen::Height());
    if (event.type == SDL_FINGERDOWN) input::FingerDown(numbers[event.fingerId] = ++lastNumber, position);

    // A move or a lift without a recorded press is dropped here. A lift takes its entry out, so
    // the map holds just the fingers that are still down.
    const auto known = numbers.find(event.fingerId);
    if (known == numbers.end()) return;
    if (event.type == SDL_FINGERMOTION) input::FingerMove(known->second, position);
    if (event.type == SDL_FINGERUP) input::FingerUp(numbers.extract(known).mapped(), position);
}

void OnWindow(const SDL_WindowEvent& event, Runtime& runtime) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: return runtime.SetFocused(true);
        case SDL_WINDOWEVENT_FOCUS_LOST: return runtime.SetFocused(false);
        case SDL_WINDOWEVENT_MINIMIZED: return runtime.SetPaused(true);
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: return runtime.SetPaused(false);
    }
}

void Dispatch(const SDL_Event& event, float pixelsPerPoint, Runtime& runtime) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: return OnKey(event.key);
        case SDL_TEXTINPUT: return input::Type(event.text.text);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return OnMouseButton(event.button, pixelsPerPoint);
        case SDL_MOUSEMOTION:
            return input::FingerMove(kMouseFinger, Vec2(event.motion.x, event.motion.y) * pixelsPerPoint);
        case SDL_MOUSEWHEEL: return input::Scroll(event.wheel.preciseY);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return OnFinger(event.tfinger);
        case SDL_WINDOWEVENT: return OnWindow(event.window, runtime);
        case SDL_APP_WILLENTERBACKGROUND: return runtime.SetPaused(true);
        case SDL_APP_DIDENTERFOREGROUND: return runtime.SetPaused(false);
        case SDL_APP_LOWMEMORY: return Device::lowMemory();
        case SDL_APP_TERMINATING:
        case SDL_QUIT: return Application::Quit();
    }
}

}  // namespace

void PumpEvents(const Window& window, Runtime& runtime) {
    const float pixelsPerPoint = window.PixelsPerPoint();
    for (SDL_Event event; SDL_PollEvent(&event);) Dispatch(event, pixelsPerPoint, runtime);
    window.PublishSize();
}

}  // namespace engine::platform
