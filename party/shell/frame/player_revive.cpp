/*
 * Returns the player to play after a death, by one of two routes. CheckReviveStatus hands Respawn
 * to the tournament as a callback, while the hub's onRevivedExit event leads to Revive, which
 * respawns and then takes a life.
 */
#include "party/shell/frame/player_revive.hpp"

#include "party/shell/frame/custom_control.hpp"
#include "party/shell/frame/game_manager.hpp"
#include "party/shell/frame/participants.hpp"
#include "party/shell/tournament/tournament_events.hpp"
#include "party/shell/tournament/tournament_manager.hpp"

void PlayerRevive::OnCreate() { MiniGame::GameManager::onRevivedExit.Add(this, &PlayerRevive::Revive); }

void PlayerRevive::CheckReviveStatus() {
    TournamentManager::instance->HandlePlayerDeath({this, &PlayerRevive::Respawn});
}

void PlayerRevive::Revive() {
    Respawn();
    TournamentEvents::InvokeDecreaseTournamentLives();
}

void PlayerRevive::StandAt(Vec3 position, std::optional<Quat> rotation) {
    const Ref<Transform> body = Get<CharacterSpawner>()->WornModel()->transform;
    // Both tweens end before the positions are set; one still running could move its target away
    // again.
    Tween::Kill(cameraLookPoint);
    Tween::Kill(body);
    body->SetLocalPosition(kZero);
    if (rotation)
        transform->SetPose(position, *rotation);
    else
        transform->SetPosition(position);
    const Ref<CustomControl> control = Get<CustomControl>();
    control->UnFreezeInput();
    control->ResetAnimator();
    joystick->ResetInput();
    // Raised last, so listeners find the player placed and the controls back.
    revived();
}

COMPONENT(PlayerRevive, Component, FIELDS(joystick, cameraLookPoint, revived), ACTIONS(CheckReviveStatus, Revive));
