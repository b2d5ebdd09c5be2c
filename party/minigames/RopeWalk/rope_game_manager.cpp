/*
 * Drives the round's states: the start enters the intro, the timeline's end finishes it, and
 * TapToPlay enters gameplay and shows the clown, also on a direct landing. A revival sets the
 * gameplay state back directly, without going through changeGameState.
 */
#include "party/minigames/RopeWalk/rope_game_manager.hpp"

void GameManagerRope::OnCreate() {
    onDirectLandInGame.Add(this, &GameManagerRope::TapToPlay);
    // A revived walker is back in the race, so its finish must still count.
    onRevivedExit.Add(this, &GameManagerRope::BackToPlay);
}

void GameManagerRope::OnStart() {
    GameManager::OnStart();
    MiniGame::SoundManager::InvokePlaySound("AmbienceMusicHexa");
    changeGameState(MiniGameState::Intro);
    director->stopped.Add(this, &GameManagerRope::OnPlayableDirectorStopped);
}

void GameManagerRope::OnPlayableDirectorStopped() { FinishIntro(); }

void GameManagerRope::TapToPlay() {
    changeGameState(MiniGameState::Gameplay);
    clown->SetActive(true);
}

COMPONENT(GameManagerRope, MiniGame::GameManager, FIELDS(director, clown), ACTIONS(TapToPlay, ReloadScene));
