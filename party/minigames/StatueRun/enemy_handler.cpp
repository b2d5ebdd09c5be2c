/*
 * Runs the doll's endless cycle as nested routines: a turn to the course, a watch, a turn back,
 * then fresh timings. The bots get their orders at fixed points of it, and the cone turns with
 * her. ResetEnemy can break in at any point, so it has to undo whatever a half-finished cycle
 * leaves behind.
 */
#include "party/minigames/StatueRun/enemy_handler.hpp"

#include "party/minigames/StatueRun/carnival_game_manager.hpp"
#include "party/minigames/StatueRun/player_movement.hpp"

namespace {

constexpr float kTurnClipSeconds = 0.5f;

CarnivalGameManager& Manager() { return *CarnivalGameManager::Instance; }

}  // namespace

void EnemyHandler::OnCreate() {
    _animator = Get<Animator>();
    MiniGame::GameManager::onRevivedExit.Add(this, &EnemyHandler::Revive);
    PlayerMovement::OnPlayerReviveStatueRun.Add(this, &EnemyHandler::EnemyOnPlayerRevive);
}

void EnemyHandler::StartLineGuard() {
    FOV->SetActive(true);
    _animator->SetTrigger("Start");
    // These are the timings that Gameplay drew; Guard draws new ones at the end of each cycle.
    _currentLevelStats = Manager()._currentLevelStats;
    Run(Guard());
}

void EnemyHandler::StopLineGuard() {
    ResetEnemy();
    Manager()._botHandler->StopBots();
}

void EnemyHandler::ResetEnemy() {
    StopAllRoutines();
    Tween::Kill(FOV);
    FOV->SetActive(false);
    FOV->SetLocalRotation({});
    _animator->speed = 1;
    MiniGame::SoundManager::InvokeStopSound("LaughSoundStatueRun");
    stopped();
}

void EnemyHandler::EnemyOnPlayerRevive() {
    Revive();
    StartLineGuard();
}

void EnemyHandler::Revive() {
    ResetEnemy();
    _animator->Rebind();
}

Routine EnemyHandler::Guard() {
    // The bots need this first order to run, as the loop's own LetRun comes after a whole watch.
    LetRun();
    while (true) {
        co_yield RotateToBack();
        co_yield LookAround();
        co_yield RotateToFront();
        _currentLevelStats = Manager().GetRandomLevelStats();
    }
}

// Her turn towards the course.
Routine EnemyHandler::RotateToBack() {
    // RotateToFront ends with the same wait, so the runners get both: 2 seconds from the old draw
    // and 3 from the new make 5.
    co_yield Seconds(_currentLevelStats.neckInterval);
    // Stretches the clip over the turn: an interval of 1 second plays it at half speed, 0.25 at
    // double.
    _animator->speed = kTurnClipSeconds / _currentLevelStats.neckRotationInterval;
    _animator->SetTrigger("Turn");
    MiniGame::SoundManager::InvokePlaySound("ScanningSoundStatue");
    turning();
    Manager()._botHandler->StopBotsExceptOne();
    co_yield TurnView(0, 180, _currentLevelStats.neckRotationInterval);
    // The cone now faces the course, so the bot left running stops late enough to be seen.
    Manager()._botHandler->StopRandomBot();
}

Routine EnemyHandler::LookAround() {
    MiniGame::SoundManager::InvokePlaySound("LaughSoundStatueRun");
    // The turn set the animator's speed; at 1 again, the turn back matches kTurnClipSeconds.
    _animator->speed = 1;
    _animator->SetTrigger("Shake");
    co_yield Seconds(_currentLevelStats.lookTime);
    MiniGame::SoundManager::InvokeStopSound("LaughSoundStatueRun");
}

Routine EnemyHandler::RotateToFront() {
    _animator->SetTrigger("Turn");
    co_yield TurnView(180, 0, kTurnClipSeconds);
    // The run order waits until the cone has swung fully away.
    LetRun();
    co_yield Seconds(_currentLevelStats.neckInterval);
}

void EnemyHandler::LetRun() {
    Manager()._botHandler->MoveBots();
    lookedAway();
}

// At an even pace, which leaves a runner most of the turn to stop in.
Wait EnemyHandler::TurnView(float from, float to, float seconds) {
    // FOV is also the tween's target, which is how Tween::Kill(FOV) in ResetEnemy ends a turn
    // halfway.
    const auto face = [view = FOV](float yaw) { view->SetLocalEulerAngles({0, yaw, 0}); };
    return Tween::Value(FOV, from, to, seconds, face).Ease(Ease::Linear).Done();
}

COMPONENT(EnemyHandler, Component, FIELDS(FOV, lookedAway, turning, stopped));
