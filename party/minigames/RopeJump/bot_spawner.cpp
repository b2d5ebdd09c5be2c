/*
 * Creates the bots at randomly picked spawn points, tunes each by its index, and later sends them
 * to the target point one by one. The earlier a bot is created, the faster it runs and the sooner
 * it leaves.
 */
#include "party/minigames/RopeJump/bot_spawner.hpp"

namespace {

constexpr float kFastest = 6, kSlowerEach = 0.3f;  // metres a second
constexpr float kStagger = 4;                      // seconds between two bots' starts

}  // namespace

void BotSpawnerRopeJump::OnStart() {
    SpawnNPCs();
    SpawnAiModels();
}

void BotSpawnerRopeJump::SpawnNPCs() {
    for (int index = 0; index < totalAiToSpawn && spawnIndex < spawnPoints.Count(); ++index) {
        const Ref<Transform> point = Random::Pick(spawnPoints);
        const Ref<AIRopeJumpPlayer> bot = Instantiate(aiNpc, point->Position(), point->Rotation(), transform);
        SetupAIPlayer(bot, index, point);
        spawnedBots.Add(bot);
    }
}

void BotSpawnerRopeJump::SetupAIPlayer(Ref<AIRopeJumpPlayer> aiPlayer, int index, Ref<Transform> spawnPoint) {
    aiPlayer->startPosition = spawnPoint->Position();
    aiPlayer->startRotation = spawnPoint->Rotation();
    // A probability of 1 passes IsSure, so ropes do not knock these bots; 0.1 to 0.2 stays below
    // its limit of 0.4.
    aiPlayer->jumpProbability = index < intelligentAi ? 1 : Random::Range(0.1f, 0.2f);
    // Bot 0 runs at 6 and bot 5 at 4.5; the floor of zero keeps high indexes from running
    // backwards.
    aiPlayer->forwardSpeed = std::max(kFastest - kSlowerEach * index, 0.0f);
}

// A bot that has fallen before its turn is passed over without a wait.
Routine BotSpawnerRopeJump::StartBotsWithDelay() {
    // Loops over a copy, since the routine sleeps between bots and the member list could change
    // meanwhile.
    for (const Ref<AIRopeJumpPlayer>& bot : List<Ref<AIRopeJumpPlayer>>(spawnedBots)) {
        if (!bot) continue;
        bot->MoveToTargetThenStart(targetPoint);
        co_yield Seconds(kStagger);
    }
}

COMPONENT(BotSpawnerRopeJump, AISpawnManager, FIELDS(aiNpc, targetPoint, aiWinPoints));
