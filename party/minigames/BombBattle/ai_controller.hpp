#pragma once

#include "party/minigame.hpp"

ENUM(AI_States_BombBattle, Idle, Static, Walking, Jumping, Fall, Win);

// A bot's legs: it walks or jumps from tile to tile, and asks for a state by setting `currentState`.
class AI_Controller_BombBattle : public Component, public IContestant {
public:
    MEMBER_ENUM(AI_Variation, Smart, Medium, Dumb);

    AI_States_BombBattle currentState = AI_States_BombBattle::Idle;
    AI_Variation AI_type = AI_Variation::Smart;
    LayerMask tileLayer;
    float FinalDestinationOffset = 0.65f;
    float lookRotationTime = 0.2f;
    float jumpProbability = 0;

    Ref<Rigidbody> rigidbody;
    Ref<Transform> currentWayPoint, targetWayPoint;  // empty once that tile is destroyed
    bool hasReachedTarget = false, isJumping = false;

    void SetSmart();
    void SetDumbOrMedium();
    // Fall and Win are for good.
    void SetCurrentState(AI_States_BombBattle state);
    bool IsStillInGame() const override { return currentState != AI_States_BombBattle::Fall; }
    void SetTrigger(const char* trigger);

    void GetWaypoint();
    void WaitBeforeMove();
    void MoveToTarget();
    void JumpToNextTile() { Run(Jump()); }
    void CheckCurrentTileStatus();
    void CheckTargetTileStatus();

    // An override calls this first.
    void OnStart() override;

private:
    void OnCollisionStay(const Collision& hit) override;
    void StartGame() { SetCurrentState(AI_States_BombBattle::Walking); }
    Ref<Transform> CheckForSurroundingTiles();
    Ref<Transform> FindSurroundingTile(Vec3 position, float radius) const;
    bool AiCanJump() const { return Random::Value() <= jumpProbability; }
    void OnWayPointReached();
    void HandleInvalidTarget();
    Routine WaitDelay(float randWait);
    Routine Jump();

    Ref<Animator> animator;
    float moveSpeed = 2;
    bool isSurroundingTilesDestroyed = false;  // the target is too far to walk to
    Tween turn_;
    RoutineHandle pause_;
};
