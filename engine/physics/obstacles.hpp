#pragma once

#include <map>

#include "engine/physics/body.hpp"

namespace engine::physics {

// The solid colliders that no force moves, each in the simulation only while a dynamic body is near it.
class Obstacles {
public:
    explicit Obstacles(btDynamicsWorld& world) : world_(world) {}

    void NoteFrame(float dt) { frameTime_ += dt; }
    void Surround(const List<Body*>& bodies, float dt);

private:
    struct Obstacle : Simulated {
        bool wanted = false;
    };

    void Want(const Proxy& proxy, float elapsed);

    btDynamicsWorld& world_;
    std::map<int, Obstacle> bySerial_;
    float frameTime_ = 0;  // since the last step
};

}  // namespace engine::physics
