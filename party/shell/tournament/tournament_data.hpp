#pragma once

#include "services/constants/utilities.hpp"

struct RoundsData {
    List<GameName> sceneToLoad;  // the games this round draws from
    int numberOfPlayers = 0;     // the player included
    int qualifyingLimit = 0;     // in a race: how many pass
    int eliminationLimit = 0;    // in a survival round: how many drop out before it ends
};
RECORD(RoundsData, sceneToLoad, numberOfPlayers, qualifyingLimit, eliminationLimit);

// The round table. Rounds count from 1; one that it lacks is logged and reads as None or 0.
class Tournament_RoundsSO : public Asset {
public:
    List<RoundsData> totalRounds;

    int GetTotalNoOfRounds() const { return totalRounds.Count(); }
    // A random game of that round, and none of `taken` unless the round has no other.
    GameName LoadCurrentRound(int roundNumber, const List<GameName>& taken = {}) const;
    int GetNPCNumberInRound(int round) const { return Row(round).numberOfPlayers; }
    int GetQualifyingLimitInCurrentRound(int round) const { return Row(round).qualifyingLimit; }
    int GetEliminationLimitInCurrentRound(int round) const { return Row(round).eliminationLimit; }
    // Archery is a duel, so the round before it passes on two players in place of three.
    void SetLastRoundDataForArchery(GameName lastGame, int roundIndex);

private:
    // A game with no scene would stop the tournament at its draw.
    void OnLoad() override;
    RoundsData Row(int round) const;
};

class TournamentFee : public Asset {
public:
    int entryFee = 0;  // coins: what the menu charged, and so what leaving matchmaking refunds
};

// Whether a death costs a life, or ends the mini-game at once.
class PlayerReviveStatus : public Asset {
public:
    bool GetPlayerReviveStatus() const;
    void SetPlayerReviveStatus(bool setStatus);
};
