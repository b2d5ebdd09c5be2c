#pragma once

#include "party/minigame.hpp"
#include "party/minigames/StatueRun/bots.hpp"
#include "party/minigames/StatueRun/enemy_handler.hpp"
#include "party/minigames/StatueRun/shooting_gun.hpp"

// StatueRun: race to the doll in three stages, and stand still while she watches.
class CarnivalGameManager : public MiniGame::GameManager {
public:
    static constexpr int kLastStage = 3;
    static constexpr Stored<int> NoOfWins{"NoOfWins_StatueRun", 0};
    static inline Ref<CarnivalGameManager> Instance;

    Ref<LevelStatScriptable> _levelStatScriptable;
    LevelStat _currentLevelStats;  // of the doll's first cycle
    Ref<GameObject> shootingCam, idleCamera, lastLineCamera, topDownCam;
    List<Ref<ShootingGun>> guns;
    Ref<GameObject> ball;
    Ref<Timeline> _playableDirector;
    Ref<EnemyHandler> enemyHandler;
    Ref<BotHandler> _botHandler;
    int noOfShortLevels = 3;                  // wins after which the harder course is used
    List<Ref<GameObject>> difficutyVarients;  // the normal course, then the harder one

    int CurrentLevel() const { return currentLevel; }
    LevelStat GetRandomLevelStats() const { return _levelStatScriptable->GetCurrentLevelStats(currentLevel); }
    void LoadNextLevel();
    void LevelComplete();
    // The player was hit, with or without a life to spare.
    void LevelFailed();
    void RestartGame() { Scenes::Reload(); }

    void Shoot(Ref<Transform> target);
    // Leaves a paused game paused.
    static void SetSlowMotion(bool slow);

    void enableTopDOwnCam();
    void SetShootingCamera(bool status);
    void ResetCamera() { ShowTopDown(false); }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnIntroStopped();
    void Gameplay();
    void ShowTopDown(bool shown);
    void SetBlend(float seconds);

    int currentLevel = 1;
    int currentGunIndex = 0;
    Ref<GameObject> CacheCamera;  // the running camera to return to
    Ref<CameraBrain> cachedCinemachineBrain;
};
