/*
 * Switches the gameplay camera, off for the intro and on for the main menu, and owns the two
 * static events through which an attack halts the other clowns and a revive sends them back to
 * patrol.
 */
#pragma once

#include "party/minigame.hpp"

class HexaGameManager : public MiniGame::GameManager {
public:
    static inline Event<> DeadSequence;  // a clown's attack begins
    static inline Event<> ResetClown;    // the player is revived

    Ref<GameObject> gameplayCam, introClip;
    Ref<Timeline> _playableDirector;

    static void TapToPlay() { changeGameState(MiniGameState::Gameplay); }
    void SetGameplayCamera(bool status) { gameplayCam->SetActive(status); }
    void LevelComplete();

private:
    void OnStart() override;
    void OnDisable() override;
    void OnPlayableDirectorStopped();
    void SetIntroCamera() { SetGameplayCamera(false); }
    void SetMainMenu() { SetGameplayCamera(true); }
    void StopSounds();
};
