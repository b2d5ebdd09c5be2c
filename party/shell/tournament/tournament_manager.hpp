#pragma once

#include "party/shell/frame/participants.hpp"
#include "party/shell/tournament/tournament_data.hpp"

// The running tournament, from matchmaking until the main menu resets it. Kept across scenes.
class TournamentManager : public Component {
public:
    static inline Ref<TournamentManager> instance;

    Ref<Tournament_RoundsSO> roundsSO;
    Ref<PlayerReviveStatus> reviveStatus;
    float roundEndDelay = 4;
    int tournamentLives = 3;

    int roundNo = 0;           // from 1
    int lastRoundNo = 0;       // rounds won
    bool isLastRound = false;  // the player has won the final
    GameName currentRoundToLoad = GameName::None;
    List<GameName> tournamentCurrentGames;
    int currentRoundNPCs = 0;  // the player included
    int currentRoundQualifyingLimit = 0;
    int currentRoundEliminationLimit = 0;
    List<TournamentCharacter> currentRoundPlayersList;
    Event<> OnEnableWinCollider;

    void StartTournament();
    // Closes the round just played and opens the next with its qualifiers.
    void SetTournamentData();
    void ResetTornamentData();

    // In the first round, lists every participant of the scene; later rounds keep the list carried over.
    void RegisterParticipants();
    void SetCurrentRoundPlayersList(const TournamentCharactersData& participant);
    void SetQualifyingData(const TournamentCharactersData& participant);
    void SetEliminationData(const TournamentCharactersData& participant);
    // Gives the open places to random bots, those still in the round first.
    void AddRemainingQualifiers();

    // The two ends of the player's round. Only the first call of a round counts.
    // After the final, the winner's popup stays for `celebration` seconds.
    void QualifyPlayer(float celebration = 4);
    void EliminatePlayer(bool addRemaningQualifiers);
    bool IsRoundDecided() const { return roundDecided_; }

    // The death rule of every mini-game: loses the game, or takes a life and calls `revive`.
    void HandlePlayerDeath(const Callback<>& revive);
    void CheckIfLivesEnd();
    void CheckIfReviveShow(float delay);
    void MoveToQualifyingScreen();
    void CheckForWinners() { OnEnableWinCollider(); }

    GameName GetRoundToLoad() const { return currentRoundToLoad; }
    int GetCurrentRoundPlayers() const { return currentRoundNPCs; }
    int GetCurrentRoundIntelligentNpcs() const { return 3; }
    int GetQualifiedPlayersCount() const;
    bool IsPlayerLost() const { return HasPlayer(false); }
    bool CheckForHumanPlayerInQualifiers() const { return roundNo == 0 || HasPlayer(true); }

private:
    void OnCreate() override;
    void SetRoundGames();
    void RemoveUnQualifiedFromList();
    void LoadRoundData();
    bool HasPlayer(bool qualified) const;
    bool CloseRound();
    void AfterRound(Routine next);
    Routine LoadElimination();
    Routine ShowTournamentWinPanel(float celebration);

    bool roundDecided_ = false;
    RoutineHandle afterRound_;
};
