#pragma once

#include <map>

#include "engine/animation/joint_pose.hpp"
#include "engine/content/node.hpp"

namespace engine::animation {

// One joint as content writes it, relative to its rest pose.
struct JointKey {
    Vec3 turn{0, 0, 0};  // Euler angles, not wrapped
    Vec3 at{0, 0, 0};
    Vec3 scale{1, 1, 1};
    Vec3 goal{0, 0, 0};  // where a hand or a foot is to be
    bool hasGoal = false;
    int channels = 0;
};

inline constexpr Vec3 JointKey::* kJointValues[] = {&JointKey::turn, &JointKey::at, &JointKey::scale, &JointKey::goal};

using KeyPose = std::map<std::string, JointKey, std::less<>>;

// Lays a pose over `pose`: the name of one under Poses/, a map of joints, or a list of either. In a map, `pose` comes
// first, and the words in `settings` are the caller's.
void ApplyPose(const content::Node& node, KeyPose& pose, const std::vector<std::string>& settings = {});
// Left for right.
KeyPose Flipped(const KeyPose& pose);

}  // namespace engine::animation
