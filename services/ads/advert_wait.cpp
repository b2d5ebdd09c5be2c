/*
 * Holds the waiting and refusing that both advert managers go through when no advert is ready.
 * OpenWaitingScreen and CloseWaitingScreen bracket the wait, and both refusals show a toast and
 * end in OnRewardedAdNotAvailable, which answers the caller.
 */
#include "services/ads/advert_wait.hpp"

#include "services/ads/advert_events.hpp"
#include "services/analytics/ga_handler.hpp"
#include "services/ui_widgets/toast.hpp"

AdvertError AdvertWait::getLatestAdError(std::string_view error) {
    // The whole text must match exactly; anything else, an empty message included, counts as
    // Unknown.
    if (error == "Offline") return AdvertError::Offline;
    if (error == "NoFill") return AdvertError::NoFill;
    if (error == "InternalError") return AdvertError::InternalError;
    if (error == "InvalidRequest") return AdvertError::InvalidRequest;
    if (error == "UnableToPrecached") return AdvertError::UnableToPrecache;
    return AdvertError::Unknown;
}

Routine AdvertWait::WaitForAdvert(float limit, std::function<bool()> isReady) {
    constexpr float kInterval = 0.5f;
    // With a limit of 3 it looks at 0, 0.5 and so on up to 2.5, six times in all, and ends after
    // the sixth wait without another look. Callers therefore check for themselves afterwards.
    for (float elapsed = 0; elapsed < limit && !isReady(); elapsed += kInterval) co_yield RealSeconds(kInterval);
}

void AdvertWait::OpenWaitingScreen(bool isFetching) {
    // The managers refuse new shows while this is set, so each opening needs its
    // CloseWaitingScreen.
    isRuntimeAdLoading = true;
    waitingScreen->SetActive(true);
    LogWaitingScreen("Show");
    LogWaitingScreen(isFetching ? "AlreadyLoading" : "AdRequest");
}

void AdvertWait::CloseWaitingScreen() {
    LogWaitingScreen("Close");
    waitingScreen->SetActive(false);
    isRuntimeAdLoading = false;
}

void AdvertWait::RefuseOffline() {
    LogWaitingScreen("InternetNotAvailable");
    latestRewardedErrorMessage = "Offline";  // the refusal's reason is this one, not the last fetch's
    Toast::current->Show(messageOnNoInternetConected);
    OnRewardedAdNotAvailable();
}

void AdvertWait::RefuseAfterWaiting() {
    Toast::current->Show(messageOnTryAgain);
    OnRewardedAdNotAvailable();
    LogWaitingScreen("AdNotLoaded");
}

void AdvertWait::OnRewardedAdNotAvailable() {
    // Cleared first, since the caller may answer with a new request.
    actionOnAdShown = rewardedDelegateCache = nullptr;
    std::exchange(actionOnRewardNotGiven, {})();
    GAHandler::LogAdEvent(AdvertAction::FailedShow, refusalPlacement_, getLatestAdError(latestRewardedErrorMessage));
}
