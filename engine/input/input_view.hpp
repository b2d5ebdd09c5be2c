#pragma once

#include <bitset>
#include <deque>
#include <string>
#include <variant>

#include "engine/input/input.hpp"

namespace engine::input {

struct FingerEvent {
    int finger;
    TouchPhase phase;
    Vec2 position;
};

struct KeyEvent {
    Key key;
    bool down;
};

struct TextEvent {
    std::string text;
};

struct ScrollEvent {
    float notches;
};

struct ReleaseAllEvent {};

using RawEvent = std::variant<FingerEvent, KeyEvent, TextEvent, ScrollEvent, ReleaseAllEvent>;
using KeySet = std::bitset<static_cast<size_t>(Key::Z) + 1>;

// The input as one reader sees it, tick by tick. Frames and physics steps each have their own, fed the same events.
class InputView {
public:
    List<Touch> touches;
    Vec2 pointer{};
    KeySet held, pressed, released;
    std::string typed;
    float scrolled = 0;

    void Queue(const RawEvent& event) { waiting_.push_back(event); }

    // Takes in the waiting events, up to the first that would hide an earlier one of this tick.
    void Tick();

private:
    bool Take(const FingerEvent& event);
    bool Take(const KeyEvent& event);
    bool Take(const TextEvent& event);
    bool Take(const ScrollEvent& event);
    bool Take(const ReleaseAllEvent& event);

    std::deque<RawEvent> waiting_;
};

}  // namespace engine::input
