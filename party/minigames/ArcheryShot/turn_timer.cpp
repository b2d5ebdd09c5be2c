/*
 * Counts down one side's turn and shows it as a bar. The PlayerTurn event starts the player's
 * clock or clears the bar, while the bot's sling starts its own clock through StartTurn. When time
 * runs out, the callback given to StartTurn is called.
 */
#include "party/minigames/ArcheryShot/turn_timer.hpp"

#include "party/minigames/ArcheryShot/archery_camera_manager.hpp"
#include "party/minigames/ArcheryShot/archery_game_manager.hpp"
#include "party/minigames/ArcheryShot/duellists.hpp"

void TurnTimer::OnStart() {
    // The HUD is still hidden.
    for (const auto& image : FindAll<Image>(Inactive::Include))
        if (image->HasTag(barTag)) timerFillImage = image;
    if (isPlayer) ArcheryGameManager::onGameplay.Add(this, [this] { ResetTimer(true); });
    ArcheryGameManager::PlayerTurn.Add(this, &TurnTimer::ResetTimer);
    ResetBar();
}

void TurnTimer::StartTurn(Callback<> onTimeUp) {
    onTimerEnd = std::move(onTimeUp);
    currentTime = turnDuration;
    isTimerRunning = true;
    if (isPlayer) playerUIBar->SetActive(true);
}

void TurnTimer::ResetTimer(bool isPlayerTurn) {
    if (isPlayerTurn && isPlayer)
        StartTurn({this, &TurnTimer::OnTurnEnd});
    else
        ResetBar();
}

void TurnTimer::ResetBar() {
    StopTimer();
    currentTime = 0;
    ShowTime();
    if (isPlayer) playerUIBar->SetActive(false);
}

void TurnTimer::OnUpdate() {
    if (!isTimerRunning) return;
    currentTime -= Time::Delta();
    ShowTime();
    if (currentTime > 0) return;
    // Cleared before the callback, which may start a new turn that a later reset would stop.
    ResetBar();
    onTimerEnd();
}

void TurnTimer::ShowTime() {
    // With 2.5 s left of 10 the bar is a quarter full; the clamp absorbs the last frame's step
    // below zero.
    timerFillImage->fill = Clamp01(currentTime / turnDuration);
    if (isPlayer) playerBarFill->fill = timerFillImage->fill;
}

// The bot's shot follows a second later, through ChangeTimerCamera.
void TurnTimer::OnTurnEnd() {
    ArcheryObjectsPooler::ResetCamera();
    ArcheryCameraManager::AiCam();
    Find<ArcheryBotHandler>()->ChangeTimerCamera();
    MiniGame::SoundManager::InvokePlaySound("RefereeWhistle");
    Log::Info("Timer Player Ended");
}

COMPONENT(TurnTimer, Component, FIELDS(barTag, turnDuration, isPlayer, playerUIBar, playerBarFill));
