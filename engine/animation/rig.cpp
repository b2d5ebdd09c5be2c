/*
 * Holds the link between a list of joint names and the objects they pose. Bind finds the objects
 * and records their rest, Write sets them to rest plus an offset, and Read turns their present
 * state back into offsets. Slots keep the order of the list given to Bind, so poses match by
 * index.
 */
#include "engine/animation/rig.hpp"

namespace engine::animation {

Ref<Transform> Rig::Find(std::string_view name) const {
    if (name == "Self") return owner_.transform;
    const Ref<Transform> found = model_ ? model_->FindDescendant(name) : nullptr;
    return found ? found : owner_.transform->FindDescendant(name);
}

void Rig::Prefer(Ref<Transform> model) {
    Release();
    model_ = model;
}

// With nothing found yet, a model may still be on its way; with a joint gone, it may have been replaced.
bool Rig::IsStale() const {
    bool found = false;
    for (const Joint& joint : joints_) {
        // Channels are set only for a joint that was found, so an empty reference here means its
        // object has since gone.
        if (joint.channels && !joint.transform) return true;
        found |= joint.channels != 0;
    }
    return !found;
}

bool Rig::Bind(std::span<const JointUse> joints) {
    if (!IsStale()) return false;
    // Joints that still exist must return to rest before they are measured below, or their current
    // pose would be recorded as rest.
    Release();
    for (const JointUse& use : joints) {
        // A missing joint still takes a slot, which keeps the indices in step.
        Joint& joint = joints_.emplace_back(Joint{Find(use.name), 0, {}});
        if (const Transform* found = joint.transform.Pointer()) {
            joint.channels = use.channels;
            joint.rest = {found->LocalPosition(), found->LocalRotation(), found->LocalScale()};
        }
    }
    return true;
}

void Rig::Release() {
    // Default poses are zero offsets, so this writes the rest pose.
    Write(std::vector<JointPose>(joints_.size()));
    joints_.clear();
}

bool Rig::IsUnder(std::size_t joint, Ref<Transform> ancestor) const {
    return ancestor && joints_[joint].transform && joints_[joint].transform->IsUnder(*ancestor);
}

std::vector<JointPose> Rig::Read() const {
    std::vector<JointPose> pose(joints_.size());
    for (std::size_t i = 0; i < joints_.size(); ++i) {
        const auto& [transform, channels, rest] = joints_[i];
        if (!transform) continue;
        // A rest scale of 2 that is now 3 reads as 1.5. A rest scale of zero gives no finite
        // ratio, and one is used.
        const Vec3 scale = transform->LocalScale() / rest.scale;
        pose[i] = {transform->LocalPosition() - rest.position, Inverse(rest.rotation) * transform->LocalRotation(),
                   IsFinite(scale) ? scale : kOne};
    }
    return pose;
}

void Rig::Write(std::span<const JointPose> pose) const {
    for (std::size_t i = 0; i < joints_.size(); ++i) {
        const auto& [reference, channels, rest] = joints_[i];
        Transform* transform = reference.Pointer();
        if (!transform) continue;
        const Vec3 position = rest.position + pose[i].position, scale = rest.scale * pose[i].scale;
        const Quat rotation = rest.rotation * pose[i].rotation;
        // Channels the clips do not use are left to others, and equal values are not set again.
        if (channels & kPosition && position != transform->LocalPosition()) transform->SetLocalPosition(position);
        if (channels & kRotation && rotation != transform->LocalRotation()) transform->SetLocalRotation(rotation);
        if (channels & kScale && scale != transform->LocalScale()) transform->SetLocalScale(scale);
    }
}

}  // namespace engine::animation
