/*
 * Fires a cork at a chosen runner and settles what the hit does. ShootBullet lays the shot out as
 * timers and returns at once; DispatchBullet later creates the cork and hands it the target. From
 * then on the cork steers itself and, on touching that target, kills the bot or fails the player's
 * level. HitBall works apart from the gun, by collision and tag.
 */
#include "party/minigames/StatueRun/shooting_gun.hpp"

#include "party/minigames/StatueRun/carnival_game_manager.hpp"
#include "party/minigames/StatueRun/player_movement.hpp"

namespace {
Vec3 ChestOf(const Transform& runner) { return runner.Position() + kUp; }
}  // namespace

// The cork. It homes in on its target and passes everybody else, so only the one who moved is hit.
class Bullet : public Component {
public:
    Ref<GameObject> hitParticle;
    float moveSpeed = 40;

    void SetTarget(Ref<Transform> runner) { target = runner; }

private:
    void OnFixedUpdate() override {
        // Set anew on each physics step, so the cork follows a moving runner. Normalizing keeps
        // the speed the same at any distance: a target standing 8 units off is met after about 0.2
        // seconds.
        if (target) Get<Rigidbody>()->velocity = Normalized(ChestOf(*target) - transform->Position()) * moveSpeed;
    }

    void OnTriggerEnter(Collider& other) override {
        if (other.transform != target) return;
        MiniGame::SoundManager::InvokePlaySound("BulletHitStatueRun");
        Destroy(Instantiate(hitParticle, ChestOf(*target)), 1);
        Destroy(object);
        if (const auto bot = other.Get<BotMovementController>()) return bot->KillBot();
        // A hit on a bot has returned by now, so the rest is for the player alone.
        CarnivalGameManager::SetSlowMotion(false);
        other.Get<PlayerMovement>()->BulletHitPlayer();
        CarnivalGameManager::Instance->LevelFailed();
    }

    Ref<Transform> target;
};
COMPONENT(Bullet, Component, FIELDS(hitParticle, moveSpeed));

// A heavy ball that squashes the runner it lands on.
class HitBall : public Component {
public:
    Ref<GameObject> hitParticle;

private:
    void OnCollisionEnter(const Collision& hit) override {
        if (CinemachineCameraShake::Instance) CinemachineCameraShake::Instance->ShakeCamera(4, 1);
        MiniGame::SoundManager::InvokePlaySound("BulletHitStatueRun");
        Destroy(Instantiate(hitParticle, hit.point, FromToRotation(kUp, hit.normal)), 3);
        // Shake, sound and particles come with whatever it strikes, but only a runner uses up the
        // ball; after touching anything else it stays in play.
        if (hit.HasTag("Player"))
            hit.object->Get<PlayerMovement>()->KillPlayer();
        else if (hit.HasTag("Bot"))
            hit.object->Get<BotMovementController>()->KillBot();
        else
            return;
        Tween::Scale(hit.object->transform, 0.5f, 1);
        Destroy(object);
    }
};
COMPONENT(HitBall, Component, FIELDS(hitParticle));

// Counted from this call, the cannon turns within 0.5 seconds, the lid is open at 1 as the cork
// leaves, the player's camera cuts in at 1.4, and the lid closes from 2 to 3.
void ShootingGun::ShootBullet(Ref<Transform> target) {
    if (target->HasTag("Player")) {
        CarnivalGameManager::Instance->ResetCamera();
        Tween::After(this, 1.4f, [] { CarnivalGameManager::Instance->SetShootingCamera(true); });
    }
    opened();
    Tween::LocalRotation(boxLid, {-160, 0, 0}, 1).Ease(Ease::OutElastic);
    Tween::Turn(cannon, LookRotation(ChestOf(*target) - cannon->Position()), kAimSeconds / 2);
    Tween::After(this, kAimSeconds, [this, target] { DispatchBullet(target); });
    Tween::After(this, 2, [this] { Tween::LocalRotation(boxLid, kZero, 1).Ease(Ease::InCubic); });
}

void ShootingGun::DispatchBullet(Ref<Transform> target) {
    MiniGame::SoundManager::InvokePlaySound("GunShotStatueRun");
    // The runner may have moved since the turn was aimed, so the cannon is set on it again before
    // the cork takes over its rotation.
    cannon->LookAt(ChestOf(*target));
    const auto bullet = Instantiate(bulletPrefab, bulletSpawnPoint->Position(), cannon->Rotation());
    // A cork fired at the player flies on a layer of its own.
    if (target->HasTag("Player")) bullet->layer = kShotAtPlayerLayer;
    bullet->Get<Bullet>()->SetTarget(target);
    fired();
}

COMPONENT(ShootingGun, Component, FIELDS(cannon, bulletSpawnPoint, boxLid, bulletPrefab, opened, fired));
