#pragma once

#include "engine/animation/cue.hpp"
#include "engine/animation/key_frames.hpp"
#include "engine/content/resources.hpp"

namespace engine {

// Key poses over time, written in content: see docs/animation.md.
class AnimationClip : public Asset {
public:
    content::Node keys, pose, sway, events, loop;
    float length = 1;
    content::Node mirror;  // another clip, which this one plays left for right

    void OnLoad() override;

    bool Loops() const { return source_.loops; }
    const std::vector<animation::JointUse>& Joints() const { return joints_; }
    const std::vector<animation::TimedCue>& Cues() const { return cues_; }
    // Writes the offset from rest of joint i, at `phase` (0 to 1) of a pass, to pose[places[i]].
    void Sample(float phase, std::span<const int> places, std::span<animation::JointPose> pose);

private:
    animation::KeyFrames source_;
    std::vector<animation::JointUse> joints_;
    std::vector<animation::TimedCue> cues_;
    std::vector<animation::JointPose> frames_;  // frame by frame, worked out at first use in a scene
    int playedIn_ = 0;                          // the serial of the scene that last sampled it

    static void ForgetUnplayed();
};

namespace animation {
// A clip written in place, a resource path, or a name under Clips/.
Ref<AnimationClip> ReadClip(const content::Node& node);
}  // namespace animation

}  // namespace engine
