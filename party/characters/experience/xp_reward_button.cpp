/*
 * Draws one stop of the road from its reward and the player's experience. The reward data has to
 * be set first, since it supplies the target that decides between passed and current. The current
 * stop begins at the old experience; once the road has scrolled, its bar runs to the new value and
 * the stop asks for the rewards through a menu event.
 */
#include "party/characters/experience/xp_reward_button.hpp"

#include "party/shell/menu/main_menu_events.hpp"

void XpRewardButton::SetRewardData(const RewardData& reward) {
    const RewardType type = reward.rewardType;
    bgImage->sprite = xpSystemDataSo->GetBgSprite(reward);
    currentLevelPoints = reward.targetPoints;
    prizeCatagorygameObject->SetActive(type == RewardType::Character);
    if (type == RewardType::Character) {
        rewardTypeImageHolder->sprite = Charatcers;
        prizeImage->sprite = characterData->GetCharacterSprite(reward.characterName);
        prizeCategory->text = EnumName(reward.characterCategory);
        characterName->text = reward.characterName;
    } else if (type == RewardType::Gems || type == RewardType::Coins) {
        rewardTypeImageHolder->sprite = type == RewardType::Gems ? gems : cions;
        prizeImage->sprite = xpSystemDataSo->GetPrizeImage(type);
        prizeName->text = EnumName(type);
        prizeAmount->text = std::to_string(reward.currencyAmount);
    }
}

void XpRewardButton::SetLevelData(int xpIndex) {
    const int rank = playerXpDataSo->GetCurrentRank(), xp = playerXpDataSo->GetPlayerCurrentXp();
    levelNo->text = std::to_string(xpIndex);
    // Stops still ahead get their number and otherwise keep the look of the template.
    if (xpIndex > rank) return;

    levelImage->sprite = clearedLevel;
    // With targets 100, 300 and 600 and a total of 350, the rank is 3: stop 1 is marked as given,
    // stop 2 glows as the latest, and stop 3 goes on below as the current one.
    if (xp > currentLevelPoints) return ShowPassed(xpIndex == rank - 1);
    // Last experience from an earlier rank gives a negative share, so the bar then starts empty.
    slider->value = std::max(playerXpDataSo->GetLastSliderValue(), 0.0f);
    // With new experience the score is held back until SetCurrentLevelData runs after the scroll.
    if (xp == playerXpDataSo->GetPlayerLastXp()) ShowScore();
}

void XpRewardButton::SetCurrentLevelData() {
    ShowScore();
    // Beyond the last stop the share exceeds 1, so the bar is capped at full.
    Run(SmoothSliderTransition(std::min(playerXpDataSo->GetCurrentRankSliderValue(), 1.0f), 0.5f));
}

void XpRewardButton::ShowPassed(bool isLatest) {
    slider->value = 1;
    rewardGiven->SetActive(!isLatest);
    glowImage->SetActive(isLatest);
    glowParticle->SetActive(isLatest);
    if (isLatest) Tween::Scale(rewardImageParent, 1.2f, 0.2f);
    ShowLockStatus(false);
}

void XpRewardButton::ShowScore() {
    const int xp = playerXpDataSo->GetPlayerCurrentXp();
    sliderHandle->SetActive(true);
    xpScoreText->text = playerXpDataSo->OutOfRankTotal(xp);
    // Reaching the target exactly still counts as locked, in line with how the rank is worked out.
    ShowLockStatus(xp <= currentLevelPoints);
}

void XpRewardButton::ShowLockStatus(bool isLocked) {
    rewardLocked->SetActive(isLocked);
    rewardUnlocked->SetActive(!isLocked);
}

Routine XpRewardButton::SmoothSliderTransition(float to, float duration) {
    // Waits for the bar to arrive, so that no reward panel opens over a moving bar.
    co_yield Tween::Field(slider, slider->value, to, duration).Ease(Ease::Linear).Done();
    co_yield Seconds(1);
    if (playerXpDataSo->IsRankUp() || playerXpDataSo->IsRewardDue()) MainMenuEvents::CheckForLevelUpdate();
}

COMPONENT(XpRewardButton, Component,
          FIELDS(bgImage, prizeImage, levelImage, rewardTypeImageHolder, rewardLocked, rewardUnlocked, rewardGiven,
                 glowImage, glowParticle, sliderHandle, prizeCatagorygameObject, startPiece, LastDummyXP,
                 rewardImageParent, cions, gems, Charatcers, clearedLevel, prizeCategory, prizeName, prizeAmount,
                 characterName, levelNo, xpScoreText, slider, characterData, xpSystemDataSo, playerXpDataSo));
