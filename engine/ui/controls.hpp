#pragma once

#include "engine/ui/image.hpp"
#include "engine/ui/rect.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/touchable.hpp"

namespace engine {

class AudioClip;

//     Button: ~Menu:MainMenu.Play            play->clicked.Add(this, &MainMenu::Play);
// `clicked.Clear()` spares what content wired. Not being interactable greys it; being disabled does not.
class Button : public Touchable {
public:
    Actions clicked;
    Actions pressed, released;
    float squash = 0.08f;  // how much smaller it is drawn while held
    bool greys = true;
    Ref<AudioClip> sound;  // as it goes down

    bool IsHeld() const { return fingers_ > 0 && IsLive(); }

    void Affect(ui::Visit& visit) override;
    void OnPointerDown(const Pointer&) override;
    void OnPointerUp(const Pointer&) override;
    void OnClick(const Pointer&) override { clicked(); }
    bool TakesDrags() const override { return false; }

private:
    int fingers_ = 0;
    float releasedAt_ = -1000;
};

// Assigning to `isOn` only changes the look; SetOn also tells the listeners, as a tap does.
class Toggle : public Button {
public:
    bool isOn = false;
    Ref<GameObject> whenOn, whenOff;
    Event<bool> changed;

    void SetOn(bool on);
    void OnClick(const Pointer& pointer) override;

private:
    void OnEnable() override { OnLateUpdate(); }
    void OnLateUpdate() override;
};

// Left to right; a progress bar when it is not interactable. Assigning to `value` only changes the look; SetValue also
// tells the listeners, as a drag does.
class Slider : public Touchable {
public:
    float value = 0, min = 0, max = 1;
    bool wholeNumbers = false;
    Ref<Image> fill;
    Ref<Rect> handle;  // travels across its parent
    Event<float> changed;

    void SetValue(float newValue);
    float Fraction() const { return InverseLerp(min, max, value); }

    void OnPointerDown(const Pointer& pointer) override { OnDrag(pointer); }
    void OnDrag(const Pointer& pointer) override;
    bool Blocks() const override { return interactable; }

private:
    void OnEnable() override { OnLateUpdate(); }
    void OnLateUpdate() override;
};

// One line to type into. A tap gives it the keys; Enter, or a touch elsewhere, ends the editing.
class TextField : public Touchable {
public:
    std::string text;
    int limit = 0;  // in letters; 0 for none
    Ref<Text> label;
    Ref<GameObject> placeholder;
    Event<std::string> changed, ended;

    void Focus();
    static Ref<TextField> Focused();

    void OnPointerDown(const Pointer&) override { Focus(); }

private:
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDisable() override;
    void Edit();
};

}  // namespace engine
