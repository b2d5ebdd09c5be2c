#pragma once

#include "engine/game.hpp"

// How the tournament talks to a round's HUD and to the player's controls.
namespace TournamentEvents {

inline Event<bool> FreezePlayerControls;
inline Event<int> QualifiedTournament, EliminatedTournament;               // seconds until the toast
inline Event<int, int> SetQualifiedPlayersText, SetEliminatedPlayersText;  // the count and its limit
inline Event<std::string> SetRoundTypeText;
inline Event<> DisableTournamentUI, DecreaseTournamentLives;

inline bool tournamentStarted = false;  // the round's triggers count participants
inline bool canRefund = false;          // the entry fee was paid in coins

inline void InvokeFreezePlayerControls(bool freeze) { FreezePlayerControls(freeze); }
inline void InvokeQualifiedTournament(int delay) { QualifiedTournament(delay); }
inline void InvokeEliminatedTournament(int delay) { EliminatedTournament(delay); }
inline void InvokeSetQualifiedPlayersText(int qualified, int limit) { SetQualifiedPlayersText(qualified, limit); }
inline void InvokeSetEliminatedPlayersText(int eliminated, int limit) { SetEliminatedPlayersText(eliminated, limit); }
inline void InvokeSetRoundTypeText(const std::string& type) { SetRoundTypeText(type); }
inline void InvokeDisableTournamentUI() { DisableTournamentUI(); }
inline void InvokeDecreaseTournamentLives() { DecreaseTournamentLives(); }

}  // namespace TournamentEvents
