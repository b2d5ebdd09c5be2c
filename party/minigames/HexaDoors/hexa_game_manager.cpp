/*
 * Leads the game from its intro to a win or a loss. The base manager supplies the events; this
 * class hangs its camera, menu and sound handling on them, and the director's stop hands over from
 * the intro clip to the gameplay camera.
 */
#include "party/minigames/HexaDoors/hexa_game_manager.hpp"

void HexaGameManager::OnStart() {
    GameManager::OnStart();
    onIntro.Add(this, &HexaGameManager::SetIntroCamera);
    onMainMenu.Add(this, &HexaGameManager::SetMainMenu);
    onLose.Add(this, &HexaGameManager::StopSounds);
    MiniGame::SoundManager::InvokePlaySound("AmbienceMusicHexa");
    _playableDirector->stopped.Add(this, &HexaGameManager::OnPlayableDirectorStopped);
}

void HexaGameManager::OnDisable() {
    GameManager::OnDisable();
    DeadSequence.Clear();
    ResetClown.Clear();
}

void HexaGameManager::OnPlayableDirectorStopped() {
    FinishIntro();
    introClip->SetActive(false);
    SetGameplayCamera(true);
}

void HexaGameManager::StopSounds() {
    MiniGame::SoundManager::InvokeStopSound("AmbienceMusicHexa");
    MiniGame::SoundManager::InvokeStopSound("ClownLaughLoopHexa");
}

void HexaGameManager::LevelComplete() {
    // StopSounds is subscribed to onLose and not to onWin, so this path has to call it itself.
    StopSounds();
    LevelWon();
}

COMPONENT(HexaGameManager, MiniGame::GameManager, FIELDS(gameplayCam, introClip, _playableDirector),
          ACTIONS(SetGameplayCamera));

// Wins the level when the player enters its trigger; anything else that comes in has no effect.
class HexaGame_LevelComplete : public Component {
    void OnTriggerEnter(Collider& other) override {
        if (other.HasTag("Player")) HexaGameManager::LevelWon();
    }
};
COMPONENT(HexaGame_LevelComplete, Component);
