/*
 * Drives the duel's HUD from events: the slider and head-shot listeners are added at creation, so
 * the objects that raise them need no reference to this class. Menu and gameplay share ShowStage,
 * which accompanies the change of panels with a fade and shows the pause button only in gameplay.
 */
#include "party/minigames/ArcheryShot/archery_ui_manager.hpp"

#include "party/minigames/ArcheryShot/archery_game_manager.hpp"

using MiniGame::SoundManager;

void Archery_UiManager::OnCreate() {
    MiniGameUI::OnCreate();
    ArcheryGameManager::HeadShot.Add(this, &Archery_UiManager::ShowHeadShotText);
    ResetSlider.Add(this, [this] { ShowSliderValue(0); });
    UpdateSlider.Add(this, &Archery_UiManager::ShowSliderValue);
}

void Archery_UiManager::ShowStage(bool menu) {
    PlayFadePanelTransition();
    ShowPanels(menu, true);
    pauseBtn->SetActive(!menu);
}

void Archery_UiManager::PlayFadePanelTransition() {
    FadePanel->SetActive(true);
    // The panel stays for half a second, fades for 0.55 and is switched off at about 1.05 seconds.
    Tween::Fade(FadePanel, 0, 0.55f).Delay(0.5f).OnComplete(this, [this] { FadePanel->SetActive(false); });
}

void Archery_UiManager::OnLevelWin() {
    SoundManager::InvokeStopSound("ArcheryBg");
    SoundManager::InvokePlaySound("PlayerWin");
    MiniGameUI::OnLevelWin();
}

void Archery_UiManager::OnLevelFail() {
    SoundManager::InvokeStopSound("ArcheryBg");
    MiniGameUI::OnLevelFail();
}

void Archery_UiManager::ShowSliderValue(float clampSliderValue) {
    TrajectorySlider->SetValue(clampSliderValue);
    // The cast drops the fraction toward zero, so 37.9 reads 37 and -0.6 reads 0.
    SliderText->text = std::to_string(int(clampSliderValue));
}

void Archery_UiManager::ShowHeadShotText() {
    const Ref<Transform> label = HeadShotText->transform;
    label->SetActive(true);
    SoundManager::InvokePlaySound("CrowdWow");
    // A second head shot may come while the label still moves, and the old sequence would pull
    // against the new one.
    headShotSequence.Kill();
    headShotSequence = Tween::Sequence(this)
                           .Then(Tween::LocalPositionY(label, 300, 0.1f))
                           .With(Tween::Fade(HeadShotText, 1, 0.25f))
                           .Wait(1)
                           .Then(Tween::LocalPositionY(label, 700, 1))
                           .With(Tween::Fade(HeadShotText, 0, 0.5f));
}

COMPONENT(Archery_UiManager, MiniGameUI, FIELDS(pauseBtn, HeadShotText, SliderText, TrajectorySlider, FadePanel));
