#pragma once

#include "engine/game.hpp"

// Slides a popup's panel in, and keeps the menu's buttons covered until it has gone back.
class PanelAnimation : public Component {
public:
    Vec3 AnimationPanelInPosition{0}, AnimationPanelOutPosition{0, -1500, 0};
    float durationIn = 0.2f, durationOut = 0.1f;

    void ShowPopup();
    // Slides out and hides the panel's parent, to be shown again.
    void ClosePopup();
    // Refreshes the menu, slides out and destroys the popup's canvas.
    void OnClickBackBtn();

private:
    void OnStart() override { ShowPopup(); }
    Tween SlideTo(Vec3 position, float seconds);

    Tween slide_;
};

// Pops the menu's buttons in, one after another.
class SequentialButtonAnimation : public Component {
public:
    List<Ref<Button>> buttons;
    float animationDuration = 0.5f, delayBetweenButtons = 0.3f;
    Ref<GameObject> PlayButton, CurrencyUi;

    void ShowHideButtons(bool status);
    void DisableMenuButtons();
    void DisableHudRemainingButtons() { ShowHud(false); }
    void EnableHudRemainingButtons() { ShowHud(true); }

private:
    void OnStart() override;
    Routine AnimateButtonsSequentially();
    void ShowHud(bool shown);

    RoutineHandle showing_;
};
