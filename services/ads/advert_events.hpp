/*
 * Names the steps of the advert flows that are logged, with one function for each family of
 * events, so that callers pass a value and the texts stay in one place.
 */
#pragma once

#include <string_view>

enum class AdsGAEvents {
    Initializing,
    Initialized,
    LoadRewardedAd,
    RewardedAdLoaded,
    RewardedAdNoInventory,
    ShowRewardedAd,
    RewardedAdWillDisplay,
    RewardedAdDisplayed,
    RewardedAdClosed,
    RewardedAdPortraitPaidEvent,
};

enum class AdmobGAEvents {
    RewardedAdReward,
    LoadRewardedPortraitAd,
    RewardedPortraitAdLoaded,
    RewardedPortraitAdNoInventory,
    ShowRewardedPortraitAd,
    RewardedPortraitAdWillDisplay,
    RewardedPortraitAdDisplayed,
    RewardedPortraitAdReward,
    RewardedPortraitAdClosed,
};

// The design events of the advert flows.
namespace AdsGA_Helper {
void GA_Log(AdsGAEvents log);
}

namespace AdmobGA_Helper {
void GA_Log(AdmobGAEvents log);
}

// Takes free text, so "Close" is logged as "AdSpinner:Close".
void LogWaitingScreen(std::string_view step);
