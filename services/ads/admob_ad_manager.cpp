/*
 * Keeps at most one rewarded advert at hand and takes it through request, showing and close. Loads
 * are accepted once OnStarted has run; OnFetched then stores the advert or the error.
 * ShowRewardedVideo presents a ready advert at once, and otherwise shows a toast or waits behind
 * the waiting screen for a fetch. A close and a failed showing both end in HandleClose, which
 * requests the next advert. The request state, the waiting flag and Constant::isWatchingAd keep
 * these paths from overlapping, so the order in which they are set matters.
 */
#include "engine/platform/outside/adverts.hpp"
#include "services/ads/ads_manager.hpp"
#include "services/ads/advert_events.hpp"
#include "services/ads/advert_wait.hpp"
#include "services/analytics/career_log.hpp"
#include "services/analytics/ga_handler.hpp"
#include "services/consent/gdpr_handler.hpp"
#include "services/ui_widgets/toast.hpp"

// Serves rewarded adverts from the advert service, one at a time.
class AdmobAdManager : public AdsManager, public AdvertWait {
public:
    Actions OnAdOpeningEvent;
    Actions OnAdClosedEvent;

    AdmobAdManager() : AdvertWait("RewardedAd") {}

    void LoadRewardedVideo() override {
        // Raised before the checks, so listeners hear it even when the request goes no further.
        onRewardedAdNotReadyEvent();
        // While an advert is showing, its close asks for the next one; a request made earlier would stand in the way
        // of that one.
        if (IsRewardedAdReady() || IsNoInternetCondition() || !IS_ADMOB_INITIALIZED || IsFetching() ||
            Constant::isWatchingAd)
            return;
        Adverts::LoadRewarded(Application::Setting("rewardedAdID"), {this, &AdmobAdManager::OnFetched});
        rewardedAdState = AdState::RequestGiven;
        GAHandler::LogAdEvent(AdvertAction::Request, kFetchPlacement);
        AdsGA_Helper::GA_Log(AdsGAEvents::LoadRewardedAd);
    }

    // The pointer is kept after a showing, so the advert itself has to say whether it can still be
    // shown.
    bool IsRewardedAdReady() const override { return rewardBasedVideo && rewardBasedVideo->CanShow(); }

    void ShowRewardedVideo(Callback<> reward, Callback<> onRewardNotGiven, Callback<> onAdShown,
                           bool shouldShowRuntimeLoading) override {
        // While the waiting screen is up, a second request is dropped whole. Storing its callbacks
        // would overwrite those of the request that is waiting.
        if (isRuntimeAdLoading) return;
        actionOnAdShown = std::move(onAdShown);
        if (IsRewardedAdReady()) return Present(std::move(reward));

        actionOnRewardNotGiven = std::move(onRewardNotGiven);
        if (!shouldShowRuntimeLoading) {
            Toast::current->Show(messageOnTryAgain);
            LoadRewardedVideo();
        } else if (IsNoInternetCondition()) {
            RefuseOffline();
        } else {
            rewardedDelegateCache = std::move(reward);
            LoadAdOnRuntime();
        }
    }

private:
    enum class AdState { RequestGiven, RequestNotGiven };
    static constexpr char kFetchPlacement[] = "RewardedPlacemnet";
    static constexpr char currentRewardedVideoPlacement[] = "RewardedPlacemnetTimer";

    // True from the request until OnFetched, which clears it whether or not an advert came.
    bool IsFetching() const { return rewardedAdState == AdState::RequestGiven; }

    void Init() override {
        AdsGA_Helper::GA_Log(AdsGAEvents::Initializing);
        Adverts::Start({this, &AdmobAdManager::OnStarted});
        // Does not wait for OnStarted: listeners learn that the start was requested, while loads
        // are still refused until IS_ADMOB_INITIALIZED is set.
        AdsInitialized();
    }

    void OnStarted(List<AdvertAdapter> adapters) {
        IS_ADMOB_INITIALIZED = true;
        AdsGA_Helper::GA_Log(AdsGAEvents::Initialized);
        adapters_ = std::move(adapters);
        TellNetworks();
        // The player may answer after the start. If the networks were told false, a later yes is
        // passed on, and another no changes nothing.
        GDPRHandler::answered.Add(this, [this] {
            if (GDPRHandler::UserConsents() != toldConsent_) TellNetworks();
        });
    }

    void TellNetworks() {
        // Set before the loop, because MediationAdapterConsent passes on this member and does not
        // ask again.
        toldConsent_ = GDPRHandler::UserConsents();
        for (const AdvertAdapter& adapter : adapters_) {
            if (adapter.ready)
                MediationAdapterConsent(adapter.name);
            else
                Logger::Log("Advert adapter not ready: " + adapter.name);
        }
    }

    // Finds the network by a case-sensitive piece of the adapter's name. The branches are tried in
    // order and the first match wins, so the configured fragment goes before the fixed ones.
    void MediationAdapterConsent(const std::string& AdapterClassname) const {
        const auto is = [&](const std::string& fragment) {
            // A search for an empty string succeeds in every name, so without this check an empty
            // setting would claim all adapters for the first branch.
            return !fragment.empty() && AdapterClassname.find(fragment) != std::string::npos;
        };
        if (is(Application::Setting("firstAdNetworkFragment"))) {
            Adverts::SetConsent(AdapterClassname, toldConsent_);
            Log("Admob:Consent:" + Application::Setting("firstAdNetworkName"), true);
        } else if (is("applovin")) {
            Adverts::SetConsent(AdapterClassname, toldConsent_);
            Log("Admob:Consent:AppLovin", true);
        } else if (is("ironsource")) {
            Log("Admob:Consent:IronSource", true);
        }
    }

    void OnFetched(AdvertFetch fetch) {
        // Cleared before the result is looked at, so a failed fetch does not block the next
        // request. Nothing is retried here; the next call of LoadRewardedVideo does that.
        rewardedAdState = AdState::RequestNotGiven;
        if (!fetch.advert) {
            AdsGA_Helper::GA_Log(AdsGAEvents::RewardedAdNoInventory);
            latestRewardedErrorMessage = fetch.error;
            return;
        }
        rewardBasedVideo = fetch.advert;
        rewardBasedVideo->opened.Add(this, &AdmobAdManager::OnOpened);
        rewardBasedVideo->closed.Add(this, &AdmobAdManager::OnClosed);
        // A failed showing must also raise onAdClose and clear isWatchingAd, or the game would
        // stay paused and no further advert would load. OnAdClosedEvent is left to real closes.
        rewardBasedVideo->failedToShow.Add(this, [this](std::string) { HandleClose(); });
        AdsGA_Helper::GA_Log(AdsGAEvents::RewardedAdLoaded);
        GAHandler::LogAdEvent(AdvertAction::Loaded, kFetchPlacement);
        onRewardedAdReadyEvent();
    }

    // Used for a ready advert and for one that was waited for. Everything is set before Show,
    // since the advert's callbacks rely on it: OnRewarded takes NotifyReward, and HandleClose
    // clears isWatchingAd.
    void Present(Callback<> reward) {
        Constant::isAppOpenAd_NoDisplay = true;
        onAdDisplay();
        actionOnAdShown();
        Constant::isWatchingAd = true;
        NotifyReward = std::move(reward);
        AdsGA_Helper::GA_Log(AdsGAEvents::ShowRewardedAd);
        AdsGA_Helper::GA_Log(AdsGAEvents::RewardedAdWillDisplay);
        rewardBasedVideo->Show({this, &AdmobAdManager::OnRewarded});
    }

    void OnOpened() {
        OnAdOpeningEvent();
        GAHandler::LogAdEvent(AdvertAction::Show, currentRewardedVideoPlacement);
        AdsGA_Helper::GA_Log(AdsGAEvents::RewardedAdDisplayed);
    }

    void OnRewarded() {
        AdmobGA_Helper::GA_Log(AdmobGAEvents::RewardedAdReward);
        GAHandler::LogAdEvent(AdvertAction::RewardReceived, "RewardedAd");
        // Emptied before it runs, so a second reward signal for the same advert cannot pay again.
        std::exchange(NotifyReward, {})();
    }

    void OnClosed() {
        OnAdClosedEvent();
        HandleClose();
    }

    void HandleClose() {
        AdsGA_Helper::GA_Log(AdsGAEvents::RewardedAdClosed);
        onAdClose();
        // Has to come before the load, which returns early while an advert counts as being
        // watched. Listeners of onAdClose above still see it as true.
        Constant::isWatchingAd = false;
        LoadRewardedVideo();
    }

    void LoadAdOnRuntime() {
        OpenWaitingScreen(IsFetching());
        // A fetch already on its way is waited for and not doubled.
        if (!IsFetching()) LoadRewardedVideo();
        Run(WaitingScreenRoutine());
    }

    Routine WaitingScreenRoutine() {
        onWaitingScreenShown();
        co_yield WaitForAdvert(waitBetweenRewardedNotLoadedRequest, [this] { return IsRewardedAdReady(); });
        // Kept in a variable, so that the events and the branch below act on the same answer even
        // if the advert's state changes in between.
        const bool found = IsRewardedAdReady();
        if (found) LogWaitingScreen("AdLoaded");
        onWaitingScreenDisable();
        CloseWaitingScreen();
        if (found) {
            LogWaitingScreen("AdDisplayed");
            Present(rewardedDelegateCache);
        } else {
            RefuseAfterWaiting();
        }
    }

    bool IS_ADMOB_INITIALIZED = false;
    AdState rewardedAdState = AdState::RequestNotGiven;
    std::shared_ptr<RewardedAdvert> rewardBasedVideo;
    Callback<> NotifyReward;
    List<AdvertAdapter> adapters_;
    // The answer last passed to the networks, compared when the player answers again.
    bool toldConsent_ = false;
};
COMPONENT(AdmobAdManager, AdsManager,
          FIELDS(waitingScreen, messageOnNoInternetConected, messageOnTryAgain, OnAdOpeningEvent, OnAdClosedEvent));
