/*
 * Builds the experience road, scrolls to the last reward paid and hands out those that are due.
 * After the scroll the current stop fills its bar, then raises the menu's level event, which
 * brings control back here to pay. Each payment moves the stored reward index on by one and may
 * open a panel, and the next payment waits for that panel to go. Only when nothing more is due are
 * the last experience and rank brought level with the present ones.
 */
#include "party/characters/experience/xp_manager.hpp"

#include "party/shell/menu/main_menu_events.hpp"
#include "party/shell/popups/popups_manager.hpp"
#include "party/shell/sound/sound_manager.hpp"

// Presents one reward of the road, which has already been paid.
class XpRewardUnlockPanel : public Component {
public:
    Ref<Transform> characterSpawnPoint;
    Ref<AnimatorController> playerAnimator;
    Ref<Text> playerName, coinsGemsText, Category, rewardAmountText;
    Ref<GameObject> CategoryObject, characterStand, confetti;
    Ref<Image> coinsGemsImg;
    Sprite gems, coins;

    // Characters and currencies share one panel: a character gets its stand, name, category and a
    // spawned model, while the others get a picture, a type name and an amount.
    void ShowRewardByType(RewardType rewardType, const std::string& rewardName, int rewardAmount,
                          const std::string& category) {
        const bool isCharacter = rewardType == RewardType::Character;
        CategoryObject->SetActive(isCharacter);
        characterStand->SetActive(isCharacter);
        coinsGemsImg->SetActive(!isCharacter);
        if (isCharacter) {
            playerName->text = rewardName;
            Category->text = category;
            MainMenuEvents::SpawnCurrentCharacterXpReward(characterSpawnPoint, playerAnimator, rewardName);
        } else {
            coinsGemsText->text = EnumName(rewardType);
            rewardAmountText->text = std::to_string(rewardAmount);
            coinsGemsImg->sprite = rewardType == RewardType::Gems ? gems : coins;
        }
    }

    void Destroy() {
        confetti->SetActive(false);
        // The qualifier is needed because this method hides the engine function of the same name.
        // HandOutRewards holds back the next reward until this panel can no longer be found.
        engine::Destroy(object, 0.1f);
    }

private:
    void OnStart() override {
        MiniGame::SoundManager::InvokePlaySound("LevelComplete");
        confetti->SetActive(true);
    }
};
COMPONENT(XpRewardUnlockPanel, Component,
          FIELDS(characterSpawnPoint, playerAnimator, playerName, coinsGemsText, Category, rewardAmountText,
                 CategoryObject, characterStand, confetti, coinsGemsImg, gems, coins),
          ACTIONS(Destroy));

// The amount comes before the name here but after it in ShowRewardByType.
void PopupsManager::RewardPanel(PopupName popupName, RewardType rewardType, int rewardAmount, const std::string& name,
                                const std::string& category) {
    ShowPopup(popupName)->Get<XpRewardUnlockPanel>()->ShowRewardByType(rewardType, name, rewardAmount, category);
}

// The menu's counters are put away meanwhile, so that they come back with what the road has paid.
void XpManager::OnEnable() {
    MainMenuEvents::EnableCoinBar(false);
    MainMenuEvents::CheckForLevelUpdate.Add(this, &XpManager::CheckIfUpgradeRank);
    // The stops must exist before the scroll starts, as it measures the first of them.
    SetXPData();
    SnapToLastReward();
}

void XpManager::OnDisable() {
    MainMenuEvents::CheckForLevelUpdate.RemoveAll(this);
    MainMenuEvents::EnableCoinBar(true);
    MainMenuEvents::SetPricingTournament();
}

void XpManager::SetXPData() {
    // Stops are added in road order, so allRewards and rewardData share their indices. The road
    // needs at least one stop for the front and back calls below.
    for (const RewardData& reward : xpSystemDataSo->rewardData) {
        allRewards.Add(Instantiate(rewardButton, scrollRect->content->transform));
        allRewards.back()->SetRewardData(reward);
    }
    allRewards.front()->SetFirstSliderPosition();
    allRewards.back()->SetLAstSliderPosition();
    ShowProgress();
}

void XpManager::ShowProgress() {
    for (int index = 0; index < allRewards.Count(); ++index) allRewards[index]->SetLevelData(index + 1);
}

Routine XpManager::DeferredSnapTo(int index) {
    // The stops have only just been created, so their sizes are read after the frame has ended.
    co_yield EndOfFrame();
    // Takes all stops to be as wide as the first. At a width of 200, index 3 lies at 600; with
    // content of 2000 in a view of 800, that is 600 / 1200 = 0.5 of the scroll range.
    const float targetX = allRewards.front()->Get<Rect>()->Size().x * static_cast<float>(index);
    const float target = InverseLerp(0, scrollRect->content->Size().x - scrollRect->ViewSize().x, targetX);
    const float start = scrollRect->NormalizedPosition().x;
    // A drag by the player ends the scroll early, but the bar below is still filled. A duration of
    // 0 skips the loop and its division.
    for (float elapsed = 0; elapsed < duration && !scrollRect->IsDragging();) {
        elapsed += Time::Delta();
        scrollRect->SetHorizontalPosition(SmoothStep(start, target, elapsed / duration));
        co_yield NextFrame();
    }
    if (playerXpDataSo->GetPlayerCurrentXp() != playerXpDataSo->GetPlayerLastXp() || playerXpDataSo->IsRewardDue())
        allRewards[playerXpDataSo->GetCurrentRank() - 1]->SetCurrentLevelData();
}

// One at a time, each once the panel of the one before has closed. Whoever quits halfway gets the rest at the next
// visit.
Routine XpManager::HandOutRewards() {
    while (playerXpDataSo->IsRewardDue()) {
        co_yield While([] { return bool(Find<XpRewardUnlockPanel>()); });
        // With targets 100, 300 and 600, a total of 350 and index 0 stored, this pays stop 1 and
        // then ends, as 600 has not been passed.
        const int next = xpSystemDataSo->GetRewardGivenIndex() + 1;
        // Moving the index on is what makes the loop look at the following stop, and so come to an
        // end.
        xpSystemDataSo->UpdateRewardGivenIndex(next);
        UnlockCurrentReward(xpSystemDataSo->GetRewardData(next));
    }
    // Done after the loop, because equal values tell the menu bar that there is no gain or new
    // rank left to show.
    playerXpDataSo->EqualizeXP();
    playerXpDataSo->EqualizeRank();
    ShowProgress();
}

void XpManager::UnlockCurrentReward(const RewardData& reward) {
    switch (reward.rewardType) {
        case RewardType::Gems: gemsSO->IncreaseGems(reward.currencyAmount, CurrencyPlacement::XpRewards); break;
        case RewardType::Coins: currencySO->IncreaseCoins(reward.currencyAmount, CurrencyPlacement::XpRewards); break;
        case RewardType::Character: charactersDataSO->UnlockCharacterByName(reward.characterName); break;
        default: return;
    }
    PopupsManager::Instance->RewardPanel(PopupName::RewardUnlockPanel, reward.rewardType, reward.currencyAmount,
                                         reward.characterName, EnumName(reward.characterCategory));
}

COMPONENT(XpManager, Component,
          FIELDS(playerXpDataSo, xpSystemDataSo, charactersDataSO, currencySO, gemsSO, scrollRect, rewardButton,
                 duration));
