#pragma once

#include "party/characters/experience/xp_reward_button.hpp"

// The experience road's popup. It is here that the road's rewards are paid.
class XpManager : public Component {
public:
    Ref<PlayerXpData> playerXpDataSo;
    Ref<XpSystemData> xpSystemDataSo;
    Ref<CharactersData> charactersDataSO;
    Ref<Currency> currencySO;
    Ref<Gems> gemsSO;
    Ref<ScrollView> scrollRect;
    Ref<XpRewardButton> rewardButton;  // the template of a stop
    float duration = 2;                // of the scroll to the last reward

private:
    void OnEnable() override;
    void OnDisable() override;

    void SetXPData();
    void ShowProgress();
    void SnapToLastReward() { Run(DeferredSnapTo(xpSystemDataSo->GetRewardGivenIndex())); }
    Routine DeferredSnapTo(int index);
    void CheckIfUpgradeRank() { Run(HandOutRewards()); }
    Routine HandOutRewards();
    void UnlockCurrentReward(const RewardData& reward);

    List<Ref<XpRewardButton>> allRewards;
};
