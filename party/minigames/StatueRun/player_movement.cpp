/*
 * Moves the player while the run input is held, and handles the hit, the fall, the revive and the
 * win. OnUpdate needs playerControls on and playerDetected off before the player may run. A hit
 * flips both, and RevivePlayer restores them once the player stands at the stored place.
 */
#include "party/minigames/StatueRun/player_movement.hpp"

#include "party/minigames/StatueRun/carnival_game_manager.hpp"

using Hub = MiniGame::GameManager;

namespace {

constexpr float kThrowBack = 5;

bool IsRunHeld() {
    // A press on the UI doesn't count as running, so a button can be used without setting off; the
    // keys have no such test.
    return (Input::PointerHeld() && !IsPointerOverUi()) || Input::KeyHeld(Key::Space) || Input::KeyDirection().y > 0;
}

}  // namespace

void PlayerMovement::OnCreate() {
    StatueRunner::OnCreate();
    Hub::onGameplay.Add(this, &PlayerMovement::Gameplay);
    Hub::onRevivedExit.Add(this, &PlayerMovement::Revive);
    TournamentEvents::FreezePlayerControls.Add(this, &PlayerMovement::FreezePlayerControls);
    TournamentEvents::EliminatedTournament.Add(this, &PlayerMovement::TournamentEliminated);
    UpdateDeathPosition();
}

void PlayerMovement::OnDisable() {
    // The events are static and would keep this scene's listeners. Clearing drops those of the
    // doll and the bots too.
    OnPlayerReviveStatueRun.Clear();
    OnPlayerWinStatueRun.Clear();
}

void PlayerMovement::OnUpdate() {
    SetRunning(playerControls && !playerDetected && IsRunHeld());
    Advance(speed);
}

// Closing the quit popup must not let the player off before the count-down, or on after the finish.
void PlayerMovement::FreezePlayerControls(bool freeze) { PlayerControlsEnable(!freeze && Hub::IsGameplay()); }

void PlayerMovement::StopPlayerMovement() {
    playerDetected = true;
    playerControls = false;
}

void PlayerMovement::KillPlayer() {
    FallOver();
    const Vec3 place = transform->Position();
    // From z = -20 the player is thrown back to -25; at -5 or beyond, the fall stays in place.
    if (place.z < -kThrowBack) Tween::Jump(transform, place - kForward * kThrowBack, 1, 0.8f).Ease(Ease::OutQuad);
    cloudsTrail->SetActive(true);
    if (CinemachineCameraShake::Instance) CinemachineCameraShake::Instance->ShakeCamera(3, 0.5f);
}

void PlayerMovement::BulletHitPlayer() {
    // Whoever reaches the line ahead of the cork has won.
    if (!Hub::IsGameplay()) return;
    StopPlayerMovement();
    KillPlayer();
    // The revive is handed over as a callback, so the tournament manager decides whether it runs.
    TournamentManager::instance->HandlePlayerDeath({this, [this] { Run(RevivePlayer(true)); }});
}

Routine PlayerMovement::RevivePlayer(bool isReviveOnTournament) {
    const float playerRespawnDelay = isReviveOnTournament ? 1.5f : 0.5f;
    co_yield Seconds(playerRespawnDelay);
    // The jump from KillPlayer may still be under way, and would pull the player off the revive
    // position.
    Tween::Kill(transform);
    transform->SetPose(playerDeathPosition, {});
    StandUp();
    cloudsTrail->SetActive(false);
    // This restarts the doll's guard. The other revive comes from onRevivedExit, which the doll
    // listens to herself.
    if (isReviveOnTournament) OnPlayerReviveStatueRun();
    CarnivalGameManager::Instance->SetShootingCamera(false);
    playerDetected = false;
    playerControls = true;
}

void PlayerMovement::PlayerWin() {
    playerControls = false;
    Celebrate();
    MiniGame::SoundManager::InvokePlaySound("PlayerWin");
    won();
    // BotHandler answers by doubling the speed of its primary bots.
    OnPlayerWinStatueRun();
}

COMPONENT(PlayerMovement, StatueRunner, FIELDS(cloudsTrail, won), ACTIONS(StopPlayerMovement, PlayerControlsEnable));
