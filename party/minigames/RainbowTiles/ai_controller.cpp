/*
 * Gives bots their skill and wraps their navigation agent, then spawns them for the scene. The
 * skill numbers set here are read later by the states, when they choose tiles, hops and patrol
 * legs.
 */
#include "party/minigames/RainbowTiles/ai_controller.hpp"

#include "party/minigame.hpp"
#include "party/minigames/RainbowTiles/finish.hpp"

void AI_Controller::OnStart() {
    RainBowTiles_LevelComplete::AI_Intelligence_On_Player_Win_RainbowTiles.Add(
        this, &AI_Controller::AI_Intelligence_On_Player_Win);
    animator = GetInChildren<Animator>();
    tileManager = Find<TileManager>();
}

void AI_Controller::SetDumbOrMedium() {
    // Both types get the same speed, hop chance and threshold; the type itself changes the choice
    // of tile and the reaction delay.
    SetSkill(Random::Value() >= 0.5f ? AI_Variation::Medium : AI_Variation::Dumb, 4, 5, 0.3f);
}

void AI_Controller::SetSkill(AI_Variation type, float speed, float hopChance, float threshold) {
    AI_type = type;
    agent->speed = speed;
    jumpProbability = hopChance;
    forwardThreshold = threshold;
}

// At 10 the finish roll cannot fail. A patrol copies the chance when it begins, so a bot already
// patrolling keeps its old one until it enters that state again.
void AI_Controller::AI_Intelligence_On_Player_Win() {
    AI_type = AI_Variation::Smart;
    probabilityOfGettingWinPoints = 10;
}

void AI_Controller::SetAgentDestination(Vec3 position) {
    if (agent->IsEnabled()) agent->SetDestination(position);
}

void AI_Controller::StopAgent(bool agentState) {
    if (agent->IsEnabled()) agent->stopped = agentState;
}

bool AI_Controller::ReachedTarget() const {
    // False while the agent is off, so a bot being pushed or hopping has not arrived.
    return agent->IsEnabled() && agent->RemainingDistance() <= agent->stoppingDistance;
}

COMPONENT(AI_Controller, Component, FIELDS(currentState, AI_type, probabilityOfGettingWinPoints, fell, respawned));

class Rainbow_AI_Spawner : public AISpawnManager {
public:
    Ref<AI_Controller> aiNpc;

    void SpawnNPCs() {
        SpawnEach(aiNpc, [this](Ref<AI_Controller> bot, bool smart) {
            bot->transform->SetParent(transform);
            smart ? bot->SetSmart() : bot->SetDumbOrMedium();
        });
    }

private:
    void OnStart() override {
        SpawnNPCs();
        SpawnAiModels();
    }
};
COMPONENT(Rainbow_AI_Spawner, AISpawnManager, FIELDS(aiNpc));
