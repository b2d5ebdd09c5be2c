/*
 * Moves the player along the rope and turns one number, the lean in tiltDirection.z, into walking,
 * swaying, falling and the pose of the body. Frame updates walk and count down to the next
 * stumble, physics steps change the lean and test for a fall, and the late update twists the
 * spine. Taps, stumbles and the clown's pounding all act by adding to that lean. A fall, a finish
 * or a round that has not begun halts all three updates through IsHalted, and PlayerMove or
 * RevivePlayer sets them going.
 */
#include "party/minigames/RopeWalk/player_rope.hpp"

#include "party/characters/catalogue/characters_data.hpp"
#include "party/minigames/RopeWalk/clown.hpp"

using Hub = MiniGame::GameManager;
using MiniGame::SoundManager;

namespace {

constexpr float kSway = 5;         // a lean this large stops the walk
constexpr float kTipping = 50;     // from here a positive lean runs on instead of back
constexpr float kStumble = 17;     // degrees that a stumble adds
constexpr float kSpineTwist = 60;  // degrees at a fall limit
constexpr float kWalkSoundGap = 0.9f;
constexpr float kReviveDelay = 1.5f;  // real seconds between a fall and what becomes of it

// True only in a tournament whose round is already decided against the player; Finish then
// withholds the win.
bool IsEliminated() {
    const TournamentManager& tournament = *TournamentManager::instance;
    return PreferenceHandler::IsTournamentMode.Get() && tournament.IsRoundDecided() && tournament.IsPlayerLost();
}

}  // namespace

void PlayerRope::OnStart() {
    ropeManager = Find<GameManagerRope>();
    playerAnimator = Get<Animator>();
    spineBone = playerAnimator->GetBone(Bone::Spine);
    timer = tiltDelay;
    Hub::onRevivedExit.Add(this, &PlayerRope::RevivePlayer);
    Hub::onGameplay.Add(this, &PlayerRope::PlayerMove);
    failed = false;
    currentPlayerName = characterData->GetCurrentPlayerName();
}

void PlayerRope::OnDisable() {
    SoundManager::InvokeStopSound("PlayerWalkOnRope");
    Hub::onRevivedExit.RemoveAll(this);
}

void PlayerRope::PlayerMove() {
    Move();
    gameplayStarted = true;
}

void PlayerRope::Move() {
    canMove = true;
    playerAnimator->ResetTrigger("Idle");
    playerAnimator->SetTrigger("Walk");
    PlayDoorSound();
}

void PlayerRope::PlayDoorSound() {
    // Move runs on every upright physics step, so this flag is what keeps the walking sound from
    // starting again within 0.9 seconds.
    if (playMoveSfx) Run(MoveSound());
}

Routine PlayerRope::MoveSound() {
    SoundManager::InvokePlaySound("PlayerWalkOnRope");
    playMoveSfx = false;
    co_yield Seconds(kWalkSoundGap);
    playMoveSfx = true;
}

void PlayerRope::Stop() {
    canMove = false;
    playerAnimator->ResetTrigger("Walk");
    playerAnimator->SetTrigger("Idle");
    SoundManager::InvokeStopSound("PlayerWalkOnRope");
}

void PlayerRope::OnUpdate() {
    if (IsHalted()) return;
    if (canMove) {
        transform->Translate(transform->Forward() * moveSpeed * Time::Delta());
        // The countdown runs only while walking, so time spent swaying does not bring the next
        // stumble nearer.
        timer -= Time::Delta();
        if (timer < 0) StumblePlayer();
    }
    UpdateRotation();
}

// Pushes the lean further to the side it is already on, or to a random side from exactly zero: 3
// becomes 20, and -3 becomes -20. The clown's pounding comes through here too, so it can add 17
// degrees to a sway in progress, and it also restarts the countdown.
void PlayerRope::StumblePlayer() {
    Stop();
    float& lean = tiltDirection.z;
    if (lean != 0)
        lean += lean > 0 ? kStumble : -kStumble;
    else
        lean += Random::Value() > 0.5f ? kStumble : -kStumble;
    SoundManager::InvokePlaySound("PlayerStumbleMale");
    SoundManager::InvokePlaySound("RopeStumbleSFX");
    timer = tiltDelay;
}

void PlayerRope::OnFixedUpdate() {
    if (IsHalted()) return;
    float& lean = tiltDirection.z;
    if (lean >= kSway || lean <= -kSway) {
        Stop();
        StumbleUpperBody(true);
        StumbleLowerBody(lean >= kTipping, lean <= -kTipping);
        // At 0.3 a step, a lean of 17 is back under 5 after about 40 steps, while one of -17 needs
        // about 147 steps to reach the fall at -61 unless taps bring it back.
        lean += lean < kTipping ? -tiltSpeed : tiltSpeed;
    } else {
        StumbleUpperBody(false);
        StumbleLowerBody(false, false);
        Move();
    }
    if (CheckFailCondition()) {
        // Set before the handling, as it halts the later steps and so lets one fall be handled
        // once.
        failed = true;
        HandleFailCondition();
    }
}

void PlayerRope::StumbleLowerBody(bool isRight, bool isLeft) {
    playerAnimator->SetBool("StumbleLeft", isLeft && !isRight);
    playerAnimator->SetBool("StumbleRight", isRight);
}

// Limits of -60 and 60 give a fall at -61 and at 59.
bool PlayerRope::CheckFailCondition() const {
    return tiltDirection.z <= fallLimits.x - 1 || tiltDirection.z >= fallLimits.y - 1;
}

void PlayerRope::UpdateRotation() {
    // Closes a share of the remaining gap each frame: at speed 5 and a frame of 0.02 seconds, one
    // tenth of it.
    transform->SetRotation(Slerp(transform->Rotation(), Euler(tiltDirection), rotationSpeed * Time::Delta()));
}

void PlayerRope::OnLateUpdate() {
    if (IsHalted()) return;
    // With limits of -60 and 60, a lean of 30 asks for a twist of 30 degrees.
    UpdateBoneRotations(Utility::Remap(tiltDirection.z, fallLimits, {-kSpineTwist, kSpineTwist}));
}

void PlayerRope::UpdateBoneRotations(float rotation) {
    const Quat twist = Euler(0, rotation, 0);
    // The smoothed twist is kept on boneLookAt from frame to frame, and the spine only receives a
    // copy, so the easing does not depend on what else poses the spine.
    boneLookAt->SetLocalRotation(Slerp(boneLookAt->LocalRotation(), twist, rotationSpeed * Time::Delta()));
    if (spineBone) spineBone->SetLocalRotation(boneLookAt->LocalRotation());
}

void PlayerRope::ClownGroundShake() {
    clownSmashStrength = Random::Range(0.1f, 1.0f);
    if (RopeCameraShake::Instance) RopeCameraShake::Instance->ShakeCamera();
    if (!IsHalted()) StumblePlayer();
}

void PlayerRope::HandleFailCondition() {
    playerAnimator->SetTrigger("Fall");
    SoundManager::InvokePlaySound("DeathSoundStatueRun");
    playerAnimator->SetBool("IsRight", tiltDirection.z > 0);
    clownBehaviorAI->isPayerWinOrLose = true;
    StopPlayer = true;
    fell();
    const auto decide = [] {
        TournamentManager::instance->HandlePlayerDeath([] { Hub::changeGameState(MiniGameState::ReviveExit); });
    };
    // With the revive status set, the fall gets its delay before the tournament manager decides,
    // and the clown claps on meanwhile. Without it the clown freezes and the decision is taken at
    // once.
    if (playerReviveStatus->GetPlayerReviveStatus()) {
        Tween::After(this, kReviveDelay, decide);
    } else {
        clownBehaviorAI->StopClown();
        decide();
    }
}

void PlayerRope::RevivePlayer() {
    clownBehaviorAI->ResumeClown();
    // The lean has to be zero before the halting flags are cleared, or the next physics step would
    // find the old lean past its limit and fail the player again.
    tiltDirection = Vec3(0);
    transform->SetLocalRotation({});
    playerAnimator->Rebind();
    StopPlayer = failed = false;
    // Comes after Rebind, so that the Walk trigger is set on the animator as it was rebound.
    Move();
    gameplayStarted = true;
    clownBehaviorAI->isPayerWinOrLose = false;
    revived();
}

void PlayerRope::OnTriggerEnter(Collider& other) {
    // StopPlayer bars a player who has fallen, and also a second touch of the finish.
    if (other.HasTag("Finish") && !StopPlayer) Finish();
}

void PlayerRope::Finish() {
    // Halts the updates first, since UpdateRotation and the spine twist would otherwise work
    // against the tweens below.
    StopPlayer = true;
    SoundManager::InvokeStopSound("PlayerWalkOnRope");
    StumbleUpperBody(false);
    StumbleLowerBody(false, false);
    Tween::Rotation(transform, Vec3(0), 0.3f);
    if (spineBone) Tween::LocalRotation(spineBone, Vec3(0), 0.3f);
    Tween::PositionZ(transform, kRopeFinishZ, 0.2f);
    Tween::PositionY(transform, kRopeFinishY, 0.2f);
    playerAnimator->SetTrigger("Dance");
    SoundManager::InvokePlaySound("PlayerWin");
    clownBehaviorAI->isPayerWinOrLose = true;
    clownBehaviorAI->StopClown();
    won();
    // Bots may have filled the places first.
    if (ropeManager->CheckLevelWinOrFail() && !IsEliminated()) Hub::changeGameState(MiniGameState::Win);
}

COMPONENT(PlayerRope, Component,
          FIELDS(playerReviveStatus, moveSpeed, rotationSpeed, tiltSpeed, tiltDelay, characterData, boneLookAt,
                 fallLimits, tiltOffsetOnTap, clownBehaviorAI, fell, revived, won),
          ACTIONS(TiltLeft, TiltRight, ClownGroundShake));
