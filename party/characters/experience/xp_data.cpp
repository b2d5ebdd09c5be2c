/*
 * Keeps the player's experience in the preferences and derives rank, bar position and due rewards
 * from it and the road's targets. Raising the experience first saves the old total as the last
 * one, so that the screens can animate the difference. Rank is recalculated whenever it is asked
 * for, while the index of the last reward paid is stored separately, so a rank can be reached
 * before its reward is handed out.
 */
#include "party/characters/experience/xp_data.hpp"

#include "party/shell/missions/mission_events.hpp"
#include "services/prefs/preference_handler.hpp"

// The value -1 means that nothing has been paid yet, which makes index + 1 the first stop.
int XpSystemData::GetRewardGivenIndex() const { return std::max(PreferenceHandler::RewardGivenIndex.Get(), -1); }
void XpSystemData::UpdateRewardGivenIndex(int index) { PreferenceHandler::RewardGivenIndex.Set(index); }

Sprite XpSystemData::GetBgSprite(const RewardData& reward) const {
    if (reward.rewardType == RewardType::Character) return GetCharacterBg(reward.characterCategory);
    return reward.rewardType == RewardType::Gems ? gemsBg : reward.rewardType == RewardType::Coins ? coinsBg : Sprite();
}

Sprite XpSystemData::GetCharacterBg(CharacterCategory category) const {
    if (category == CharacterCategory::Epic) return epicCharacterBg;
    return category == CharacterCategory::Rare ? rareCharacterBg : commonCharacterBg;
}

Sprite XpSystemData::GetPrizeImage(RewardType type) const {
    return type == RewardType::Gems ? gemsPrize : type == RewardType::Coins ? coinsPrize : Sprite();
}

int PlayerXpData::GetPlayerCurrentXp() const { return PreferenceHandler::CurrentPlayerXp.Get(); }
int PlayerXpData::GetPlayerLastXp() const {
    return Clamp(PreferenceHandler::lastPlayerXp.Get(), 0, GetPlayerCurrentXp());
}
int PlayerXpData::GetLastRank() const { return PreferenceHandler::LastPlayerRank.Get(); }
void PlayerXpData::EqualizeXP() { PreferenceHandler::lastPlayerXp.Set(GetPlayerCurrentXp()); }
void PlayerXpData::EqualizeRank() { PreferenceHandler::LastPlayerRank.Set(GetCurrentRank()); }
void PlayerXpData::SetPlayerCurrentRank() { PreferenceHandler::CurrentPlayerRank.Set(CalculateCurrentRank()); }

void PlayerXpData::IncreaseXp(int value) {
    // This must come before the addition: going from 100 to 130 leaves 100 as the last value and
    // 30 to animate.
    EqualizeXP();
    PreferenceHandler::CurrentPlayerXp.Add(value);
    if (value > 0) MissionSystemEvents::InvokeUpdateMissionData(MissionType::GainXps);
    SetPlayerCurrentRank();
}

int PlayerXpData::CalculateCurrentRank() const {
    int rank = 1;
    // Targets must ascend, and a stop is passed only above its target. With 100, 300 and 600, a
    // total of 100 is rank 1, 101 is rank 2, and 700 stays at rank 3.
    while (rank < xpData->GetRewardsLength() && xpData->rewardData[rank - 1].targetPoints < GetPlayerCurrentXp())
        ++rank;
    return rank;
}

bool PlayerXpData::IsRewardDue() const {
    const int given = xpData->GetRewardGivenIndex();
    // GetRewardData clamps its index, so without this bound the last stop would seem due again
    // after it was paid.
    return given < xpData->GetRewardsLength() - 1 &&
           xpData->GetRewardData(given + 1).targetPoints < GetPlayerCurrentXp();
}

float PlayerXpData::GetCurrentRankLastSliderValue() const { return PreferenceHandler::LastSliderValue.Get(); }

float PlayerXpData::GetCurrentRankSliderValue() {
    const float value = ShareOfRank(GetPlayerCurrentXp());
    PreferenceHandler::LastSliderValue.Set(value);
    return value;
}

float PlayerXpData::ShareOfRank(int xp) const {
    const int rank = GetCurrentRank();
    // Rank 1 starts from 0. With targets 100 and 300, a total of 120 is rank 2 and gives (120 -
    // 100) / (300 - 100) = 0.1. A total from before the rank gives a negative share, and one
    // beyond the last stop more than 1.
    const int previous = rank >= 2 ? xpData->GetRewardData(rank - 2).targetPoints : 0;
    return static_cast<float>(xp - previous) / static_cast<float>(GetCurrentRankTotalPoints() - previous);
}

ASSET(XpSystemData, Asset,
      FIELDS(rewardData, gemsBg, coinsBg, commonCharacterBg, rareCharacterBg, epicCharacterBg, gemsPrize, coinsPrize));
ASSET(PlayerXpData, Asset, FIELDS(xpData));
