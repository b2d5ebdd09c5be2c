/*
 * Counts down frame by frame from `totalTime`, redraws the text and raises OnTimerEnd at zero. A
 * revive offer only pauses it: the remaining time is kept, and counting goes on from there when
 * the offer closes.
 */
#include "party/shell/frame/level_timer.hpp"

#include "party/shell/frame/game_manager.hpp"

using Hub = MiniGame::GameManager;

void LevelTimer::OnCreate() {
    if (!timerText) timerText = Get<Text>();
    originalColor = timerText->color;
}

void LevelTimer::OnEnable() {
    Hub::onReviveEnter.Add(this, &LevelTimer::StopTimer);
    Hub::onRevivedExit.Add(this, &LevelTimer::StartTimerAgainRemaining);
}

void LevelTimer::OnDisable() {
    Hub::onReviveEnter.RemoveAll(this);
    Hub::onRevivedExit.RemoveAll(this);
}

void LevelTimer::OnUpdate() {
    if (!isRunning) return;
    // Held at 0, which makes the exact comparison below reliable.
    RunFrom(std::max(remainingTime - Time::Delta(), 0.0f));
    if (remainingTime == 0) {
        // Stopped before the event, so that a listener may start the timer again.
        StopTimer();
        OnTimerEnd();
    } else if (remainingTime > blinkThreshold) {
        StopBlinking();
    } else if (!blinkTween.IsActive()) {
        StartBlinking();
    }
}

void LevelTimer::RunFrom(float seconds) {
    isRunning = true;
    remainingTime = seconds;
    UpdateTimerText();
}

void LevelTimer::StopTimer() {
    isRunning = false;
    StopBlinking();
}

void LevelTimer::ResetTimer() {
    StopBlinking();
    // Does not touch `isRunning`: a running timer goes on from the full time, and a stopped one
    // stays stopped.
    remainingTime = totalTime;
    UpdateTimerText();
}

void LevelTimer::UpdateTimerText() {
    // Rounds down, so 65.9 shows as 01:05 and the last second as 00:00.
    const int seconds = FloorToInt(remainingTime);
    timerText->text = fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

void LevelTimer::StartBlinking() {
    timerText->color = Color::kRed;
    blinkTween = Tween::Fade(timerText, 0, 0.5f).Forever(LoopType::PingPong);
}

void LevelTimer::StopBlinking() {
    // The tween goes first, or it would keep fading the colour restored below.
    blinkTween.Kill();
    timerText->color = originalColor;
}

COMPONENT(LevelTimer, Component, FIELDS(totalTime, blinkThreshold, timerText),
          ACTIONS(StartTimer, StopTimer, AddTimeAfterRevive, ResetTimer));
