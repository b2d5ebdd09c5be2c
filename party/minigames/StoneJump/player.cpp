#include "party/minigame.hpp"

namespace {

Ref<Transform> BodyOf(const Component& player) { return player.Get<CharacterSpawner>()->WornModel()->transform; }

}  // namespace

// Brings the player back to the near shore after a fall, if there is a life to spend.
class StoneJumpPlayerRevive : public PlayerRevive {
public:
    Ref<PlayerReviveStatus> playerReviveStatus;
    Ref<Transform> respawnPoint;

private:
    // The camera keeps the turn that the fall gave it.
    void Respawn() override {
        const Ref<CharacterController> controller = Get<CharacterController>();
        controller->SetEnabled(false);
        StandAt(respawnPoint->Position());
        controller->SetEnabled(true);
    }
};
COMPONENT(StoneJumpPlayerRevive, PlayerRevive, FIELDS(playerReviveStatus, respawnPoint));

// Plays the player's fall into the water. Only the model goes down, so the camera stays by the stones.
class PlayerCollision_StoneJump : public Component {
public:
    Ref<Transform> cameraLookPoint;
    Actions fell;

private:
    static constexpr float kFallSeconds = 2, kDepth = 16;

    void OnStart() override {
        playerControl = Get<CustomControl>();
        stoneJumpPlayerRevive = Get<StoneJumpPlayerRevive>();
        playerBody = BodyOf(*this);
    }

    void OnTriggerEnter(Collider& other) override {
        if (!other.HasTag("Fall")) return;
        MiniGame::SoundManager::InvokePlaySound("DeathSoundStatueRun");
        playerControl->FreezeInput();
        Tween::LocalPosition(playerBody, transform->Forward() + kDown * kDepth, kFallSeconds).Ease(Ease::InQuad);
        playerControl->Fall();
        Tween::LocalRotation(cameraLookPoint, {0, 30, 0}, kFallSeconds).OnComplete(this, [this] {
            stoneJumpPlayerRevive->CheckReviveStatus();
        });
        fell();
    }

    Ref<CustomControl> playerControl;
    Ref<StoneJumpPlayerRevive> stoneJumpPlayerRevive;
    Ref<Transform> playerBody;
};
COMPONENT(PlayerCollision_StoneJump, Component, FIELDS(cameraLookPoint, fell));
