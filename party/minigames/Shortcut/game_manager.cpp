/*
 * Takes the Shortcut round from its intro to play: the music starts with the scene, the intro
 * switches the gameplay camera off, and the end of the timeline hides the intro clip and switches
 * the camera on. A win or a loss stops the music.
 */
#include "party/minigames/Shortcut/game_manager.hpp"

namespace {
constexpr const char* kMusic = "ShortCutGameBG";
}

// Subscribed at creation, ahead of OnStart, because runners raise this event as they start and
// need the pools from it.
void GameManager_ShortCutRun::OnCreate() { AssignReference.Add(this, &GameManager_ShortCutRun::ReferenceAssignerFunc); }

void GameManager_ShortCutRun::OnStart() {
    GameManager::OnStart();
    onIntro.Add(this, &GameManager_ShortCutRun::SetIntroCamera);
    onMainMenu.Add(this, &GameManager_ShortCutRun::SetMainMenu);
    onLose.Add(this, &GameManager_ShortCutRun::StopSounds);
    onWin.Add(this, &GameManager_ShortCutRun::StopSounds);
    MiniGame::SoundManager::InvokePlaySound(kMusic);
    _playableDirector->stopped.Add(this, &GameManager_ShortCutRun::OnPlayableDirectorStopped);
}

void GameManager_ShortCutRun::ReferenceAssignerFunc(Ref<PlayerController_ShortcutRun> controllerShortcutRun) {
    controllerShortcutRun->tilePoolManagerShortCutRun = tilePoolManagerShortCutRun;
}

void GameManager_ShortCutRun::OnPlayableDirectorStopped() {
    FinishIntro();
    introClip->SetActive(false);
    SetGameplayCamera(true);
}

void GameManager_ShortCutRun::StopSounds() { MiniGame::SoundManager::InvokeStopSound(kMusic); }

COMPONENT(GameManager_ShortCutRun, MiniGame::GameManager,
          FIELDS(gameplayCam, _playableDirector, introClip, tilePoolManagerShortCutRun));
