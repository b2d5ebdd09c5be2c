/*
 * Turns the steps of the advert flows into the texts of design events. Each helper looks its value
 * up in a table built on its first call and hands the text to Constant::LogDesignEvent.
 */
#include "services/ads/advert_events.hpp"

#include "services/analytics/career_log.hpp"

void AdsGA_Helper::GA_Log(AdsGAEvents log) {
    using enum AdsGAEvents;
    // A new enumerator needs a row here, as std::map::at throws std::out_of_range for a missing
    // key.
    static const std::map<AdsGAEvents, std::string> kTexts{
        {Initializing, "Initializing"},
        {Initialized, "Initialized"},
        {LoadRewardedAd, "rAd:Request"},
        {RewardedAdLoaded, "rAd:Loaded"},
        {RewardedAdNoInventory, "rAd:NoInventory"},
        {ShowRewardedAd, "rAd:ShowCall"},
        {RewardedAdWillDisplay, "rAd:WillDisplay"},
        {RewardedAdDisplayed, "rAd:Displayed"},
        {RewardedAdClosed, "rAd:Closed"},
        {RewardedAdPortraitPaidEvent, "MiniGame:rAd:adRevenueEvent"},
    };
    // The prefix is added here, so LoadRewardedAd goes out as "AdMob:rAd:Request".
    Constant::LogDesignEvent("AdMob:" + kTexts.at(log));
}

void AdmobGA_Helper::GA_Log(AdmobGAEvents log) {
    using enum AdmobGAEvents;
    // These texts are complete and get no prefix, and theirs is spelled "Admob", so the two tables
    // cannot simply be merged.
    static const std::map<AdmobGAEvents, std::string> kTexts{
        {RewardedAdReward, "Admob:rAd:Reward"},
        {LoadRewardedPortraitAd, "Admob:MiniGame:rAd:Request"},
        {RewardedPortraitAdLoaded, "Admob:MiniGame:rAd:Loaded"},
        {RewardedPortraitAdNoInventory, "Admob:MiniGame:rAd:NoInventory"},
        {ShowRewardedPortraitAd, "Admob:MiniGame:rAd:ShowCall"},
        {RewardedPortraitAdWillDisplay, "Admob:MiniGame:rAd:WillDisplay"},
        {RewardedPortraitAdDisplayed, "Admob:MiniGame:rAd:Displayed"},
        {RewardedPortraitAdReward, "Admob:MiniGame:rAd:Rewarded"},
        {RewardedPortraitAdClosed, "Admob:MiniGame:rAd:Closed"},
    };
    Constant::LogDesignEvent(kTexts.at(log));
}

void LogWaitingScreen(std::string_view step) { Constant::LogDesignEvent(fmt::format("AdSpinner:{}", step)); }
