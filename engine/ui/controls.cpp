/*
 * Gives buttons, toggles, sliders and text fields their behaviour. Pointer handlers change the
 * state and call the listeners, and the late updates of the last three copy that state to the
 * objects that show it. Text fields share one focus, kept in a global of this file, so focusing
 * one takes the keys from another.
 */
#include "engine/ui/controls.hpp"

#include "engine/audio/audio.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/walk.hpp"

namespace engine {
namespace {

Ref<TextField> focused;

// In UTF-8 the bytes after the first of a letter look like 10xxxxxx. Leaving them out counts a
// two-byte letter once.
bool Continues(char byte) { return (byte & 0xC0) == 0x80; }

int LetterCount(std::string_view text) {
    return static_cast<int>(text.size() - std::ranges::count_if(text, Continues));
}

void DropLastLetter(std::string& text) {
    while (!text.empty() && Continues(text.back())) text.pop_back();
    // The tail bytes are gone by now, so this takes the lead byte and no half letter stays behind.
    if (!text.empty()) text.pop_back();
}

}  // namespace

void Button::Affect(ui::Visit& visit) {
    if (!visit.drawing) return;
    visit.grey |= greys && !interactable;
    const float since = Time::RealNow() - releasedAt_;
    // Just after release the cosine and the exponential are both 1, so the button springs on from
    // its full squash without a jump. The start value of releasedAt_ lies so far back that a
    // button not yet touched is at rest.
    const float depth = squash * (IsHeld() ? 1 : std::exp(-9 * since) * std::cos(24 * since));
    visit.matrix *= Compose({}, {}, {1 - depth * 0.6f, 1 - depth * 1.3f, 1});
}

void Button::OnPointerDown(const Pointer&) {
    // Fingers are counted, so the button stays held until the last of several lifts.
    ++fingers_;
    if (sound) Audio::Play(sound->path);
    pressed();
}

void Button::OnPointerUp(const Pointer&) {
    --fingers_;
    releasedAt_ = Time::RealNow();
    released();
}

void Toggle::SetOn(bool on) {
    // The new state is stored before the listeners run, and setting the same state again tells
    // nobody.
    if (std::exchange(isOn, on) != on) changed(on);
}

void Toggle::OnClick(const Pointer& pointer) {
    SetOn(!isOn);
    Button::OnClick(pointer);
}

void Toggle::OnLateUpdate() {
    if (whenOn) whenOn->SetActive(isOn);
    if (whenOff) whenOff->SetActive(!isOn);
}

void Slider::SetValue(float newValue) {
    // Rounding comes before clamping, so the limits hold even when they are not whole: 2.4 with a
    // max of 1.5 gives 1.5.
    newValue = Clamp(wholeNumbers ? std::round(newValue) : newValue, min, max);
    if (std::exchange(value, newValue) != newValue) changed(newValue);
}

void Slider::OnDrag(const Pointer& pointer) {
    const auto lane = handle ? handle->transform->Parent()->Get<Rect>() : nullptr;
    // The track is measured in canvas units, as the pointer is: the handle's parent if there is a
    // handle, otherwise the slider's own rectangle.
    const Area track = lane ? lane->LocalArea().Transformed(ui::CanvasMatrix(*lane->transform))
                            : LocalArea().Transformed(ui::CanvasMatrix(*transform));
    SetValue(Lerp(min, max, InverseLerp(track.min.x, track.max.x, Canvas::FromScreen(pointer.position).x)));
}

void Slider::OnLateUpdate() {
    if (fill) fill->fill = Fraction();
    // Leaves early when the handle is already in place, so the layout is not invalidated every
    // frame.
    if (!handle || (handle->align && handle->anchor.x == Fraction())) return;
    handle->anchor.x = Fraction();
    handle->align = Anchor();
    Rect::Invalidate();
}

void TextField::Focus() { focused = this; }
Ref<TextField> TextField::Focused() { return focused; }

void TextField::OnUpdate() {
    if (focused.Pointer() != this) return;
    // Editing comes first, so letters typed in the same frame as Enter are part of what ended
    // reports.
    Edit();
    const bool touchedElsewhere = Input::PointerPressed() && !LocalArea().Contains(ToLocal(Input::PointerPosition()));
    if (!touchedElsewhere && !Input::KeyPressed(Key::Enter)) return;
    // The focus is cleared before the listeners run, so one that calls Focus again keeps it.
    focused = nullptr;
    ended(text);
}

void TextField::Edit() {
    const std::string before = text;
    if (Input::KeyPressed(Key::Backspace)) DropLastLetter(text);
    // Control characters are skipped. The cast matters because bytes of longer letters can be
    // negative as char and would fail the test.
    for (char byte : Input::TypedText())
        if (static_cast<unsigned char>(byte) >= ' ') text += byte;
    while (limit > 0 && LetterCount(text) > limit) DropLastLetter(text);
    if (text != before) changed(text);
}

void TextField::OnLateUpdate() {
    label->text = text;
    label->rich = false;
    label->caret = focused.Pointer() == this;
    if (placeholder) placeholder->SetActive(text.empty() && !label->caret);
}

void TextField::OnDisable() {
    if (focused.Pointer() == this) focused = nullptr;
}

COMPONENT(Button, Touchable, FIELDS(clicked, pressed, released, squash, greys, sound));
COMPONENT(Toggle, Button, FIELDS(isOn, whenOn, whenOff), ACTIONS(SetOn));
COMPONENT(Slider, Touchable, FIELDS(value, min, max, wholeNumbers, fill, handle), ACTIONS(SetValue));
COMPONENT(TextField, Touchable, FIELDS(text, limit, label, placeholder), ACTIONS(Focus));

}  // namespace engine
