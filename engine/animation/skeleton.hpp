#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include <glm/vec3.hpp>

namespace engine {

// The joints of the skeleton that every character shares. A parent always precedes its children.
enum class Bone {
    Root,  // the hips
    Spine,
    Chest,
    Head,
    ArmL,
    ForearmL,
    HandL,
    ArmR,
    ForearmR,
    HandR,
    ThighL,
    ShinL,
    FootL,
    ThighR,
    ShinR,
    FootR,
};

struct BoneInfo {
    std::string_view name;  // of the bone's object
    Bone parent;            // Root names itself
    glm::vec3 offset;       // metres from the parent's joint; Root's is from the point between the feet
};

// At rest no bone is rotated: the character stands 1.8 m tall facing +Z, its right side towards +X, and its arms and
// legs hang straight down. The head is a ball of radius 0.36 centred 0.34 above its joint; the soles are 0.1 below
// the foot joints.
inline constexpr std::array<BoneInfo, 16> kSkeleton{{
    {"Root", Bone::Root, {0, 0.62f, 0}},
    {"Spine", Bone::Root, {0, 0.08f, 0}},
    {"Chest", Bone::Spine, {0, 0.16f, 0}},
    {"Head", Bone::Chest, {0, 0.24f, 0}},
    {"ArmL", Bone::Chest, {-0.27f, 0.13f, 0}},
    {"ForearmL", Bone::ArmL, {0, -0.22f, 0}},
    {"HandL", Bone::ForearmL, {0, -0.2f, 0}},
    {"ArmR", Bone::Chest, {0.27f, 0.13f, 0}},
    {"ForearmR", Bone::ArmR, {0, -0.22f, 0}},
    {"HandR", Bone::ForearmR, {0, -0.2f, 0}},
    {"ThighL", Bone::Root, {-0.125f, -0.06f, 0}},
    {"ShinL", Bone::ThighL, {0, -0.24f, 0}},
    {"FootL", Bone::ShinL, {0, -0.22f, 0}},
    {"ThighR", Bone::Root, {0.125f, -0.06f, 0}},
    {"ShinR", Bone::ThighR, {0, -0.24f, 0}},
    {"FootR", Bone::ShinR, {0, -0.22f, 0}},
}};

constexpr const BoneInfo& InfoOf(Bone bone) { return kSkeleton[static_cast<std::size_t>(bone)]; }

}  // namespace engine
