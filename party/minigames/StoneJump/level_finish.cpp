/*
 * Turns the player's arrival on the far shore into a win, after a short wait in which the round
 * may still be lost.
 */
#include "party/minigames/StoneJump/level_finish.hpp"

#include "party/minigame.hpp"

namespace {

// A player whom the bots have already shut out of the round crosses for nothing.
bool IsShutOut() {
    const TournamentManager& tournament = *TournamentManager::instance;
    return PreferenceHandler::IsTournamentMode.Get() && tournament.IsRoundDecided() && tournament.IsPlayerLost();
}

}  // namespace

void StoneJump_LevelFinish::OnTriggerEnter(Collider& other) {
    if (!other.object->HasTag("Player") || !MiniGame::GameManager::IsGameplay() || IsShutOut()) return;
    AI_Intelligence_On_Player_Win_StoneJump();
    customControl = other.Get<CustomControl>();
    // Entering the trigger again during the wait must not start a second dance.
    if (customControl && !dancing_.IsRunning()) dancing_ = Run(DanceWait());
}

Routine StoneJump_LevelFinish::DanceWait() {
    co_yield Seconds(0.5f);
    // Asked again because bots may have decided the round during the half second. A refused win
    // also ends here, without dance or won().
    if (!customControl || IsShutOut() || !MiniGame::GameManager::LevelWon()) co_return;
    customControl->DanceOnLine(transform->Position().y);
    won();
}

COMPONENT(StoneJump_LevelFinish, Component, FIELDS(customControl, won));
