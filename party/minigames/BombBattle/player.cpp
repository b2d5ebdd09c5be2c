/*
 * Decides what bombs, water and a win do to the player. PlayerHit hands the body from the
 * character controller to physics for a quarter of a second and then gives control back.
 * PlayerCollision_BombBattle handles both ends of the game, and each calls Halt first, so that no
 * running blow can return the controls. The remaining components push loose bodies, the player or
 * bots.
 */
#include "party/minigames/BombBattle/player.hpp"

#include "party/minigames/BombBattle/tiles.hpp"

using MiniGame::GameManager;

void CustomControl_BombBattle::PlayerHit(Vec3 dir, float force) {
    if (!GameManager::IsGameplay()) return;
    // A new blow replaces the one under way, whose closing part then never runs; the new routine
    // gives the controls back 0.25 seconds after the latest hit.
    hit_.Stop();
    hit_ = Run(CannonHit(dir, force));
    knocked();
}

Routine CustomControl_BombBattle::CannonHit(Vec3 dir, float force) {
    FreezeInput();
    // Comes before the impulse, since a kinematic body ignores forces.
    BombPush(true);
    rigidbody->AddImpulse(Normalized(WithY(dir, 0)) * force);
    co_yield Seconds(0.25f);
    BombPush(false);
    UnFreezeInput();
}

// The body is free only while the character controller is off.
void CustomControl_BombBattle::BombPush(bool pushed) {
    Get<CharacterController>()->SetEnabled(!pushed);
    rigidbody->kinematic = !pushed;
    rigidbody->Stop();
    Get<Animator>()->SetBool("BombPush", pushed);
}

void CustomControl_BombBattle::Halt() {
    // Stopped first, because the routine would otherwise unfreeze the input later. It may have
    // been cut off in mid-blow, so BombPush then puts the body back under the character
    // controller.
    hit_.Stop();
    BombPush(false);
    FreezeInput();
}

COMPONENT(CustomControl_BombBattle, CustomControl, FIELDS(rigidbody, knocked));

// The two ends of the player's game: the water, and the dance on what is left of the raft.
class PlayerCollision_BombBattle : public Component {
public:
    Ref<Transform> cameraLookPoint;
    Actions fell, won;

private:
    static constexpr float kFallSeconds = 2, kDepth = 16;

    void OnStart() override {
        playerControl = Get<CustomControl_BombBattle>();
        GameManager::onWin.Add(this, &PlayerCollision_BombBattle::Celebrate);
    }

    void OnTriggerEnter(Collider& other) override {
        // Outside play the water does not count, so a winner who touches it is not failed.
        if (!other.HasTag("Fall") || !GameManager::IsGameplay()) return;
        MiniGame::SoundManager::InvokePlaySound("FallInWater");
        playerControl->Halt();
        playerControl->Fall();
        Tween::Turn(transform, LookRotation(kBack), 0.3f);
        const Ref<Transform> model = Get<CharacterSpawner>()->WornModel()->transform;
        // This sinks the worn model alone, slowly at first; the object that carries it is not
        // moved down.
        Tween::LocalPosition(model, transform->Forward() + kDown * kDepth, kFallSeconds).Ease(Ease::InExpo);
        GameManager::LevelFailed();
        Tween::LocalRotation(cameraLookPoint, {0, 30, 0}, kFallSeconds);
        fell();
    }

    void Celebrate() {
        playerControl->Halt();
        playerControl->Jump(false);
        playerControl->FreeFall(false);
        playerControl->WinAnim();
        Find<TilesManager>()->HopToSafety(transform);
        won();
    }

    Ref<CustomControl_BombBattle> playerControl;
};
COMPONENT(PlayerCollision_BombBattle, Component, FIELDS(cameraLookPoint, fell, won));

// Lets the player kick loose bodies along.
class BasicRigidBodyPushBombBattle : public Component {
public:
    LayerMask pushLayers;
    bool canPush = false;
    float strength = 1.1f;

private:
    void OnControllerHit(const ControllerHit& hit) override {
        // A clear downward movement means that the player is standing or landing on the body,
        // which is then left alone.
        if (!canPush || !hit.body || hit.body->kinematic || hit.moveDirection.y < -0.3f) return;
        if (pushLayers.Has(hit.body->object->layer)) hit.body->AddImpulse(WithY(hit.moveDirection, 0) * strength);
    }
};
COMPONENT(BasicRigidBodyPushBombBattle, Component, FIELDS(pushLayers, canPush, strength));

// Nudges the player away from a bomb, for one frame.
class PlayerExplosionEffect : public Component {
public:
    void BombData(Ref<Collider> bcolldier, float force) {
        bomb = bcolldier;
        pushForce = force;
        pushPlayer = true;
    }

private:
    void OnUpdate() override {
        // Reads the request and clears it at once, so a BombData call gives a single push. A force
        // of 30 at 60 frames a second moves the player by 0.5.
        if (!std::exchange(pushPlayer, false)) return;
        const Vec3 here = transform->Position();
        Get<CharacterController>()->Move(Normalized(here - bomb->ClosestPoint(here)) * pushForce * Time::Delta());
    }

    Ref<Collider> bomb;
    float pushForce = 0;
    bool pushPlayer = false;
};
COMPONENT(PlayerExplosionEffect, Component);

// Throws back a bot that it touches, if that is one that can be thrown.
class AI_Push_BombBattle : public Component {
public:
    float pushForce = 0;

private:
    void OnCollisionEnter(const Collision& hit) override {
        const auto control = hit.object->Get<CustomControl_BombBattle>();
        if (control && hit.HasTag("Bot"))
            control->PlayerHit(transform->Position() - control->transform->Position(), pushForce);
    }
};
COMPONENT(AI_Push_BombBattle, Component, FIELDS(pushForce));
