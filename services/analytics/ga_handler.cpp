/*
 * Forwards analytics events and, when remote values are announced, copies six of them into stored
 * preferences. OnCreate subscribes to the update and then starts the service. The update handler
 * raises OnGAConfigsLoaded_Event after the last value is stored, so listeners read the new
 * settings.
 */
#include "services/analytics/ga_handler.hpp"

#include "services/analytics/remote_reading.hpp"
#include "services/constants/utilities.hpp"
#include "services/prefs/preference_handler.hpp"

namespace {

// The setting's own fallback stands in for a missing remote value. Text that is not a whole
// number, such as "abc", yields nothing and leaves the stored number as it was.
void StoreNumber(std::string_view key, const Stored<int>& target) {
    if (const auto number = RemoteNumber(key, target.fallback)) target.Set(*number);
}

}  // namespace

void GAHandler::LogDesignEvent(std::string_view eventName) { Analytics::Design(eventName); }

void GAHandler::LogProgressionEvent(ProgressionStatus status, std::string_view world, std::string_view point,
                                    std::string_view phase, int score) {
    Analytics::Progression(status, world, fmt::format("{}{}", point, Utilities::currentEpisode), phase, score);
}

void GAHandler::LogResourceEvent(ResourceFlow flow, std::string_view currency, float amount, std::string_view itemType,
                                 std::string_view itemId) {
    Analytics::Resource(flow, currency, amount, itemType, itemId);
}

void GAHandler::LogAdEvent(AdvertAction action, std::string_view placement, AdvertError error) {
    Analytics::Advert(action, "admob", placement, error);
}

void GAHandler::Log(std::string_view text) { engine::Log::Info("{}", text); }

void GAHandler::OnCreate() {
    // Subscribed before the service starts, so an update announced during the start is not missed.
    RemoteValues::updated.Add(MyOnRemoteConfigsUpdateFunction);
    Analytics::Start();
    Log("GA:Init called");
}

void GAHandler::MyOnRemoteConfigsUpdateFunction() {
    using namespace PreferenceHandler;
    // These two texts are stored as received, without the check that the numbers below go through.
    remoteLevelSequence.Set(RemoteValues::Get("LevelSequence", "1,4,3,7,2,4,10,9,6,1"));
    GameUnlockPrice.Set(RemoteValues::Get("GameUnlockPrice", GameUnlockPrice.fallback));
    StoreNumber("TournamentFee", FeeForPlayingTournament);
    StoreNumber("InternetCheck", IsInternetCheckOn);
    StoreNumber("LoadSecondRad", LoadSecondRad);
    StoreNumber("RandomButtonSwap", SwapRewardButtons);
    OnGAConfigsLoaded_Event();
    Log("Remote values stored");
}

COMPONENT(GAHandler, Component);
