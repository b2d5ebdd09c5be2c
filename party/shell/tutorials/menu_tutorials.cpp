/*
 * Leads a new player over the menu one button at a time: the scene's buttons go off, one comes
 * back with a hand beside it, and pressing it ends the step. The step that is due is read from
 * saved PreferenceHandler values when a component starts. While BuyCharacterTutorial is 0,
 * MainMenuTutorial points at the daily reward; DailyRewardTutorial saves 1 on the claim and
 * reloads the scene on the way back, so the next start takes the character branch.
 * TournamentTutorial needs BuyCharacterTutorial at 1, so the two are not due together.
 */
#include "party/shell/sound/sound_manager.hpp"
#include "party/shell/tutorials/main_tutorial_manager.hpp"
#include "services/services.hpp"

namespace {

// The argument is the state the buttons should get, in spite of the called name: false shuts them
// before a step, true opens them again after it.
void AllButtons(bool live) { MainTutorialManager::DisableSceneButtons(live); }

}  // namespace

// On the menu: points at the daily reward, and once it is claimed at the characters.
class MainMenuTutorial : public Component {
public:
    Ref<Button> characterSelectionButton, DailyReward;
    Ref<GameObject> CharacterSelectionTutorialHand, DailyRewardTutorialHand;

    void OnDailyrewardButtonClicked() { Release(DailyReward, DailyRewardTutorialHand); }
    void OnCharacterSelectionButtonClicked() { Release(characterSelectionButton, CharacterSelectionTutorialHand); }

private:
    void OnStart() override { Run(Lead()); }

    Routine Lead() {
        if (PreferenceHandler::BuyCharacterTutorial.Get() != 0) co_return;
        const int dailyRewardDone = PreferenceHandler::DailyRewardTutorialShown.Get();
        // A saved 0 leads to the daily reward and 1 to the characters; with another value the menu
        // is left as it is.
        if (dailyRewardDone != 0 && dailyRewardDone != 1) co_return;
        AllButtons(false);
        co_yield Seconds(2);
        // Sent again for buttons that came up or were enabled during the two seconds. The step's
        // own button is enabled after this, or it would be shut with the rest.
        AllButtons(false);
        if (dailyRewardDone == 0) {
            DailyReward->SetEnabled(true);
            DailyRewardTutorialHand->SetActive(true);
            DailyReward->clicked.Add(this, &MainMenuTutorial::OnDailyrewardButtonClicked);
        } else {
            characterSelectionButton->SetEnabled(true);
            CharacterSelectionTutorialHand->SetActive(true);
            characterSelectionButton->clicked.Add(this, &MainMenuTutorial::OnCharacterSelectionButtonClicked);
        }
    }

    void Release(Ref<Button> button, Ref<GameObject> hand) {
        // Without its handlers here, a later press of the same button no longer counts as a
        // tutorial step.
        button->clicked.RemoveAll(this);
        AllButtons(true);
        hand->SetActive(false);
    }
};
COMPONENT(MainMenuTutorial, Component,
          FIELDS(characterSelectionButton, DailyReward, CharacterSelectionTutorialHand, DailyRewardTutorialHand),
          ACTIONS(OnDailyrewardButtonClicked, OnCharacterSelectionButtonClicked));

// On the daily reward panel: claim, then back to the menu, which starts over at the characters.
class DailyRewardTutorial : public Component {
public:
    Ref<GameObject> dailyRewardPanel, claimButtonHandPosition, backButtonHandPosition;
    Ref<Button> backButton, claimNext, claimButton;
    bool tutorialShown = false;

    void OnClaimButtonClicked() {
        // Saved at the claim and not on the way back, so a player who quits in between is not led
        // through the claim again.
        PreferenceHandler::DailyRewardTutorialShown.Set(1);
        claimButtonHandPosition->SetActive(false);
        claimNext->SetActive(false);
        claimNext->SetEnabled(false);
        Invoke(&DailyRewardTutorial::PointAtBack, 1);
    }

    void OnBackButtonClicked() {
        backButtonHandPosition->SetActive(false);
        claimNext->SetEnabled(true);
        if (MainTutorialManager::Instance) MainTutorialManager::Instance->OnClickDailyRewardBckButton();
        claimButton->clicked.RemoveAll(this);
        backButton->clicked.RemoveAll(this);
        // The menu's components start afresh, and MainMenuTutorial then reads the 1 that the claim
        // saved.
        Scenes::Reload();
    }

private:
    void OnStart() override {
        tutorialShown = PreferenceHandler::DailyRewardTutorialShown.Get() == 1;
        if (tutorialShown) return;
        // Nothing is pressed before the hand shows, or the step would miss the claim and keep the way back shut.
        for (const auto& button : {claimButton, backButton, claimNext}) button->SetEnabled(false);
        Invoke(&DailyRewardTutorial::PointAtClaim, 0.5f);
    }

    void PointAtClaim() {
        claimButtonHandPosition->SetActive(true);
        claimButton->SetEnabled(true);
        claimButton->clicked.Add(this, &DailyRewardTutorial::OnClaimButtonClicked);
    }

    // The back button has been off since OnStart, so this opens the way out, one second after the
    // claim.
    void PointAtBack() {
        backButtonHandPosition->SetActive(true);
        backButton->SetEnabled(true);
        backButton->clicked.Add(this, &DailyRewardTutorial::OnBackButtonClicked);
    }
};
COMPONENT(DailyRewardTutorial, Component,
          FIELDS(dailyRewardPanel, claimButtonHandPosition, backButtonHandPosition, backButton, claimNext, claimButton,
                 tutorialShown),
          ACTIONS(OnClaimButtonClicked, OnBackButtonClicked));

// On the menu, once the practice games are done: points at the first tournament.
class TournamentTutorial : public Component {
public:
    Ref<Button> tournamentPlayButton;
    Ref<GameObject> tournamentPlayButtonTutorialHand;

    void OnPlayTournamentButtonClicked() {
        // The button is live at once but the hand waits four seconds. Without this, a press at
        // second two would still bring up the hand at second four.
        CancelInvoke(&TournamentTutorial::ShowHand);
        tournamentPlayButton->clicked.RemoveAll(this);
        tournamentPlayButtonTutorialHand->SetActive(false);
    }

private:
    void OnStart() override {
        // Values of 1, 1 and 0 make it due; 1, 0 and 0 do not. This class writes none of them, so
        // it points again at each start while they stay so.
        const bool due = PreferenceHandler::BuyCharacterTutorial.Get() == 1 &&
                         PreferenceHandler::CarnivalCharacterPanel.Get() == 1 &&
                         PreferenceHandler::TournamentTutorial.Get() == 0;
        if (!due) return;
        AllButtons(false);
        Invoke(&TournamentTutorial::ShowHand, 4);
        tournamentPlayButton->SetEnabled(true);
        tournamentPlayButton->clicked.Add(this, &TournamentTutorial::OnPlayTournamentButtonClicked);
    }

    void ShowHand() { tournamentPlayButtonTutorialHand->SetActive(true); }
};
COMPONENT(TournamentTutorial, Component, FIELDS(tournamentPlayButton, tournamentPlayButtonTutorialHand),
          ACTIONS(OnPlayTournamentButtonClicked));
