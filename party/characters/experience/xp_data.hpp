#pragma once

#include "party/characters/catalogue/unlocks.hpp"

ENUM(RewardType, Gems, Coins, Character, Animation, Emotes, FootPrint);

// One stop of the experience road.
struct RewardData {
    RewardType rewardType = RewardType::Gems;
    int targetPoints = 0;  // the total experience at which it is passed
    int currencyAmount = 0;
    CharacterCategory characterCategory = CharacterCategory::Common;
    std::string characterName;
};
RECORD(RewardData, rewardType, targetPoints, currencyAmount, characterCategory, characterName);

// The experience road (Party/XpRoad).
class XpSystemData : public Asset {
public:
    List<RewardData> rewardData;
    Sprite gemsBg, coinsBg, commonCharacterBg, rareCharacterBg, epicCharacterBg;
    Sprite gemsPrize, coinsPrize;

    int GetRewardsLength() const { return rewardData.Count(); }
    const RewardData& GetRewardData(int index) const { return rewardData[Clamp(index, 0, GetRewardsLength() - 1)]; }
    int GetRewardGivenIndex() const;
    void UpdateRewardGivenIndex(int index);
    Sprite GetBgSprite(const RewardData& reward) const;
    Sprite GetCharacterBg(CharacterCategory category) const;
    Sprite GetPrizeImage(RewardType type) const;
};

// The player's experience and rank (Party/Xp). The "last" values are those the player has already been shown.
class PlayerXpData : public Asset {
public:
    Ref<XpSystemData> xpData;

    void IncreaseXp(int value);
    int GetPlayerCurrentXp() const;
    int GetPlayerLastXp() const;
    void EqualizeXP();

    int GetCurrentRank() const { return CalculateCurrentRank(); }
    int GetLastRank() const;
    bool IsRankUp() const { return GetLastRank() != GetCurrentRank(); }
    void EqualizeRank();
    // Whether the stop after the last one paid has been passed. The last stop can be, though no rank follows it.
    bool IsRewardDue() const;

    int GetCurrentRankTotalPoints() const { return xpData->GetRewardData(GetCurrentRank() - 1).targetPoints; }
    // Such as "120/300".
    std::string OutOfRankTotal(int xp) const { return fmt::format("{}/{}", xp, GetCurrentRankTotalPoints()); }
    // How far through the current rank the present and the last experience are. The former is also stored.
    float GetCurrentRankSliderValue();
    float GetLastSliderValue() const { return ShareOfRank(GetPlayerLastXp()); }
    float GetCurrentRankLastSliderValue() const;

private:
    void OnLoad() override { SetPlayerCurrentRank(); }
    void SetPlayerCurrentRank();
    int CalculateCurrentRank() const;
    float ShareOfRank(int xp) const;
};
