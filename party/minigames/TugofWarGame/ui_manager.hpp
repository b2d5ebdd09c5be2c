#pragma once

#include "party/minigame.hpp"

// The usual screens, and the timing bar that turns taps into pulls.
class TugOfWarUIManager : public MiniGameUI {
public:
    Ref<Transform> PinBar;
    float BarMaxPos = 0;       // half the pointer's sweep
    float BarDuration = 0.5f;  // seconds, one way
    Ref<Button> GreenButton;
    Ref<Image> FadePanel;
    Ref<GameObject> tapToPlayPrompt;
    Color RedColor, GreenColor, WhiteColor{1, 1, 1, 1};
    Ref<Image> VintageEffect;
    Sprite GreenEffect, RedEffect, NormalEffect;
    Actions hit, missed;

    // From 0 at the bar's left end to 1 at its right.
    float PointerPlace() const;
    bool CheckBarOnGreen();
    void PauseBtnClick() { Pause(); }

private:
    void OnCreate() override;
    // There is no count-down: the manager starts the match.
    void TapToPlay() override {}
    void Intro() override;
    void Gameplay() override;
    void OnLevelFail() override;
    void GameResult(bool);
    void PullButtonEnable(bool enable);

    void PlayBarAnimation();
    void EndCycle();
    void OnGreenButtonPressed();
    void ChangeBarPointerColor(Color target);
    void VintageEffectOnScreen(Sprite sprite);

    void PlayFadePanelTransition();
    void FadePanelTransition();
    void EnableTapTopLay();

    bool isButtonPressed = false;  // in this cycle of the bar
    Tween barSequence, colorSequence, spriteSequence;
};
