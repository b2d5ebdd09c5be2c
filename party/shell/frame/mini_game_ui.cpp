/*
 * Subscribes a mini-game's screens to the hub's events and switches the start panel and HUD as
 * they arrive. A direct landing goes through TapToPlay, the same path as the start button, into
 * the count-down. A win or a loss ends in ShowResult.
 */
#include "party/shell/frame/mini_game_ui.hpp"

#include "party/shell/frame/game_manager.hpp"
#include "services/services.hpp"

using Hub = MiniGame::GameManager;

void MiniGameUI::OnCreate() {
    TournamentUI::OnCreate();
    // These bind virtual members, so an override in a derived class is what the event runs.
    Hub::onIntro.Add(this, &MiniGameUI::Intro);
    Hub::onMainMenu.Add(this, &MiniGameUI::MainMenu);
    Hub::onGameplay.Add(this, &MiniGameUI::Gameplay);
    Hub::onWin.Add(this, &MiniGameUI::OnLevelWin);
    Hub::onLose.Add(this, &MiniGameUI::OnLevelFail);
    Hub::onDirectLandInGame.Add(this, &MiniGameUI::TapToPlay);
}

void MiniGameUI::StartCountDown() {
    mainMenu->SetActive(false);
    countDown->PlayIntoGameplay();
}

void MiniGameUI::ShowPanels(bool menu, bool hud) {
    mainMenu->SetActive(menu);
    gameplay->SetActive(hud);
}

void MiniGameUI::ShowResult(PopupName popup, float delay) {
    // In a tournament the HUD stays up behind the result.
    if (!PreferenceHandler::IsTournamentMode.Get()) gameplay->SetActive(false);
    ShowPracticeResult(popup, delay);
}

COMPONENT(MiniGameUI, TournamentUI, FIELDS(mainMenu, gameplay, countDown, levelCompleteDelay, levelFailDelay),
          ACTIONS(TapToPlay, StartCountDown));
