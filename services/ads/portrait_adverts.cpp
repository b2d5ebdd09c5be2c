/*
 * Runs the portrait rewarded adverts with their own status, apart from the landscape manager, and
 * reports what each one earned. rAdStatus follows an advert from Loading to Loaded or NoInventory,
 * and back to NotLoaded once it has opened, failed or closed. ShowRewardedVideo stores the
 * caller's callbacks, then presents, refuses or waits; Present and the refusals take them from
 * there. Two seconds after a close the next load is requested.
 */
#include "services/ads/portrait_adverts.hpp"

#include "services/ads/advert_events.hpp"
#include "services/analytics/career_log.hpp"
#include "services/analytics/ga_handler.hpp"
#include "services/ui_widgets/toast.hpp"

namespace {

constexpr char kPlacement[] = "RewardedPortraitPlacemnet";
constexpr char kShowPlacement[] = "RewardedPortraitPlacemnetTimer";

}  // namespace

void AdmobAdmanagerforPortriatAds::OnCreate() {
    // The first one created stays the shared instance; later ones do not replace it.
    if (!instance) instance = this;
}

void AdmobAdmanagerforPortriatAds::OnStart() {
    // Looked up three seconds after the start. Until then paidEvents_ is unset, and a payment that
    // arrives earlier is not reported.
    Invoke([this] { paidEvents_ = Find<FirebaseAdmobPaidAdEvents>(); }, 3);
}

void AdmobAdmanagerforPortriatAds::LoadRewardedVideo() {
    // A call with an advert at hand, during a load or offline changes nothing, so callers need not
    // check first.
    if (IsRewardedAdReady() || rAdStatus == AdLoadingStatus::Loading || IsNoInternetCondition()) return;
    rewardBasedVideo.reset();
    // Set before the request goes out, so that it cannot overwrite the status that OnFetched sets.
    rAdStatus = AdLoadingStatus::Loading;
    AdmobGA_Helper::GA_Log(AdmobGAEvents::LoadRewardedPortraitAd);
    GAHandler::LogAdEvent(AdvertAction::Request, kPlacement);
    Adverts::LoadRewarded(Application::Setting("ADMOB_REWARDED_AD_ID"),
                          {this, &AdmobAdmanagerforPortriatAds::OnFetched});
}

void AdmobAdmanagerforPortriatAds::OnFetched(AdvertFetch fetch) {
    if (!fetch.advert) {
        rAdStatus = AdLoadingStatus::NoInventory;
        AdmobGA_Helper::GA_Log(AdmobGAEvents::RewardedPortraitAdNoInventory);
        // Kept until a refusal is logged, where it becomes the reason.
        latestRewardedErrorMessage = fetch.error;
        return;
    }
    rAdStatus = AdLoadingStatus::Loaded;
    AdmobGA_Helper::GA_Log(AdmobGAEvents::RewardedPortraitAdLoaded);
    GAHandler::LogAdEvent(AdvertAction::Loaded, kPlacement);
    rewardBasedVideo = fetch.advert;
    rewardBasedVideo->opened.Add(this, &AdmobAdmanagerforPortriatAds::OnOpened);
    rewardBasedVideo->closed.Add(this, &AdmobAdmanagerforPortriatAds::OnClosed);
    // Frees the status so that another load can start. Neither the reward nor the refusal callback
    // is run.
    rewardBasedVideo->failedToShow.Add(this, [this](std::string) { rAdStatus = AdLoadingStatus::NotLoaded; });
    // The adapter's name is taken now and carried along, so the payment is credited to the network
    // that supplied this advert.
    rewardBasedVideo->paid.Add(this, [this, adapter = rewardBasedVideo->Adapter()](AdvertValue value) {
        if (paidEvents_) paidEvents_->RewardedPortraitAd_OnPaidEvent(value, adapter);
    });
}

void AdmobAdmanagerforPortriatAds::ShowRewardedVideo(Callback<> reward, Callback<> onAdShown,
                                                     Callback<> rewardNotGivenDelegate, std::string Placement,
                                                     bool shouldShowRuntimeLoading) {
    if (isRuntimeAdLoading) return;
    // Stored after the check above, so a request that comes during a wait leaves the waiting one's
    // callbacks alone. Both Present and the refusals read these members.
    rewardedDelegateCache = std::move(reward);
    actionOnAdShown = std::move(onAdShown);
    actionOnRewardNotGiven = std::move(rewardNotGivenDelegate);
    RewardedPlacementCache = std::move(Placement);
    if (IsRewardedAdReady()) return Present();

    if (!shouldShowRuntimeLoading) {
        Toast::current->Show(messageOnTryAgain);
        // Here a refusal answers the caller even without the waiting screen, and the load after it
        // is for the next try.
        OnRewardedAdNotAvailable();
        LoadRewardedVideo();
    } else if (IsNoInternetCondition()) {
        RefuseOffline();
    } else {
        LoadAdOnRuntime();
    }
    GAHandler::LogAdEvent(AdvertAction::FailedShow, kPlacement, getLatestAdError(latestRewardedErrorMessage));
}

void AdmobAdmanagerforPortriatAds::Present() {
    actionOnAdShown();
    // Set before Show, because CallReward takes it from here when the advert pays out.
    NotifyReward = rewardedDelegateCache;
    Constant::PlacementforAds = RewardedPlacementCache;
    AdmobGA_Helper::GA_Log(AdmobGAEvents::ShowRewardedPortraitAd);
    Constant::isAppOpenAd_NoDisplay = true;
    AdmobGA_Helper::GA_Log(AdmobGAEvents::RewardedPortraitAdWillDisplay);
    rewardBasedVideo->Show({this, &AdmobAdmanagerforPortriatAds::CallReward});
}

void AdmobAdmanagerforPortriatAds::OnOpened() {
    // An opened advert is used up, so its status is cleared now and not at the close.
    rAdStatus = AdLoadingStatus::NotLoaded;
    AdmobGA_Helper::GA_Log(AdmobGAEvents::RewardedPortraitAdDisplayed);
    GAHandler::LogAdEvent(AdvertAction::Show, kShowPlacement);
    openedAt_ = Time::RealNow();
}

void AdmobAdmanagerforPortriatAds::CallReward() {
    AdmobGA_Helper::GA_Log(AdmobGAEvents::RewardedPortraitAdReward);
    GAHandler::LogAdEvent(AdvertAction::RewardReceived, kPlacement);
    // Taken out before it runs, so one advert pays once even if the signal is repeated.
    std::exchange(NotifyReward, {})();
}

void AdmobAdmanagerforPortriatAds::OnClosed() {
    rAdStatus = AdLoadingStatus::NotLoaded;
    AdmobGA_Helper::GA_Log(AdmobGAEvents::RewardedPortraitAdClosed);
    // Opened at 100.0 and closed at 130.5, this logs 30.5s. Real time is used, so a changed time
    // scale does not alter it.
    Constant::Log(fmt::format("{}: {:.1f}s", kShowPlacement, Time::RealNow() - openedAt_));
    Invoke(&AdmobAdmanagerforPortriatAds::LoadRewardedVideo, 2);
}

void AdmobAdmanagerforPortriatAds::LoadAdOnRuntime() {
    // The status is read before the load below, which would turn it to Loading and make a new
    // request look like an old one.
    OpenWaitingScreen(rAdStatus == AdLoadingStatus::Loading);
    LoadRewardedVideo();
    Run(WaitingScreenRoutine());
}

Routine AdmobAdmanagerforPortriatAds::WaitingScreenRoutine() {
    co_yield WaitForAdvert(waitBetweenRewardedNotLoadedRequest, [this] { return IsRewardedAdReady(); });
    // Closed before either outcome, so that a callback run by Present or the refusal can make a
    // new request without being turned away.
    CloseWaitingScreen();
    if (IsRewardedAdReady()) {
        LogWaitingScreen("AdDisplayed");
        Present();
    } else {
        RefuseAfterWaiting();
    }
}

COMPONENT(AdmobAdmanagerforPortriatAds, Component,
          FIELDS(waitingScreen, waitBetweenRewardedNotLoadedRequest, messageOnNoInternetConected, messageOnTryAgain),
          ACTIONS(LoadRewardedVideo));

// The amount comes in millionths of the currency: 1500000 stands for 1.5 units.
void FirebaseAdmobPaidAdEvents::RewardedPortraitAd_OnPaidEvent(const AdvertValue& adValue, const std::string& adapter) {
    Constant::Log(fmt::format("Portrait advert paid {} millionths of {}", adValue.micros, adValue.currency));
    HandleAdPaidEvent("rAd", adValue, adapter);
    AdsGA_Helper::GA_Log(AdsGAEvents::RewardedAdPortraitPaidEvent);
}

void FirebaseAdmobPaidAdEvents::HandleAdPaidEvent(const std::string& adType, const AdvertValue& adValue,
                                                  const std::string& adAdapter) {
    // The value is sent in millionths as received, so whoever reads the event has to divide it.
    RevenueAnalytics::Send("paid_ad_impression", {{"valuemicros", adValue.micros},
                                                  {"currency", adValue.currency},
                                                  {"precision", adValue.precision},
                                                  {"adunitid", adType},
                                                  {"network", adAdapter}});
}

COMPONENT(FirebaseAdmobPaidAdEvents, Component);

// Runs the analytics service that takes the paid impressions.
class FirebaseHandler : public Component {
    // Collecting is on from this component's start until the application quits.
    void OnStart() override { RevenueAnalytics::SetCollecting(true); }
    void OnApplicationQuit() override { RevenueAnalytics::SetCollecting(false); }
};
COMPONENT(FirebaseHandler, Component);
