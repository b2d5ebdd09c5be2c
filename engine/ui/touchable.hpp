#pragma once

#include "engine/input/input.hpp"
#include "engine/ui/widget.hpp"

namespace engine {

// One finger. Positions are screen pixels from the bottom left.
struct Pointer {
    int finger = 0;
    Vec2 position{0};
    Vec2 delta{0};  // since the previous frame
    Vec2 pressPosition{0};
};

// Takes the touches on its rectangle, also at time scale 0. Derive from it and override the calls you need:
//     class Spinner : public Touchable { void OnDrag(const Pointer& pointer) override; };
//     COMPONENT(Spinner, Touchable);
// The topmost hit takes a touch. While disabled or not interactable it hears nothing, but still covers what is behind.
class Touchable : public Widget {
public:
    bool interactable = true;
    std::optional<Key> key;  // presses it too, while a finger could

    virtual void OnPointerDown(const Pointer&) {}
    // Follows every down, wherever the finger is by then.
    virtual void OnPointerUp(const Pointer&) {}
    // After the up, if the finger is still on it.
    virtual void OnClick(const Pointer&) {}
    // Each frame in which a finger that went down here moves.
    virtual void OnDrag(const Pointer&) {}
    // Any finger comes onto it or leaves it, also by going down or lifting.
    virtual void OnPointerEnter(const Pointer&) {}
    virtual void OnPointerExit(const Pointer&) {}

    // When false, a drag that begins here goes to a scroll view or other taker above, and no click follows.
    virtual bool TakesDrags() const { return true; }
    bool Blocks() const override { return true; }

    // A screen position in the object's own space.
    Vec2 ToLocal(Vec2 pixels) const;
};

// Whether a touch there would stop at the UI: on a Touchable, or an Image that blocks.
bool IsOverUi(Vec2 pixels);
bool IsPointerOverUi();
// Whether the key's press went to a control, so that "Escape opens the menu" can stand back while it closes a popup.
bool IsKeyOnUi(Key key);

template <>
struct content::Codec<Key> {
    static void Read(const Node& node, Key& key, const Reader&);
};

}  // namespace engine
