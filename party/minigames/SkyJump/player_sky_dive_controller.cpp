/*
 * Runs the player's descent, from the jump to the win or the loss. The states switch animations
 * and cameras and call the controller, whose Move is ticked while diving, opening and gliding.
 * Move adds up the fall, the stick's steering and airResistanceForce, which two routines fill:
 * random gusts, started by a clock inside Move, and obstacle hits, started by the obstacle. The
 * dive and the parachute phase each load their own speeds, tilts and push strengths on entry.
 */
#include "party/minigames/SkyJump/player_sky_dive_controller.hpp"

#include "party/minigames/SkyJump/game_manager_sky_dive.hpp"
#include "party/minigames/SkyJump/sky_dive_camera.hpp"

namespace {

using PlayerState = DiverState<PlayerSkyDiveController>;

struct PlayerStatic : PlayerState {
    using DiverState::DiverState;
};

struct PlayerRun : PlayerState {
    using DiverState::DiverState;
    void OnEnter() override {
        Animate("Run", true);
        diver.RunPlayer();
    }
};

struct PlayerJump : PlayerState {
    using DiverState::DiverState;
    void OnEnter() override {
        Animate("Jump", true);
        diver.ShowHeightUI();
        diver.jumped();
    }
    void Tick() override { diver.FollowAnimation(Request::Jump, Request::Dive); }
    void OnExit() override {
        Animate("Jump", false);
        // The aircraft leaves only when the jump ends, so it is still there while the player jumps
        // out of it.
        GameManager_SkyDive::instance->AircraftOff();
    }
};

struct PlayerDiving : PlayerState {
    using DiverState::DiverState;
    void OnEnter() override {
        diver.SetSkyDivingValues();
        Animate("SimpleFall", true);
    }
    void Tick() override { diver.Move(); }
    void OnExit() override {
        diver.skyDiveCamera->diveCam->SetActive(false);
        Animate("SimpleFall", false);
    }
};

struct ParachuteOpen : PlayerState {
    using DiverState::DiverState;
    void OnEnter() override {
        diver.skyDiveCamera->parachuteCam->SetActive(true);
        Animate("ParachuteOpen", true);
        diver.SetParachutevalues();
        diver.opened();
    }
    void Tick() override {
        // The player keeps falling and steering while the canopy opens, already with the parachute
        // values loaded on entry.
        diver.Move();
        diver.FollowAnimation(Request::ParachuteOpen, Request::ParachuteFly);
    }
    void OnExit() override { Animate("ParachuteOpen", false); }
};

struct ParachuteFly : PlayerState {
    using DiverState::DiverState;
    void OnEnter() override { Animate("GorwenFlyWithParachute", true); }
    void Tick() override {
        diver.Move();
        diver.CheckHeight();
    }
    void OnExit() override { Animate("GorwenFlyWithParachute", false); }
};

struct PlayerWin_SkyDive : PlayerState {
    using DiverState::DiverState;
    void OnEnter() override {
        diver.RunOnLand();
        MiniGame::GameManager::LevelWon();
    }
};

struct PlayerLose_SkyDive : PlayerState {
    using DiverState::DiverState;
    void OnEnter() override {
        diver.Crash();
        GameManager_SkyDive::instance->restartButton->SetActive(true);
        MiniGame::GameManager::LevelFailed();
    }
};

}  // namespace

void PlayerSkyDiveController::OnStart() {
    skyDiveCamera = Get<SkyDiveCamera>();
    playerCam = Camera::Main()->transform;
    // This reads skyDiveCamera, so it must follow the lookup above.
    ChangeCameraTarget();
    BuildStateMachine<PlayerStatic, PlayerRun, PlayerJump, PlayerDiving, ParachuteOpen, ParachuteFly, PlayerWin_SkyDive,
                      PlayerLose_SkyDive>(*this);
}

void PlayerSkyDiveController::ChangeCameraTarget() { orbitTarget = skyDiveCamera->cameraTarget(); }

void PlayerSkyDiveController::ShowHeightUI() {
    altitudeAndHeightUI->SetActive(true);
    joystick->SetActive(true);
}

void PlayerSkyDiveController::SetSkyDivingValues() {
    cloudVFX->SetActive(true);
    baseSpeed = baseFallSpeed;
    directionalSpeed = fallDirectionalSpeed;
    maxTiltAngleX = maxFallTiltAngleX;
    maxTiltAngleZ = maxFallTiltAngleZ;
    startResistance = fallStartResistance;
    endResistance = fallEndResistance;
}

void PlayerSkyDiveController::SetParachutevalues() {
    // The clouds stop emitting now but stay active for five seconds, so that the last particles
    // can fade instead of vanishing.
    Run(StopVFXAfterDelay(cloudVFX, 5));
    skyDiveCamera->SetCameraTarget(1);
    // orbitTarget is a stored copy, so it has to be fetched again after the camera switches
    // targets, or the body would go on turning with the old one.
    ChangeCameraTarget();
    baseSpeed = baseParachuteSpeed;
    directionalSpeed = parachuteDirectionalSpeed;
    maxTiltAngleX = maxParachuteTiltAngleX;
    maxTiltAngleZ = maxParachuteTiltAngleZ;
    startResistance = parachuteStartResistance;
    endResistance = parachuteEndResistance;
}

void PlayerSkyDiveController::Move() {
    const Vec2 stick = joystick->Value();
    const Quat heading = Euler(0, orbitTarget->EulerAngles().y, 0);
    transform->SetRotation(Slerp(transform->Rotation(), heading, Time::Delta() * 5));
    // Only the character model leans; the transform that moves keeps its upright heading. With
    // limits of 25, a stick at x 1 and y 0.5 asks for a pitch of 12.5 and a roll of -25 degrees.
    Tilt({stick.y * maxTiltAngleX, 0, -stick.x * maxTiltAngleZ});
    UpdateGustClock();
    animationController->SetFloat("TurnAnim", stick.x);
    // Steering follows the camera's yaw, not the body's, which may still be turning. Normalizing
    // drops the stick's strength: (0.3, 0.4) becomes (0.6, 0.8), so a light touch steers at full
    // directionalSpeed.
    const Vec3 steering = Euler(0, playerCam->EulerAngles().y, 0) * Normalized({stick.x, 0, stick.y});
    transform->Translate((kDown * baseSpeed + steering * directionalSpeed + airResistanceForce) * Time::Delta());
}

void PlayerSkyDiveController::UpdateGustClock() {
    timeSinceLastResistance += Time::Delta();
    // The clock keeps counting during a gust, so the interval runs from start to start: with 30
    // and a gust of 2 seconds, about 28 are calm. If a gust outlasts the interval, the next one
    // waits for it to end.
    if (timeSinceLastResistance < timeIntervalBetweenResistance || applyingAirResistance) return;
    timeSinceLastResistance = 0;
    Run(IncreaseAirResistance(GetRandomDirection(), maxAirResistanceTime));
}

Vec3 PlayerSkyDiveController::GetRandomDirection() {
    const bool left = Random::Range(0, 2) == 0;
    // Slot 0 holds the wind for a push to the left and slot 1 for the right, so WindVFX needs at
    // least two entries.
    skyDiveCamera->WindVFX[left ? 0 : 1]->Play();
    return left ? kLeft : kRight;
}

Routine PlayerSkyDiveController::IncreaseAirResistance(Vec3 direction, float duration) {
    // Set before the first yield, this keeps UpdateGustClock from starting a second gust over this
    // one.
    applyingAirResistance = true;
    animationController->SetBool("WindResistance", true);
    animationController->SetBool("SimpleFall", false);
    gusted();
    for (float elapsed = 0; elapsed < duration && MiniGame::GameManager::IsGameplay();) {
        // Repeated each frame because the camera clears the flag whenever the player steers
        // against the wind.
        skyDiveCamera->isWindy = true;
        // Checked each frame, as the parachute may open in the middle of a gust.
        if (currentState == Request::ParachuteFly) {
            animationController->SetBool("WindResistance", true);
            animationController->SetBool("ParachuteWind", true);
        }
        elapsed += Time::Delta();
        // The push builds up over the gust. Halfway through, the strength is 0.1 + 0.9 * 0.5 =
        // 0.55, which at a baseSpeed of 10 gives 5.5 units per second sideways.
        Push(direction, Lerp(0.1f, 1, Clamp01(elapsed / duration)));
        co_yield Seconds(0);
    }
    // This runs both when the time is up and when play ends early, so no push or wind effect is
    // left behind. SimpleFall is not restored here: the camera's calm branch does that while the
    // player is still diving.
    applyingAirResistance = false;
    airResistanceForce = kZero;
    skyDiveCamera->isWindy = false;
    animationController->SetBool("WindResistance", false);
    animationController->SetBool("ParachuteWind", false);
    for (const auto& wind : skyDiveCamera->WindVFX) wind->Stop();
}

Routine PlayerSkyDiveController::ObstacleResistance(Vec3 direction, float duration) {
    bumped();
    for (float elapsed = 0; elapsed < duration && MiniGame::GameManager::IsGameplay();) {
        // The hit animation belongs to free fall only, so opening the parachute during a push
        // switches it off on the next frame.
        animationController->SetBool("ObstacleHit", currentState == Request::Dive);
        elapsed += Time::Delta();
        Push(direction, Lerp(startResistance, endResistance, Clamp01(elapsed / duration)));
        co_yield Seconds(0);
    }
    airResistanceForce = kZero;
    animationController->SetBool("ObstacleHit", false);
}

Routine PlayerSkyDiveController::StopVFXAfterDelay(Ref<Particles> vfx, float delay) {
    vfx->Stop();
    co_yield Seconds(delay);
    vfx->SetActive(false);
}

void PlayerSkyDiveController::Push(Vec3 direction, float strength) {
    // Scaling by baseSpeed makes the same push weaker under a parachute that falls more slowly.
    airResistanceForce = direction * baseSpeed * strength;
    Tilt({0, 0, -airResistanceRotZ * direction.x});
}

void PlayerSkyDiveController::Tilt(Vec3 degrees) {
    // The clamp matters on frames longer than 0.1 seconds, where the factor would pass 1; the
    // model then simply reaches the wanted angle.
    character->SetLocalRotation(Slerp(character->LocalRotation(), Euler(degrees), Clamp01(Time::Delta() * 10)));
}

COMPONENT(PlayerSkyDiveController, SkyDiver,
          FIELDS(joystick, cloudVFX, altitudeAndHeightUI, airResistanceRotZ, timeIntervalBetweenResistance,
                 maxAirResistanceTime, fallDirectionalSpeed, maxFallTiltAngleX, maxFallTiltAngleZ, fallStartResistance,
                 fallEndResistance, parachuteDirectionalSpeed, maxParachuteTiltAngleX, maxParachuteTiltAngleZ,
                 parachuteStartResistance, parachuteEndResistance, collected, gusted, bumped));
