/*
 * Declares the manager that ties the Shortcut scene's camera, intro timeline and brick pools to
 * the game states. Its event is static, so a runner can ask for the pools without holding a
 * reference to the manager.
 */
#pragma once

#include "party/minigames/Shortcut/runner.hpp"

class GameManager_ShortCutRun : public MiniGame::GameManager {
public:
    // Raised by each runner as it starts, to be handed the brick pools.
    static inline Event<Ref<PlayerController_ShortcutRun>> AssignReference;

    Ref<GameObject> gameplayCam, introClip;
    Ref<Timeline> _playableDirector;
    Ref<TilePoolManager_ShortCutRun> tilePoolManagerShortCutRun;

    void TapToPlay() { changeGameState(MiniGameState::Gameplay); }
    void LevelComplete() { LevelWon(); }

private:
    void OnCreate() override;
    void OnStart() override;
    void ReferenceAssignerFunc(Ref<PlayerController_ShortcutRun> controllerShortcutRun);
    void OnPlayableDirectorStopped();
    void SetGameplayCamera(bool status) { gameplayCam->SetActive(status); }
    // The camera is off for the intro alone; the main menu turns it on too.
    void SetIntroCamera() { SetGameplayCamera(false); }
    void SetMainMenu() { SetGameplayCamera(true); }
    void StopSounds();
};
