#pragma once

#include "party/minigames/StatueRun/statue_runner.hpp"
#include "party/shell/frame/ai_spawn_manager.hpp"

// Primary bots always stop in time; one of the secondary ones is late at each turn of the doll.
ENUM(BotType, Primary, Secondary);

class BotMovementController : public StatueRunner, public IContestant {
public:
    BotType botType = BotType::Primary;
    Vec2 paceRange{1.8f, 2.2f};  // the speeds at which it is animated at 0.6 and at 1.3 times the usual pace
    Actions spotted;

    float speed_cahce = 0;                  // the speed in use
    bool moveBot = false, stopBot = false;  // requests, taken up after the frame's updates
    bool isShot = false;                    // a cork is on its way
    bool isKilled = false;

    bool IsStillInGame() const override { return !isKilled; }
    void KillBot();
    void LevelFail() { SetRunning(false); }

private:
    void OnCreate() override;
    void OnLateUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void Gameplay() { animator_->SetTrigger("Start"); }
    void RespawnBot();
    void MatchPace();

    bool movemnetEnable = true;  // until the finish line
};

class BotHandler : public AISpawnManager {
public:
    using Bots = List<Ref<BotMovementController>>;

    Bots primaryBots, secondaryBots;  // templates

    void MoveBots();
    void StopBots();
    void StopBotsExceptOne();
    void StopRandomBot();
    void LevelFail();
    void RemoveBotFromList(Ref<BotMovementController> bot) { spawnedSecondaryBots.Remove(bot); }
    void AddBotAfterRevive(Ref<BotMovementController> bot) { spawnedSecondaryBots.Add(bot); }

private:
    void OnStart() override;
    void SpawnNPCs();
    Bots Spawn(const Bots& templates, int count);
    Bots AllBots() const;
    void BotSpeedOnPlayerWin();

    Bots spawnedPrimaryBots, spawnedSecondaryBots;
    Ref<BotMovementController> randomBot;  // left running while the doll turns
};
