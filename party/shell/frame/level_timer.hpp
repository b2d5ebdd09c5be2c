#pragma once

#include "engine/game.hpp"

// A count-down on a text, which blinks red near its end and rests during a revive offer.
class LevelTimer : public Component {
public:
    float totalTime = 120;
    int blinkThreshold = 10;
    Ref<Text> timerText;  // its own unless set
    Event<> OnTimerEnd;

    void StartTimer() { RunFrom(totalTime); }
    void AddTimeAfterRevive() { RunFrom(totalTime * 0.5f); }
    void StartTimerAgainRemaining() { isRunning = true; }
    void StopTimer();
    void ResetTimer();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override { StartTimer(); }
    void OnUpdate() override;
    void OnDisable() override;
    void RunFrom(float seconds);
    void UpdateTimerText();
    void StartBlinking();
    void StopBlinking();

    float remainingTime = 0;
    bool isRunning = false;
    Color originalColor;
    Tween blinkTween;
};
