#pragma once

#include "party/minigames/RopeJump/rope_jump_player.hpp"

// Creates the round's bots at the start and, once the count-down is over, sends them off one after another.
class BotSpawnerRopeJump : public AISpawnManager {
public:
    static inline Event<> MoveAI;  // the race is on

    Ref<AIRopeJumpPlayer> aiNpc;
    Ref<Transform> targetPoint;  // where each bot walks before it runs
    List<Ref<AIRopeJumpPlayer>> spawnedBots;
    List<Ref<Transform>> aiWinPoints;  // in the order of finishing

    void SpawnNPCs();
    void SetupAIPlayer(Ref<AIRopeJumpPlayer> aiPlayer, int index, Ref<Transform> spawnPoint);
    void StartBotsSequentially() { Run(StartBotsWithDelay()); }

private:
    void OnEnable() override { MoveAI.Add(this, &BotSpawnerRopeJump::StartBotsSequentially); }
    void OnDisable() override { MoveAI.RemoveAll(this); }
    void OnStart() override;
    Routine StartBotsWithDelay();
};
