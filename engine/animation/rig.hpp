#pragma once

#include <span>

#include "engine/animation/joint_pose.hpp"
#include "engine/core/transform.hpp"

namespace engine::animation {

// The objects that an animator poses, with the poses they had when it found them.
class Rig {
public:
    explicit Rig(Component& owner) : owner_(owner) {}

    Ref<Transform> Find(std::string_view name) const;
    // Looks below this model first from now on.
    void Prefer(Ref<Transform> model);
    // Finds the joints unless it has them already; true when it looked. Joints that are missing are left alone.
    bool Bind(std::span<const JointUse> joints);
    // Puts the joints back to rest and lets go of them.
    void Release();

    bool IsUnder(std::size_t joint, Ref<Transform> ancestor) const;
    // Poses are offsets from rest.
    std::vector<JointPose> Read() const;
    void Write(std::span<const JointPose> pose) const;

private:
    struct Joint {
        Ref<Transform> transform;
        int channels;  // none for a joint that was not found
        JointPose rest;
    };
    bool IsStale() const;

    Component& owner_;
    Ref<Transform> model_;
    std::vector<Joint> joints_;
};

}  // namespace engine::animation
