/*
 * Feeds the duel's result to TournamentManager. Half a second after the start it lists the
 * participants and sets up the round's counter; the completion event then qualifies or eliminates
 * the player. Outside tournament mode neither path does anything.
 */
#include "party/shell/tournament/tournament_for_archery.hpp"

#include "party/minigame.hpp"

void TournamentForArchery::OnStart() {
    if (PreferenceHandler::IsTournamentMode.Get()) Invoke(&TournamentForArchery::SetRoundPlayerData, 0.5f);
}

void TournamentForArchery::SetRoundPlayerData() {
    TournamentManager::instance->RegisterParticipants();
    TournamentEvents::InvokeSetRoundTypeText("Qualified");
    TournamentEvents::InvokeSetQualifiedPlayersText(0, TournamentManager::instance->currentRoundQualifyingLimit);
    TournamentEvents::tournamentStarted = true;
}

void TournamentForArchery::TournamentComplete(bool isWin) {
    if (!PreferenceHandler::IsTournamentMode.Get()) return;
    TournamentManager& tournament = *TournamentManager::instance;
    if (!isWin) return tournament.EliminatePlayer(true);
    // The player's record is marked first, because QualifyPlayer hands the places still open to
    // bots and must find this one taken.
    tournament.SetQualifyingData(*Player->Get<TournamentCharactersData>());
    tournament.QualifyPlayer(5);
}

COMPONENT(TournamentForArchery, Component, FIELDS(Player));
