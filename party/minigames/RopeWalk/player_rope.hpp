#pragma once

#include "party/minigames/RopeWalk/rope_game_manager.hpp"

class ClownBehavior;

// Walks the rope by itself, stumbles every few seconds, and leans until the player's taps bring it upright. A lean
// to the positive side of under 50 degrees rights itself; any other lean of 5 or more runs on until it falls.
class PlayerRope : public Component {
public:
    Ref<PlayerReviveStatus> playerReviveStatus;
    Ref<Animator> playerAnimator;
    float moveSpeed = 1;      // metres a second along its forward axis
    float rotationSpeed = 5;  // how fast the body and spine follow the lean
    float tiltSpeed = 0.3f;   // degrees of each physics step while it sways
    float tiltDelay = 4;      // seconds of walking between stumbles
    Ref<CharactersData> characterData;
    Ref<Transform> boneLookAt;  // carries the spine's twist
    Vec2 fallLimits{-60, 60};   // degrees, negative side first
    float tiltOffsetOnTap = 6;
    float clownSmashStrength = 0;
    bool canMove = false, playMoveSfx = true, StopPlayer = false;
    Vec3 tiltDirection{0};  // the lean is z
    float timer = 0;        // seconds until the next stumble
    Ref<ClownBehavior> clownBehaviorAI;
    bool failed = false;
    bool gameplayStarted = false;
    Actions fell, revived, won;  // for the scene's cameras and confetti

    void PlayerMove();
    void Move();
    void PlayDoorSound();
    void Stop();
    void TiltLeft() { tiltDirection.z += tiltOffsetOnTap; }
    void TiltRight() { tiltDirection.z -= tiltOffsetOnTap; }
    void StumblePlayer();
    void ClownGroundShake();
    void RevivePlayer();
    bool CheckFailCondition() const;
    Vec2 GetTiltRange() const { return fallLimits; }
    float GetCurrentFallAmount() const { return tiltDirection.z; }
    void TriggerAnimator(const std::string& val) { playerAnimator->SetTrigger(val); }

private:
    void OnStart() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;
    void OnLateUpdate() override;
    void OnTriggerEnter(Collider& other) override;

    bool IsHalted() const { return StopPlayer || failed || !gameplayStarted; }
    void StumbleUpperBody(bool canStumble) { playerAnimator->SetBool("Stumble", canStumble); }
    void StumbleLowerBody(bool isRight, bool isLeft);
    void UpdateRotation();
    void UpdateBoneRotations(float rotation);
    void HandleFailCondition();
    void Finish();
    Routine MoveSound();

    Ref<GameManagerRope> ropeManager;
    Ref<Transform> spineBone;
    std::string currentPlayerName;
};
