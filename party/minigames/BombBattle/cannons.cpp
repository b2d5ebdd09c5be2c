/*
 * Fires bombs while play lasts. The manager's loop picks a cannon for each shot, and the cannon
 * takes a bomb from ObjectsPooler and throws it straight ahead or at the player. The cannons count
 * their shots in the game manager's playerHit, so the aimed shots are spread over them.
 * CannonBullet stands apart from this: it flies by itself and resets its own effects for the next
 * use.
 */
#include "party/minigames/BombBattle/bombs.hpp"
#include "party/minigames/BombBattle/game_manager.hpp"

using MiniGame::GameManager;

class Cannons : public Component {
public:
    Ref<Transform> firingPoint, player;
    Ref<BombBattle_GameManager> bombBattleGameManager;
    Ref<Particles> muzzleFlash;

    void StartCannonFire() { fireCannons = true; }
    void StopCannonFire() { fireCannons = false; }
    bool CanFireCannons() const { return fireCannons; }
    void ShotCannon() { Run(FireCannon()); }

private:
    static constexpr float kCannonForce = 15, kLift = 6.5f;

    void OnStart() override {
        GameManager::onGameplay.Add(this, &Cannons::StartCannonFire);
        GameManager::onWin.Add(this, &Cannons::StopCannonFire);
        GameManager::onLose.Add(this, &Cannons::StopCannonFire);
    }
    void OnDisable() override { StopCannonFire(); }

    Routine FireCannon() {
        co_yield Seconds(0);
        muzzleFlash->Play();
        Tween::PunchScale(transform, 0.3f, 0.35f);
        const Ref<Bomb_BombBattle> bomb = ObjectsPooler::bombPooler->GetBomb();
        bomb->SetActive(true);
        bomb->ResetBomb(firingPoint->Position(), true);
        // With playerBombHit at 3, shots 1 and 2 go straight ahead and shot 3 is aimed, which sets
        // the count back to 0. The count is raised before it is compared, so a playerBombHit of 0
        // aims none.
        if (++bombBattleGameManager->playerHit == bombBattleGameManager->playerBombHit)
            FireAtPlayer(*bomb);
        else
            bomb->Fire(firingPoint->Forward(), kCannonForce);
    }

    // Aims above and beyond the player, so that the bomb comes down about there.
    void FireAtPlayer(Bomb_BombBattle& bomb) {
        bombBattleGameManager->playerHit = 0;
        const Vec3 toPlayer = player->Position() - firingPoint->Position();
        // For a player 10 ahead on the same level this gives 16.5 ahead and 6.5 up, a length of
        // about 17.7, and so a force of about 14.3.
        const Vec3 lob = toPlayer + (kUp + Normalized(toPlayer)) * kLift;
        bomb.Fire(Normalized(lob), Length(lob) * 0.75f + 1);
    }

    bool fireCannons = false;
};
COMPONENT(Cannons, Component, FIELDS(firingPoint, player, bombBattleGameManager, muzzleFlash), ACTIONS(ShotCannon));

// Fires the cannons one at a time, and never the same one twice running.
class BombBattleCannonManager : public Component {
public:
    List<Ref<::Cannons>> Cannons;
    Vec2 FireDelay;  // the shortest and the longest pause

    void StartShooting() { Run(FireCannons()); }

private:
    void OnStart() override { GameManager::onGameplay.Add(this, &BombBattleCannonManager::StartShooting); }

    Routine FireCannons() {
        // By the end of this wait the cannons have heard onGameplay too, whichever handler ran
        // first. Without it the loop could find the flag still false and end at once.
        co_yield Seconds(1);
        lastFireIndex = -1;
        // The first cannon speaks for all, so the list must not be empty. Its flag is read between
        // rounds: a round that has begun is fired to the end.
        while (Cannons.front()->CanFireCannons()) {
            for (int shot = 0; shot < Cannons.Count(); ++shot) {
                lastFireIndex = DrawCannon();
                Cannons[lastFireIndex]->ShotCannon();
                co_yield Seconds(Random::Range(FireDelay.x, FireDelay.y));
            }
        }
    }

    int DrawCannon() const {
        for (;;) {
            const int drawn = Random::Range(0, Cannons.Count());
            // The start value -1 matches no index, so the first shot may come from any cannon. A
            // lone cannon has to be let through, or the loop would never end.
            if (drawn != lastFireIndex || Cannons.Count() == 1) return drawn;
        }
    }

    int lastFireIndex = -1;
};
COMPONENT(BombBattleCannonManager, Component, FIELDS(Cannons, FireDelay));

// A shot that flies straight until it hits the player or an obstacle, or its time is up.
class CannonBullet : public Component {
public:
    float speed = 0, lifeTime = 0;
    Ref<Rigidbody> rb;
    List<Ref<GameObject>> particles;

    void ResetBullet() {
        // Drops the pending lifetime call, which could otherwise cut short the next flight.
        CancelInvoke();
        rb->Stop();
        transform->SetPose(kZero, {});
        ResetParticles();
        rb->kinematic = false;
        SetActive(false);
    }

private:
    // Indexes into `particles`, which must hold the effects in this order.
    enum Effect { Muzzle, Trail, Impact };

    void OnEnable() override {
        Invoke(&CannonBullet::ResetBullet, lifeTime);
        PlayMuzzle();
        EnableTrail();
    }

    void PlayMuzzle() { LeaveBehind(Muzzle); }
    void EnableTrail() { LeaveBehind(Trail); }
    void LeaveBehind(Effect effect) {
        // Without a parent, the muzzle effect stays behind while the bullet flies on;
        // OnFixedUpdate moves the trail along. ResetParticles takes both back.
        particles[effect]->transform->SetParent(nullptr);
        particles[effect]->transform->SetPosition(transform->Position());
        particles[effect]->SetActive(true);
    }

    void OnFixedUpdate() override {
        // The kinematic flag doubles as the mark of a hit: from then on the bullet stands still
        // and resets once the impact effect is no longer active.
        if (!rb->kinematic) {
            transform->TranslateLocal(kForward * speed * Time::Delta());
            particles[Trail]->transform->SetPosition(transform->Position());
        } else if (!particles[Impact]->IsActive()) {
            ResetBullet();
        }
    }

    void OnCollisionEnter(const Collision& hit) override {
        if (hit.object->layer == Layers::Named("Obstacle")) ParticlesHit();
    }
    void OnTriggerEnter(Collider& other) override {
        if (other.HasTag("Player")) ParticlesHit();
    }

    void ParticlesHit() {
        particles[Trail]->SetActive(false);
        particles[Impact]->SetActive(true);
        rb->kinematic = true;
    }

    void ResetParticles() {
        for (const auto& effect : particles) {
            effect->transform->SetParent(transform);
            effect->transform->SetLocalPosition(kZero);
            effect->SetActive(false);
        }
    }
};
COMPONENT(CannonBullet, Component, FIELDS(speed, lifeTime, rb, particles));
