/*
 * Drives animators from a frame hook and forwards their public calls to a Playback, which runs the
 * controller's compiled graph. Enabled animators sit in a roster that the hook walks in the
 * animation phase. Nearly all access goes through Current(), which first binds the playback to the
 * present controller, so a changed controller takes effect at the next call. The playback's rig
 * finds the bones that GetBone and Reach work on.
 */
#include "engine/animation/animator.hpp"

#include "engine/animation/limb.hpp"
#include "engine/animation/playback.hpp"
#include "engine/content/declare.hpp"
#include "engine/core/time.hpp"
#include "engine/core/world.hpp"

namespace engine {
namespace {

Roster<Animator> animators;

void Animate(Animator& animator) {
    if (!animator.controller) return;
    animator.Advance(animator.controller->realTime ? Time::RealDelta() : Time::Delta());
}

// Must stay below the roster: statics in one source file are built from top to bottom, and the
// hook uses the roster.
const FrameHook kHook{Phase::Animation, [] { animators.ForEach(Animate); }};

}  // namespace

ASSET(AnimatorController, Asset, FIELDS(states, layers, start, fade, realTime));
COMPONENT(Animator, Component, FIELDS(controller, speed, parameters), ACTIONS(SetTrigger, ResetTrigger, Play, Rebind));

void AnimatorController::OnLoad() { graph_ = std::make_shared<animation::Graph>(*this); }

Animator::Animator() : playback_(std::make_unique<animation::Playback>(*this)) {}
// Defined here because unique_ptr needs the complete Playback type to destroy it.
Animator::~Animator() = default;

void Animator::OnEnable() {
    animators.Add(*this);
    // Applied at each enabling, so values set in the meantime for these names are overwritten.
    for (const auto& [name, value] : parameters) SetFloat(name, value);
}

void Animator::OnDisable() {
    animators.Remove(*this);
    // Playback is reset just when IsActive() is false too; otherwise it keeps its state for the
    // next enabling.
    if (!IsActive()) playback_->Reset();
}

animation::Playback& Animator::Current() {
    playback_->Use(controller ? &controller->Compiled() : nullptr);
    return *playback_;
}

// The last argument marks the value as a trigger; SetFloat passes false for a lasting one.
void Animator::SetTrigger(std::string name) { Current().Set(name, 1, true); }

void Animator::SetFloat(std::string_view name, float value) {
    if (!std::isfinite(value)) throw Fault(fmt::format("animator parameter '{}' is not finite", name));
    Current().Set(name, value, false);
}

float Animator::GetFloat(std::string_view name) { return Current().Get(name); }

void Animator::CrossFade(std::string_view state, float seconds) {
    // An unknown state throws; HasState lets a caller ask first.
    if (!Current().Start(state, seconds)) throw Fault(fmt::format("the animator has no state '{}'", state));
}

bool Animator::HasState(std::string_view state) { return controller && controller->Compiled().FindState(state); }
std::string Animator::StateName(int layer) { return Current().Progress(layer).state; }
float Animator::StateLength(int layer) { return Current().Progress(layer).length; }
float Animator::NormalizedTime(int layer) { return Current().Progress(layer).passes; }
void Animator::SetLayerWeight(int layer, float weight) { Current().SetWeight(layer, Clamp01(weight)); }
float Animator::LayerWeight(int layer) { return Current().Weight(layer); }
int Animator::LayerCount() { return Current().LayerCount(); }

void Animator::Rebind() {
    Rest();
    // A step of zero seconds runs the playback at once, without waiting for the next frame or
    // letting time pass.
    Advance(0);
}

void Animator::Rest() {
    Current().Leave();
    playback_->Reset();
    playback_->rig.Release();
}

void Animator::Advance(float seconds) {
    // Testing the product catches a NaN or infinity in either factor, and an overflow of the two.
    // A negative speed passes and then counts as 0.
    if (!std::isfinite(seconds * speed)) throw Fault("the animator's speed is not finite");
    Current().Advance(seconds, std::max(speed, 0.0f));
}

void Animator::Adopt(Ref<GameObject> model) {
    const Ref<Animator> own = model->GetInChildren<Animator>(Inactive::Include);
    // The search includes inactive objects and may find this very animator, which must survive.
    // Another one is put to rest and loses its controller, so Animate skips it even if it is still
    // in the roster.
    if (own && own.Pointer() != this) {
        own->Rest();
        own->controller = nullptr;
        Destroy(own);
    }
    playback_->rig.Prefer(model->transform);
}

Ref<Transform> Animator::GetBone(Bone bone) const { return playback_->rig.Find(InfoOf(bone).name); }

// Bends a limb towards a target. The bone must exist and have three ancestors: lower part, upper
// part and body.
void Animator::Reach(Bone end, Ref<Transform> target, float positionWeight, float rotationWeight) {
    const Ref<Transform> tip = GetBone(end), lower = tip->Parent(), upper = lower->Parent(), body = upper->Parent();
    // The weight picks a point between tip and target, 0.5 being halfway. BendLimb gets it in the
    // body's space, measured from the upper joint.
    const Vec3 goal = body->InverseTransformPoint(Lerp(tip->Position(), target->Position(), positionWeight));
    const animation::LimbPose bent = animation::BendLimb(end, goal - upper->LocalPosition());
    if (positionWeight > 0) {
        upper->SetLocalRotation(bent.upper);
        lower->SetLocalRotation(bent.lower);
    }
    // Comes last because turning the upper and lower parts also turns the tip.
    tip->SetRotation(Slerp(tip->Rotation(), target->Rotation(), rotationWeight));
}

}  // namespace engine
