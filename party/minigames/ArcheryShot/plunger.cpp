/*
 * Ends a plunger's flight and passes the turn on. A sling takes a plunger from the pool and calls
 * Launch; the flight then ends in Miss or OnHitCharacters, and both go through DestroyBullet,
 * which reports the result and schedules cameras and turns by the owner's tag. isActive is checked
 * by both endings, so that one flight counts once. Nothing here deactivates a spent plunger: it
 * stays where it stuck, and the pool grows when it has no inactive one left.
 */
#include "party/minigames/ArcheryShot/plunger.hpp"

#include "party/minigames/ArcheryShot/archery_camera_manager.hpp"
#include "party/minigames/ArcheryShot/archery_game_manager.hpp"
#include "party/minigames/ArcheryShot/duellists.hpp"

using Duel = ArcheryGameManager;
using Cameras = ArcheryCameraManager;
using MiniGame::SoundManager;

void BulletHandler::Launch(ArcheryProjectileController& sling) {
    projectileController = sling;
    Owner = sling.object;
    isActive = true;
    SetActive(true);
}

// Touching something on the thrower's own layer is not an ending: that pair of colliders is told
// to ignore each other, so the plunger can leave the hand.
void BulletHandler::OnCollisionEnter(const Collision& contact) {
    if (contact.HasTag("Floor") || contact.HasTag("Wall"))
        Miss(contact.HasTag("Wall"));
    else if (contact.object->layer == Owner->layer)
        contact.own->IgnoreCollision(*contact.collider);
}

// Reached from a floor or wall contact and from the end of the arc, so whichever comes second
// finds isActive false and does nothing. DestroyBullet kills the tweens on this transform and
// therefore has to run before the scaling starts. On a wall the model keeps its flight direction;
// elsewhere it is raised and tilted to 75 degrees.
void BulletHandler::Miss(bool isWall) {
    if (!isActive) return;
    DestroyBullet(false);
    Instantiate(BlastParticle, transform->Position());
    SoundManager::InvokePlaySound("PlungerAttach");
    Tween::Scale(transform, 0.35f, 0.5f);
    Tween::ShakeRotation(Plunger, {25, 0, 0}, 0.8f, 14);
    if (isWall) return;
    Tween::LocalPositionY(transform, 1.36f, 0.25f);
    transform->SetLocalEulerAngles({75, 0, 0});
    Plunger->SetLocalRotation({});
}

// StickTo needs the flight direction, and DestroyBullet clears the root's rotation, so the plunger
// must be attached first.
void BulletHandler::OnHitCharacters(RagdollBone& hitPart, bool isHeadShot) {
    if (!isActive) return;
    const Ref<PlayerHandler> player = hitPart.ragdoll->GetInParent<PlayerHandler>();
    if (player) {
        Cameras::PlayerHitCam();
        player->OnPlayerHit(isHeadShot);
    } else {
        Cameras::AiCam();
        hitPart.ragdoll->GetInParent<ArcheryBotHandler>()->OnBotHit(isHeadShot);
    }
    SoundManager::InvokePlaySound("HurtArchery");
    SoundManager::InvokePlaySound("PlungerAttach");
    StickTo(hitPart, bool(player));
    DestroyBullet(true);
}

// It slips to just above the middle of the part, square on its surface.
void BulletHandler::StickTo(RagdollBone& part, bool isPlayerHit) {
    const Ref<Collider> skin = part.Get<Collider>();
    const Vec3 middle = part.transform->TransformPoint(skin->center + kUp * (isPlayerHit ? 0.02f : 0.1f));
    // A point about one unit back along the flight, shifted by up to 0.3 at random so that
    // repeated hits don't overlap exactly. The surface point closest to it becomes the landing
    // place.
    const Vec3 outside = middle - transform->Forward() + Random::InsideUnitSphere() * 0.3f;
    transform->SetLocalScale(isPlayerHit ? playerScale : botScale);
    transform->SetPose(skin->ClosestPoint(outside), LookRotation(middle - outside));
    transform->SetParent(part.bone);
}

// Killing the tween also stops the path's completion from calling Miss after a hit.
void BulletHandler::DestroyBullet(bool isHit) {
    isActive = false;
    object->layer = 0;
    Tween::Kill(transform);
    Get<Collider>()->SetEnabled(false);
    Get<Rigidbody>()->SetEnabled(false);
    Trail->emitting = false;
    // The heading moves from the root to the model: the root ends up unrotated while the cup still
    // points the way it flew.
    const Quat pointing = transform->Rotation();
    transform->SetRotation({});
    Plunger->SetRotation(pointing);

    Duel::IsHitBot(isHit);
    Owner->HasTag("Player") ? EndPlayerShot(isHit) : EndBotShot(isHit);
    Invoke([] { ArcheryObjectsPooler::ResetCamera(); }, 2);
}

// The 0.2 s camera move is for a miss only, since a hit has already chosen its camera. With no
// shots left, aiming is switched off at once and the shot is declared over 1.5 s later.
void BulletHandler::EndPlayerShot(bool isHit) {
    Duel::PlayerTurn(false);
    if (!isHit) Invoke([] { Cameras::AiCam(); }, 0.2f);
    if (projectileController->Turns > 0) return;
    Owner->Get<PlayerArcheryProjectile>()->DisableProjectileWithBulletActive();
    Invoke([this] { projectileController->IsBulletShot = true; }, 1.5f);
}

void BulletHandler::EndBotShot(bool isHit) {
    if (projectileController->Turns <= 0) Invoke([this] { projectileController->IsBulletShot = true; }, 1);
    if (isHit) return;
    Invoke([] { Cameras::PlayerCam(); }, 0.2f);
    // The duel is checked when the second has passed, not when the call is queued, so a duel that
    // ends meanwhile doesn't give the player a turn.
    Invoke([] { Duel::PlayerTurn(!Duel::IsDuelOver()); }, 1);
}

void ArcheryObjectsPooler::OnCreate() {
    for (int i = 0; i < bulletsPoolAmount; ++i) AddBullet();
    ResetCamera.Add(this, &ArcheryObjectsPooler::ResetFollowCamera);
}

Ref<BulletHandler> ArcheryObjectsPooler::AddBullet() {
    bullets.Add(Instantiate(bulletPrefab, transform));
    bullets.back()->SetActive(false);
    return bullets.back();
}

Ref<BulletHandler> ArcheryObjectsPooler::GetBullet(Ref<GameObject> owner) {
    return Find<ArcheryObjectsPooler>()->ReturnBullet(owner);
}

// The plunger is still inactive when returned, so a second call before Launch would find the same
// one again.
Ref<BulletHandler> ArcheryObjectsPooler::ReturnBullet(Ref<GameObject> owner) {
    const auto unused = std::ranges::find_if(bullets, [](const auto& bullet) { return !bullet->IsActive(); });
    const Ref<BulletHandler> bullet = unused == bullets.end() ? AddBullet() : *unused;
    const bool isPlayer = owner->HasTag("Player");
    VirtualCamera& chase = isPlayer ? *PlayerBulletVirtualCamera : *BotBulletVirtualCamera;
    chase.follow = chase.lookAt = isPlayer ? bullet->PlayerLookAtPoint : bullet->BotLookAtPoint;
    return bullet;
}

// After a quick reply, one of them is already chasing the next plunger.
void ArcheryObjectsPooler::ResetFollowCamera() {
    for (const auto& chase : {PlayerBulletVirtualCamera, BotBulletVirtualCamera})
        if (!chase->IsShowing()) chase->follow = chase->lookAt = nullptr;
}

// Tidies a short-lived effect away.
class DestroyObject : public Component {
    void OnStart() override { Destroy(object, 2); }
};

COMPONENT(BulletHandler, Component,
          FIELDS(BlastParticle, Plunger, PlayerLookAtPoint, BotLookAtPoint, Trail, playerScale, botScale));
COMPONENT(ArcheryObjectsPooler, Component,
          FIELDS(bulletPrefab, bulletsPoolAmount, PlayerBulletVirtualCamera, BotBulletVirtualCamera));
COMPONENT(DestroyObject, Component);
