#pragma once

#include <optional>

#include "engine/core/layers.hpp"
#include "engine/core/transform.hpp"
#include "engine/tween/ease.hpp"

namespace engine {

// The space of a follow offset: the world's axes, the target's heading alone, or its whole rotation.
ENUM(FollowSpace, World, Heading, Target);

struct CameraPose {
    Vec3 position;
    Quat rotation;
    float fieldOfView = 50;
};

// A point of view for the CameraBrain. Of the enabled ones with the highest priority, the last one activated is live.
// Without targets it is wherever its transform is, so tweens and timelines can move it.
//     VirtualCamera: {follow: /Player, offset: [0, 4, -7], damping: 0.2, lookAt: /Player, lookOffset: [0, 1.5, 0]}
class VirtualCamera : public Component {
public:
    float fieldOfView = 50;  // vertical
    int priority = 0;
    std::optional<float> blendIn;  // seconds, in place of the brain's; 0 cuts to this camera

    Ref<Transform> follow;  // when cleared, the camera stays where it is
    Vec3 offset{0, 3, -6};
    // Outside World, and with nothing to look at, the camera also faces the way that space does.
    FollowSpace space = FollowSpace::World;
    Vec3 damping;           // seconds of lag along each of the world's axes
    float turnDamping = 0;  // seconds of lag behind the target's turns
    LayerMask avoid{0};     // solid colliders that it stays in front of

    Ref<Transform> lookAt;
    Vec3 lookOffset;  // along the world's axes
    float lookDamping = 0;

    bool IsShowing() const;  // it is the live one, even if the blend is not over
    void Prioritize();       // counts as activated just now
    void Snap();             // drops all lag, after a target was teleported

    static Ref<VirtualCamera> Live();

private:
    friend class CameraBrain;
    void OnEnable() override;
    void OnDisable() override;
    void Track(float seconds);
    void Follow(float seconds);
    void Aim(float seconds);
    CameraPose Pose() const;

    Ref<Transform> followed_, watched_;  // the targets that the lagging values below belong to
    Vec3 anchor_, focus_;
    Quat frame_;
    float reach_ = 1;  // the share of the offset that obstacles leave
};

// Beside a VirtualCamera: shakes its picture, not its transform. A gain of 1 is a tremble and 4 a heavy blow.
class CameraNoise : public Component {
public:
    float amplitudeGain = 0;
    float frequencyGain = 1;
    Vec3 pivotOffset;  // what the picture turns about, along the camera's axes

    void Disturb(CameraPose& pose) const;

private:
    void OnUpdate() override;

    float phase_ = 0;
};

// Beside the scene's Camera: gives it the live virtual camera's view after the late updates, and blends in game time
// from one to the next.
class CameraBrain : public Component {
public:
    float blendSeconds = 1;
    Ease blendEase = Ease::InOutSine;

    bool IsBlending() const { return elapsed_ < duration_; }
    void Cut();  // ends the running blend, and skips one that this frame would begin

    static void UpdateAll();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Direct();

    Ref<VirtualCamera> live_, outgoing_;
    CameraPose from_, shown_;
    float elapsed_ = 0, duration_ = 0;
    bool cut_ = true;
};

}  // namespace engine
