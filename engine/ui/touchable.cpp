/*
 * Turns touches and key presses into the calls that a Touchable hears. Once a frame Dispatch
 * follows each touch and then the keys. A press finds its target through ui::Hits, and Grab stores
 * the listeners that Release later owes an up. A finger's calls run enter, down, drags, up, click,
 * exit; a key gives only the down, the up and the click. The state between frames is in `fingers`
 * and `keys`.
 */
#include "engine/ui/touchable.hpp"

#include "engine/content/declare.hpp"
#include "engine/input/feed.hpp"
#include "engine/ui/controls.hpp"
#include "engine/ui/hits.hpp"

namespace engine {
namespace {

constexpr float kDragThreshold = 18;  // canvas units

using Listeners = List<Ref<Touchable>>;
using Call = void (Touchable::*)(const Pointer&);

// A finger, or a key that stands in for one.
struct Press {
    Pointer pointer;
    Ref<GameObject> target;
    Listeners holders;  // were told of the down, and are owed the up
    Ref<GameObject> over;
};

std::map<int, Press> fingers;
// A key is in here from the press that a control took until its release, which is what IsKeyOnUi
// reports.
std::map<Key, Press> keys;

void Tell(const Listeners& listeners, Call call, const Pointer& pointer) {
    // Tested one by one, as an earlier listener's call may have destroyed a later one.
    for (const auto& listener : listeners)
        if (listener) Guard(listener.Pointer(), [&] { (*listener.*call)(pointer); });
}

void Tell(Ref<GameObject> object, Call call, const Pointer& pointer) {
    if (object) Tell(ui::Listeners(*object), call, pointer);
}

void Grab(Press& press, Ref<GameObject> target) {
    press.target = target;
    // Kept for the whole press, so the up goes to those who had the down, whatever the object
    // holds by then.
    press.holders = target ? ui::Listeners(*target) : Listeners();
    Tell(press.holders, &Touchable::OnPointerDown, press.pointer);
}

// A control that wakes up under a finger gets no click from it, and neither does one that has gone deaf.
Listeners StillListening(const Press& press) {
    return press.holders.Where([](const auto& one) { return one && one->IsLive() && one->interactable; });
}

void Release(Press& press, bool clicks) {
    Tell(press.holders, &Touchable::OnPointerUp, press.pointer);
    // Filtered after the ups, so a control that was switched off during them gets no click.
    if (clicks) Tell(StillListening(press), &Touchable::OnClick, press.pointer);
}

void Hover(Press& press, Ref<GameObject> over) {
    if (over == press.over) return;
    Tell(std::exchange(press.over, over), &Touchable::OnPointerExit, press.pointer);
    Tell(over, &Touchable::OnPointerEnter, press.pointer);
}

bool TakesDrags(const GameObject& object) {
    return std::ranges::any_of(ui::Listeners(object), [](const auto& one) { return one->TakesDrags(); });
}

void Drag(Press& press) {
    const float travelled = Distance(press.pointer.position, press.pointer.pressPosition) / Canvas::PixelsPerUnit();
    // At 2 pixels a unit, 40 pixels are 20 units and pass the threshold. The nearest taker above
    // gets a down of its own and then this frame's drag. As it takes drags, later frames do not
    // hand the press on again.
    if (press.target && travelled > kDragThreshold && !TakesDrags(*press.target)) {
        for (auto above = press.target->transform->Parent(); above; above = above->Parent()) {
            if (!TakesDrags(*above->object)) continue;
            // Has to come before Grab, which overwrites the holders that are still owed an up.
            Release(press, false);
            Grab(press, above->object);
            break;
        }
    }
    Tell(StillListening(press), &Touchable::OnDrag, press.pointer);
}

void Follow(const Touch& touch) {
    if (touch.phase == TouchPhase::Stationary) return;
    Press& press = fingers[touch.finger];
    const bool began = touch.phase == TouchPhase::Began;
    press.pointer = {touch.finger, touch.position, touch.delta, began ? touch.position : press.pointer.pressPosition};

    const Ref<GameObject> under = ui::Hits().Receiver(Canvas::FromScreen(touch.position));
    Hover(press, under);
    if (began) Grab(press, under);
    if (!began && touch.delta != Vec2(0)) Drag(press);
    if (!touch.IsLifted()) return;
    // Any other way of lifting gives the up without a click, and so does lifting away from the
    // target.
    Release(press, touch.phase == TouchPhase::Ended && under == press.target);
    Hover(press, nullptr);
    fingers.erase(touch.finger);
}

void PressWithKey(Key key) {
    const ui::Hits hits;
    // From the front: the first control with this key and an opening takes the press, and one
    // without an opening is passed over.
    for (auto hit = hits.BackToFront().rbegin(); hit != hits.BackToFront().rend(); ++hit) {
        const auto touchable = hit->widget.As<Touchable>();
        const auto point = touchable && touchable->key == key ? hits.Opening(*hit) : std::nullopt;
        if (!point) continue;
        const Vec2 pixels = Canvas::ToScreen({*point, 0});
        // Key 5 becomes finger -6, so no key shares a number with another key or with a finger
        // numbered from 0 up.
        keys[key].pointer = {-1 - static_cast<int>(key), pixels, {}, pixels};
        Grab(keys[key], touchable->object);
        return;
    }
}

void FollowKeys() {
    // Releases come before presses, so a key pressed below gets its up in a later frame at the
    // earliest.
    for (auto held = keys.begin(); held != keys.end();) {
        if (Input::KeyHeld(held->first)) {
            ++held;
        } else {
            Release(held->second, true);
            held = keys.erase(held);
        }
    }
    for (int index = 0; index <= static_cast<int>(Key::Z); ++index) {
        const Key key{index};
        if (Input::KeyPressed(key) && (key == Key::Escape || !TextField::Focused())) PressWithKey(key);
    }
}

void Dispatch() {
    for (const Touch& touch : Input::Touches()) Follow(touch);
    FollowKeys();
}

const FrameHook kDispatch{Phase::Input, Dispatch, 100};

}  // namespace

Vec2 Touchable::ToLocal(Vec2 pixels) const {
    const Vec3 local = glm::inverse(ui::CanvasMatrix(*transform)) * Vec4(Canvas::FromScreen(pixels), 1);
    // A scale of 0 leaves the matrix without an inverse, and the result is then not finite.
    return IsFinite(local) ? Vec2(local) : Vec2(0);
}

bool IsOverUi(Vec2 pixels) { return ui::Hits().Topmost(Canvas::FromScreen(pixels)) != nullptr; }
bool IsPointerOverUi() { return IsOverUi(Input::PointerPosition()); }
bool IsKeyOnUi(Key key) { return keys.contains(key); }

void content::Codec<Key>::Read(const Node& node, Key& key, const Reader&) {
    const auto named = input::KeyNamed(node.AsText());
    if (!named) node.FailExpected("a key, such as Space, Escape or W");
    key = *named;
}

COMPONENT(Touchable, Widget, FIELDS(interactable, key));

}  // namespace engine
