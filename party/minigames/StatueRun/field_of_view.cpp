#include "party/minigames/StatueRun/carnival_game_manager.hpp"
#include "party/shell/frame/view_cone.hpp"

// On every runner: whether it moved during the last frame.
class DetectTransformChange : public Component {
public:
    bool Check = false;  // it is tracked only while this is set
    bool transformHasChanged = false;

private:
    void OnUpdate() override {
        if (!Check) return;
        transformHasChanged = SqrLength(transform->Position() - lastPosition) >= 1e-10f;
        lastPosition = transform->Position();
    }

    Vec3 lastPosition;
};
COMPONENT(DetectTransformChange, Component, FIELDS(Check));

// The doll's sight: has whoever moves inside its cone shot, and shows the cone on the ground.
class FieldOfView : public ViewCone {
public:
    Actions playerSpotted;

    void DropBallOnHead(Ref<Transform> target) {
        Instantiate(CarnivalGameManager::Instance->ball, target->Position() + kUp * 5.0f, target->Rotation());
    }

private:
    // The scene may be left while the cork is in the air.
    void OnDisable() override { CarnivalGameManager::SetSlowMotion(false); }

    void FieldOfViewCheck() override {
        if (!MiniGame::GameManager::IsGameplay() && !TournamentEvents::tournamentStarted) return;
        for (const Ref<Transform>& runner : TargetsInSight()) HandleTargetDetection(runner);
    }

    void HandleTargetDetection(Ref<Transform> runner) {
        const Ref<DetectTransformChange> motion = runner->Get<DetectTransformChange>();
        if (!motion) return Log::Warning("{} has no DetectTransformChange", runner->Name());
        motion->Check = true;
        if (!motion->transformHasChanged) return;
        if (runner->HasTag("Player")) Run(HandlePlayerDetection(runner));
        if (runner->HasTag("Bot")) HandleBotDetection(*runner->Get<BotMovementController>());
    }

    Routine HandlePlayerDetection(Ref<Transform> player) {
        StopFOVRoutine();
        CarnivalGameManager::Instance->Shoot(player);
        playerSpotted();
        co_yield RealSeconds(ShootingGun::kAimSeconds);
        CarnivalGameManager::SetSlowMotion(true);
    }

    void HandleBotDetection(BotMovementController& bot) {
        if (bot.isShot || bot.isKilled) return;
        bot.isShot = true;
        bot.spotted();
        CarnivalGameManager::Instance->Shoot(bot.transform);
    }
};
COMPONENT(FieldOfView, ViewCone, FIELDS(playerSpotted), ACTIONS(DropBallOnHead));
