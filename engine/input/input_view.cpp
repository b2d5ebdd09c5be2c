/*
 * Turns queued raw events into the state that one tick shows. Tick first clears whatever lasts a
 * single tick, then hands the waiting events to the Take overloads in order. A Take that returns
 * false leaves its event at the front of the queue, and everything behind it waits for the next
 * tick too, so keys, fingers and text keep their order.
 */
#include "engine/input/input_view.hpp"

#include <algorithm>

namespace engine::input {
namespace {

bool JustBegan(const Touch& touch) { return touch.phase == TouchPhase::Began; }

}  // namespace

void InputView::Tick() {
    // Lifted touches have had their tick by now. They must go before the loop, which would
    // overwrite the phase that marks them.
    touches.RemoveIf([](const Touch& touch) { return touch.IsLifted(); });
    for (Touch& touch : touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = {};
    }
    pressed.reset();
    released.reset();
    typed.clear();
    scrolled = 0;

    const auto take = [this](const auto& event) { return Take(event); };
    while (!waiting_.empty() && std::visit(take, waiting_.front())) waiting_.pop_front();

    const auto fresh = std::ranges::find_if(touches, JustBegan);
    if (!touches.empty()) pointer = fresh != touches.end() ? fresh->position : touches[0].position;
}

bool InputView::Take(const FingerEvent& event) {
    const auto touch = std::ranges::find(touches, event.finger, &Touch::finger);
    if (touch == touches.end()) {
        if (event.phase == TouchPhase::Began) touches.push_back({event.finger, event.phase, event.position});
        return true;
    }
    // A finger that began in this tick takes no more until the next, so a queued down and up show
    // as Began, then Ended.
    if (JustBegan(*touch) || touch->IsLifted()) return false;

    const bool lifts = event.phase == TouchPhase::Ended;
    if (lifts || event.position != touch->position) touch->phase = lifts ? TouchPhase::Ended : TouchPhase::Moved;
    touch->delta += event.position - touch->position;
    touch->position = event.position;
    return true;
}

bool InputView::Take(const KeyEvent& event) {
    const auto key = static_cast<size_t>(event.key);
    if (held[key] == event.down) return true;
    // One change for each key in a tick: down, up, down takes three.
    if (pressed[key] || released[key]) return false;

    held[key] = event.down;
    (event.down ? pressed : released).set(key);
    return true;
}

bool InputView::Take(const TextEvent& event) {
    typed += event.text;
    return true;
}

bool InputView::Take(const ScrollEvent& event) {
    scrolled += event.notches;
    return true;
}

bool InputView::Take(const ReleaseAllEvent&) {
    if (pressed.any() || std::ranges::any_of(touches, JustBegan)) return false;

    for (Touch& touch : touches) {
        if (!touch.IsLifted()) touch.phase = TouchPhase::Canceled;
    }
    released |= held;
    held.reset();
    return true;
}

}  // namespace engine::input
