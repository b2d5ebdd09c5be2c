#pragma once

#include "engine/game.hpp"

// Reports the archery duel, which has no finish line, to the tournament.
class TournamentForArchery : public Component {
public:
    static inline Event<bool> tournamentCompleted;  // whether the player won

    Ref<GameObject> Player;

private:
    void OnCreate() override { tournamentCompleted.Add(this, &TournamentForArchery::TournamentComplete); }
    void OnStart() override;
    void OnDisable() override { tournamentCompleted.RemoveAll(this); }
    void SetRoundPlayerData();
    void TournamentComplete(bool isWin);
};
