#pragma once

#include "party/minigame.hpp"

// The duel's HUD: the aim gauge and the head-shot call, over the usual course of screens.
class Archery_UiManager : public MiniGameUI {
public:
    Ref<GameObject> pauseBtn;
    Ref<Text> HeadShotText, SliderText;
    Ref<Slider> TrajectorySlider;
    Ref<Image> FadePanel;

    static inline Event<> ResetSlider;
    static inline Event<float> UpdateSlider;  // -100 to 100

    // There is no count-down: the manager opens the first turn at once.
    void TapToPlay() override {}

private:
    void OnCreate() override;
    void MainMenu() override { ShowStage(true); }
    void Gameplay() override { ShowStage(false); }
    void OnLevelWin() override;
    void OnLevelFail() override;

    void ShowStage(bool menu);
    void PlayFadePanelTransition();
    void ShowSliderValue(float clampSliderValue);
    void ShowHeadShotText();

    Tween headShotSequence;
};
