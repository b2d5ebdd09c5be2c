#include "services/tweens/object_tweens.hpp"
#include "tests/support/room.hpp"

namespace {

// The garage of props that move by themselves, set going by touch.
class MotionRoom : public Room {
protected:
    MotionRoom() : Room("MotionRoom") {}

    Vec3 Where(std::string_view path) const { return At(path)->transform->Position(); }
    bool Spinning(std::string_view wheel) const { return At(wheel)->Get<RotateTween>()->IsEnabled(); }
};

// The van waits, drives, stops once at each post with its wheels still, and drives on past both.
TEST_F(MotionRoom, TheVanStopsOnceAtEachPostAndDrivesOn) {
    const auto van = At("/Van");
    const auto moving = [&] {
        const float x = Where("/Van").x;
        game.StepFrames(2);
        return Where("/Van").x > x;
    };
    EXPECT_FALSE(moving());
    game.Step(1.1f);
    EXPECT_TRUE(moving());
    EXPECT_TRUE(Spinning("/Van/Wheels/FrontLeft"));
    EXPECT_TRUE(van->Get<AudioSource>()->IsPlaying());

    for (const auto* post : {"/StopPoint[0]", "/StopPoint[1]"}) {
        const float postX = Where(post).x;
        ASSERT_TRUE(game.StepUntil([&] { return !Shown(post); }, 10)) << post;
        EXPECT_NEAR(Where("/Van").x, postX - 1, 0.15f);
        EXPECT_FALSE(Spinning("/Van/Wheels/BackRight"));
        game.Step(1.4f);
        EXPECT_FALSE(moving());
        EXPECT_TRUE(van->Get<AudioSource>()->IsPlaying());
        game.Step(0.2f);
        EXPECT_TRUE(moving());
    }
    game.Step(2);
    EXPECT_GT(Where("/Van").x, 5);
    EXPECT_TRUE(moving());
}

// The rats keep running between the corners, upright, each run cut short by the next.
TEST_F(MotionRoom, TheRatsRoamBetweenTheirPointsUpright) {
    const Vec3 start = Where("/Rats/Rat1");
    for (int run = 0; run < 6; ++run) {
        game.Step(1.5f);
        for (const auto* rat : {"/Rats/Rat1", "/Rats/Rat2"}) {
            const Vec3 at = Where(rat), angles = At(rat)->transform->EulerAngles();
            EXPECT_TRUE(at.x > -6.01f && at.x < -0.99f && at.z > -4.01f && at.z < 3.51f) << rat << " " << at.x;
            EXPECT_NEAR(angles.x, 0, 0.01f);
            EXPECT_NEAR(angles.z, 0, 0.01f);
        }
    }
    EXPECT_GT(Distance(Where("/Rats/Rat1"), start), 0.1f);
}

// Called, the saw cuts along the plank for its 3 s and goes; called again it cuts again from where it began.
TEST_F(MotionRoom, TheSawCutsForItsTimeEachTimeItIsCalled) {
    for (int call = 0; call < 2; ++call) {
        game.Tap("SawButton");
        game.Step(1.5f);
        ASSERT_TRUE(Shown("/Bench/Saw"));
        const float x = At("/Bench/Saw")->transform->LocalPosition().x;
        EXPECT_GT(x, -0.34f);
        EXPECT_LT(x, 0.351f);
        game.Step(1.6f);
        EXPECT_FALSE(Shown("/Bench/Saw"));
    }
}

// The toast hops out and the lever dips and comes back; the crumb lands on the plate and its mover is gone.
TEST_F(MotionRoom, TheToastHopsAndTheCrumbReachesThePlate) {
    const float low = Where("/Toaster/Toast").y;
    const auto parts = At("/Toaster/Crumb")->Components().size();
    game.Tap("ToastButton");
    game.Step(0.3f);
    EXPECT_NEAR(At("/Toaster/Lever/Arm")->transform->LocalEulerAngles().z, 320, 10);
    game.Step(1);
    EXPECT_NEAR(Where("/Toaster/Toast").y, low + 0.4f, 1e-3f);
    EXPECT_NEAR(At("/Toaster/Lever/Arm")->transform->LocalEulerAngles().z, 0, 0.01f);
    game.Step(1.5f);
    EXPECT_LT(Distance(Where("/Toaster/Crumb"), Where("/Toaster/Plate")), 1e-3f);
    game.Step(0.3f);
    EXPECT_EQ(At("/Toaster/Crumb")->Components().size(), parts - 1);
}

// Sprung, the trap flings its cheese up and away towards the mark and the cheese falls back to the floor.
TEST_F(MotionRoom, TheTrapFlingsItsCheeseAndItFalls) {
    const auto cheese = At("/Mousetrap/Cheese");
    game.Tap("TrapButton");
    game.Step(0.1f);
    EXPECT_TRUE(cheese->transform->Parent());
    EXPECT_LT(Length(cheese->Get<Rigidbody>()->velocity), 1e-3f);
    game.Step(0.3f);
    EXPECT_FALSE(cheese->transform->Parent());
    EXPECT_LT(cheese->Get<Rigidbody>()->velocity.x, -0.5f);
    EXPECT_GT(cheese->Get<Rigidbody>()->velocity.y, 0);
    EXPECT_TRUE(cheese->Get<Rigidbody>()->useGravity);
    game.Step(5);
    EXPECT_LT(cheese->transform->Position().y, 0.2f);
    EXPECT_LT(cheese->transform->Position().x, 0);
}

// The vase's shards leave the stand, one takes the vase's place, and all are gone 2.5 s on.
TEST_F(MotionRoom, TheShardsFallFromTheVaseAndGo) {
    const Vec3 vase = Where("/Stand/Vase");
    game.Tap("VaseButton");
    game.StepFrames(1);
    const auto shard = At("Shard3");
    EXPECT_FALSE(shard->transform->Parent());
    EXPECT_LT(Distance(shard->transform->Position(), vase), 0.05f);
    game.Step(2.3f);
    EXPECT_TRUE(shard->ActiveSelf());
    EXPECT_LT(shard->transform->Position().y, vase.y);
    game.Step(0.3f);
    for (const auto* name : {"Shard1", "Shard2", "Shard3"}) EXPECT_FALSE(At(name)->ActiveSelf()) << name;
}

// The cat leaves its carrier a second in, where it stands; the bowl moves up from its cloth to the tray; the suitcase
// lies on its lid; the top's petals stand out as it spins.
TEST_F(MotionRoom, PropsLeaveTheirParentsAndTurnOver) {
    const Vec3 cat = Where("/Carrier/Cat");
    game.Step(0.9f);
    EXPECT_TRUE(At("/Carrier/Cat")->transform->Parent());
    game.Step(0.2f);
    EXPECT_FALSE(At("Cat")->transform->Parent());
    EXPECT_LT(Distance(Where("Cat"), cat), 1e-4f);
    EXPECT_TRUE(At("/Tray/Bowl"));
    EXPECT_LT(Where("/Luggage/Suitcase/Lid").y, Where("/Luggage/Suitcase/Base").y);

    const float heading = At("/Top")->transform->EulerAngles().y;
    game.Step(0.25f);
    EXPECT_GT(std::abs(At("/Top")->transform->EulerAngles().y - heading), 30);
    for (const auto* petal : {"/Top/PetalA", "/Top/PetalD"})
        EXPECT_NEAR(Length(At(petal)->transform->LocalPosition()), 0.35f, 1e-3f) << petal;
}

// The hammer's blow shakes the view for a moment and lets it settle where it was.
TEST_F(MotionRoom, TheHammerShakesTheView) {
    const Vec3 view = Where("/View");
    game.Tap("HammerButton");
    float furthest = 0;
    for (int frame = 0; frame < 10; ++frame) {
        game.StepFrames(1);
        furthest = std::max(furthest, Distance(Where("/View"), view));
    }
    EXPECT_GT(furthest, 0.01f);
    game.Step(0.3f);
    EXPECT_LT(Distance(Where("/View"), view), 1e-4f);
    EXPECT_NEAR(At("/Hammer/Arm")->transform->LocalEulerAngles().z, 280, 15);
}

}  // namespace
