/*
 * Takes a bomb from the pool to its blast and back. The pooler lends an inactive bomb; switching
 * it on starts the fuse, ResetBomb places it and Fire throws it. When the fuse ends, OnExplode
 * hits the tiles and the player around it, tells BombVFX through the static explodeVFX event, and
 * switches the bomb off. An inactive bomb is a free one, so that last step also returns it to the
 * pool.
 */
#include "party/minigames/BombBattle/bombs.hpp"

#include "party/minigames/BombBattle/player.hpp"
#include "party/minigames/BombBattle/tiles.hpp"

class BombVFX : public Component {
public:
    static inline Event<Vec3> explodeVFX;

    Ref<GameObject> explosionVFX;

private:
    void OnStart() override { explodeVFX.Add(this, &BombVFX::PlayBombVFX); }
    void OnDisable() override { explodeVFX.Clear(); }
    void PlayBombVFX(Vec3 target) {
        Destroy(Instantiate(explosionVFX, target, {}, transform), 3);
        CinemachineCameraShake::Instance->ShakeCamera(1.2f, 0.3f);
    }
};
COMPONENT(BombVFX, Component, FIELDS(explosionVFX));

void Bomb_BombBattle::ResetBomb(Vec3 spawnPoint, bool gravity) {
    rb->useGravity = gravity;
    rb->Stop();
    transform->SetPose(spawnPoint, {});
}

void Bomb_BombBattle::Fire(Vec3 direction, float force) {
    rb->AddImpulse(direction * force);
    MiniGame::SoundManager::InvokePlaySound("BombFireSFX");
}

void Bomb_BombBattle::OnLateUpdate() {
    const Vec3 here = transform->Position(), velocity = rb->velocity;
    // The height still to fall until the bomb rests on a surface at height 0. The clamp keeps the
    // number under the root below from going negative once the bomb is lower than that.
    const float drop = std::max(here.y - Get<SphereCollider>()->radius, 0.0f);
    // The later root of the fall equation. With a gravity of 10, a bomb rising at 5 with 10 left
    // to drop lands in (5 + sqrt(25 + 200)) / 10 = 2 seconds.
    const float flight =
        (velocity.y + std::sqrt(velocity.y * velocity.y + 2 * Physics::kGravity * drop)) / Physics::kGravity;
    const Vec3 landing = WithY(here + velocity * flight, 0);
    const bool onRaft = !Physics::OverlapSphere(landing, 1, LayerMask::Of("Tile")).empty();
    warning->SetPosition(onRaft ? landing : WithY(landing, seaLevel));
}

Routine BombExplosion::ExplodeBomb() {
    co_yield Seconds(explosionDelay);
    OnExplode();
}

void BombExplosion::OnExplode() {
    MiniGame::SoundManager::InvokePlaySound("BombExplodeSFX");
    BombVFX::explodeVFX(transform->Position());
    DestroyTiles(transform->Position(), tileDestructionRaduis);
    SetActive(false);
}

void BombExplosion::DestroyTiles(Vec3 center, float radius) {
    // The player has two colliders, and is thrown once.
    Ref<CustomControl_BombBattle> player;
    for (const auto& caught : Physics::OverlapSphere(center, radius)) {
        if (caught->HasTag("Tile")) caught->Get<DestructibleTiles>()->DestroyTile();
        if (caught->HasTag("Player")) player = caught->Get<CustomControl_BombBattle>();
    }
    // PlayerHit normalizes the direction, so a player at the rim is thrown as hard as one close
    // by.
    if (player) player->PlayerHit(center - player->transform->Position(), explosionForce);
}

void BombExplosion::OnCollisionEnter(const Collision& hit) {
    const LayerMask floors = LayerMask::Of("BombFloatArea") | LayerMask::Of("Tile");
    // Later touches do not restart the half second while it runs. Once it is over, the bomb no
    // longer knocks the player.
    if (floors.Has(hit.object->layer) && !settling_.IsActive())
        settling_ = Tween::After(this, 0.5f, [this] { isGrounded = true; });
    const Ref<Rigidbody> rigidbody = Get<Rigidbody>();
    rigidbody->useGravity = true;
    if (!hit.HasTag("Player") || isGrounded) return;
    rigidbody->velocity = kZero;
    hit.object->Get<CustomControl_BombBattle>()->PlayerHit(hit.object->transform->Position() - transform->Position(),
                                                           pushForce);
}

void BombExplosion::OnDisable() {
    // A timer left running would ground the bomb in the middle of its next flight.
    settling_.Kill();
    isGrounded = false;
}

void ObjectsPooler::OnCreate() {
    bombPooler = this;
    SetPool();
}

void ObjectsPooler::SetPool() {
    while (bombs.Count() < bombPoolAmount) AddBomb();
}

Ref<Bomb_BombBattle> ObjectsPooler::GetBomb() {
    // The bomb comes back still inactive. Until the caller switches it on, another call returns
    // the same one.
    for (const auto& bomb : bombs)
        if (!bomb->IsActive()) return bomb;
    return AddBomb();
}

Ref<Bomb_BombBattle> ObjectsPooler::AddBomb() {
    bombs.Add(Instantiate(bombPrefab, transform));
    bombs.back()->SetActive(false);
    return bombs.back();
}

COMPONENT(Bomb_BombBattle, Component, FIELDS(rb, warning, seaLevel));
COMPONENT(BombExplosion, Component, FIELDS(explosionDelay, tileDestructionRaduis, explosionForce, pushForce));
COMPONENT(ObjectsPooler, Component, FIELDS(bombPrefab, bombPoolAmount));
