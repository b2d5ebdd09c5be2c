#include "party/minigame.hpp"

// Brings the fallen player back on the last bridge, if there is a life to spend.
class ReviveHanlderRainbowTiles : public PlayerRevive {
public:
    Ref<Transform> respawnBridge;

private:
    void OnControllerHit(const ControllerHit& hit) override {
        if (hit.collider->HasTag("Bridge")) respawnBridge = hit.collider->transform;
    }

    void Respawn() override { StandAt(respawnBridge->Position(), Quat{}); }
};
COMPONENT(ReviveHanlderRainbowTiles, PlayerRevive, FIELDS(respawnBridge));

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
