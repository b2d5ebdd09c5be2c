#pragma once

#include "party/minigame.hpp"

class CarnivalGame_UiManager : public MiniGameUI {
public:
    static inline Event<int> OnLevelTextShown;  // the stage that begins
    static inline Event<> CountDown;            // raised when the HUD tutorial is done

    Ref<Text> levelText;
    Ref<GameObject> tournamentHudTutorial;

    void TapToPlay() override;
    void PauseButtonClick() { Pause(); }

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnLevelFail() override;
    void DisplayLevelText(int stage);
    Routine ShowLevelText(int stage);

    RoutineHandle announcement_;
};
