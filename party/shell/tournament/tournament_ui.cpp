/*
 * Switches a mini-game's HUD between tournament and normal play and turns TournamentEvents into
 * counter text, a round label and delayed toasts. SetUi reads the mode and the revive status
 * afresh, so it can be run again at any time; the extra-life popup receives it as its action for
 * that reason.
 */
#include "party/shell/tournament/tournament_ui.hpp"

#include "party/minigame.hpp"
#include "party/shell/popups/extra_live_popup.hpp"

namespace {

// For the three games named here, SetUi leaves the hearts as the scene has them and no extra life
// is offered.
bool GameHasLives() {
    const GameName game = Utilities::currentGameName;
    return game != GameName::BombBattle && game != GameName::ArcheryShot && game != GameName::TugofWarGame;
}

bool OffersLives() { return GameHasLives() && !PreferenceHandler::IsTournamentMode.Get(); }

}  // namespace

void TournamentUI::OnCreate() {
    SetUi();
    homeTournamentButton->clicked.Add(this, &TournamentUI::ConfirmQuit);
    TournamentEvents::DisableTournamentUI.Add(this, &TournamentUI::DisableUI);
    TournamentEvents::SetQualifiedPlayersText.Add(this, &TournamentUI::SetCounterText);
    // Both counters write to the same text, so the one sent last is what shows.
    TournamentEvents::SetEliminatedPlayersText.Add(this, &TournamentUI::SetCounterText);
    TournamentEvents::QualifiedTournament.Add(this, &TournamentUI::Qualified);
    TournamentEvents::EliminatedTournament.Add(this, &TournamentUI::Eliminated);
    TournamentEvents::SetRoundTypeText.Add(this, &TournamentUI::SetRoundTypeText);
}

void TournamentUI::SetUi() {
    const bool tournament = PreferenceHandler::IsTournamentMode.Get();
    const bool revives = PlayerReviveStatue->GetPlayerReviveStatus();
    tournamentHud->SetActive(tournament);
    simpleGameplayHud->SetActive(!tournament);
    if (GameHasLives()) TournamentLive->SetActive(revives);
    // Hearts and offer exclude each other: the offer appears while revives are off and goes once
    // they are on. The field may be empty.
    if (extraLifeOffer) extraLifeOffer->SetActive(OffersLives() && !revives);
}

void TournamentUI::ShowExtraLifePopup() {
    if (!OffersLives() || extraLivePopup) return;
    extraLivePopup = PopupsManager::Instance->ShowPopup(PopupName::ExtraLivePanel);
    extraLivePopup->Get<ExtraLivePopup>()->SetAction({this, &TournamentUI::SetUi});
}

void TournamentUI::Pause() { PopupsManager::Instance->ShowPause(); }

void TournamentUI::LeaveToMenu() { PopupsManager::Instance->LoadScene(EnumName(SceneNames::MainMenu)); }

void TournamentUI::ConfirmQuit() {
    MiniGame::SoundManager::PlayButtonClickSfx();
    // The freeze comes before the popup so that the player's character does not go on moving
    // behind it. This class does not lift it again.
    TournamentEvents::InvokeFreezePlayerControls(true);
    PopupsManager::Instance->ShowPopup(PopupName::QuitPanel);
}

void TournamentUI::ShowPracticeResult(PopupName popup, float delay) {
    if (!PreferenceHandler::IsTournamentMode.Get()) ShowLater(popup, delay);
}

void TournamentUI::ShowLater(PopupName popup, float delay) {
    // The popup is captured by value because the call runs after this function has returned.
    Invoke([popup] { PopupsManager::Instance->ShowPopup(popup); }, delay);
}

COMPONENT(TournamentUI, Component,
          FIELDS(simpleGameplayHud, tournamentHud, TournamentLive, homeTournamentButton, qualifiedPlayers,
                 roundTypeText, PlayerReviveStatue, extraLifeOffer),
          ACTIONS(ShowExtraLifePopup, Pause, LeaveToMenu));
