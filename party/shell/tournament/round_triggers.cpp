#include "party/minigame.hpp"

namespace {

// A volume that counts each participant of an open tournament round once.
class RoundTrigger : public Component {
protected:
    virtual void Open() = 0;
    virtual void Count(const TournamentCharactersData& participant, int count) = 0;

    static TournamentManager& Tournament() { return *TournamentManager::instance; }

private:
    void OnStart() override {
        if (!PreferenceHandler::IsTournamentMode.Get() || Tournament().IsRoundDecided()) return;
        Open();
        TournamentEvents::tournamentStarted = true;
    }

    void OnTriggerEnter(Collider& other) override {
        if (!TournamentEvents::tournamentStarted || !PreferenceHandler::IsTournamentMode.Get()) return;
        if (!other.HasTag("Player") && !other.HasTag("Bot")) return;
        const auto participant = other.Get<TournamentCharactersData>();
        if (counted_.Contains(participant)) return;
        counted_.Add(participant);
        Count(*participant, counted_.Count());
    }

    List<Ref<TournamentCharactersData>> counted_;
};

}  // namespace

// The finish of a race, or the winner check of a survival round: the first ones inside qualify.
class WinningPlayersData : public RoundTrigger {
public:
    bool isBombBattle = false;  // leaves the HUD's counter to the loser volume

private:
    void Open() override {
        if (isBombBattle) return;
        TournamentEvents::InvokeSetRoundTypeText("Qualified");
        TournamentEvents::InvokeSetQualifiedPlayersText(0, Tournament().currentRoundQualifyingLimit);
    }

    void Count(const TournamentCharactersData& participant, int qualifiedPlayers) override {
        const int limit = Tournament().currentRoundQualifyingLimit;
        Tournament().SetQualifyingData(participant);
        if (!isBombBattle) TournamentEvents::InvokeSetQualifiedPlayersText(qualifiedPlayers, limit);
        if (participant.GetData().IsPlayer)
            Tournament().QualifyPlayer();
        else if (qualifiedPlayers == limit)
            Tournament().EliminatePlayer(false);
    }
};
COMPONENT(WinningPlayersData, Component, FIELDS(isBombBattle));

// Where the losers of a survival round end up. Once the player or enough bots are in, the winners are checked.
class LosingPlayersData : public RoundTrigger {
private:
    static constexpr float kCheckDelay = 0.5f;

    void Open() override {
        TournamentEvents::InvokeSetRoundTypeText("Eliminated");
        TournamentEvents::InvokeSetEliminatedPlayersText(0, Tournament().currentRoundEliminationLimit);
    }

    void Count(const TournamentCharactersData& participant, int eliminatedPlayers) override {
        const int limit = Tournament().currentRoundEliminationLimit;
        if (eliminatedPlayers > limit) return;
        Tournament().SetEliminationData(participant);
        TournamentEvents::InvokeSetEliminatedPlayersText(eliminatedPlayers, limit);
        playerFell_ |= participant.GetData().IsPlayer;
        if (participant.GetData().IsPlayer || eliminatedPlayers == limit) Run(ResolveRound());
    }

    Routine ResolveRound() {
        co_yield RealSeconds(kCheckDelay);
        Tournament().CheckForWinners();
        // The winner check misses a survivor who has slipped off since the limit was reached.
        co_yield Seconds(kCheckDelay);
        if (playerFell_) {
            Tournament().EliminatePlayer(true);
        } else if (!Tournament().IsRoundDecided()) {
            Tournament().SetQualifyingData(*Find<CharacterSpawner>(Inactive::Include));
            Tournament().QualifyPlayer();
        }
    }

    bool playerFell_ = false;
};
COMPONENT(LosingPlayersData, Component);
