#pragma once

#include "engine/game.hpp"

class Bomb_BombBattle : public Component {
public:
    Ref<Rigidbody> rb;
    Ref<Transform> warning;  // lies where the bomb is coming down
    float seaLevel = 0;

    void ResetBomb(Vec3 spawnPoint, bool gravity);
    void Fire(Vec3 direction, float force);

private:
    void OnLateUpdate() override;
};

// The fuse burns from the moment that the bomb is enabled.
class BombExplosion : public Component {
public:
    float explosionDelay = 3;
    float tileDestructionRaduis = 1;
    float explosionForce = 0;  // draws the player towards the blast
    float pushForce = 0;       // of a direct hit

    void OnExplode();

private:
    void OnEnable() override { Run(ExplodeBomb()); }
    void OnDisable() override;
    void OnCollisionEnter(const Collision& hit) override;
    Routine ExplodeBomb();
    void DestroyTiles(Vec3 center, float radius);

    bool isGrounded = false;
    Tween settling_;
};

class ObjectsPooler : public Component {
public:
    static inline Ref<ObjectsPooler> bombPooler;

    Ref<Bomb_BombBattle> bombPrefab;
    int bombPoolAmount = 0;

    // One that is not in use. The pool grows when all are.
    Ref<Bomb_BombBattle> GetBomb();

private:
    void OnCreate() override;
    void SetPool();
    Ref<Bomb_BombBattle> AddBomb();

    List<Ref<Bomb_BombBattle>> bombs;
};
