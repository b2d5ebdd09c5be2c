/*
 * Moves the match from its intro into play and turns falls into a result. Each fall event raises
 * one counter, and a team loses when its counter equals TotalMemberInGroup. After the intro a
 * tournament goes straight to play, while otherwise the main menu waits for TapToPlay.
 */
#include "party/minigames/TugofWarGame/manager.hpp"

#include "party/minigames/TugofWarGame/events.hpp"

void TugOfWarGameManager::OnCreate() {
    TugOfWarGameEvent::OnPlayerFall.Add(this, &TugOfWarGameManager::UpdatePlayerFallCount);
    TugOfWarGameEvent::OnAiFall.Add(this, &TugOfWarGameManager::UpdateAiFallCount);
    onDirectLandInGame.Add(this, &TugOfWarGameManager::TapToPlay);
    onGameplay.Add(this, &TugOfWarGameManager::PlayBgMusic);
    onWin.Add(this, [this] { won(); });
    intro->stopped.Add(this, &TugOfWarGameManager::OnIntroStopped);
}

void TugOfWarGameManager::OnStart() {
    GameManager::OnStart();
    PlayBgMusic();
    changeGameState(MiniGameState::Intro);
}

void TugOfWarGameManager::OnIntroStopped() {
    if (PreferenceHandler::IsTournamentMode.Get())
        Invoke(&TugOfWarGameManager::LandInGame, 0.4f);
    else
        changeGameState(MiniGameState::MainMenu);
}

void TugOfWarGameManager::UpdatePlayerFallCount() {
    // Equality sends the result at one exact count: in a group of 3 the third fall reports a loss.
    if (++playerFall == TotalMemberInGroup) TugOfWarGameEvent::InvokeOnPass(false);
}

void TugOfWarGameManager::UpdateAiFallCount() {
    if (++aiFall == TotalMemberInGroup) TugOfWarGameEvent::InvokeOnPass(true);
}

void TugOfWarGameManager::ShowRevivePanel() {
    // Cleared together, so both member counts read as full teams again.
    playerFall = aiFall = 0;
    TournamentManager::instance->CheckIfReviveShow(RevivePopupDelay);
}

COMPONENT(TugOfWarGameManager, MiniGame::GameManager, FIELDS(TotalMemberInGroup, intro, won), ACTIONS(TapToPlay));
