#pragma once

#include "engine/game.hpp"

// The offer that a rewarded advert is watched for.
ENUM(RewardedPlacement, DailyRewardClaimNext, WinReward2X, FailReward2X, FreeCoins, FreeGems, TournamentEntryByRad,
     SelectMiniGame, LivesRefill, CharacterUnlock, CharacterUnlockVgb, PracticeRevive, OfflineReward,
     CharacterUnlockProgression);

// The party game's rewarded adverts; live from the splash scene on. A button usually needs one line:
//     MediationHandler::Instance->ShowOrExcuse(RewardedPlacement::FreeCoins, {this, &Store::GrantCoins});
class MediationHandler : public Component {
public:
    static inline Ref<MediationHandler> Instance;

    // Call it when a screen with an offer opens; calling it again does no harm.
    void LoadRewardedVideo();
    bool IsRewardedAdReady() const;
    // Game time stands still under the advert. Once it has closed and the time scale is back, `reward` runs if the
    // player watched to the end. Does nothing unless an advert is ready.
    void ShowRewardedVideo(RewardedPlacement placement, Callback<> reward);
    // Shows the advert if one is ready. If not, fetches one, toasts Utilities::AdsNotAvailableText and returns false.
    bool ShowOrExcuse(RewardedPlacement placement, Callback<> reward);

private:
    void OnCreate() override;
    void OnAdClose();

    Callback<> earned_;
    float timeScale_ = 1;
};
