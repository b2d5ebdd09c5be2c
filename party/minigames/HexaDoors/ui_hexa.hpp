#pragma once

#include "party/minigame.hpp"

class UiHexa : public MiniGameUI {
public:
    Ref<Image> fadeImage;
    Ref<GameObject> screenCrack;
    Ref<Text> levelNumber;

    void TapToPlay() override;
    // Clear the screen for a clown's attack, and put it back after a revive.
    void FinalSequence();
    void ReturnToPlay();
    void CrackScreen(bool crack);
    void FadeIn(float fadeDuration) { Tween::Fade(fadeImage, 1, fadeDuration); }
    void FadeOut(float fadeDuration) { Tween::Fade(fadeImage, 0, fadeDuration); }
    void ReloadScene() { Scenes::Load("HexaDoors"); }

private:
    void Gameplay() override;
    void OnLevelWin() override;
    void OnLevelFail() override { Run(LevelComplete(false, levelFailDelay)); }
    Routine LevelComplete(bool win, float delay);
};
