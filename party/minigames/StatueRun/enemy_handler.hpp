#pragma once

#include "party/minigames/StatueRun/level_stats.hpp"

// The doll. She looks away, turns, watches and turns back, over and over, and the bots run and stop with her.
class EnemyHandler : public Component {
public:
    Ref<Transform> FOV;  // carries the FieldOfView
    // For the scene's signals: it is safe to run; she begins to turn; her cycle has ended.
    Actions lookedAway, turning, stopped;

    void StartLineGuard();
    // Stops the bots too.
    void StopLineGuard();
    void ResetEnemy();

private:
    void OnCreate() override;
    void EnemyOnPlayerRevive();
    void Revive();
    Routine Guard();
    Routine RotateToBack();
    Routine LookAround();
    Routine RotateToFront();
    void LetRun();
    Wait TurnView(float from, float to, float seconds);

    LevelStat _currentLevelStats;
    Ref<Animator> _animator;
};
