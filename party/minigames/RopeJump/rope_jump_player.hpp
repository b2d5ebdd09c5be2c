#pragma once

#include "party/minigame.hpp"

class PlayerReviveRopeJump;

// A runner of the rope race: runs straight on while its run switch is on, and jumps on request. A rope knocks it
// sideways off the course. The player's controls call IsMoving and the two presses.
class RopeJumpPlayerHandling : public Component {
public:
    float forwardSpeed = 5;  // metres a second
    float jumpForce = 200;
    float sideForce = 300;
    float groundCheckDistance = 0.1f;
    Ref<Transform> raycastObject;  // where the ground ray starts
    LayerMask groundLayers;
    bool isMoving = false;
    bool isGrounded = false;
    bool jumpRequest = false, longJumpRequest = false;  // for the next physics step
    float longJumpUpForce = 150, longJumpForwardForce = 50;
    Ref<GameObject> playerFallCamera;
    Ref<GameObject> RingImg;
    Actions revived;  // stood back at the start, waiting for the run switch

    void IsMoving(bool status);
    void OnPress_Jump() { jumpRequest = true; }
    void OnPress_LongJump() { longJumpRequest = true; }
    bool IsGrounded();
    void ResumeMovement() { IsMoving(true); }
    bool HasFallen() const { return fallen_; }

    void PlayerFall();
    void AIPlayerFall();
    void PlayerFail();
    void AIPlayerFail();
    // Back at the start, and a life less.
    void RevivePlayer();
    // Back at the start.
    void Respawn();
    void PlayerWin();
    void AIPlayerWin(int winPointIndex);

protected:
    void OnCreate() override;
    void OnFixedUpdate() override;

    void AIJump();
    void AILongJump();

    Ref<Rigidbody> rb;
    Ref<Animator> animator;

private:
    void Move();
    void Jump();
    void LongJump();
    void StopFalling();
    void Knock();
    // Stops and turns to face the way it came.
    void Finish();
    void MoveToWinPoint(int index);
    void DisableAIControl();
    void ResetValue() { rb->kinematic = false; }

    Vec3 revivePosition;
    Quat reviveRotation;
    Ref<PlayerReviveRopeJump> revive;
    bool fallen_ = false;
};

// A bot: walks to the start, then runs and decides by chance at each rope whether to jump.
class AIRopeJumpPlayer : public RopeJumpPlayerHandling {
public:
    float jumpProbability = 0.8f;
    std::string obstacleTag = "Rope", obstacleTag1 = "LongJump";
    Vec3 startPosition;
    Quat startRotation;
    float moveToTargetDuration = 1;

    void MoveToTargetThenStart(Ref<Transform> targetPoint);
    void SetJumpProbability(float probability) { jumpProbability = Clamp(probability, 0.0f, 1.0f); }
    // A bot that jumps at every rope passes it untouched.
    bool IsSure() const { return jumpProbability >= kSure; }

private:
    static constexpr float kSure = 0.4f;

    void OnTriggerEnter(Collider& other) override;
};

// Applies the frame's revive and lives rules to the player's fall.
class PlayerReviveRopeJump : public Component {
public:
    void CheckReviveStatus();
    void Revive() { playerControl->RevivePlayer(); }

private:
    void OnEnable() override { MiniGame::GameManager::onRevivedExit.Add(this, &PlayerReviveRopeJump::Revive); }
    void OnStart() override { playerControl = Get<RopeJumpPlayerHandling>(); }

    Ref<RopeJumpPlayerHandling> playerControl;
};
