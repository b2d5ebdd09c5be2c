#pragma once

#include "party/shell/frame/count_down_panel.hpp"
#include "party/shell/tournament/tournament_ui.hpp"

// The usual course of a mini-game's screens: start panel, count-down, HUD, and in practice the result popup.
// It serves as it is; an override of a listener calls the one here.
class MiniGameUI : public TournamentUI {
public:
    Ref<GameObject> mainMenu, gameplay;
    Ref<CountDownPanel> countDown;
    float levelCompleteDelay = 3, levelFailDelay = 2.5f;

    // The start panel's button, and the end of a tournament round's intro.
    virtual void TapToPlay() { StartCountDown(); }
    void StartCountDown();

    void OnCreate() override;

protected:
    virtual void Intro() { ShowPanels(false, false); }
    virtual void MainMenu() { ShowPanels(true, false); }
    virtual void Gameplay() { ShowPanels(false, true); }
    virtual void OnLevelWin() { ShowResult(PopupName::LevelComplete, levelCompleteDelay); }
    virtual void OnLevelFail() { ShowResult(PopupName::LevelFail, levelFailDelay); }

    void ShowPanels(bool menu, bool hud);

private:
    void ShowResult(PopupName popup, float delay);
};
