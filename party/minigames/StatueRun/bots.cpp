/*
 * Spawns the bots and runs, stops, fells and revives them. BotHandler doesn't move a bot itself:
 * it raises moveBot or stopBot, and the bot takes the request up in its next OnLateUpdate. A bot
 * that is felled or has finished ignores requests.
 */
#include "party/minigames/StatueRun/bots.hpp"

#include "party/minigames/StatueRun/carnival_game_manager.hpp"
#include "party/minigames/StatueRun/player_movement.hpp"
#include "services/helpers/utility.hpp"

void BotMovementController::OnCreate() {
    StatueRunner::OnCreate();
    speed_cahce = speed;
    MatchPace();
    MiniGame::GameManager::onGameplay.Add(this, &BotMovementController::Gameplay);
}

// A speed halfway along paceRange, such as 2.0 between 1.8 and 2.2, plays the animation at 0.95.
void BotMovementController::MatchPace() { animator_->speed = Utility::Remap(speed, paceRange, {0.6f, 1.3f}); }

void BotMovementController::OnLateUpdate() {
    if (!movemnetEnable || isKilled) return;
    // Reading a request also clears it. If both are raised, the bot starts now and stops on the
    // next frame, because stopBot isn't looked at until moveBot is down.
    if (std::exchange(moveBot, false))
        SetRunning(true);
    else if (std::exchange(stopBot, false))
        SetRunning(false);
    Advance(speed_cahce);
}

void BotMovementController::OnTriggerEnter(Collider& other) {
    if (!other.HasTag("FinishLine")) return;
    // This also shuts KillBot out, so a cork that lands after the finish doesn't fell the bot.
    movemnetEnable = false;
    Celebrate();
}

void BotMovementController::KillBot() {
    // isKilled is set within the test, so a second hit returns here and can't schedule another
    // respawn.
    if (!movemnetEnable || std::exchange(isKilled, true)) return;
    animator_->speed = 1;
    FallOver();
    CarnivalGameManager::Instance->_botHandler->RemoveBotFromList(this);
    if (PreferenceHandler::IsTournamentMode.Get()) Invoke(&BotMovementController::RespawnBot, 3);
}

void BotMovementController::RespawnBot() {
    Vec3 place = transform->Position();
    Particles::Spawn("Effects/Puff", place);
    // The bot loses 12 units of track, within limits: from -30 it goes to -42, from -60 to -67 and
    // not -72.
    place.z = Clamp(place.z - 12, -67.0f, -11.0f);
    transform->SetPosition(place);
    StandUp();
    MatchPace();
    // FieldOfView passes over a bot with isShot or isKilled set, so both must be cleared before it
    // can be shot again.
    isKilled = isShot = stopBot = false;
    moveBot = true;
    CarnivalGameManager::Instance->_botHandler->AddBotAfterRevive(this);
}

COMPONENT(BotMovementController, StatueRunner, FIELDS(botType, paceRange, spotted));

void BotHandler::OnStart() {
    PlayerMovement::OnPlayerWinStatueRun.Add(this, &BotHandler::BotSpeedOnPlayerWin);
    SpawnNPCs();
}

void BotHandler::SpawnNPCs() {
    // The cap covers an intelligentAi above the total: 5 of 3 gives 3 primary bots, and the count
    // of -2 below spawns none.
    spawnedPrimaryBots = Spawn(primaryBots, std::min(intelligentAi, totalAiToSpawn));
    spawnedSecondaryBots = Spawn(secondaryBots, totalAiToSpawn - intelligentAi);
    SpawnAiModels();
}

BotHandler::Bots BotHandler::Spawn(const Bots& templates, int count) {
    Bots bots;
    for (int i = 0; i < count; ++i) bots.Add(SpawnNext(Random::Pick(templates)));
    return bots;
}

BotHandler::Bots BotHandler::AllBots() const {
    Bots bots = spawnedPrimaryBots;
    for (const auto& bot : spawnedSecondaryBots) bots.Add(bot);
    return bots;
}

void BotHandler::MoveBots() {
    for (const auto& bot : AllBots()) bot->moveBot = true;
}

void BotHandler::StopBots() {
    for (const auto& bot : AllBots()) bot->stopBot = true;
}

void BotHandler::StopBotsExceptOne() {
    StopBots();
    randomBot = spawnedSecondaryBots.empty() ? nullptr : Random::Pick(spawnedSecondaryBots);
    // The stop request is withdrawn before any OnLateUpdate sees it, so this bot runs on until
    // StopRandomBot.
    if (randomBot) randomBot->stopBot = false;
}

void BotHandler::StopRandomBot() {
    if (randomBot) randomBot->stopBot = true;
}

void BotHandler::LevelFail() {
    for (const auto& bot : AllBots()) bot->LevelFail();
}

void BotHandler::BotSpeedOnPlayerWin() {
    // MatchPace reads speed and not speed_cahce, so the animation keeps its pace while the bot
    // covers twice the ground.
    for (const auto& bot : spawnedPrimaryBots) bot->speed_cahce *= 2;
}

COMPONENT(BotHandler, AISpawnManager, FIELDS(primaryBots, secondaryBots));
