/*
 * Puts rewarded adverts through MediationHandler, AdsManager and the portrait manager, with the
 * outside world replaced by surroundings, where a test picks how adverts behave and whether there
 * is a network. Callbacks made by Note write down what was called and in which order, and the
 * game's event names show the steps between. Adverts take time to load and play, so the tests step
 * the game between a request and its outcome.
 */
#include <nlohmann/json.hpp>

#include "engine/content/library.hpp"
#include "services/ads/ads_manager.hpp"
#include "services/ads/portrait_adverts.hpp"
#include "services/services.hpp"
#include "tools/driver/driver.hpp"

using outside::AdvertBehaviour;
using outside::surroundings;

namespace {

// Starts each test in a scene holding only the portrait adverts' service. Because no advert is
// ready, a test that wants one must change surroundings.adverts itself and then load or wait.
class RewardedAdverts : public testing::Test {
protected:
    // With nothing of the menu's about, and no advert ready.
    void SetUp() override {
        surroundings.adverts = AdvertBehaviour::None;
        content::AddFile("Bare.scene.yaml", "- {use: Services/PortraitAdverts}");
        game.Load("Bare");
        game.Step(4);
        // Throws away the events of the start-up, so that a test reads only those it caused.
        game.TakeEventNames();
    }

    // Gives a callback that appends its word and a space to calls. Repeats and order both show:
    // "shown" followed by "reward" reads "shown reward ".
    Callback<> Note(std::string what) {
        return [this, what] { calls += what + " "; };
    }

    List<std::string> WaitingSteps() {
        return game.TakeEventNames().Where([](const std::string& name) { return name.starts_with("AdSpinner:"); });
    }

    Driver game;
    std::string calls;
};

}  // namespace

// The last case starts with time already stopped. It tells putting back the earlier scale, 0 here,
// from simply setting it to 1.
TEST_F(RewardedAdverts, ThePartyPaysOnlyForAWatchedAdvertAndAlwaysGivesTimeBack) {
    const std::tuple<AdvertBehaviour, float, std::string> cases[] = {
        {AdvertBehaviour::Reward, 1, "paid "}, {AdvertBehaviour::Abandon, 1, ""},     {AdvertBehaviour::Fail, 1, ""},
        {AdvertBehaviour::None, 1, ""},        {AdvertBehaviour::Reward, 0, "paid "},
    };
    for (const auto& [behaviour, timeScale, expected] : cases) {
        SCOPED_TRACE(static_cast<int>(behaviour));
        calls.clear();
        surroundings.adverts = behaviour;
        Time::SetScale(timeScale);
        MediationHandler::Instance->LoadRewardedVideo();
        game.Step(0.5f);

        const bool shown = MediationHandler::Instance->ShowOrExcuse(RewardedPlacement::FreeCoins, Note("paid"));
        // Asked for while the first advert is still up, this one must be dropped: "paid twice"
        // appears in none of the expected texts.
        MediationHandler::Instance->ShowRewardedVideo(RewardedPlacement::FreeCoins, Note("paid twice"));
        // An advert that is abandoned or fails still counts as shown. Only having none ready gives
        // false, and then the excuse is on screen and time keeps its scale.
        EXPECT_EQ(shown, behaviour != AdvertBehaviour::None);
        EXPECT_EQ(Time::Scale(), shown ? 0 : timeScale);
        game.StepFrames();
        EXPECT_EQ(game.Sees("Ad not available!"), !shown);

        game.Step(5);
        EXPECT_EQ(calls, expected);
        EXPECT_EQ(Time::Scale(), timeScale);
        EXPECT_FALSE(Constant::isWatchingAd);
    }
}

// No advert was loaded beforehand, so the first request has to wait for one. Time is stopped,
// which means the wait must not depend on scaled time, and the second request must leave no
// "other" in calls.
TEST_F(RewardedAdverts, TheWaitingScreenServesItsFirstRequestWhenAnAdvertComes) {
    AdsManager& ads = *AdsManager::Instance;
    ads.onWaitingScreenShown.Add(Note("wait"));
    ads.onWaitingScreenDisable.Add(Note("unwait"));
    ads.onAdDisplay.Add(Note("display"));
    ads.onAdClose.Add(Note("close"));
    surroundings.adverts = AdvertBehaviour::Reward;
    Time::SetScale(0);

    ads.ShowRewardedVideo(Note("reward"), Note("refused"), Note("shown"), true);
    ads.ShowRewardedVideo(Note("other"), Note("other"), Note("other"), true);
    game.Step(5);

    EXPECT_EQ(calls, "wait unwait display shown reward close ");
    EXPECT_EQ(WaitingSteps(), (List<std::string>{"AdSpinner:Show", "AdSpinner:AdRequest", "AdSpinner:AdLoaded",
                                                 "AdSpinner:Close", "AdSpinner:AdDisplayed"}));
    EXPECT_TRUE(ads.IsRewardedAdReady());
}

TEST_F(RewardedAdverts, TheCareerIsRefusedAfterTheRemoteWaitOrAtOnceOffline) {
    AdsManager& ads = *AdsManager::Instance;
    ads.ShowRewardedVideo(Note("reward"), Note("refused"), {}, false);
    ads.ShowRewardedVideo(Note("reward"), Note("refused"), {}, true);
    // Nothing is called for 3.8 seconds, and by 4.3 there is a single "refused " for the two
    // requests.
    game.Step(3.8f);
    EXPECT_EQ(calls, "");
    game.Step(0.5f);
    EXPECT_EQ(calls, "refused ");
    EXPECT_TRUE(game.Sees("Please Try Again"));

    // Collects the error codes of the failed shows since events were last taken, so a second call
    // sees only newer ones. The events must be JSON objects, as parse and value throw on anything
    // else.
    const auto refusals = [this] {
        List<int> codes;
        for (const std::string& event : game.TakeEvents())
            if (const auto json = nlohmann::json::parse(event); json.value("action", "") == "FailedShow")
                codes.Add(json.value("error", 0));
        return codes;
    };
    EXPECT_EQ(refusals(), List<int>{3}) << "the wait's refusal names the fetch's error, no fill";

    surroundings.networkOn = false;
    ads.ShowRewardedVideo(Note("reward"), Note("offline"), {}, true);
    // No step comes before this check: offline, the refusal must arrive within the call itself.
    EXPECT_EQ(calls, "refused offline ");
    EXPECT_TRUE(game.Sees("Please Check your Internet"));
    EXPECT_EQ(refusals(), List<int>{2}) << "and one offline names being offline";
}

// The next advert is asked for as the one shown closes, not while it shows, where the request would be lost.
TEST_F(RewardedAdverts, TheNextAdvertIsRequestedOnceTheShownOneCloses) {
    AdsManager& ads = *AdsManager::Instance;
    surroundings.adverts = AdvertBehaviour::Reward;
    ads.LoadRewardedVideo();
    game.Step(0.5f);
    // The first load made a request event of its own, which would otherwise head the list compared
    // below.
    game.TakeEventNames();
    // Asks for the next advert from inside the reward, while the shown one is still open. With the
    // call after it, that makes two early requests.
    ads.ShowRewardedVideo([&] { ads.LoadRewardedVideo(); }, {}, {}, true);
    ads.LoadRewardedVideo();  // as a caller that asks for the next one at once would
    game.Step(5);
    const List<std::string> expected = {"AdMob:rAd:ShowCall", "AdMob:rAd:WillDisplay", "AdMob:rAd:Displayed",
                                        "Admob:rAd:Reward",   "AdMob:rAd:Closed",      "AdMob:rAd:Request"};
    // Comparing the whole filtered list checks order and number together: one request, and that
    // one after the close.
    EXPECT_EQ(game.TakeEventNames().Where([&](const std::string& name) { return expected.Contains(name); }), expected);
    EXPECT_TRUE(ads.IsRewardedAdReady());
}

// With the last argument false and no advert ready, the refusal comes before any step. With true
// the request waits, and the second one made meanwhile must change neither the calls nor the
// recorded placement.
TEST_F(RewardedAdverts, ThePortraitManagerRefusesAtOnceOrWaitsAndReportsWhatWasPaid) {
    auto& ads = *AdmobAdmanagerforPortriatAds::instance;
    surroundings.adverts = AdvertBehaviour::Reward;
    ads.ShowRewardedVideo(Note("reward"), Note("shown"), Note("refused"), "Test", false);
    EXPECT_EQ(calls, "refused ");

    ads.ShowRewardedVideo(Note("reward"), Note("shown"), Note("refused"), "Test", true);
    ads.ShowRewardedVideo(Note("other"), Note("other"), Note("other"), "Other", true);
    game.Step(7);
    EXPECT_EQ(calls, "refused shown reward ");
    EXPECT_EQ(Constant::PlacementforAds, "Test");
    EXPECT_TRUE(game.TakeEventNames().Contains("paid_ad_impression"));
    EXPECT_TRUE(ads.IsRewardedAdReady());
}
