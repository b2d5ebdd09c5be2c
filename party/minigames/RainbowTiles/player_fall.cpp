#include "party/minigame.hpp"

// Brings the fallen player back on the last bridge, if there is a life to spend.
class ReviveHanlderRainbowTiles : public Component {
public:
    Ref<Joystick> joystick;
    Ref<Transform> cameraLookPoint;
    Ref<Transform> respawnBridge;
    Actions revived;

    void CheckReviveStatus() {
        TournamentManager::instance->HandlePlayerDeath({this, &ReviveHanlderRainbowTiles::ReturnToBridge});
    }

    void Revive() {
        ReturnToBridge();
        TournamentEvents::InvokeDecreaseTournamentLives();
    }

private:
    void OnStart() override { MiniGame::GameManager::onRevivedExit.Add(this, &ReviveHanlderRainbowTiles::Revive); }

    void OnControllerHit(const ControllerHit& hit) override {
        if (hit.collider->HasTag("Bridge")) respawnBridge = hit.collider->transform;
    }

    void ReturnToBridge() {
        const Ref<Transform> playerBody = Get<CharacterSpawner>()->WornModel()->transform;
        Tween::Kill(cameraLookPoint);
        Tween::Kill(playerBody);
        playerBody->SetLocalPosition(kZero);
        transform->SetPose(respawnBridge->Position(), {});
        const Ref<CustomControl> playerControl = Get<CustomControl>();
        playerControl->UnFreezeInput();
        playerControl->ResetAnimator();
        joystick->ResetInput();
        revived();
    }
};
COMPONENT(ReviveHanlderRainbowTiles, Component, FIELDS(joystick, cameraLookPoint, respawnBridge, revived));

// Plays the player's fall. Only the model drops, so the camera stays by the hole.
class PlayerCollisionRaibowTiles : public Component {
public:
    Ref<Transform> cameraLookPoint;
    Actions fell;

private:
    static constexpr float kFallSeconds = 2, kDepth = 16;

    void OnTriggerEnter(Collider& other) override {
        if (!other.HasTag("Fall")) return;
        const Ref<CustomControl> playerControl = Get<CustomControl>();
        playerControl->FreezeInput();
        playerControl->Fall();
        const Ref<Transform> playerBody = Get<CharacterSpawner>()->WornModel()->transform;
        Tween::LocalPosition(playerBody, transform->Forward() + kDown * kDepth, kFallSeconds).Ease(Ease::Linear);
        Tween::LocalRotation(cameraLookPoint, {0, 30, 0}, kFallSeconds).OnComplete(this, [this] {
            Get<ReviveHanlderRainbowTiles>()->CheckReviveStatus();
        });
        fell();
    }
};
COMPONENT(PlayerCollisionRaibowTiles, Component, FIELDS(cameraLookPoint, fell));
