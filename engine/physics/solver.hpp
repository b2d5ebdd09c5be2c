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
    // Bullet's pools of contacts are made at their full size up front, megabytes of them; a game's scene has a few
    // hundred pairs at most, and a pool that runs out simply takes more from the heap.
    static btDefaultCollisionConstructionInfo SmallPools() {
        btDefaultCollisionConstructionInfo pools;
        pools.m_defaultMaxPersistentManifoldPoolSize = 256;
        pools.m_defaultMaxCollisionAlgorithmPoolSize = 256;
        return pools;
    }

    struct FilteredWorld : btDiscreteDynamicsWorld {
        using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
        using btDiscreteDynamicsWorld::internalSingleStepSimulation;
        void performDiscreteCollisionDetection() override;

        std::vector<Touch> contacts;
    };

    btDefaultCollisionConfiguration configuration_{SmallPools()};
    btCollisionDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver constraints_;
    FilteredWorld world_{&dispatcher_, &broadphase_, &constraints_, &configuration_};
};

}  // namespace engine::physics
