/*
 * Moves the virtual cameras after their targets and turns the live one's view into the picture of
 * the scene's camera. In the Cameras phase every camera in the roster first follows and aims; then
 * each CameraBrain picks the live one, blends towards it and writes the result to its own
 * transform and to the Camera beside it. The rosters are the shared state: OnEnable and OnDisable
 * keep them, and the order of `cameras` settles ties between equal priorities.
 */
#include "engine/camera/virtual_camera.hpp"

#include <cmath>

#include "engine/content/declare.hpp"
#include "engine/core/time.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/queries.hpp"
#include "engine/render/camera.hpp"

namespace engine {
namespace {

Roster<VirtualCamera> cameras;  // in the order of their activation
Roster<CameraBrain> brains;
const FrameHook kHook{Phase::Cameras, CameraBrain::UpdateAll};

// The share of the way that something lagging by `lag` seconds makes up.
float CatchUp(float lag, float seconds) { return lag > 0 ? 1 - std::exp(-seconds / lag) : 1; }

// By angles, which keeps the horizon level where the shortest arc would tip it.
CameraPose Blend(const CameraPose& from, const CameraPose& to, float t) {
    const Vec3 a = ToEuler(from.rotation), b = ToEuler(to.rotation);
    return {Lerp(from.position, to.position, t),
            Euler(LerpAngle(a.x, b.x, t), LerpAngle(a.y, b.y, t), LerpAngle(a.z, b.z, t)),
            Lerp(from.fieldOfView, to.fieldOfView, t)};
}

}  // namespace

void VirtualCamera::OnEnable() {
    cameras.Add(*this);
    Snap();
}

void VirtualCamera::OnDisable() { cameras.Remove(*this); }

// Adding it again moves it to the end of the roster, where Live() prefers it among equals; a
// higher priority elsewhere still wins. Without the check, a camera that OnDisable took out would
// get back in.
void VirtualCamera::Prioritize() {
    if (!IsLive()) return;
    cameras.Remove(*this);
    cameras.Add(*this);
}

// Moves nothing by itself: at the next Track, Follow and Aim find a target other than the noted
// one and start right at it.
void VirtualCamera::Snap() { followed_ = watched_ = nullptr; }

Ref<VirtualCamera> VirtualCamera::Live() {
    VirtualCamera* best = nullptr;
    cameras.ForEach([&](VirtualCamera& camera) {
        // With >=, the later of two equals wins: of the priorities 0, 5, 5 the third camera is
        // chosen.
        if (!best || camera.priority >= best->priority) best = &camera;
    });
    return best;
}

bool VirtualCamera::IsShowing() const { return Live().Pointer() == this; }

// Follow goes first because Aim turns the camera from its new position. The targets are noted
// last, as both compare them with those of the previous call.
void VirtualCamera::Track(float seconds) {
    if (follow) Follow(seconds);
    if (lookAt) Aim(seconds);
    followed_ = follow;
    watched_ = lookAt;
}

void VirtualCamera::Follow(float seconds) {
    const Vec3 target = follow->Position();
    const Quat frame = space == FollowSpace::Target    ? follow->Rotation()
                       : space == FollowSpace::Heading ? Euler(0, follow->EulerAngles().y, 0)
                                                       : Quat();
    if (followed_ != follow) {
        anchor_ = target;
        frame_ = frame;
        reach_ = 1;
    }
    // With a lag of 0.2 s, a step of 0.1 s makes up 1 - exp(-0.5), about 39% of the gap. Two steps
    // of 0.05 s come to the same, so the lag does not depend on the frame rate.
    for (int axis = 0; axis < 3; ++axis)
        anchor_[axis] = Lerp(anchor_[axis], target[axis], CatchUp(damping[axis], seconds));
    frame_ = Slerp(frame_, frame, CatchUp(turnDamping, seconds));

    const Vec3 arm = anchor_ + frame_ * offset - target;
    if (avoid.bits != 0) {
        // In at once, so that no wall is ever seen from behind; out again gently.
        constexpr float kClearance = 0.35f, kReturnLag = 0.25f;
        const float length = Length(arm);
        const auto hit = Physics::Raycast(target, arm, length + kClearance, avoid, Physics::Triggers::Ignore);
        // An arm of 5 with a hit at 3.35 leaves (3.35 - 0.35) / 5 = 0.6 of its length. The floor
        // of 0.1 keeps the camera from landing on the target.
        const float free = hit ? std::max((hit->distance - kClearance) / length, 0.1f) : 1;
        reach_ = std::min(free, Lerp(reach_, free, CatchUp(kReturnLag, seconds)));
    }
    transform->SetPosition(target + arm * reach_);
    if (space != FollowSpace::World && !lookAt) transform->SetRotation(frame_);
}

void VirtualCamera::Aim(float seconds) {
    const Vec3 target = lookAt->Position() + lookOffset;
    focus_ = watched_ == lookAt ? Lerp(focus_, target, CatchUp(lookDamping, seconds)) : target;
    // From the very point it looks at there is no direction to turn to, so the rotation stays.
    if (focus_ != transform->Position()) transform->LookAt(focus_);
}

CameraPose VirtualCamera::Pose() const {
    CameraPose pose{transform->Position(), transform->Rotation(), fieldOfView};
    if (const auto noise = Get<CameraNoise>(); noise && noise->IsEnabled()) noise->Disturb(pose);
    return pose;
}

// The gain scales the phase's steps, not the angle, so changing it causes no jump. At 1000 every
// frequency in Disturb has made whole turns, even times 1.73 (7.3 * 1.73 * 1000 = 12629), so the
// wrap does not show.
void CameraNoise::OnUpdate() { phase_ = Wrap(phase_ + Time::Delta() * frequencyGain, 1000); }

void CameraNoise::Disturb(CameraPose& pose) const {
    if (amplitudeGain == 0) return;
    const auto wave = [this](float hertz) {
        const float angle = 2 * kPi * hertz * phase_;
        return amplitudeGain * (0.6f * std::sin(angle) + 0.4f * std::sin(1.73f * angle + hertz));
    };
    const Quat shaken = pose.rotation * Euler(0.45f * wave(7.3f), 0.35f * wave(5.9f), 0.25f * wave(4.3f));
    // Apart from the small jitter, the pivot stays where it was while the view turns about it.
    // This needs the unshaken rotation, so it comes before the assignment below.
    pose.position += pose.rotation * (pivotOffset + 0.015f * Vec3(wave(6.7f), wave(8.1f), 0)) - shaken * pivotOffset;
    pose.rotation = shaken;
}

// Forgetting the live camera and asking for a cut makes the first picture appear at once, not
// blended from an old one.
void CameraBrain::OnEnable() {
    brains.Add(*this);
    live_ = nullptr;
    Cut();
}

void CameraBrain::OnDisable() { brains.Remove(*this); }

void CameraBrain::Cut() { cut_ = true; }

void CameraBrain::UpdateAll() {
    cameras.ForEach([](VirtualCamera& camera) { camera.Track(Time::Delta()); });
    brains.ForEach([](CameraBrain& brain) { brain.Direct(); });
}

void CameraBrain::Direct() {
    const auto next = VirtualCamera::Live();
    if (!next) return;
    if (next != live_) {
        // An interrupted blend goes on from the picture as it stands.
        outgoing_ = IsBlending() ? nullptr : live_;
        from_ = shown_;
        live_ = next;
        // Only now, since IsBlending() above still had to tell of the previous blend.
        elapsed_ = 0;
        duration_ = next->blendIn.value_or(blendSeconds);
    }
    // A duration of 0 means no blend, so the division below is never reached with it. A cut asked
    // for while no camera is live waits until one is.
    if (std::exchange(cut_, false)) duration_ = 0;
    elapsed_ += Time::Delta();

    shown_ = live_->Pose();
    if (IsBlending()) {
        if (outgoing_) {
            // A camera that has left the roster is not tracked by UpdateAll, yet its view must
            // keep moving until the blend is over.
            if (!outgoing_->IsLive()) outgoing_->Track(Time::Delta());
            from_ = outgoing_->Pose();
        }
        shown_ = Blend(from_, shown_, Eased(blendEase, elapsed_ / duration_));
    }
    transform->SetPose(shown_.position, shown_.rotation);
    if (const auto camera = Get<Camera>()) camera->fieldOfView = shown_.fieldOfView;
}

COMPONENT(VirtualCamera, Component,
          FIELDS(fieldOfView, priority, blendIn, follow, offset, space, damping, turnDamping, avoid, lookAt, lookOffset,
                 lookDamping),
          ACTIONS(Prioritize, Snap));
COMPONENT(CameraNoise, Component, FIELDS(amplitudeGain, frequencyGain, pivotOffset));
// ReadFields gives a bare value to the first field, so `CameraBrain: 2` sets blendSeconds; the
// order here matters.
COMPONENT(CameraBrain, Component, FIELDS(blendSeconds, blendEase), ACTIONS(Cut));

}  // namespace engine
