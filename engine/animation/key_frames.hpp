#pragma once

#include "engine/animation/key_pose.hpp"
#include "engine/tween/ease.hpp"

namespace engine::animation {

struct Key {
    float time = 0;
    std::optional<Ease> ease;  // of the way to this key; without one, a curve runs through the keys
    KeyPose pose;
};

// A sine added to the keys.
struct Wave {
    float cycles = 1, phase = 0;
    KeyPose amplitude;
};

// What a clip says, and the frames that follow from it.
struct KeyFrames {
    float length = 1;
    bool loops = false;
    std::vector<Key> keys;
    std::vector<Wave> waves;

    std::vector<JointUse> Joints() const;
    // The offsets from rest of Joints(), for each of steps + 1 evenly spaced times.
    std::vector<JointPose> Bake(int steps) const;
};

}  // namespace engine::animation
