#pragma once

#include "engine/game.hpp"

// Where coins or gems came from or went to, for analytics.
ENUM(CurrencyPlacement, CharacterUnlock, EmotesUnlock, TrainingReward, TournamentReward, RewardedVideo = 5, WinReward2X,
     FailReward2X, SelectMiniGame, DailyReward, DailyRewardClaimNext, ResetMission, XpRewards, TournamentFee,
     OfflineReward, DefaultCurrency, MissionReward);
ENUM(CurrencyType, Coins, Gems);

// The coin balance (Party/Coins). An amount of 0 or less, or more than there is, changes nothing. With a target, coins
// fly between it and the counter.
class Currency : public Asset {
public:
    int Value = 0;

    int GetValue() const { return Value; }
    void IncreaseCoins(int amount, CurrencyPlacement placement, Ref<Transform> target = nullptr);
    void DecreaseCoins(int amount, CurrencyPlacement placement, Ref<Transform> target = nullptr);

private:
    void OnLoad() override;
};

// The same for gems (Party/Gems).
class Gems : public Asset {
public:
    int GemsValue = 0;

    int GetGemsValue() const { return GemsValue; }
    void SetGemsValue(int value);
    void IncreaseGems(int amount, CurrencyPlacement placement, Ref<Transform> target = nullptr);
    void DecreaseGems(int amount, CurrencyPlacement placement, Ref<Transform> target = nullptr);

private:
    void OnLoad() override;
};

class CurrencyRewards : public Asset {
public:
    int WatchAdsFreeReward = 0;
};

// Party/Trophies.
class PlayerTrophyData : public Asset {
public:
    int GetPlayerTrophies() const;
    // Adds to the total.
    void SetPlayerTrophies(int amount);
};
