#pragma once

#include "party/shell/popups/popups_manager.hpp"
#include "party/shell/tournament/tournament_data.hpp"

// Base of every mini-game's UI manager: the HUD of the mode being played, its counter, and the round's toasts.
class TournamentUI : public Component {
public:
    Ref<GameObject> simpleGameplayHud, tournamentHud;
    Ref<GameObject> TournamentLive;  // the hearts
    Ref<Button> homeTournamentButton;
    Ref<Text> qualifiedPlayers, roundTypeText;
    Ref<PlayerReviveStatus> PlayerReviveStatue;
    Ref<GameObject> extraLifeOffer;  // on the start panel; shown while lives can be had

    void SetUi();
    void ShowExtraLifePopup();
    // Stops time and shows the pause popup.
    void Pause();
    void LeaveToMenu();

    // An override calls this first.
    void OnCreate() override;

protected:
    // Shows LevelComplete or LevelFail after a while. In a tournament the round's triggers take over instead.
    void ShowPracticeResult(PopupName popup, float delay);

private:
    void ConfirmQuit();
    void SetRoundTypeText(std::string type) { roundTypeText->text = std::move(type); }
    void SetCounterText(int count, int limit) { qualifiedPlayers->text = fmt::format("{}/{}", count, limit); }
    void Qualified(int delay) { ShowLater(PopupName::ToastQualified, delay); }
    void Eliminated(int delay) { ShowLater(PopupName::ToastEliminated, delay); }
    void DisableUI() { SetActive(false); }
    void ShowLater(PopupName popup, float delay);

    Ref<GameObject> extraLivePopup;
};
