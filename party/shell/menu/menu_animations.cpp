/*
 * Holds the menu's motion: a tilt for clicked buttons, the slide of popup panels, and the
 * staggered entrance of the menu's buttons. Panels also signal the menu through MainMenuEvents,
 * covering its buttons on the way in and refreshing it when the back button is pressed.
 */
#include "party/shell/menu/menu_animations.hpp"

#include "party/shell/menu/main_menu_events.hpp"
#include "party/shell/sound/sound_manager.hpp"

// Tips a button over and back when it is clicked.
class ButtonAnimation : public Component {
public:
    Ref<Button> myButton;
    float animationDuration = 0.5f;

private:
    void OnStart() override {
        // Left unset, the button on the same object is used.
        if (!myButton) myButton = Get<Button>();
        myButton->clicked.Add(this, &ButtonAnimation::OnButtonClick);
    }

    void OnButtonClick() {
        Tween::Sequence(this)
            .Then(Tween::LocalRotation(myButton->transform, {0, 0, 15}, animationDuration / 2))
            .Then(Tween::LocalRotation(myButton->transform, {0, 0, 0}, animationDuration / 2))
            .RealTime();
    }
};

Tween PanelAnimation::SlideTo(Vec3 position, float seconds) {
    // Both directions share slide_, so opening a panel that is still closing does not leave two
    // tweens pulling it apart.
    slide_.Kill();
    return slide_ = Tween::LocalPosition(transform, position, seconds).RealTime();
}

void PanelAnimation::ShowPopup() {
    SlideTo(AnimationPanelInPosition, durationIn);
    MainMenuEvents::SetButtonsOverlay(true);
}

void PanelAnimation::ClosePopup() {
    SlideTo(AnimationPanelOutPosition, durationOut).OnComplete(this, [this] { transform->Parent()->SetActive(false); });
}

void PanelAnimation::OnClickBackBtn() {
    MiniGame::SoundManager::PlayButtonClickSfx();
    MainMenuEvents::SetButtonsOverlay(false);
    MainMenuEvents::SpawnCharacterOnMainMenu();
    MainMenuEvents::ResetCharacterRotation();
    MainMenuEvents::SetPricingTournament();
    MainMenuEvents::SetUserProfileIcon();
    SlideTo(AnimationPanelOutPosition, durationOut).OnComplete(this, [this] {
        const Ref<Canvas> canvas = GetInParent<Canvas>();
        // A panel outside any canvas slides out and is neither hidden nor destroyed here.
        if (!canvas) return;
        canvas->SetActive(false);  // or its dimmer would go on covering the menu
        Tween::After(this, 0.9f, [canvas] { Destroy(canvas->object); });
    });
}

void SequentialButtonAnimation::OnStart() {
    DisableMenuButtons();
    ShowHideButtons(true);
}

void SequentialButtonAnimation::ShowHideButtons(bool status) {
    if (!status) return DisableMenuButtons();
    // Two runs at once would scale the same buttons against each other.
    showing_.Stop();
    showing_ = Run(AnimateButtonsSequentially());
}

void SequentialButtonAnimation::DisableMenuButtons() {
    // A routine still running would switch the remaining buttons on again after they were hidden.
    showing_.Stop();
    for (const auto& button : buttons) {
        // Starting from zero gives the later tween to 1 its growth.
        button->transform->SetLocalScale(0);
        button->SetActive(false);
    }
}

Routine SequentialButtonAnimation::AnimateButtonsSequentially() {
    for (const auto& button : buttons) {
        button->SetActive(true);
        Tween::Scale(button->transform, 1, animationDuration);
        // With the defaults the entrances overlap: the second button starts at 0.3 seconds, while
        // the first grows until 0.5.
        co_yield Seconds(delayBetweenButtons);
    }
}

void SequentialButtonAnimation::ShowHud(bool shown) {
    PlayButton->SetActive(shown);
    CurrencyUi->SetActive(shown);
}

COMPONENT(ButtonAnimation, Component, FIELDS(myButton, animationDuration));
COMPONENT(PanelAnimation, Component,
          FIELDS(AnimationPanelInPosition, AnimationPanelOutPosition, durationIn, durationOut),
          ACTIONS(ShowPopup, ClosePopup, OnClickBackBtn));
COMPONENT(SequentialButtonAnimation, Component,
          FIELDS(buttons, animationDuration, delayBetweenButtons, PlayButton, CurrencyUi),
          ACTIONS(ShowHideButtons, DisableHudRemainingButtons, EnableHudRemainingButtons));
