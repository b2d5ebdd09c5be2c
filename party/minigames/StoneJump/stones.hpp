#pragma once

#include "engine/game.hpp"

// A stepping stone. It sinks while anybody stands on it and floats back up once it is empty.
class StoneJump_SinkingTile : public Component {
public:
    float sinkSpeed = 0.65f;  // metres a second; the same for every stone
    float floatSpeed = 0.4f;
    float tileResetDelay = 3;    // seconds from its break to its return
    float tileBottomValue = -2;  // the height of the sunk stone
    Ref<Particles> tileVFX;
    Ref<GameObject> tileModel;

    int playersOnTile = 0;
    bool isPlayerOnTile = false;  // somebody stands on it

    Vec3 TopPosition() const { return tileTopPos; }
    // Breaks it for a while; nothing stands on it until it is back.
    void DestroyTile();
    void TileReset();

private:
    void OnStart() override;
    void OnFixedUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    Vec3 tileTopPos, tileBottomPos, targetPos;
    float speed = 0;
    Ref<Collider> tileCollider;
};
