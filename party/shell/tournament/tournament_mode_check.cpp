#include "party/minigame.hpp"

// Fits a mini-game's scene to the mode it is played in, and sees that a tournament round comes to an end.
class TournamentModeCheck : public Component {
public:
    Actions EnableInTournamentModeNoDelayOBJ;
    Actions EnableInTournamentMode;  // after waitAfterEnable
    Actions DisableInNormalMode;
    float waitAfterEnable = 0;
    Ref<GameObject> winnerCheck;
    // How long the bots have to end the round once the player has lost: 0 where they stop with the player.
    float eliminateAfterLose = 8;

    void SetRoundPlayerData() { TournamentManager::instance->RegisterParticipants(); }
    void EnableWinCollider() {
        if (winnerCheck) winnerCheck->SetActive(true);
    }
    void FireEvent() { EnableInTournamentMode(); }

private:
    void OnEnable() override {
        if (!PreferenceHandler::IsTournamentMode.Get()) return DisableInNormalMode();
        EnableInTournamentModeNoDelayOBJ();
        Invoke(&TournamentModeCheck::FireEvent, waitAfterEnable);
        TournamentManager::instance->OnEnableWinCollider.Add(this, &TournamentModeCheck::EnableWinCollider);
        MiniGame::GameManager::onLose.Add(this, &TournamentModeCheck::OnLose);
    }

    void OnDisable() override {
        if (TournamentManager::instance) TournamentManager::instance->OnEnableWinCollider.RemoveAll(this);
        MiniGame::GameManager::onLose.RemoveAll(this);
        DisableInNormalMode();
    }

    // The bots are dressed, and so have their names, by then.
    void OnStart() override {
        if (PreferenceHandler::IsTournamentMode.Get()) Invoke(&TournamentModeCheck::SetRoundPlayerData, 0.5f);
    }

    void OnLose() {
        Invoke([] { TournamentManager::instance->EliminatePlayer(true); }, eliminateAfterLose);
    }
};
COMPONENT(TournamentModeCheck, Component,
          FIELDS(EnableInTournamentModeNoDelayOBJ, EnableInTournamentMode, DisableInNormalMode, waitAfterEnable,
                 winnerCheck, eliminateAfterLose),
          ACTIONS(EnableWinCollider));
