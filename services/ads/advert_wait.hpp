#pragma once

#include "engine/game.hpp"

// What the landscape and portrait advert managers share: a request that found no advert and waits for one.
struct AdvertWait {
    std::string messageOnNoInternetConected = "Ad Not Available, Please Check your Internet";
    std::string messageOnTryAgain = "Ad Not Available, Please Try Again";
    Ref<GameObject> waitingScreen;

protected:
    explicit AdvertWait(std::string refusalPlacement) : refusalPlacement_(std::move(refusalPlacement)) {}

    static bool IsNoInternetCondition() { return !Network::IsReachable(); }
    static AdvertError getLatestAdError(std::string_view error);
    // Looks every half second of real time, until `isReady` or the limit.
    static Routine WaitForAdvert(float limit, std::function<bool()> isReady);

    void OpenWaitingScreen(bool isFetching);
    void CloseWaitingScreen();
    void RefuseOffline();
    void RefuseAfterWaiting();
    void OnRewardedAdNotAvailable();

    bool isRuntimeAdLoading = false;
    std::string latestRewardedErrorMessage;
    Callback<> rewardedDelegateCache;
    Callback<> actionOnRewardNotGiven;
    Callback<> actionOnAdShown;

private:
    std::string refusalPlacement_;
};
