/*
 * Flies the computer-controlled divers. OnStart hands the state types to BuildStateMachine, and
 * each state calls back into the controller as it is entered or ticked. Move steers at whatever
 * target holds: a pick-up during the dive, a landing point once the parachute opens. Changing
 * phase therefore means only swapping the target and the speeds.
 */
#include "party/minigames/SkyJump/game_manager_sky_dive.hpp"
#include "party/minigames/SkyJump/parachutes.hpp"
#include "party/minigames/SkyJump/sky_diver.hpp"

class AIArenaLanding : public Component {
public:
    Ref<GameObject> GetLandingPoint() const { return Random::Pick(aiLandingPoints); }

private:
    void OnStart() override { aiLandingPoints = GameManager_SkyDive::instance->landingPoints; }

    List<Ref<GameObject>> aiLandingPoints;
};

// Flies straight at a pick-up, and then straight at a landing point.
class AISkyDiveController : public SkyDiver {
public:
    float rotationSmoothTime = 0.3f;
    float fallRotationSpeed = 2, parachuteRotationSpeed = 2;

    void AiRun() { RunOut(-27, 2, 1.5f); }

    void CheckNullParachute() {
        // Several bots may pick the same pick-up, and it is destroyed when one diver takes it.
        // AiDiving calls this before Move on each tick, so a bot that lost its target chooses
        // another first.
        if (!target) SetParachuteTarget();
    }

    void SetSkyDivingValues() {
        SetParachuteTarget();
        baseSpeed = baseFallSpeed;
        rotationSpeed = fallRotationSpeed;
    }

    void SetParachutevalues() {
        target = Get<AIArenaLanding>()->GetLandingPoint();
        baseSpeed = baseParachuteSpeed;
        rotationSpeed = parachuteRotationSpeed;
    }

    // With no pick-up left, the only way is down.
    void Move() override {
        // The direction has length 1, so baseSpeed is the speed along the whole line, not just
        // downward. A target 30 across and 40 down gives 0.6 and -0.8: at speed 10 the bot moves 6
        // across and 8 down per second.
        const Vec3 way = target ? Normalized(target->transform->Position() - transform->Position()) : kDown;
        // The yaw is measured from +z, so a way along +x gives 90 degrees. SmoothDampAngle keeps
        // its velocity in rotationSpeed, so the values set on entering a phase are only starting
        // values.
        const float yaw = SmoothDampAngle(transform->EulerAngles().y, std::atan2(way.x, way.z) * kRadToDeg,
                                          rotationSpeed, rotationSmoothTime, Time::Delta());
        transform->SetPose(transform->Position() + way * baseSpeed * Time::Delta(), Euler(0, yaw, 0));
    }

private:
    void OnStart() override;
    void SetParachuteTarget() {
        target = GameManager_SkyDive::instance->parachuteSpawnManager->ReturnAvailableParachute();
    }

    Ref<GameObject> target;
    float rotationSpeed = 2;  // the running speed of the smoothed turn
};

namespace {

using BotState = DiverState<AISkyDiveController>;

struct AiStatic : BotState {
    using DiverState::DiverState;
};

struct AiRun : BotState {
    using DiverState::DiverState;
    void OnEnter() override {
        Animate("Run", true);
        diver.AiRun();
    }
    void OnExit() override { Animate("Run", false); }
};

struct AiJump : BotState {
    using DiverState::DiverState;
    void OnEnter() override { Animate("Jump", true); }
    void Tick() override { diver.FollowAnimation(Request::Jump, Request::Dive); }
    void OnExit() override { Animate("Jump", false); }
};

struct AiDiving : BotState {
    using DiverState::DiverState;
    void OnEnter() override {
        diver.SetSkyDivingValues();
        Animate("Dive", true);
    }
    void Tick() override {
        diver.CheckNullParachute();
        diver.Move();
    }
    void OnExit() override { Animate("Dive", false); }
};

struct AiParachuteOpen : BotState {
    using DiverState::DiverState;
    void OnEnter() override {
        Animate("ParachuteOpen", true);
        // This state does not call Move, so steering waits for AiParachuteFly, which relies on the
        // target and speed set here.
        diver.SetParachutevalues();
        diver.opened();
    }
    void Tick() override { diver.FollowAnimation(Request::ParachuteOpen, Request::ParachuteFly); }
    void OnExit() override { Animate("ParachuteOpen", false); }
};

struct AiParachuteFly : BotState {
    using DiverState::DiverState;
    void OnEnter() override { Animate("AIFlyWithParachute", true); }
    void Tick() override {
        diver.Move();
        diver.CheckHeight();
    }
    void OnExit() override { Animate("AIFlyWithParachute", false); }
};

struct AiWin_SkyDive : BotState {
    using DiverState::DiverState;
    void OnEnter() override { diver.RunOnLand(); }
};

struct AiLose_SkyDive : BotState {
    using DiverState::DiverState;
    void OnEnter() override { diver.Crash(); }
};

}  // namespace

void AISkyDiveController::OnStart() {
    // The leading :: is needed because inside this class plain AiRun means the member function,
    // not the state type.
    BuildStateMachine<AiStatic, ::AiRun, AiJump, AiDiving, AiParachuteOpen, AiParachuteFly, AiWin_SkyDive,
                      AiLose_SkyDive>(*this);
}

// The bots are placed in the scene, and only need characters to wear.
class SkyDiveBotDresser : public AISpawnManager {
    void OnStart() override { SpawnAiModels(); }
};

COMPONENT(AIArenaLanding, Component);
COMPONENT(AISkyDiveController, SkyDiver, FIELDS(rotationSmoothTime, fallRotationSpeed, parachuteRotationSpeed));
COMPONENT(SkyDiveBotDresser, AISpawnManager);
