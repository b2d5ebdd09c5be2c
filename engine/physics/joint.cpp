/*
 * Holds two bodies together, or one to the world, with Bullet constraints. An enabled Joint
 * registers its Link, whose Load runs before each step and builds, keeps or removes the constraint
 * to suit the bodies it finds. The rest frames are measured once and survive Unload, so a rebuilt
 * constraint keeps the same rest.
 */
#include "engine/physics/joint.hpp"

#include <BulletDynamics/ConstraintSolver/btConeTwistConstraint.h>
#include <BulletDynamics/ConstraintSolver/btHingeConstraint.h>

#include "engine/content/declare.hpp"
#include "engine/physics/link.hpp"
#include "engine/physics/simulation.hpp"

namespace engine {
namespace physics {
namespace {

// The share of an overshoot that is taken back in a step. Bullet's own 0.3 makes a lying ragdoll twitch.
constexpr btScalar kLimitCorrection = 0.08;

btTransform PoseOf(const Component& component) {
    return ToBullet(component.transform->Position(), component.transform->Rotation());
}

std::pair<btTransform, btTransform> MeasureFrames(const Joint& joint) {
    // Bullet's hinge turns about its frame's Z axis, and its cone opens along X.
    const Quat turn = FromToRotation(dynamic_cast<const HingeJoint*>(&joint) ? kForward : kRight, joint.axis);
    // The anchor is scaled here because the poses carry no scale: an anchor 1 up on an object
    // scaled by 2 is a pivot 2 up.
    const btTransform own = ToBullet(joint.anchor * joint.transform->WorldScale(), turn);
    if (!joint.connected) return {own, PoseOf(joint) * own};
    // Expresses the present pivot in the connected body's space, which makes the present pose the
    // rest. With unturned bodies, a pivot at x = 2.5 and the other body at x = 1 give 1.5.
    if (!joint.connectedAnchor) return {own, PoseOf(*joint.connected).inverseTimes(PoseOf(joint) * own)};
    return {own, ToBullet(*joint.connectedAnchor * joint.connected->transform->WorldScale(), turn)};
}

}  // namespace

void Link::Load(btDynamicsWorld& world, float dt) {
    const auto body = owner.Get<Rigidbody>();
    // A null slot means the world. A reference that is empty but still has a slot leaves `other`
    // null and unloads the joint, instead of pinning the body to the world.
    const bool joinsWorld = owner.connected.Lifeline().slot == nullptr;
    const Body* other = owner.connected ? &owner.connected->Internals() : nullptr;
    if (!body || !body->Internals().rigid || (!joinsWorld && !(other && other->rigid))) return Unload(world);
    const Body& own = body->Internals();
    // Measured before the test for dynamic bodies, so two bodies that no force moves yet already
    // fix their rest.
    if (!frames_) frames_ = MeasureFrames(owner);
    if (!own.dynamic && !(other && other->dynamic)) return Unload(world);
    // Compares the rigid bodies themselves, so one that was made anew forces a rebuild. After
    // Unload own_ is null, which has the same effect.
    if (own.rigid != own_ || (other ? other->rigid : nullptr) != other_) Rebuild(world, own, other);

    if (const auto* hinge = static_cast<const HingeJoint*>(detail::Match<HingeJoint>(owner));
        hinge && hinge->spring > 0 && own.dynamic) {
        auto& constraint = static_cast<btHingeConstraint&>(*constraint_);
        const btVector3 axis = own_->getWorldTransform().getBasis() * constraint.getAFrame().getBasis().getColumn(2);
        // Changes the velocity directly, whatever the mass. At 0.5 radians from rest, with spring
        // 30 and a step of 0.02, it takes off 0.3 radians per second.
        own_->setAngularVelocity(own_->getAngularVelocity() - axis * (constraint.getHingeAngle() * hinge->spring * dt));
    }
}

void Link::Rebuild(btDynamicsWorld& world, const Body& own, const Body* other) {
    Unload(world);
    own_ = own.rigid;
    other_ = other ? other->rigid : nullptr;
    btRigidBody& far = other ? *other_ : btTypedConstraint::getFixedBody();
    // Bullet places a body's origin at its centre of mass, so the frames are shifted: a pivot 2 up
    // with the centre 0.5 up becomes 1.5.
    const btTransform ownFrame = own.centre.inverseTimes(frames_->first);
    const btTransform farFrame = other ? other->centre.inverseTimes(frames_->second) : frames_->second;
    if (const auto* hinge = dynamic_cast<const HingeJoint*>(&owner)) {
        auto constraint = std::make_unique<btHingeConstraint>(*own_, far, ownFrame, farFrame);
        if (hinge->limits) constraint->setLimit(hinge->limits->x * kDegToRad, hinge->limits->y * kDegToRad);
        constraint_ = std::move(constraint);
    } else {
        const auto& ball = dynamic_cast<const BallJoint&>(owner);
        auto constraint = std::make_unique<btConeTwistConstraint>(*own_, far, ownFrame, farFrame);
        constraint->setLimit(ball.swing * kDegToRad, ball.swing * kDegToRad, ball.twist * kDegToRad, 1,
                             kLimitCorrection);
        constraint_ = std::move(constraint);
    }
    world.addConstraint(constraint_.get(), other != nullptr);
}

void Link::Unload(btDynamicsWorld& world) {
    // The world holds a bare pointer, so the constraint leaves it before being deleted, and the
    // bodies are released last.
    if (constraint_) world.removeConstraint(constraint_.get());
    constraint_ = nullptr;
    own_ = other_ = nullptr;
}

}  // namespace physics

Joint::Joint() : link_(std::make_unique<physics::Link>(*this)) {}
Joint::~Joint() = default;
void Joint::OnEnable() { physics::Join(*link_); }
void Joint::OnDisable() { physics::Leave(*link_); }

COMPONENT(Joint, Component, FIELDS(connected, anchor, axis, connectedAnchor));
COMPONENT(HingeJoint, Joint, FIELDS(limits, spring));
COMPONENT(BallJoint, Joint, FIELDS(swing, twist));

}  // namespace engine
