/*
 * Keeps kinematic copies of nearby solid colliders in the Bullet world, so that dynamic bodies can
 * hit them. Surround clears every mark, has Want mark and update what lies near each body, then
 * drops the rest. The world holds bare pointers to the rigid bodies owned here, so removal from it
 * comes before release.
 */
#include "engine/physics/obstacles.hpp"

#include <LinearMath/btTransformUtil.h>

namespace engine::physics {

void Obstacles::Surround(const List<Body*>& bodies, float dt) {
    constexpr float kReach = 0.25f;
    // One or two frames lie between two steps, so what is moved in frames has had an uneven time to move in.
    const float frames = std::max(std::exchange(frameTime_, 0.0f), dt / 2);
    for (auto& item : bySerial_) item.second.wanted = false;
    for (const Body* body : bodies) {
        if (body->pieces.empty()) continue;
        btDbvtVolume around;
        body->rigid->getAabb(around.tMins(), around.tMaxs());
        around.Expand(ToBullet(Vec3(kReach)));
        // Stretches the volume only the way the body is heading: falling at 10 with a step of 0.02
        // adds 0.2 below.
        around.SignedExpand(body->rigid->getLinearVelocity() * dt);
        for (const Proxy* proxy : Near(around)) {
            if (!proxy->collider.trigger && !(proxy->body && proxy->body->Internals().dynamic))
                Want(*proxy, proxy->movedInStep ? dt : frames);
        }
    }
    std::erase_if(bySerial_, [&](const auto& item) {
        if (!item.second.wanted) world_.removeRigidBody(item.second.rigid.get());
        return !item.second.wanted;
    });
}

void Obstacles::Want(const Proxy& proxy, float elapsed) {
    constexpr btScalar kTeleport = 1;  // metres in one step
    Obstacle& obstacle = bySerial_[proxy.serial];
    // Several bodies may be near one obstacle. A second pass would find the pose already updated
    // and reset the velocity to zero.
    if (std::exchange(obstacle.wanted, true)) return;
    if (!obstacle.rigid || obstacle.pieces[0].shape != proxy.shape) {
        if (obstacle.rigid) world_.removeRigidBody(obstacle.rigid.get());
        obstacle.pieces = {{proxy.collider, proxy.serial, proxy.shape, btTransform::getIdentity()}};
        obstacle.rigid = std::make_shared<btRigidBody>(0, nullptr, proxy.shape->solid.get());
        obstacle.rigid->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
        obstacle.rigid->setUserPointer(static_cast<Simulated*>(&obstacle));
        obstacle.rigid->setWorldTransform(proxy.pose);
        world_.addRigidBody(obstacle.rigid.get());
    }
    // Its velocity is what lets a moving floor carry a body, and a swinging arm knock one away.
    btRigidBody& rigid = *obstacle.rigid;
    btVector3 linear(0, 0, 0), angular(0, 0, 0);
    if (rigid.getWorldTransform() != proxy.pose) {
        // A move of 0.1 in 0.02 seconds gives a speed of 5. A longer jump leaves the velocity at
        // zero, so a teleported obstacle does not fling bodies away.
        if (rigid.getWorldTransform().getOrigin().distance(proxy.pose.getOrigin()) < kTeleport)
            btTransformUtil::calculateVelocity(rigid.getWorldTransform(), proxy.pose, elapsed, linear, angular);
        rigid.setWorldTransform(proxy.pose);
        world_.updateSingleAabb(&rigid);
    }
    rigid.setLinearVelocity(linear);
    rigid.setAngularVelocity(angular);
}

}  // namespace engine::physics
