/*
 * Pauses the game around a rewarded advert and pays the reward after the close. The advert's
 * reward signal merely parks the callback in earned_; OnAdClose restores the time scale and then
 * runs it.
 */
#include "services/ads/mediation_handler.hpp"

#include "services/ads/ads_manager.hpp"
#include "services/analytics/career_log.hpp"
#include "services/constants/utilities.hpp"
#include "services/ui_widgets/toast.hpp"

void MediationHandler::OnCreate() {
    if (!Instance) Instance = this;
}

void MediationHandler::LoadRewardedVideo() {
    if (AdsManager::Instance) AdsManager::Instance->LoadRewardedVideo();
}

bool MediationHandler::IsRewardedAdReady() const {
    return AdsManager::Instance && !Constant::isWatchingAd && AdsManager::Instance->IsRewardedAdReady();
}

void MediationHandler::ShowRewardedVideo(RewardedPlacement placement, Callback<> reward) {
    // Also makes sure that AdsManager::Instance is set for the lines below.
    if (!IsRewardedAdReady()) return;
    Constant::Log(fmt::format("Rewarded advert for {}", placement));
    timeScale_ = Time::Scale();
    Time::SetScale(0);
    // Attached for one showing and removed in OnAdClose, or a later close would be handled twice.
    AdsManager::Instance->onAdClose.Add(this, &MediationHandler::OnAdClose);
    AdsManager::Instance->ShowRewardedVideo({this, [this, reward] { earned_ = reward; }}, {}, {}, false);
}

bool MediationHandler::ShowOrExcuse(RewardedPlacement placement, Callback<> reward) {
    if (IsRewardedAdReady()) {
        ShowRewardedVideo(placement, std::move(reward));
        return true;
    }
    LoadRewardedVideo();
    Toast::current->Show(Utilities::AdsNotAvailableText());
    return false;
}

void MediationHandler::OnAdClose() {
    AdsManager::Instance->onAdClose.Remove(this, &MediationHandler::OnAdClose);
    // A real-time call may have set another scale meanwhile, and that one holds.
    if (Time::Scale() == 0) Time::SetScale(timeScale_);
    // After an advert closed early, earned_ is empty and nothing is paid. Emptying it here keeps
    // one reward from being paid at the next close.
    std::exchange(earned_, {})();
}

COMPONENT(MediationHandler, Component);
