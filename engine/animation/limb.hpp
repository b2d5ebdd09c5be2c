#pragma once

#include "engine/animation/skeleton.hpp"
#include "engine/core/math.hpp"

namespace engine::animation {

// The local rotations of an arm's or a leg's two long bones.
struct LimbPose {
    Quat upper, lower;
};

constexpr bool IsFoot(Bone bone) { return bone == Bone::FootL || bone == Bone::FootR; }

// Brings a hand or a foot as near as it can get to `goal`, which is measured from the shoulder or the hip in the space
// of the chest or the hips. Elbows point out and down; a knee bends about `kneeAxis`.
LimbPose BendLimb(Bone end, Vec3 goal, Vec3 kneeAxis = kRight);

}  // namespace engine::animation
