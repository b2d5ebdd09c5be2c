/*
 * Moves the runners of the rope race and carries them through jump, fall, respawn and finish.
 * Button presses only set flags, which the next physics step consumes, while bots jump straight
 * from their trigger events. Running shifts the transform directly; jumps and knocks are impulses
 * on the rigid body. A fall has two stages: the rope's knock sends the runner sideways, and the
 * landing either destroys a bot or hands the player to the tournament manager, which is given
 * Respawn as a callback.
 */
#include "party/minigames/RopeJump/rope_jump_player.hpp"

#include "party/minigames/RopeJump/bot_spawner.hpp"

using Hub = MiniGame::GameManager;

namespace {

constexpr float kPushDown = 0.2f;  // seconds from a jump to the push that brings it down
constexpr float kSoftPushDown = 10;
constexpr float kBotPause = 2;  // seconds that a bot stands after a jump

}  // namespace

void RopeJumpPlayerHandling::OnCreate() {
    rb = Get<Rigidbody>();
    animator = Get<Animator>();
    revive = Get<PlayerReviveRopeJump>();
    // The pose at creation is where every respawn leads, so the player has to stand at the start
    // by then.
    revivePosition = transform->Position();
    reviveRotation = transform->Rotation();
}

void RopeJumpPlayerHandling::IsMoving(bool status) {
    if (animator) animator->SetBool("isWalking", status);
    isMoving = status;
}

void RopeJumpPlayerHandling::OnFixedUpdate() {
    if (isMoving) Move();
    // Reading a request also clears it, so a press made in mid-air is dropped and not saved for
    // the landing.
    if (std::exchange(jumpRequest, false)) Jump();
    if (std::exchange(longJumpRequest, false)) LongJump();
}

void RopeJumpPlayerHandling::Move() {
    transform->SetPosition(transform->Position() + transform->Forward() * forwardSpeed * Time::FixedDelta());
}

bool RopeJumpPlayerHandling::IsGrounded() {
    isGrounded = Physics::Raycast(raycastObject->Position(), kDown, groundCheckDistance, groundLayers).has_value();
    return isGrounded;
}

// A jump begins from a standstill in height, even when the runner is stepping down.
void RopeJumpPlayerHandling::StopFalling() {
    if (rb->velocity.y < 0) rb->velocity.y = 0;
    animator->SetTrigger("Jump");
}

// The push down equals the push up, so after 0.2 seconds the two cancel out and gravity alone
// shapes the rest of the jump.
void RopeJumpPlayerHandling::Jump() {
    if (!IsGrounded()) return;
    StopFalling();
    rb->AddImpulse(kUp * jumpForce);
    // On the game's clock, so that a pause in mid-air does not bring the runner down early.
    Tween::After(this, kPushDown, [this] { rb->AddImpulse(kDown * jumpForce); }).GameTime();
}

void RopeJumpPlayerHandling::LongJump() {
    if (!IsGrounded()) return;
    StopFalling();
    rb->AddImpulse(kUp * longJumpUpForce + transform->Forward() * longJumpForwardForce);
    // Takes back only 10 of the 150 upward, so the long jump stays in the air longer than a push
    // of full strength would allow.
    Tween::After(this, kPushDown, [this] { rb->AddImpulse(kDown * kSoftPushDown); }).GameTime();
}

// Makes no ground check. The caller has switched running off, and the delayed ResumeMovement
// switches it on again.
void RopeJumpPlayerHandling::AIJump() {
    StopFalling();
    rb->AddImpulse(kUp * jumpForce);
    Tween::After(this, kPushDown, [this] { rb->AddImpulse(kDown * kSoftPushDown); }).GameTime();
    Invoke(&RopeJumpPlayerHandling::ResumeMovement, kBotPause);
}

void RopeJumpPlayerHandling::AILongJump() {
    StopFalling();
    rb->AddImpulse(kUp * longJumpUpForce + transform->Forward() * longJumpForwardForce);
    Invoke(&RopeJumpPlayerHandling::ResumeMovement, kBotPause);
}

// Only the first touch of a rope counts: a runner already flying off the course is not knocked again.
void RopeJumpPlayerHandling::Knock() {
    fallen_ = true;
    animator->SetTrigger("Fall");
    rb->AddImpulse(kLeft * sideForce);
}

void RopeJumpPlayerHandling::PlayerFall() {
    if (fallen_) return;
    playerFallCamera->SetActive(true);
    if (RingImg) RingImg->SetActive(false);
    Knock();
}

void RopeJumpPlayerHandling::AIPlayerFall() {
    if (!fallen_) Knock();
}

void RopeJumpPlayerHandling::PlayerFail() {
    // Also set here for a runner who left the course without touching a rope, so that a rope no
    // longer counts as a hit.
    fallen_ = true;
    animator->SetTrigger("Fall");
    MiniGame::SoundManager::InvokePlaySound("PlayerFail");
    IsMoving(false);
    revive->CheckReviveStatus();
}

void RopeJumpPlayerHandling::AIPlayerFail() {
    animator->SetTrigger("Fall");
    IsMoving(false);
    // The spawner's start routine may still hold this bot, which is why it tests each reference
    // before use.
    Destroy(object);
}

void RopeJumpPlayerHandling::Respawn() {
    playerFallCamera->SetActive(false);
    // Kinematic while it is moved, so that physics does not act on the body; ResetValue hands it
    // back 0.1 seconds later. Stopping it removes the sideways speed left from the knock.
    rb->kinematic = true;
    transform->SetPose(revivePosition, reviveRotation);
    rb->Stop();
    animator->SetTrigger("idle");
    if (RingImg) RingImg->SetActive(true);
    fallen_ = false;
    Invoke(&RopeJumpPlayerHandling::ResetValue, 0.1f);
    revived();
}

void RopeJumpPlayerHandling::RevivePlayer() {
    Respawn();
    TournamentEvents::InvokeDecreaseTournamentLives();
}

void RopeJumpPlayerHandling::Finish() {
    // Drops a ResumeMovement still waiting from a bot's last jump, which would set it running
    // again beyond the line.
    CancelInvoke();
    animator->SetBool("win", true);
    rb->kinematic = true;
    IsMoving(false);
    if (const auto wearer = Get<TournamentCharactersData>(); wearer && wearer->WornModel())
        Tween::LocalRotation(wearer->WornModel()->transform, {0, 180, 0}, 0.5f).Ease(Ease::Linear);
}

void RopeJumpPlayerHandling::PlayerWin() {
    MiniGame::SoundManager::InvokeStopSound("RopeJumpBG");
    MiniGame::SoundManager::InvokePlaySound("PlayerWin");
    Finish();
}

void RopeJumpPlayerHandling::AIPlayerWin(int winPointIndex) {
    Finish();
    MoveToWinPoint(winPointIndex);
}

void RopeJumpPlayerHandling::MoveToWinPoint(int index) {
    const Ref<BotSpawnerRopeJump> spawner = Find<BotSpawnerRopeJump>();
    // Bots that finish after the places have run out stay where they stopped.
    if (!spawner || !spawner->aiWinPoints.HasIndex(index)) return;
    Tween::Position(transform, spawner->aiWinPoints[index]->Position(), 1)
        .Ease(Ease::Linear)
        .OnComplete(this, &RopeJumpPlayerHandling::DisableAIControl);
}

void RopeJumpPlayerHandling::DisableAIControl() {
    rb->kinematic = true;
    animator->SetEnabled(true);
}

COMPONENT(RopeJumpPlayerHandling, Component,
          FIELDS(forwardSpeed, jumpForce, sideForce, groundCheckDistance, raycastObject, groundLayers, isMoving,
                 longJumpUpForce, longJumpForwardForce, playerFallCamera, RingImg, revived),
          ACTIONS(IsMoving, OnPress_Jump, OnPress_LongJump, ResumeMovement));

void AIRopeJumpPlayer::MoveToTargetThenStart(Ref<Transform> targetPoint) {
    IsMoving(true);
    Tween::Position(transform, targetPoint->Position(), moveToTargetDuration)
        .Ease(Ease::Linear)
        .OnComplete(this, [this] {
            // Running follows the transform's forward direction, so this turn decides which way
            // the bot goes once it has arrived.
            Tween::Rotation(transform, {0, 0, 0}, 0.01f);
            IsMoving(true);
        });
}

void AIRopeJumpPlayer::OnTriggerEnter(Collider& other) {
    if (other.HasTag(obstacleTag)) {
        // At a probability of 0.15 a draw of 0.6 means no jump, and the bot runs on. The long jump
        // below involves no chance.
        if (Random::Value() >= jumpProbability) return;
        IsMoving(false);
        AIJump();
    } else if (other.HasTag(obstacleTag1)) {
        IsMoving(false);
        AILongJump();
    }
}

COMPONENT(AIRopeJumpPlayer, RopeJumpPlayerHandling,
          FIELDS(jumpProbability, obstacleTag, obstacleTag1, moveToTargetDuration), ACTIONS(SetJumpProbability));

void PlayerReviveRopeJump::CheckReviveStatus() {
    if (!Hub::IsGameplay()) return;
    // Respawn alone costs no life; the path through onRevivedExit uses RevivePlayer, which also
    // takes one.
    TournamentManager::instance->HandlePlayerDeath({this, [this] { playerControl->Respawn(); }});
}

COMPONENT(PlayerReviveRopeJump, Component);
