/*
 * Runs small scenes in which virtual cameras compete, follow and dodge walls while a brain drives
 * the real camera. Most checks read the Main object after stepping time, so the expected numbers
 * include blending, lag and noise.
 */
#include "tests/support/scene.hpp"

namespace {

Vec3 Eye() { return FindObject("Main")->transform->Position(); }

TEST(VirtualCamera, TheLastOneActivatedIsBlendedToWithoutAJump) {
    LoadTestScene(R"(
- {name: Main, Camera: {}, CameraBrain: {blendSeconds: 2, blendEase: Linear}}
- {name: A, at: [4, 0, 0], VirtualCamera: {fieldOfView: 40}}
- {name: B, at: [12, 0, 0], active: false, VirtualCamera: {fieldOfView: 60}}
- {name: Cut, at: [0, 9, 0], active: false, VirtualCamera: {blendIn: 0}}
- {name: Spare, VirtualCamera: {priority: -1}}
)");
    StepFrames();
    EXPECT_EQ(Eye().x, 4);
    FindObject("/B")->SetActive(true);
    // One second of a linear two-second blend is half the way: x from 4 to 12 gives 8, and the
    // field of view from 40 to 60 gives 50.
    StepSeconds(1);
    EXPECT_NEAR(Eye().x, 8, 0.01f);
    EXPECT_NEAR(ComponentOf<Camera>("Main")->fieldOfView, 50, 0.01f);
    FindObject("/B")->SetActive(false);
    StepSeconds(1);
    // The way back starts at the blended 8, not at B's 12, so half the way to 4 is 6.
    EXPECT_NEAR(Eye().x, 6, 0.01f);
    FindObject("/Cut")->SetActive(true);
    StepFrames();
    EXPECT_EQ(Eye(), Vec3(0, 9, 0));
}

TEST(VirtualCamera, FollowsWithLagAndStaysWhenItsTargetIsGone) {
    LoadTestScene(R"(
- {name: Main, Camera: {}, CameraBrain: {}}
- {name: Player, rotate: [30, 90, 0]}
- name: Chase
  VirtualCamera: {follow: /Player, offset: [0, 2, -5], space: Heading, damping: 0.2, lookAt: /Player}
  CameraNoise: {}
)");
    const auto player = FindObject("Player")->transform, main = FindObject("Main")->transform;
    StepFrames();
    // Heading takes the yaw of 90 alone: the offset's z of -5 turns into x -5, and the pitch of 30
    // leaves the height at 2.
    EXPECT_LT(Distance(Eye(), {-5, 2, 0}), 0.01f);
    player->SetPosition({10, 0, 0});
    StepFrames(6);
    EXPECT_LT(Eye().x, 0);
    StepSeconds(3);
    EXPECT_LT(Angle(main->Forward(), {5, -2, 0}), 0.1f);

    Destroy(player->object);
    ComponentOf<CameraNoise>("Chase")->amplitudeGain = 4;
    StepFrames(2);
    EXPECT_GT(Angle(main->Forward(), {5, -2, 0}), 0.1f);
    // The noise shows in Main's direction, while Chase keeps the place it had before its target
    // went.
    EXPECT_LT(Distance(FindObject("Chase")->transform->Position(), {5, 2, 0}), 0.01f);
}

TEST(VirtualCamera, StaysInFrontOfWallsButNotOfTriggers) {
    LoadTestScene(R"(
- {name: Main, Camera: {}, CameraBrain: {}}
- {name: Player}
- {name: Zone, at: [0, 0, -1], BoxCollider: {size: [9, 9, 0.2], trigger: true}}
- {name: Wall, at: [0, 0, -3.5], BoxCollider: {size: [9, 9, 1]}}
- {name: Orbit, VirtualCamera: {follow: /Player, space: Target, offset: [0, 0, -6], avoid: Default}}
)");
    StepFrames();
    // The wall's near face is at -3.5 + 0.5 = -3, and the camera stops about 0.35 short of it.
    EXPECT_NEAR(Eye().z, -2.65f, 0.05f);
    FindObject("Wall")->SetActive(false);
    StepSeconds(2);
    EXPECT_NEAR(Eye().z, -6, 0.05f);
}

}  // namespace
