#pragma once

#include "engine/game.hpp"

// The clock of one side's turn. When the player's runs out, the bot shoots.
class TurnTimer : public Component {
public:
    std::string barTag;  // of the image that shows it
    float turnDuration = 10;
    bool isPlayer = false;
    Ref<GameObject> playerUIBar;  // shown only during the player's turn
    Ref<Image> playerBarFill;

    void StartTurn(Callback<> onTimeUp);
    void StopTimer() { isTimerRunning = false; }
    void ResetTimer(bool isPlayerTurn);
    void ResetBar();

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnTurnEnd();
    void ShowTime();

    Ref<Image> timerFillImage;
    float currentTime = 0;
    bool isTimerRunning = false;
    Callback<> onTimerEnd;
};
