/*
 * Puts a drowned player back on the last respawn point, standing still until it is set going
 * again. The reset is reached in two ways: as the callback given to the tournament manager, or
 * through Revive, which also takes a tournament life.
 */
#include "party/minigames/Shortcut/player_revive.hpp"

void PlayerRevive_ShortcutRun::OnEnable() {
    MiniGame::GameManager::onRevivedExit.Add(this, &PlayerRevive_ShortcutRun::Revive);
}

void PlayerRevive_ShortcutRun::OnStart() {
    // The starting place serves until the first checkpoint is reached.
    respawnPoint = transform->Position();
    playerControl = Get<PlayerController_ShortcutRun>();
    playerBody = Get<CharacterSpawner>()->WornModel()->transform;
    ReviveButton->clicked.Add(this, &PlayerRevive_ShortcutRun::DeactivateButton);
}

void PlayerRevive_ShortcutRun::CheckReviveStatus() {
    // Undoes the disabling done by Sink; the collider stays off until ResetPlayerProperties.
    playerControl->SetEnabled(true);
    TournamentManager::instance->HandlePlayerDeath({this, &PlayerRevive_ShortcutRun::ResetPlayerProperties});
}

void PlayerRevive_ShortcutRun::Revive() {
    ResetPlayerProperties();
    TournamentEvents::InvokeDecreaseTournamentLives();
}

void PlayerRevive_ShortcutRun::ResetPlayerProperties() {
    playerBody->SetLocalPosition(kZero);
    // Comes before FollowWithCamera, so that the camera snaps to the new place.
    transform->SetPose(respawnPoint + kUp * 0.5f, Euler(0, 180, 0));
    Get<CapsuleCollider>()->SetEnabled(true);
    playerControl->SetEnabled(true);
    playerControl->Halt();
    playerControl->FollowWithCamera(playerBody);
    ResetAnimations();
}

void PlayerRevive_ShortcutRun::ResetAnimations() {
    const Ref<Animator> animator = Get<Animator>();
    animator->Rebind();
    animator->SetBool("Static", true);
    ReviveButton->SetActive(true);
}

COMPONENT(PlayerRevive_ShortcutRun, Component, FIELDS(ReviveButton));
