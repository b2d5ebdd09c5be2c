#pragma once

#include "party/minigames/RainbowTiles/tile_cycle.hpp"

ENUM(RainBowAIStates, Static, Partrolling, Survive, Fall, Win, Jump, Idle);
ENUM(AI_Variation, Smart, Medium, Dumb);

// A bot's body and skill, as its states see them.
class AI_Controller : public Component {
public:
    RainBowAIStates currentState = RainBowAIStates::Idle;  // the one it wants
    AI_Variation AI_type = AI_Variation::Smart;
    float probabilityOfGettingWinPoints = 8;  // out of 10: that a patrol leg heads for the finish
    float jumpProbability = 10;               // out of 10: that it takes a hop
    float forwardThreshold = 0.6f;            // the cosine of the widest hop
    bool isJumping = false;
    Ref<Transform> respawnBridge, winPt;
    Ref<TileManager> tileManager;
    Ref<NavAgent> agent;
    Ref<Animator> animator;
    Actions fell, respawned;

    void SetSmart() { SetSkill(AI_Variation::Smart, 5, 10, 0.6f); }
    void SetDumbOrMedium();
    void AI_Intelligence_On_Player_Win();

    const List<Ref<Transform>>& ActiveTiles() const { return tileManager->activeTilesTransform; }
    Vec3 Toward(Ref<Transform> target) const { return target->Position() - transform->Position(); }
    void SetMovement(float move) { animator->SetFloat("Movement", move); }
    void EnableAgent(bool agentState) { agent->SetEnabled(agentState); }
    // These three do nothing while the agent is disabled.
    void SetAgentDestination(Vec3 position);
    void StopAgent(bool agentState);
    bool ReachedTarget() const;

    void OnCreate() override { agent = Get<NavAgent>(); }
    // An override calls this first.
    void OnStart() override;

private:
    void SetSkill(AI_Variation type, float speed, float hopChance, float threshold);
};
