/*
 * Steps Bullet's world in equal slices and returns the contacts met on the way. In each slice the
 * overridden collision detection runs before the constraints are solved, so it can empty the
 * manifolds of pairs that CanMeet refuses and set friction and bounce for the rest. Touching pairs
 * gather in world_.contacts, which Step hands over and leaves empty.
 */
#include "engine/physics/solver.hpp"

#include "engine/physics/body.hpp"

namespace engine::physics {
namespace {

constexpr btScalar kTouching = 0.02;

// Bullet's child index is -1 for a shape without children; the clamp turns that into the first
// piece. There must be at least one piece.
Collider& ColliderOf(const btCollisionObject& object, int child) {
    const auto& pieces = static_cast<const Simulated*>(object.getUserPointer())->pieces;
    return *pieces[std::clamp(child, 0, int(pieces.size()) - 1)].collider;
}

// Takes rigid bodies only: upcast gives null for other objects. The result includes the body's
// spin.
Vec3 VelocityAt(const btCollisionObject& object, const btVector3& point) {
    const btRigidBody& body = *btRigidBody::upcast(&object);
    return FromBullet(body.getVelocityInLocalPoint(point - body.getCenterOfMassPosition()));
}

}  // namespace

Solver::Solver() {
    world_.setGravity({0, 0, 0});
    world_.setForceUpdateAllAabbs(false);
    btContactSolverInfo& settings = world_.getSolverInfo();
    // Games push bodies into walls by their transforms. They must come out quickly, and without gaining speed.
    settings.m_splitImpulsePenetrationThreshold = 0;
    settings.m_erp2 = 0.9;
    settings.m_restitutionVelocityThreshold = 1;
    // Iterations end early below this residual, so the counts set in Step are upper limits.
    settings.m_leastSquaresResidualThreshold = 1e-8;
    // Each island is solved on its own, so that one at rest is done after an iteration while another still swings.
    settings.m_minimumSolverBatchSize = 1;
}

std::vector<Touch> Solver::Step(float dt, int slices) {
    // Contacts are not counted here; only joints raise the limit to 30.
    world_.getSolverInfo().m_numIterations = world_.getNumConstraints() > 0 ? 30 : 10;
    for (int i = 0; i < slices; ++i) world_.internalSingleStepSimulation(btScalar(dt) / slices);
    return std::exchange(world_.contacts, {});
}

void Solver::FilteredWorld::performDiscreteCollisionDetection() {
    btDiscreteDynamicsWorld::performDiscreteCollisionDetection();
    for (int i = 0; i < m_dispatcher1->getNumManifolds(); ++i) {
        btPersistentManifold& manifold = *m_dispatcher1->getManifoldByIndexInternal(i);
        if (manifold.getNumContacts() == 0) continue;
        const btManifoldPoint* deepest = &manifold.getContactPoint(0);
        Collider& a = ColliderOf(*manifold.getBody0(), deepest->m_index0);
        Collider& b = ColliderOf(*manifold.getBody1(), deepest->m_index1);
        if (!CanMeet(a.Internals(), b.Internals())) {
            manifold.clearManifold();
            continue;
        }
        for (int p = 0; p < manifold.getNumContacts(); ++p) {
            btManifoldPoint& point = manifold.getContactPoint(p);
            // Friction of 0.4 and 0.9 combines to 0.6. The max keeps a negative product out of the
            // root.
            point.m_combinedFriction = std::sqrt(std::max(a.friction * b.friction, 0.0f));
            point.m_combinedRestitution = std::max(a.bounce, b.bounce);
            if (point.getDistance() < deepest->getDistance()) deepest = &point;
        }
        // Points may still be a small gap apart. Such a pair keeps its manifold for the solver but
        // is not reported.
        if (deepest->getDistance() > kTouching) continue;
        const btVector3& where = deepest->getPositionWorldOnB();
        contacts.push_back({a, b, FromBullet(where), FromBullet(deepest->m_normalWorldOnB),
                            VelocityAt(*manifold.getBody1(), where) - VelocityAt(*manifold.getBody0(), where)});
    }
}

}  // namespace engine::physics
