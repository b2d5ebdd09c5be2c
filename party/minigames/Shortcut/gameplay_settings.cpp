/*
 * Lets the player tune the runner from a panel of buttons while the game runs. Each pair of
 * buttons ends in Change, which alters the runner's field, stores the new value and rewrites the
 * label in one go. The start wires the buttons, then applies the control type with its turn rate
 * and fills the labels from the stored values. Swipe and stick each keep a turn rate of their own,
 * so whatever touches that rate goes through TurnRate or checks the control type.
 */
#include "party/minigames/Shortcut/runner.hpp"

// Chooses between swipe and stick, and tunes the runner. Only the choice and the turn rate come back at the next start.
class ShortcutGameplaySettings : public Component {
public:
    // Each string is the key its value is stored under, so a renamed key no longer finds what was
    // saved before.
    static constexpr Stored<bool> ControlTypeSwipe{"ControlTypeSwipe", true};
    static constexpr Stored<float> SwipeRotationSpeed{"SwipeRotationSpeed", 70};
    static constexpr Stored<float> SwipeJoystickSpeed{"SwipeJoystickSpeed", 95};
    static constexpr Stored<float> ForwardSpeed{"forwardSpeed", 6.5f};
    static constexpr Stored<float> HorizontalSpeed{"horizontalSpeed", 20};
    static constexpr Stored<float> JumpForce{"jumpForce", 5};

    Ref<PlayerController_ShortcutRun> playerControllerShortcutRun;
    Ref<Joystick> _variableJoystick;
    Ref<Button> fwdSpeedInc, fwdSpeedDec, rotInc, rotDec, horizontalSpeedInc, horizontalSpeedDec;
    Ref<Button> jumpForceInc, jumpForceDec, controlToggleButton, resetData;
    Ref<Text> rotText, horizontalText, jumpForceText, forwardSpeedText;
    // What the reset button applies.
    float forwardSpeed = 6.5f, swipeRotSpeed = 20, swipeJoyStickSpeed = 180, horizontalSpeed = 20, jumpForce = 5;

private:
    using Settings = ShortcutGameplaySettings;

    void OnStart() override {
        controlToggleButton->clicked.Add(this, &Settings::ToggleControls);
        resetData->clicked.Add(this, &Settings::Reset);
        Wire(*rotInc, *rotDec, &Settings::ChangeRotation);
        Wire(*horizontalSpeedInc, *horizontalSpeedDec, &Settings::ChangeHorizontalSpeed);
        Wire(*jumpForceInc, *jumpForceDec, &Settings::ChangeJumpForce);
        Wire(*fwdSpeedInc, *fwdSpeedDec, &Settings::ChangeForwardSpeed);
        SetData();
    }

    // One method serves both buttons of a pair, with true for more and false for less.
    void Wire(Button& more, Button& less, void (Settings::*change)(bool)) {
        more.clicked.Add(this, [this, change] { (this->*change)(true); });
        less.clicked.Add(this, [this, change] { (this->*change)(false); });
    }

    void SetData() {
        SetControlType();
        Show(*rotText, TurnRate().Get());
        Show(*forwardSpeedText, ForwardSpeed.Get());
        Show(*horizontalText, HorizontalSpeed.Get());
        Show(*jumpForceText, JumpForce.Get());
    }

    void SetControlType() {
        const bool swipe = ControlTypeSwipe.Get();
        Log::Info("ControlTypeSwipe: {}", swipe ? "True" : "False");
        _variableJoystick->SetActive(!swipe);
        Runner().IsControlTypeSwipe = swipe;
        Runner().playerRotationSpeed = TurnRate().Get();
        // The label names the mode that a press would switch to, not the current one.
        controlToggleButton->GetInChildren<Text>(Inactive::Include)->text = swipe ? "Joystick" : "Swipe";
    }

    void ToggleControls() {
        ControlTypeSwipe.Set(!ControlTypeSwipe.Get());
        Log::Info("ToggleControls ControlTypeSwipe: {}", ControlTypeSwipe.Get() ? "True" : "False");
        // The choice must be stored before this load, since it is the start of the reloaded scene
        // that reads it and applies it.
        Scenes::Load(Scenes::ActiveName());
    }

    void Reset() {
        // Each assignment also yields the number to show, so the label and the runner cannot
        // differ here.
        Show(*rotText, Runner().playerRotationSpeed = ControlTypeSwipe.Get() ? swipeRotSpeed : swipeJoyStickSpeed);
        Show(*horizontalText, Runner().horizontalSpeed = horizontalSpeed);
        Show(*forwardSpeedText, Runner().playerForwardSpeed = forwardSpeed);
        Show(*jumpForceText, Runner().PlayerJumpForce = jumpForce);
    }

    void ChangeRotation(bool increase) {
        // Turn rates are larger numbers than the other settings and get larger steps: a press
        // takes a stick rate of 95 to 100 and a swipe rate of 70 to 72.
        Change(Runner().playerRotationSpeed, increase, TurnRate(), *rotText, ControlTypeSwipe.Get() ? 2 : 5);
    }
    void ChangeForwardSpeed(bool increase) {
        Change(Runner().playerForwardSpeed, increase, ForwardSpeed, *forwardSpeedText);
    }
    void ChangeHorizontalSpeed(bool increase) {
        Change(Runner().horizontalSpeed, increase, HorizontalSpeed, *horizontalText);
    }
    void ChangeJumpForce(bool increase) { Change(Runner().PlayerJumpForce, increase, JumpForce, *jumpForceText); }

    // Counts from the runner's current value and not from the stored one, so the first press after
    // a reset goes on from the reset value. The Stored is passed as a copy, which still writes to
    // the same key.
    static void Change(float& value, bool increase, Stored<float> stored, Text& label, float step = 0.5f) {
        value += increase ? step : -step;
        stored.Set(value);
        Show(label, value);
    }

    // The g format drops trailing zeros: 6.5 stays 6.5, and a step up from it shows as 7.
    static void Show(Text& label, float value) { label.text = fmt::format("{:g}", value); }
    static Stored<float> TurnRate() { return ControlTypeSwipe.Get() ? SwipeRotationSpeed : SwipeJoystickSpeed; }
    PlayerController_ShortcutRun& Runner() { return *playerControllerShortcutRun; }
};
COMPONENT(ShortcutGameplaySettings, Component,
          FIELDS(playerControllerShortcutRun, _variableJoystick, fwdSpeedInc, fwdSpeedDec, rotInc, rotDec,
                 horizontalSpeedInc, horizontalSpeedDec, jumpForceInc, jumpForceDec, rotText, horizontalText,
                 jumpForceText, forwardSpeedText, forwardSpeed, swipeRotSpeed, swipeJoyStickSpeed, horizontalSpeed,
                 jumpForce, controlToggleButton, resetData));
