#pragma once

#include "party/minigames/StatueRun/statue_runner.hpp"

// The player runs for as long as a finger, or a key, is held.
class PlayerMovement : public StatueRunner {
public:
    static inline Event<> OnPlayerReviveStatueRun;  // by a life
    static inline Event<> OnPlayerWinStatueRun;

    Ref<GameObject> cloudsTrail;  // shown while the player is down
    Actions won;

    void BulletHitPlayer();
    void KillPlayer();
    void PlayerWin();
    void UpdateDeathPosition() { playerDeathPosition = transform->Position(); }
    void StopPlayerMovement();
    void PlayerControlsEnable(bool enable) { playerControls = enable; }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;
    void Gameplay() { PlayerControlsEnable(true); }
    void FreezePlayerControls(bool freeze);
    void TournamentEliminated(int) { StopPlayerMovement(); }
    void Revive() { Run(RevivePlayer(false)); }
    Routine RevivePlayer(bool isReviveOnTournament);

    bool playerControls = false;
    bool playerDetected = false;
    Vec3 playerDeathPosition;  // where a revive puts the player
};
