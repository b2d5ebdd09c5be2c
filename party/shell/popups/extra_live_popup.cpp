/*
 * Gives the player two ways out of the popup: watch an advert for lives, or go on without them.
 * Both record the revive status first and then run the caller's action through PlayGame.
 */
#include "party/shell/popups/extra_live_popup.hpp"

#include "services/services.hpp"

void ExtraLivePopup::OnCreate() {
    ExtraLiveBtn->clicked.Add(this, &ExtraLivePopup::OnExtraLiveButtonPressed);
    IgnoreBtn->clicked.Add(this, &ExtraLivePopup::OnIgnoreButtonPressed);
}

void ExtraLivePopup::OnExtraLiveButtonPressed() {
    MediationHandler& adverts = *MediationHandler::Instance;
    if (adverts.IsRewardedAdReady())
        return adverts.ShowRewardedVideo(RewardedPlacement::LivesRefill, {this, &ExtraLivePopup::GiveReward});
    CantPlayGameText(Utilities::AdsNotAvailableText());
    adverts.LoadRewardedVideo();
}

void ExtraLivePopup::CantPlayGameText(const std::string& message) {
    NoAdsText->text = message;
    // Ends the earlier notice, whose fade-out would otherwise hide this one.
    notice_.Kill();
    notice_ = Tween::Sequence(this).Then(Tween::Fade(NoAdsText, 1, 1)).Wait(3).Then(Tween::Fade(NoAdsText, 0, 0));
}

void ExtraLivePopup::OnIgnoreButtonPressed() {
    PlayerReviveStatus->SetPlayerReviveStatus(false);
    PlayGame();
}

void ExtraLivePopup::GiveReward() {
    PlayerReviveStatus->SetPlayerReviveStatus(true);
    // Sets the lives to 2 instead of adding 2, whatever was left.
    PreferenceHandler::PlayerTournamentLives.Set(2);
    PlayGame();
}

void ExtraLivePopup::PlayGame() {
    // The action is stored in the popup, so it runs before the popup is destroyed.
    Action();
    Destroy(object);
}

COMPONENT(ExtraLivePopup, Component, FIELDS(ExtraLiveBtn, IgnoreBtn, NoAdsText, PlayerReviveStatus));
