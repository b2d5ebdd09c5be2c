/*
 * Opens the reward panel of a practice game, pays for the result and offers the ways on. Show
 * stores the result before it fills the panel, because the amounts, the advert placement and the
 * logged events all depend on it. Pay settles the coins and XP, and the navigation buttons appear
 * only after a short delay.
 */
#include "party/shell/rewards/training_reward.hpp"

#include "party/minigame.hpp"
#include "party/shell/practice/level_sequence.hpp"

void TrainingReward::Show(bool won) {
    const auto panel = PopupsManager::Instance->ShowPopup(PopupName::TrainingRewardPanel)->Get<TrainingReward>();
    panel->isPlayerWin = won;
    panel->SetTrainingPanelData();
}

void TrainingReward::SetTrainingPanelData() {
    if (isPlayerWin) {
        Offer(coinsWinRewardValue, xpWinRewardValue);
    } else {
        dressForLoss();
        Offer(coinsLoseRewardValue, xpLoseRewardValue);
    }
    homeButton->clicked.Add(this, [this] {
        LogDesignEvent("Home");
        HandleNavigationButton(EnumName(SceneNames::MainMenu));
    });
    retryButton->clicked.Add(this, [this] {
        LogDesignEvent("Retry");
        // Loading the active scene again restarts the same game.
        HandleNavigationButton(Scenes::ActiveName());
    });
    nextButton->clicked.Add(this, [this] {
        LogDesignEvent("Next");
        // Runs before nextSceneToLoadPath is read, so the load uses the path as it stands after
        // caching.
        Utilities::CacheNextLevelToLoad();
        HandleNavigationButton(Utilities::nextSceneToLoadPath);
    });
}

RewardedPlacement TrainingReward::DoublePlacement() const {
    return isPlayerWin ? RewardedPlacement::WinReward2X : RewardedPlacement::FailReward2X;
}

void TrainingReward::Pay(bool doubled) {
    // A doubled payment is recorded separately for a win and a loss; a plain one uses the same
    // placement for both.
    if (doubled)
        PayCoinsAndXp(isPlayerWin ? CurrencyPlacement::WinReward2X : CurrencyPlacement::FailReward2X, doubleReward);
    else
        PayCoinsAndXp(CurrencyPlacement::TrainingReward, claimButton);
    Invoke(&TrainingReward::ShowMenuButtons, doubled ? 0.5f : 1);
}

void TrainingReward::ShowMenuButtons() {
    // Home is always offered. The second button is retry once the level sequence is finished, and
    // next until then.
    homeButton->SetActive(true);
    (LevelSequence::instance->IsFinished() ? retryButton : nextButton)->SetActive(true);
}

void TrainingReward::LogDesignEvent(std::string_view ButtonName) const {
    GAHandler::LogDesignEvent("{}:{}:{}:{}", Area(), isPlayerWin ? "LevelWin" : "LevelFail", Utilities::currentGameName,
                              ButtonName);
}

void TrainingReward::HandleNavigationButton(const std::string& sceneToLoad) {
    MiniGame::SoundManager::PlayButtonClickSfx();
    PopupsManager::Instance->LoadScene(sceneToLoad);
}

COMPONENT(TrainingReward, ClaimPanel,
          FIELDS(retryButton, nextButton, coinsWinRewardValue, coinsLoseRewardValue, xpWinRewardValue,
                 xpLoseRewardValue, dressForLoss));
