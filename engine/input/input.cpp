/*
 * Turns raw events from the window or the driver into the state that game code polls. Each event
 * is queued in two views: one ticks once a frame and the other before each physics step, and the
 * Input functions read the one that fits where the caller runs. A key that goes down in a frame
 * without a physics step is thus still queued for the next step.
 */
#include "engine/input/input.hpp"

#include <algorithm>
#include <array>
#include <map>

#include "engine/core/text.hpp"
#include "engine/core/time.hpp"
#include "engine/core/world.hpp"
#include "engine/input/feed.hpp"
#include "engine/input/input_view.hpp"
#include "engine/platform/screen.hpp"

namespace engine {
namespace {

constexpr float kMouseAxisScale = 0.1f;
// A name's position is its Key value, and KeyNamed relies on that, so this list must follow the
// enum's order up to A.
constexpr std::array<std::string_view, static_cast<size_t>(Key::A)> kNamesBeforeLetters{
    "space", "escape", "enter", "backspace", "delete", "tab", "shift", "left", "right", "up", "down", "plus"};

input::InputView frameView, stepView;
std::map<std::string, float, std::less<>> axesSetByControls;

void BeginFrame() {
    frameView.Tick();
    // Or the taps that worked a pause menu would all reach the first steps after it.
    if (Time::Scale() == 0) stepView.Tick();
}

// The low order number puts the tick ahead of hooks in the same phase with higher ones, so these
// already read the new input.
const FrameHook kFrame{Phase::Input, BeginFrame, -100};
const FrameHook kStep{Phase::BeforeStep, [] { stepView.Tick(); }, -100};

const input::InputView& View() { return Time::InPhysicsStep() ? stepView : frameView; }

void Queue(const input::RawEvent& event) {
    frameView.Queue(event);
    stepView.Queue(event);
}

void QueueFinger(int finger, TouchPhase phase, Vec2 fromTopLeft) {
    // Flips the height so that y counts from the bottom: on a screen 1080 high, 100 from the top
    // becomes 980.
    Queue(input::FingerEvent{finger, phase, {fromTopLeft.x, static_cast<float>(Screen::Height()) - fromTopLeft.y}});
}

float EitherHeld(Key one, Key other) { return Input::KeyHeld(one) || Input::KeyHeld(other) ? 1 : 0; }

}  // namespace

const List<Touch>& Input::Touches() { return View().touches; }

bool Input::PointerPressed() { return std::ranges::count(Touches(), TouchPhase::Began, &Touch::phase) > 0; }

// With no touches `all_of` is true, so the answer is rightly false.
bool Input::PointerHeld() { return !std::ranges::all_of(Touches(), &Touch::IsLifted); }

// True only once every finger present is lifted; with two down, lifting one is not a release.
bool Input::PointerReleased() { return !Touches().empty() && !PointerHeld(); }

Vec2 Input::PointerPosition() { return View().pointer; }

Vec2 Input::PointerDelta() { return Touches().empty() ? Vec2{} : Touches()[0].delta; }

bool Input::KeyPressed(Key key) { return View().pressed[static_cast<size_t>(key)]; }

bool Input::KeyHeld(Key key) { return View().held[static_cast<size_t>(key)]; }

bool Input::KeyReleased(Key key) { return View().released[static_cast<size_t>(key)]; }

const std::string& Input::TypedText() { return View().typed; }

Vec2 Input::KeyDirection() {
    // Opposite keys cancel out, and a diagonal is not normalised: D with W gives (1, 1), about
    // 1.41 long.
    return {EitherHeld(Key::D, Key::Right) - EitherHeld(Key::A, Key::Left),
            EitherHeld(Key::W, Key::Up) - EitherHeld(Key::S, Key::Down)};
}

float Input::Axis(std::string_view name) {
    const auto set = axesSetByControls.find(name);
    // A control resting at zero gives way, so the keys and the pointer still work beside an
    // on-screen stick.
    if (set != axesSetByControls.end() && set->second != 0) return set->second;
    if (name == "Horizontal") return KeyDirection().x;
    if (name == "Vertical") return KeyDirection().y;
    // The pointer's movement is that of the first touch, and zero without one; 10 pixels read as
    // 1.
    if (name == "Mouse X") return PointerDelta().x * kMouseAxisScale;
    if (name == "Mouse Y") return PointerDelta().y * kMouseAxisScale;
    if (name == "Mouse ScrollWheel") return View().scrolled * kMouseAxisScale;
    return 0;
}

void Input::SetAxis(std::string_view name, float value) { axesSetByControls[std::string(name)] = value; }

void input::FingerDown(int finger, Vec2 position) { QueueFinger(finger, TouchPhase::Began, position); }

void input::FingerMove(int finger, Vec2 position) { QueueFinger(finger, TouchPhase::Moved, position); }

void input::FingerUp(int finger, Vec2 position) { QueueFinger(finger, TouchPhase::Ended, position); }

void input::KeyDown(Key key) { Queue(KeyEvent{key, true}); }

void input::KeyUp(Key key) { Queue(KeyEvent{key, false}); }

void input::Type(std::string text) { Queue(TextEvent{std::move(text)}); }

void input::Scroll(float notches) { Queue(ScrollEvent{notches}); }

void input::ReleaseAll() { Queue(ReleaseAllEvent{}); }

std::optional<Key> input::KeyNamed(std::string_view name) {
    const std::string lower = ToLower(name);
    if (lower.size() == 1 && lower[0] >= 'a' && lower[0] <= 'z') {
        // Needs the letters to be consecutive in Key: "c" gives the value of A plus 2.
        return static_cast<Key>(static_cast<int>(Key::A) + lower[0] - 'a');
    }
    if (lower == "return") return Key::Enter;

    const auto found = std::ranges::find(kNamesBeforeLetters, lower);
    if (found == kNamesBeforeLetters.end()) return std::nullopt;
    return static_cast<Key>(found - kNamesBeforeLetters.begin());
}

}  // namespace engine
