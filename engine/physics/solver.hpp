#pragma once

#include <btBulletDynamicsCommon.h>

#include "engine/physics/touches.hpp"

namespace engine::physics {

// Bullet's world, with our rules for who touches whom and how surfaces combine.
class Solver {
public:
    Solver();

    btDynamicsWorld& World() { return world_; }
    // Returns the contacts met on the way.
    std::vector<Touch> Step(float dt, int slices);

private:
    struct FilteredWorld : btDiscreteDynamicsWorld {
        using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
        using btDiscreteDynamicsWorld::internalSingleStepSimulation;
        void performDiscreteCollisionDetection() override;

        std::vector<Touch> contacts;
    };

    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver constraints_;
    FilteredWorld world_{&dispatcher_, &broadphase_, &constraints_, &configuration_};
};

}  // namespace engine::physics
