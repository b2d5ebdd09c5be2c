#pragma once

#include "party/shell/tournament/tournament_data.hpp"

// Offers lives for an advert.
class ExtraLivePopup : public Component {
public:
    Ref<Button> ExtraLiveBtn, IgnoreBtn;
    Ref<Text> NoAdsText;
    Ref<::PlayerReviveStatus> PlayerReviveStatus;

    // What to run when the popup closes.
    void SetAction(Callback<> action) { Action = std::move(action); }

private:
    void OnCreate() override;
    void OnExtraLiveButtonPressed();
    void OnIgnoreButtonPressed();
    void CantPlayGameText(const std::string& message);
    void GiveReward();
    void PlayGame();

    Callback<> Action;
    Tween notice_;
};
