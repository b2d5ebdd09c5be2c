/*
 * Holds a body's velocity and takes the pushes on it, while physics::Body keeps those that wait
 * for the next step. Enabling joins the body to the simulation and disabling takes it out; after
 * either, the colliders on and below the object are bound afresh.
 */
#include "engine/physics/rigidbody.hpp"

#include "engine/content/declare.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/simulation.hpp"

namespace engine {
namespace {

void RebindColliders(const Rigidbody& body) {
    for (const auto& collider : body.GetAllInChildren<Collider>()) physics::Rebind(collider->Internals());
}

}  // namespace

Rigidbody::Rigidbody() : body_(std::make_unique<physics::Body>(*this)) {}
// Defined here because unique_ptr needs the complete physics::Body to delete it.
Rigidbody::~Rigidbody() = default;

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
    if (!IsFinite(force)) throw Fault("a force is not finite");
    if (kinematic) return;
    // A Force of 8 on a mass of 4 adds 2 to the waiting acceleration; an Impulse of 8 adds 2 to
    // the velocity at once. The lower limit keeps a mass of 0 from dividing by zero.
    if (mode == ForceMode::Force || mode == ForceMode::Impulse) force /= std::max(mass, 0.001f);
    (mode == ForceMode::Force || mode == ForceMode::Acceleration ? body_->acceleration : velocity) += force;
}

void Rigidbody::AddImpulseAt(Vec3 impulse, Vec3 point) {
    if (!IsFinite(point)) throw Fault("an impulse's point is not finite");
    AddImpulse(impulse);
    if (!kinematic) body_->offCentreImpulses.Add({impulse, point});
}

void Rigidbody::Stop() {
    velocity = angularVelocity = body_->acceleration = kZero;
    body_->offCentreImpulses.clear();
}

void Rigidbody::OnEnable() {
    physics::Join(*body_);
    RebindColliders(*this);
}

void Rigidbody::OnDisable() {
    // Comes first, so the object is not left at a pose shown between two steps.
    body_->ShowTruePose();
    physics::Leave(*body_);
    RebindColliders(*this);
    Stop();
}

void ConstantForce::OnFixedUpdate() {
    if (const auto body = Get<Rigidbody>()) body->AddForce(force + transform->TransformDirection(relativeForce), mode);
}

COMPONENT(ConstantForce, Component, FIELDS(force, relativeForce, mode));
COMPONENT(Rigidbody, Component,
          FIELDS(mass, useGravity, kinematic, drag, angularDrag, freezePosition, freezeRotation, velocity,
                 angularVelocity),
          ACTIONS(AddImpulse, Stop));

}  // namespace engine
