#pragma once

#include "party/characters/experience/xp_data.hpp"
#include "party/shell/currency/currency.hpp"
#include "party/shell/popups/popups_manager.hpp"
#include "party/shell/tournament/tournament_data.hpp"

// The main menu's buttons: it enters tournaments and practice games, and opens the panels.
class MainMenuHandler : public Component {
public:
    static inline Event<float, float, float> NoAdsAvailable;  // the arguments of NoAdsTextDisplay

    Ref<GameObject> overlayBlock, Coinbar;
    Ref<Button> TournamentPlayBtn;
    Ref<Transform> coinsTargetPosition;  // where the entry fee flies
    Ref<GameObject> tournamentButtonText, tournamentFreeButtonText, pricePart, rewardedAd;
    Ref<Text> tournamentFeeText, versionNumber;
    Ref<Rect> NoAdsToDisplay;
    Actions InitialSessions, finalSessions;  // at start: within the practice sequence, and past its end
    Ref<Currency> currency;
    Ref<TournamentFee> tournamentFee;
    Ref<PlayerXpData> playerXpDataSO;

    void PlayTournamentButtonEvent();
    void LoadTournament();
    void PlaySingle();
    void PlayGame();
    void OnButtonPressed(GameName btnEvent);

    void ShowSettings() { ShowPanel(PopupName::Settings); }
    void ShowCharacterCustomizationPanel() { ShowPanel(PopupName::CharacterCustomizationPanel); }
    void ShowStorePanel() { ShowPanel(PopupName::StorePanel); }
    void ShowLeaderBoard() { ShowPanel(PopupName::LeaderBoard); }
    void ShowPlayerProfile() { ShowPanel(PopupName::PlayerProfile); }
    void ShowXpRewardsPanel() { ShowPanel(PopupName::BroolJourney); }
    void ShowMissionPanel() { ShowPanel(PopupName::MissionPanel); }
    void ShowDailyReward() { ShowPanel(PopupName::DailyReward); }

    void SetVersion();
    void SetPricing();
    void enableCoinBar(bool enabled) { Coinbar->SetActive(enabled); }
    void SetOverlayButtons(bool activeStatus) { overlayBlock->SetActive(activeStatus); }
    // Slides the notice from `startY` to `endY` and back.
    void NoAdsTextDisplay(float xValue, float startY, float endY);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override { playerXpDataSO->EqualizeXP(); }
    void ShowPanel(PopupName popupName);
    void EnterWithCoins(int fee);
    void EnterWithAdvert();
    void OnAdvertWatched();

    Tween adSequence;
};

// Stops the menu's music and loads a practice game behind the loading popup.
void LeaveMenuFor(const std::string& scene);
