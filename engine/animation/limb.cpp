/*
 * Solves a two-bone limb with the law of cosines: it chooses the side to bend towards, finds the
 * middle joint, then points both bones.
 */
#include "engine/animation/limb.hpp"

namespace engine::animation {
namespace {

// The rotation of a bone that hangs along -Y and hinges about X.
Quat Pointing(Vec3 direction, Vec3 hinge) {
    return glm::quat_cast(glm::mat3(hinge, -direction, Cross(hinge, -direction)));
}

}  // namespace

LimbPose BendLimb(Bone end, Vec3 goal, Vec3 kneeAxis) {
    const float lower = Length(InfoOf(end).offset), upper = Length(InfoOf(InfoOf(end).parent).offset);
    const Vec3 along = Length(goal) > 0.001f ? Normalized(goal) : kDown;
    // An arm reaches 0.22 + 0.2 = 0.42, so a goal farther off leaves it straight. The lower bound
    // keeps the division below away from zero.
    const float distance = Clamp(Length(goal), 0.05f, upper + lower);

    const Vec3 elbow{end == Bone::HandL ? -1 : 1, -0.7f, -0.55f};
    Vec3 bend = Normalized(IsFoot(end) ? Cross(along, kneeAxis) : ProjectOnPlane(elbow, along));
    // An elbow direction parallel to the limb projects to nothing, so forward takes its place.
    if (bend == kZero) bend = Normalized(ProjectOnPlane(kForward, along));

    const float cosine =
        Clamp((upper * upper + distance * distance - lower * lower) / (2 * upper * distance), -1.f, 1.f);
    const Vec3 toJoint = along * cosine + bend * std::sqrt(1 - cosine * cosine);
    const Vec3 hinge = IsFoot(end) ? Cross(bend, along) : Cross(along, bend);
    const Quat first = Pointing(toJoint, hinge);
    // The lower bone's rotation is local to the upper one, hence the inverse.
    return {first, Inverse(first) * Pointing(Normalized(along * distance - toJoint * upper), hinge)};
}

}  // namespace engine::animation
