#pragma once

#include "party/shell/rewards/claim_panel.hpp"

// The end of a practice game: pays for a win or a loss, then leads home or to the next game.
class TrainingReward : public ClaimPanel {
public:
    Ref<Button> retryButton, nextButton;
    int coinsWinRewardValue = 0, coinsLoseRewardValue = 0, xpWinRewardValue = 0, xpLoseRewardValue = 0;
    Actions dressForLoss;

    static void Show(bool won);

private:
    std::string_view Area() const override { return "TrainingModeRewardPanel"; }
    RewardedPlacement DoublePlacement() const override;
    void Pay(bool doubled) override;

    void SetTrainingPanelData();
    void ShowMenuButtons();
    void LogDesignEvent(std::string_view ButtonName) const;
    static void HandleNavigationButton(const std::string& sceneToLoad);

    bool isPlayerWin = false;
};
