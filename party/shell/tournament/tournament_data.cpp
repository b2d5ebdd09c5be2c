/*
 * Looks up a tournament's rounds by a number that counts from 1 and draws each round's game at
 * random. Row checks the number for the draw and for the header's getters.
 * SetLastRoundDataForArchery writes into the table itself, by index and without that check, so its
 * caller must pass an index from 1 up to the last row.
 */
#include "party/shell/tournament/tournament_data.hpp"

#include "services/prefs/preference_handler.hpp"

void Tournament_RoundsSO::OnLoad() {
    for (const RoundsData& round : totalRounds)
        for (GameName game : round.sceneToLoad)
            if (!Scenes::Exists(EnumName(game)))
                Faults::Report(fmt::format("the round table names {}, which has no scene", EnumName(game)), this);
}

RoundsData Tournament_RoundsSO::Row(int round) const {
    if (totalRounds.HasIndex(round - 1)) return totalRounds[round - 1];
    Log::Warning("Invalid round number: {}", round);
    return {};
}

GameName Tournament_RoundsSO::LoadCurrentRound(int roundNumber, const List<GameName>& taken) const {
    const List<GameName> games = Row(roundNumber).sceneToLoad;
    const List<GameName> fresh = games.Where([&](GameName game) { return !taken.Contains(game); });
    // A repeat is preferred to no game: when `taken` covers the whole round, the draw falls back
    // to the full list. None comes out where the round lists nothing.
    const GameName drawn = games.empty() ? GameName::None : Random::Pick(fresh.empty() ? games : fresh);
    if (drawn == GameName::None) Log::Error("Invalid round selected: {}", roundNumber);
    return drawn;
}

void Tournament_RoundsSO::SetLastRoundDataForArchery(GameName lastGame, int roundIndex) {
    const int finalists = lastGame == GameName::ArcheryShot ? 2 : 3;
    // With roundIndex 2 this is round 2 and the final is round 3. If round 2 has 8 players and
    // archery is last, 2 pass and 6 drop out. Both cases write all three values, so an earlier
    // tournament's numbers do not linger in the table.
    RoundsData& semifinal = totalRounds[roundIndex - 1];
    totalRounds[roundIndex].numberOfPlayers = finalists;
    semifinal.qualifyingLimit = finalists;
    semifinal.eliminationLimit = semifinal.numberOfPlayers - finalists;
}

bool PlayerReviveStatus::GetPlayerReviveStatus() const { return PreferenceHandler::IsReviveEnabled.Get() == 1; }
void PlayerReviveStatus::SetPlayerReviveStatus(bool setStatus) { PreferenceHandler::IsReviveEnabled.Set(setStatus); }

ASSET(Tournament_RoundsSO, Asset, FIELDS(totalRounds));
ASSET(TournamentFee, Asset, FIELDS(entryFee));
ASSET(PlayerReviveStatus, Asset);
