/*
 * Directs a round: it plays the intro, starts the doll's cycle, advances the stages, and ends the
 * round for doll and bots alike. It also hands out shots among the guns and switches cameras.
 * Other classes reach it through Instance, which is set in OnCreate. CacheCamera holds the camera
 * that the top-down view gives way to, so it has to change whenever the running camera does.
 */
#include "party/minigames/StatueRun/carnival_game_manager.hpp"

#include "party/minigames/StatueRun/carnival_ui_manager.hpp"

void CarnivalGameManager::OnCreate() {
    // The first manager stays in charge; a later one destroys its object before it touches any
    // shared state.
    if (Instance) return Destroy(object);
    Instance = this;
    CacheCamera = idleCamera;
    // With noOfShortLevels at 3, wins 0 to 3 show the first course and the fourth win brings the
    // second. The list needs both entries.
    difficutyVarients[NoOfWins.Get() > noOfShortLevels ? 1 : 0]->SetActive(true);
}

void CarnivalGameManager::OnStart() {
    GameManager::OnStart();
    MiniGame::SoundManager::InvokePlaySound("IntroCutsceneMusic1");
    onGameplay.Add(this, &CarnivalGameManager::Gameplay);
    _playableDirector->stopped.Add(this, &CarnivalGameManager::OnIntroStopped);
    cachedCinemachineBrain = Camera::Main()->Get<CameraBrain>();
    // The game goes on without a brain: SetBlend and SetShootingCamera test for it before use.
    if (!cachedCinemachineBrain) Log::Warning("The main camera has no CameraBrain");
}

void CarnivalGameManager::OnIntroStopped() {
    MiniGame::SoundManager::InvokeStopSound("IntroCutsceneMusic1");
    FinishIntro();
}

void CarnivalGameManager::Gameplay() {
    CarnivalGame_UiManager::OnLevelTextShown(currentLevel);
    // The draw must come before StartLineGuard, which copies these timings for the first cycle.
    _currentLevelStats = GetRandomLevelStats();
    enemyHandler->StartLineGuard();
}

void CarnivalGameManager::LoadNextLevel() {
    // Stages start at 1, so the second call reaches kLastStage and brings in the last camera.
    if (++currentLevel >= kLastStage) {
        SetBlend(2);
        if (!topDownCam->IsActive()) {
            idleCamera->SetActive(false);
            lastLineCamera->SetActive(true);
            CacheCamera = lastLineCamera;
        }
    }
    CarnivalGame_UiManager::OnLevelTextShown(currentLevel);
}

void CarnivalGameManager::LevelComplete() {
    if (!LevelWon()) return;
    NoOfWins.Add(1);
    enemyHandler->StopLineGuard();
}

void CarnivalGameManager::LevelFailed() {
    // Outside gameplay the doll alone is reset, and the bots get no order to stop.
    if (!IsGameplay()) return enemyHandler->ResetEnemy();
    enemyHandler->StopLineGuard();
    _botHandler->LevelFail();
}

void CarnivalGameManager::Shoot(Ref<Transform> target) {
    // The guns take turns. With three, the shots come from 1, 2, 0 and 1 again; an empty list
    // would make this a division by zero.
    currentGunIndex = (currentGunIndex + 1) % guns.Count();
    guns[currentGunIndex]->ShootBullet(target);
}

void CarnivalGameManager::SetSlowMotion(bool slow) {
    if (Time::Scale() > 0) Time::SetScale(slow ? 0.4f : 1);
}

void CarnivalGameManager::enableTopDOwnCam() {
    SetBlend(1);
    // Each call flips the view, and ShowTopDown keeps the top-down and the cached camera in
    // opposite states.
    ShowTopDown(!topDownCam->IsActive());
}

void CarnivalGameManager::SetShootingCamera(bool status) {
    SetBlend(2);
    shootingCam->SetActive(status);
    // It looks back up the track, and a blend from there would hide the doll from a revived player.
    if (cachedCinemachineBrain && !status) cachedCinemachineBrain->Cut();
}

void CarnivalGameManager::ShowTopDown(bool shown) {
    topDownCam->SetActive(shown);
    CacheCamera->SetActive(!shown);
}

void CarnivalGameManager::SetBlend(float seconds) {
    if (cachedCinemachineBrain) cachedCinemachineBrain->blendSeconds = seconds;
}

COMPONENT(CarnivalGameManager, MiniGame::GameManager,
          FIELDS(_levelStatScriptable, shootingCam, idleCamera, lastLineCamera, topDownCam, guns, ball,
                 _playableDirector, enemyHandler, _botHandler, noOfShortLevels, difficutyVarients),
          ACTIONS(enableTopDOwnCam, RestartGame));
