#pragma once

#include "engine/game.hpp"

// The career's rewarded adverts. PlatformManager creates the backend behind it.
class AdsManager : public Component {
public:
    static inline Ref<AdsManager> Instance;
    static inline Event<> onRewardedAdReadyEvent;     // an advert has finished loading
    static inline Event<> onRewardedAdNotReadyEvent;  // at the start of every load request
    static inline Event<> onAdsInitialized_Event;

    Event<> onAdDisplay;  // just before an advert is presented
    Event<> onAdClose;    // follows every onAdDisplay, even when the advert failed
    Event<> onWaitingScreenShown;
    Event<> onWaitingScreenDisable;
    float waitBetweenRewardedNotLoadedRequest = 3;  // real seconds that the waiting screen waits

    virtual void LoadRewardedVideo() = 0;
    virtual bool IsRewardedAdReady() const = 0;
    // With no advert ready, `shouldShowRuntimeLoading` waits for one behind the waiting screen and calls
    // `onRewardNotGiven` if none comes; without it there is only a toast. An advert closed early calls neither.
    virtual void ShowRewardedVideo(Callback<> reward, Callback<> onRewardNotGiven, Callback<> onAdShown,
                                   bool shouldShowRuntimeLoading) = 0;

protected:
    virtual void Init() = 0;
    static void AdsInitialized() { onAdsInitialized_Event(); }
    static void Log(std::string_view log, bool isGALog);

private:
    void OnCreate() final;
    void OnStart() final { Init(); }
};
