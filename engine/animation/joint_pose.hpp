#pragma once

#include "engine/core/math.hpp"

namespace engine::animation {

// Which of a joint's values something animates, as bits.
enum Channel { kPosition = 1, kRotation = 2, kScale = 4 };

struct JointPose {
    Vec3 position{0, 0, 0};
    Quat rotation;
    Vec3 scale{1, 1, 1};
};

// Runs for every joint of every character in every frame, hence no true spherical blend.
inline JointPose Mix(const JointPose& a, const JointPose& b, float t) {
    JointPose mixed{a.position + (b.position - a.position) * t, a.rotation, a.scale + (b.scale - a.scale) * t};
    if (a.rotation != b.rotation)
        mixed.rotation =
            glm::normalize(a.rotation * (1 - t) + b.rotation * (glm::dot(a.rotation, b.rotation) < 0 ? -t : t));
    return mixed;
}

struct JointUse {
    std::string name;  // of an object below the animator; "Self" is the animator's own
    int channels = 0;
};

}  // namespace engine::animation
