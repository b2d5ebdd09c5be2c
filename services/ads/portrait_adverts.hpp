#pragma once

#include "engine/platform/outside/adverts.hpp"
#include "services/ads/advert_wait.hpp"

// Reports what each portrait advert earned.
class FirebaseAdmobPaidAdEvents : public Component {
public:
    void RewardedPortraitAd_OnPaidEvent(const AdvertValue& adValue, const std::string& adapter);
    void HandleAdPaidEvent(const std::string& adType, const AdvertValue& adValue, const std::string& adAdapter);
};

// Rewarded adverts for the scenes in portrait orientation, with a waiting screen of their own.
class AdmobAdmanagerforPortriatAds : public Component, public AdvertWait {
public:
    static inline Ref<AdmobAdmanagerforPortriatAds> instance;
    float waitBetweenRewardedNotLoadedRequest = 3;

    AdmobAdmanagerforPortriatAds() : AdvertWait("RewardedPortraitAd") {}

    void LoadRewardedVideo();
    bool IsRewardedAdReady() const { return rewardBasedVideo && rewardBasedVideo->CanShow(); }
    // Mind the order of the callbacks, which is not AdsManager's.
    void ShowRewardedVideo(Callback<> reward, Callback<> onAdShown, Callback<> rewardNotGivenDelegate,
                           std::string Placement, bool shouldShowRuntimeLoading);

private:
    enum class AdLoadingStatus { Loaded, NotLoaded, Loading, NoInventory };

    void OnCreate() override;
    void OnStart() override;
    void OnFetched(AdvertFetch fetch);
    void Present();
    void OnOpened();
    void CallReward();
    void OnClosed();
    void LoadAdOnRuntime();
    Routine WaitingScreenRoutine();

    AdLoadingStatus rAdStatus = AdLoadingStatus::NotLoaded;
    std::shared_ptr<RewardedAdvert> rewardBasedVideo;
    Callback<> NotifyReward;
    std::string RewardedPlacementCache;
    Ref<FirebaseAdmobPaidAdEvents> paidEvents_;
    float openedAt_ = 0;
};
