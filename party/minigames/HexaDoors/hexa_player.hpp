#pragma once

#include "party/minigame.hpp"

class PlayerReviveHexaGame : public Component {
public:
    Ref<Joystick> joystick;
    Ref<Transform> respawnPoint;
    Actions revived;

    // After a fall or a clown's attack: spends a life, or loses.
    void CheckReviveStatus() { TournamentManager::instance->HandlePlayerDeath({this, &PlayerReviveHexaGame::Revive}); }
    void Revive();

private:
    void OnCreate() override { MiniGame::GameManager::onRevivedExit.Add(this, &PlayerReviveHexaGame::Revive); }
};
