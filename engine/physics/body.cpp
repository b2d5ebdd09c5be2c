/*
 * Carries a rigidbody component's state into a Bullet body before a physics step and the result
 * back after it. Load brings the gathered pieces into object space, rebuilds the Bullet body if
 * they or the mass have changed, and sets its pose and velocities; Store writes the outcome to the
 * component. The pose last written is remembered, so a later difference counts as a move by the
 * game. For display the transform is set between two steps, and ShowTruePose has to undo that
 * before Load reads it again.
 */
#include "engine/physics/body.hpp"

#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "engine/physics/character_controller.hpp"
#include "engine/physics/queries.hpp"

namespace engine::physics {
namespace {

constexpr float kFastest = 500;     // metres a second
constexpr float kFastestSpin = 25;  // radians a second

// One factor per axis, 0 where its bit is set: bits 5 give (0, 1, 0), free along y only.
Vec3 FreeAxes(Axes frozen) {
    const int bits = static_cast<int>(frozen);
    return {bits & 1 ? 0 : 1, bits & 2 ? 0 : 1, bits & 4 ? 0 : 1};
}

// Places are worked out anew from world poses, so rounding must not count as a change. The trace
// of a rotation is 1 + 2 cos(angle), which allows about 0.18 degrees here, and the offset may be
// up to 0.001.
bool Alike(const Piece& a, const Piece& b) {
    const btTransform shift = a.place.inverseTimes(b.place);
    const btMatrix3x3& turn = shift.getBasis();
    return a.serial == b.serial && a.shape == b.shape && shift.getOrigin().length2() < 1e-6 &&
           turn[0][0] + turn[1][1] + turn[2][2] > 3 - 1e-5;
}

}  // namespace

bool Body::IsDynamic() const {
    if (owner.kinematic || !owner.IsLive()) return false;
    const auto controller = owner.Get<CharacterController>();
    return !controller || !controller->IsLive();
}

void Body::Load(btDynamicsWorld& world, float dt) {
    const Pose pose{owner.transform->Position(), owner.transform->Rotation()};
    const btTransform placed = ToBullet(pose.position, pose.rotation);
    for (Piece& piece : found) piece.place = placed.inverseTimes(piece.place);
    if (dynamic && !std::isfinite(owner.mass)) {
        // Left as it is, it would spoil the body's every step.
        Faults::Report("a body's mass is not finite", &owner);
        owner.mass = 1;
    }
    // Bullet takes mass 0 as immovable, hence the floor for dynamic bodies. Turning dynamic on or
    // off therefore changes the mass too, and forces a rebuild.
    const float mass = dynamic ? std::max(owner.mass, 0.001f) : 0;
    const bool outdated = !rigid || mass != mass_ || !std::ranges::equal(found, pieces, Alike);
    mass_ = mass;
    if (outdated) Rebuild(world, std::exchange(found, {}));
    found.clear();
    if (outdated || pose.position != known_.position || pose.rotation != known_.rotation) {
        // Bullet's origin is the centre of mass, not the object's. An untouched body skips this
        // and keeps Bullet's own pose.
        rigid->setCenterOfMassTransform(placed * centre);
        known_ = pose;
    }
    lastMove_ = {};
    if (dynamic)
        LoadMotion(dt);
    else
        owner.Stop();
}

void Body::Rebuild(btDynamicsWorld& world, std::vector<Piece> found) {
    // Stands in when there are no colliders, to give the body inertia; the empty collision mask
    // below keeps it from touching anything.
    static btSphereShape bare(0.25);
    Unload(world);
    pieces = std::move(found);
    btCollisionShape* shape = &bare;
    centre.setIdentity();
    if (pieces.size() == 1) {
        shape = pieces[0].shape->solid.get();
        centre = pieces[0].place;
    } else if (!pieces.empty()) {
        // The plain average of the origins, whatever the pieces' sizes: origins at x = 0 and x = 2
        // give 1.
        for (const Piece& piece : pieces) centre.getOrigin() += piece.place.getOrigin() / btScalar(pieces.size());
        compound_ = std::make_unique<btCompoundShape>(false);
        for (const Piece& piece : pieces)
            compound_->addChildShape(centre.inverseTimes(piece.place), piece.shape->solid.get());
        shape = compound_.get();
    }
    btVector3 inertia;
    shape->calculateLocalInertia(mass_, inertia);
    rigid = std::make_shared<btRigidBody>(mass_, nullptr, shape, inertia * inertiaScale);
    // A void pointer must be cast back to the very type it was made from, so this fixes it as
    // Simulated.
    rigid->setUserPointer(static_cast<Simulated*>(this));
    rigid->setActivationState(DISABLE_DEACTIVATION);
    // LoadMotion adds gravity itself, for each owner's setting.
    rigid->setFlags(BT_DISABLE_WORLD_GRAVITY);
    if (dynamic)
        world.addRigidBody(rigid.get(), btBroadphaseProxy::DefaultFilter,
                           pieces.empty() ? 0 : btBroadphaseProxy::AllFilter);
}

void Body::LoadMotion(float dt) {
    if (!IsFinite(owner.velocity) || !IsFinite(owner.angularVelocity)) {
        Faults::Report("a body's velocity is not finite", &owner);
        owner.Stop();
    }
    const Vec3 slides = FreeAxes(owner.freezePosition), turns = FreeAxes(owner.freezeRotation);
    rigid->setLinearFactor(ToBullet(slides));
    rigid->setAngularFactor(ToBullet(turns));
    const Vec3 gravity = owner.useGravity ? kDown * Physics::kGravity : kZero;
    // Dividing by the drag slows without ever reversing: speed 10 with drag 2 and a step of 0.02
    // gives 10 / 1.04, about 9.6. The acceleration is used up here.
    const Vec3 velocity =
        (owner.velocity + (gravity + std::exchange(acceleration, kZero)) * dt) / (1 + owner.drag * dt);
    rigid->setLinearVelocity(ToBullet(ClampLength(velocity * slides, kFastest)));
    rigid->setAngularVelocity(ToBullet(owner.angularVelocity * kDegToRad * turns / (1 + owner.angularDrag * dt)));
    // Adds to the spin, so it must follow the setting of pose, angular factor and angular
    // velocity; the limit is applied after it.
    for (const auto& [impulse, point] : std::exchange(offCentreImpulses, {}))
        rigid->applyTorqueImpulse((ToBullet(point) - rigid->getCenterOfMassPosition()).cross(ToBullet(impulse)));
    rigid->setAngularVelocity(ToBullet(ClampLength(FromBullet(rigid->getAngularVelocity()), kFastestSpin)));
}

void Body::Store(float dt) {
    if (!dynamic) return;
    owner.velocity = FromBullet(rigid->getLinearVelocity());
    owner.angularVelocity = FromBullet(rigid->getAngularVelocity()) * kRadToDeg;
    const btTransform placed = rigid->getWorldTransform() * centre.inverse();
    const Vec3 position = FromBullet(placed.getOrigin());
    Transform& transform = *owner.transform;
    if (owner.freezeRotation == Axes::All)
        transform.SetPosition(position);
    else
        transform.SetPose(position, FromBullet(placed.getRotation()));
    // Read back from the transform, so that the exact comparison in Load finds no difference
    // unless something else moved it.
    const Pose before = std::exchange(known_, {transform.Position(), transform.Rotation()});
    // Being pushed out of a wall is left out: shown gradually, it would only show the body inside the wall.
    lastMove_ = {ClampLength(known_.position - before.position, Length(owner.velocity) * dt),
                 known_.rotation * Inverse(before.rotation)};
}

void Body::Unload(btDynamicsWorld& world) {
    if (rigid && rigid->isInWorld()) world.removeRigidBody(rigid.get());
    rigid = nullptr;
    pieces.clear();
    lastMove_ = {};
}

void Body::ShowBetweenSteps(float fraction) {
    Transform& transform = *owner.transform;
    const bool atRest = SqrLength(lastMove_.position) < 1e-8f && std::abs(lastMove_.rotation.w) > 0.9999999f;
    const bool teleported = Distance(transform.Position(), known_.position) > 1;
    if (!dynamic || owner.kinematic || atRest || teleported) return;
    const Pose truth{transform.LocalPosition(), transform.LocalRotation()};
    // With a last move of 0.1 and a fraction of 0.25, it shows 0.075 behind the true position.
    transform.SetPose(transform.Position() - lastMove_.position * (1 - fraction),
                      Slerp(Inverse(lastMove_.rotation), {}, fraction) * transform.Rotation());
    shown_ = {truth, {transform.LocalPosition(), transform.LocalRotation()}};
}

void Body::ShowTruePose() {
    if (!shown_) return;
    const auto [truth, shown] = *std::exchange(shown_, std::nullopt);
    Transform& transform = *owner.transform;
    // Position and rotation are checked separately, so whichever was changed while on show keeps
    // its new value.
    if (transform.LocalPosition() == shown.position) transform.SetLocalPosition(truth.position);
    if (transform.LocalRotation() == shown.rotation) transform.SetLocalRotation(truth.rotation);
}

}  // namespace engine::physics
