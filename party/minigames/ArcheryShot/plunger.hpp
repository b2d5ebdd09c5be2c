#pragma once

#include "engine/game.hpp"

class ArcheryProjectileController;

// A plunger. It sticks where it lands, and the end of its flight passes the turn on.
class BulletHandler : public Component {
public:
    Ref<GameObject> BlastParticle;
    Ref<Transform> Plunger;  // the model, cup first along +Z
    Ref<Transform> PlayerLookAtPoint, BotLookAtPoint;
    Ref<TrailRenderer> Trail;
    Vec3 playerScale{0.3f}, botScale{0.5f};  // once stuck in that character

    bool isActive = false;  // in flight and able to score
    Ref<GameObject> Owner;

    void Launch(ArcheryProjectileController& sling);
    void OnHitCharacters(RagdollBone& hitPart, bool isHeadShot);
    void Miss(bool isWall);

private:
    void OnCollisionEnter(const Collision& contact) override;
    void StickTo(RagdollBone& part, bool isPlayerHit);
    void DestroyBullet(bool isHit);
    void EndPlayerShot(bool isHit);
    void EndBotShot(bool isHit);

    Ref<ArcheryProjectileController> projectileController;
};

// Keeps the plungers, and points the two chase cameras at the one in flight.
class ArcheryObjectsPooler : public Component {
public:
    Ref<BulletHandler> bulletPrefab;
    int bulletsPoolAmount = 0;
    Ref<VirtualCamera> PlayerBulletVirtualCamera, BotBulletVirtualCamera;

    static inline Event<> ResetCamera;
    // An unused plunger, still inactive.
    static Ref<BulletHandler> GetBullet(Ref<GameObject> owner);

private:
    void OnCreate() override;
    Ref<BulletHandler> ReturnBullet(Ref<GameObject> owner);
    Ref<BulletHandler> AddBullet();
    void ResetFollowCamera();

    List<Ref<BulletHandler>> bullets;
};
