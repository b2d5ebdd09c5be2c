/*
 * Moves an upright capsule and keeps it on its floor. Move first catches up with the floor, then
 * applies the path that physics::Walk finds and stores its floor, hits and velocity. NotePlace
 * records the controller's place in the floor's axes, which RideFloor compares with the floor's
 * present pose, so a move has to end with a fresh note.
 */
#include "engine/physics/character_controller.hpp"

#include "engine/content/declare.hpp"
#include "engine/core/time.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/walk.hpp"

namespace engine {
namespace {

// A change of place larger than this is a teleport, not a ride.
constexpr float kTeleport = 1;

}  // namespace

void CharacterController::Move(Vec3 motion) {
    if (!IsFinite(motion)) throw Fault("a character's move is not finite");
    if (!IsLive()) return;
    RideFloor();
    physics::Refresh();
    if (!Internals().shape) return;
    const physics::Walk walk(*this, motion, grounded_);
    transform->Translate(walk.Travelled());
    floor_ = walk.floor;
    grounded_ = bool(floor_);
    hitCeiling_ = walk.hitCeiling;
    // Counts the walk alone, not the floor's carrying. A zero time step gives zero velocity
    // instead of a division by zero.
    velocity_ = Time::Delta() > 0 ? walk.Travelled() / Time::Delta() : kZero;
    NotePlace();
    // Only the first move after a step clears the list; later ones add colliders not yet in it.
    if (!std::exchange(movedSinceStep_, true)) touching_.clear();
    for (const ControllerHit& hit : walk.hits) {
        const auto isSame = [&](const ControllerHit& known) { return known.collider == hit.collider; };
        if (std::ranges::none_of(touching_, isSame)) touching_.push_back(hit);
    }
    for (const ControllerHit& hit : walk.hits)
        Broadcast(*object, [&](Component& listener) { listener.OnControllerHit(hit); });
}

const std::vector<ControllerHit>& CharacterController::TouchesForStep() {
    movedSinceStep_ = false;
    std::erase_if(touching_, [](const ControllerHit& hit) { return !hit.collider; });
    return touching_;
}

physics::Shape CharacterController::MakeShape(Vec3 scale) const {
    // Scale (2, -1, 1) gives radius 0.7 and height 1.8, while the centre keeps the sign and drops
    // to y = -0.9.
    const Vec3 stretch = glm::abs(scale);
    return physics::Shape::Capsule(radius * std::max(stretch.x, stretch.z), height * stretch.y, 1, center * scale);
}

void CharacterController::OnEnable() {
    Collider::OnEnable();
    Internals().walks = true;
    floor_ = nullptr;
    grounded_ = false;
    velocity_ = kZero;
    touching_.clear();
    movedSinceStep_ = false;
}

// Floors move in updates and tweens; following them here keeps the feet on them in the picture.
void CharacterController::OnLateUpdate() { RideFloor(); }

void CharacterController::RideFloor() {
    if (!floor_) return;
    const Transform& floor = *floor_->transform;
    // How far the noted spot has moved with the floor: a lift that rose by 0.1 gives (0, 0.1, 0).
    const Vec3 carried = floor.Position() + floor.Rotation() * placeOnFloor_ - place_;
    if (!floor_->IsLive() || Distance(transform->Position(), place_) > kTeleport || Length(carried) > kTeleport) {
        floor_ = nullptr;
        grounded_ = false;
        return;
    }
    // Under a moving parent, the parent does the carrying.
    if (transform->Position() == place_ && SqrLength(carried) > 1e-9f) {
        // Only the floor's turn about the vertical is passed on, so a tilting floor does not tip
        // the capsule. A heading of (1, 0, 0) gives 90 degrees.
        const Vec3 heading = floor.Rotation() * Inverse(floorRotation_) * kForward;
        const Quat turn = AngleAxis(std::atan2(heading.x, heading.z) * kRadToDeg, kUp);
        transform->SetPose(place_ + carried, turn * transform->Rotation());
    }
    NotePlace();
}

void CharacterController::NotePlace() {
    place_ = transform->Position();
    if (!floor_) return;
    floorRotation_ = floor_->transform->Rotation();
    placeOnFloor_ = Inverse(floorRotation_) * (place_ - floor_->transform->Position());
}

COMPONENT(CharacterController, Collider, FIELDS(radius, height, slopeLimit, stepHeight, climbTag), ORDER(-10));

}  // namespace engine
