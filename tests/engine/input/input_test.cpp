/*
 * Feeds raw finger and key events in and checks what game code then reads in frames and in physics
 * steps. Events wait until the next step of the world, so tests send several at once to show that
 * none is lost or merged.
 */
#include "engine/input/feed.hpp"
#include "tests/support/scene.hpp"

namespace {

struct Edges {
    int presses = 0, releases = 0, keyPresses = 0, keyReleases = 0;

    // Run once for each frame or step, so the totals tell how many of them saw each edge.
    void Count() {
        presses += Input::PointerPressed();
        releases += Input::PointerReleased();
        keyPresses += Input::KeyPressed(Key::Space);
        keyReleases += Input::KeyReleased(Key::Space);
    }
    std::array<int, 4> All() const { return {presses, releases, keyPresses, keyReleases}; }
};

class EdgeCounter : public Component {
public:
    Edges inFrames, inSteps;

private:
    void OnUpdate() override { inFrames.Count(); }
    void OnFixedUpdate() override { inSteps.Count(); }
};

// Down and up arrive with no frame between them, so comparing held states from frame to frame
// would miss the tap.
void TapInstantly() {
    input::FingerDown(0, {10, 10});
    input::FingerUp(0, {10, 10});
    input::KeyDown(Key::Space);
    input::KeyUp(Key::Space);
}

TEST(Input, EveryPressIsSeenByOneFrameAndOnePhysicsStep) {
    // With very short frames several may pass between two physics steps, and with a long one
    // several steps may fall into one frame; either way each tap counts once.
    for (float frameSeconds : {1.0f / 240, 1.0f / 60, 1.0f / 12}) {
        const auto counter = GameObject::Create("Counter")->Add<EdgeCounter>();
        StepFrames();
        for (int tap = 0; tap < 7; ++tap) {
            TapInstantly();
            World::Step(frameSeconds);
        }
        // Seven frames of 1/240 last under 0.03 seconds, so the steps need this time to catch up
        // with the taps.
        StepSeconds(1);
        EXPECT_EQ(counter->inFrames.All(), (std::array{7, 7, 7, 7})) << frameSeconds;
        EXPECT_EQ(counter->inSteps.All(), (std::array{7, 7, 7, 7})) << frameSeconds;
    }
}

TEST(Input, TapsOnAPauseMenuNeverReachPhysics) {
    const auto counter = GameObject::Create("Counter")->Add<EdgeCounter>();
    Time::SetScale(0);
    TapInstantly();
    StepFrames(5);
    Time::SetScale(1);
    StepFrames(5);
    EXPECT_EQ(counter->inFrames.All(), (std::array{1, 1, 1, 1}));
    // The tap was seen by a frame during the pause, and must not be handed to the steps that run
    // after it.
    EXPECT_EQ(counter->inSteps.All(), (std::array{0, 0, 0, 0}));
}

TEST(Input, FingersAreFollowedApartWithYUp) {
    input::FingerDown(4, {100, 700});
    input::FingerMove(4, {130, 690});
    input::FingerMove(8, {1, 1});  // a mouse that only hovers
    StepFrames();
    ASSERT_EQ(Input::Touches().Count(), 1);
    // Heights are turned over: 700 from the top is 20 from the bottom, on a screen 720 high. The
    // move sent along with the touch shows only on the next frame, as a delta of 30 and 10.
    EXPECT_EQ(Input::Touches()[0].position, Vec2(100, 20)) << "a touch begins where it came down";

    input::FingerDown(5, {900, 20});
    StepFrames();
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Moved);
    EXPECT_EQ(Input::Touches()[0].delta, Vec2(30, 10));
    EXPECT_TRUE(Input::PointerPressed());
    // The pointer goes over to the finger that came down last.
    EXPECT_EQ(Input::PointerPosition(), Vec2(900, 700));

    input::FingerUp(4, {130, 690});
    StepFrames();
    EXPECT_EQ(Input::Touches()[1].phase, TouchPhase::Stationary);
    // Finger 4 has gone, but the pointer belongs to finger 5, which is still down.
    EXPECT_TRUE(Input::PointerHeld());
    EXPECT_FALSE(Input::PointerReleased());
}

TEST(Input, LosingTheFocusLetsGoOfEverything) {
    input::FingerDown(0, {5, 5});
    input::KeyDown(Key::W);
    input::ReleaseAll();
    // The press and its cancelling were sent together; the second frame is the one that shows the
    // release.
    StepFrames(2);
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Canceled);
    EXPECT_TRUE(Input::KeyReleased(Key::W));
    EXPECT_EQ(Input::Axis("Vertical"), 0);
}

TEST(Input, AnOnScreenControlOutranksTheKeysUntilItLetsGo) {
    input::KeyDown(*input::KeyNamed("Left"));
    Input::SetAxis("Horizontal", 0.5f);
    StepFrames();
    EXPECT_EQ(Input::Axis("Horizontal"), 0.5f);
    // Zero means that the control lets go, so the held Left key counts again at once, without
    // another frame.
    Input::SetAxis("Horizontal", 0);
    EXPECT_EQ(Input::Axis("Horizontal"), -1);
}

}  // namespace
