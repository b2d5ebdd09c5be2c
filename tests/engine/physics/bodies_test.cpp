/*
 * Runs physics scenes for a set time and compares the outcome with values worked out by hand:
 * falls, friction, bounces, joints, rays and overlaps. Contacts are read from a TouchLog put on an
 * object before stepping, whose text also records their order. Several expected numbers rest on a
 * physics step of 0.02 s beside frames of 1/60 s, so changing either one upsets them.
 */
#include "tests/engine/physics/stage.hpp"

namespace {

TEST(Bodies, FallRestAndFallAgainWhenTheFloorGoes) {
    LoadOnFloor("- {name: Bot, at: [0, 5, 0], CapsuleCollider: {center: [0, 1, 0]}, Rigidbody: {freezeRotation: All}}");
    const auto bot = Listen("Bot"), floor = Listen("Floor");
    StepSeconds(0.5f);
    // Half of g * t * t at t = 0.5 is 9.81 / 8, a drop of about 1.23 m.
    EXPECT_NEAR(bot->transform->Position().y, 5 - 9.81f / 8, 0.08f);
    StepSeconds(2.5f);
    EXPECT_LT(Length(bot->transform->Position()), 0.01f);
    EXPECT_EQ(bot->contacts, "+Floor");
    EXPECT_EQ(floor->contacts, "+Bot");
    // The fall takes about 1 s of the 3, leaving nearly 2 s of resting contact.
    EXPECT_GT(bot->contactStays, 90);
    EXPECT_GT(bot->firstContact.normal.y, 0.99f);
    // Landing after 5 m gives sqrt(2 * 9.81 * 5) = 9.9. It is positive because the floor comes up
    // as seen from the bot.
    EXPECT_NEAR(bot->firstContact.relativeVelocity.y, 9.9f, 0.5f);
    floor->SetActive(false);
    StepSeconds(1);
    // Switching the floor off must end the contact with an exit, and must also wake the resting
    // bot so that it falls.
    EXPECT_EQ(bot->contacts, "+Floor-Floor");
    EXPECT_LT(bot->transform->Position().y, -4);
}

TEST(Bodies, ObeyTheFourForceModes) {
    // With a push of 10, a mass of 4 and a step of 0.02 s: 10 * 0.02 / 4 = 0.05, 10 * 0.02 = 0.2,
    // 10 / 4 = 2.5, and 10 unchanged. A force given once acts for one step, although 0.2 s are
    // run.
    for (const auto& [mode, speed] : {std::pair{ForceMode::Force, 0.05f},
                                      {ForceMode::Acceleration, 0.2f},
                                      {ForceMode::Impulse, 2.5f},
                                      {ForceMode::VelocityChange, 10.0f}}) {
        LoadTestScene("- {name: Ball, SphereCollider: {}, Rigidbody: {mass: 4, useGravity: false, freezePosition: X}}");
        const auto ball = ComponentOf<Rigidbody>("Ball");
        ball->AddForce({10, 0, 10}, mode);
        StepSeconds(0.2f);
        EXPECT_LT(Distance(ball->velocity, kForward * speed), 1e-4f) << EnumName(mode);
    }
}

TEST(Bodies, SwitchBetweenKinematicAndDynamic) {
    LoadOnFloor("- {name: Bot, at: [0, 5, 0], BoxCollider: {}, Rigidbody: {velocity: [3, 0, 0]}}");
    const auto bot = ComponentOf<Rigidbody>("Bot");
    StepSeconds(0.2f);
    bot->kinematic = true;
    bot->transform->SetPosition({9, 3, 0});
    // A kinematic body ignores the impulse, and must not store it up for when it is dynamic again.
    bot->AddImpulse(kUp);
    StepSeconds(1);
    EXPECT_EQ(bot->transform->Position(), Vec3(9, 3, 0));
    bot->kinematic = false;
    StepSeconds(2);
    // Landing at x = 9 shows that the speed of 3 m/s from before the switch is gone too; 0.5 is
    // half the cube's height.
    EXPECT_LT(Distance(bot->transform->Position(), {9, 0.5f, 0}), 0.05f);
}

TEST(Bodies, SlideBounceAndPassAsTheirCollidersSay) {
    LoadOnFloor(R"(
- {name: Crate, at: [0, 0.5, 0], BoxCollider: {}, Rigidbody: {velocity: [0, 0, 5], freezeRotation: All}}
- {name: Ice, at: [3, 0.5, 0], BoxCollider: {friction: 0}, Rigidbody: {velocity: [0, 0, 5]}}
- {name: Ball, at: [6, 5.5, 0], SphereCollider: {bounce: 0.8}, Rigidbody: {}}
- {name: Ghost, at: [9, 1, 0], SphereCollider: {}, Rigidbody: {}}
- name: Table
  at: [12, 2, 0]
  Rigidbody: {}
  children: [{name: Top, BoxCollider: {}}, {name: Leg, at: [0, -1, 0], BoxCollider: {}}])");
    // This has to come before the first step, or the ghost could already meet the floor.
    ComponentOf<Collider>("Ghost")->IgnoreCollision(*ComponentOf<Collider>("Floor"));
    const auto floor = Listen("Floor"), table = Listen("Table");
    StepSeconds(1.8f);
    // Sliding to a stop takes v * v / (2 * friction * g), here about 2.1 m with a friction of 0.6.
    EXPECT_NEAR(PlaceOf("Crate")->Position().z, 25 / (2 * 0.6f * 9.81f), 0.2f);
    EXPECT_NEAR(PlaceOf("Ice")->Position().z, 9, 0.2f);
    // The ball lands after 1.01 s at 9.9 m/s and leaves at 0.8 of that; 0.79 s later its centre is
    // near 3.7.
    EXPECT_NEAR(PlaceOf("Ball")->Position().y, 3.7f, 0.4f);
    EXPECT_LT(PlaceOf("Ghost")->Position().y, -5);
    // The crate and the ice touch at once, the leg after a drop of 0.5 m, the ball last. The floor
    // is told of the child that touched it, while the table's body gets the contacts of its
    // children.
    EXPECT_EQ(floor->contacts, "+Crate+Ice+Leg+Ball-Ball");
    EXPECT_EQ(table->contacts, "+Floor");
}

TEST(Bodies, RideAFloorMovedByItsTransform) {
    LoadTestScene(R"(
- {name: Raft, BoxCollider: {size: [3, 1, 3]}}
- {name: Bot, at: [0, 1, 0], BoxCollider: {}, Rigidbody: {freezeRotation: All}})");
    const auto bot = Listen("Bot");
    for (const Vec3& velocity : {Vec3(1, 0, 0), Vec3(1, -0.65f, 0), Vec3(1, 1.5f, 0)}) {
        // The raft has no Rigidbody, so nothing but its transform moves it. The comma makes it
        // move before the frame is stepped.
        for (int i = 0; i < 120; ++i) PlaceOf("Raft")->Translate(velocity / 60.0f), StepFrames();
        const Vec3 offset = bot->transform->Position() - PlaceOf("Raft")->Position();
        EXPECT_NEAR(offset.x, 0, 0.3f);
        EXPECT_NEAR(offset.y, 1, 0.05f);
    }
}

// Moves its object by the transform alone, at 8 m/s, without giving the body a velocity.
class Runner : public Component {
    void OnUpdate() override { transform->Translate(kForward * 8.0f * Time::Delta()); }
};

TEST(Bodies, MovedByTheirTransformCrossTileSeamsAndStopAtWalls) {
    LoadTestScene(R"(
- {name: Tile, at: [0, -0.5, 0], BoxCollider: {}, repeat: {count: 30, step: [0, 0, 1]}}
- {name: Wall, at: [0, 1, 25], BoxCollider: {size: [9, 9, 0.3]}}
- {name: Bot, CapsuleCollider: {radius: 0.35, center: [0, 1, 0]}, Rigidbody: {freezeRotation: All}})");
    const auto bot = FindObject("Bot")->Add<Runner>();
    // 150 frames cover 20 m, short of the wall, so a lag of more than 0.1 here means that a seam
    // between tiles caught the capsule.
    for (int frame = 1; frame <= 150; ++frame) {
        StepFrames();
        ASSERT_LT(Distance(bot->transform->Position(), kForward * (frame * 8 / 60.0f)), 0.1f) << frame;
    }
    StepSeconds(2);
    // The wall's face is at 25 - 0.15 = 24.85, less the radius of 0.35. Unhindered, the bot would
    // be 16 m further on.
    EXPECT_NEAR(bot->transform->Position().z, 24.6f, 0.2f);
}

TEST(Bodies, MoveEvenlyOnScreenAndNeverThroughAThinFloor) {
    LoadTestScene(R"(
- {name: Sheet, at: [0, -20.3, 0], BoxCollider: {size: [9, 0.1, 9]}}
- {name: Ball, SphereCollider: {radius: 0.2}, Rigidbody: {useGravity: false, velocity: [0, -48, 0]}})");
    const auto ball = PlaceOf("Ball");
    StepFrames(3);
    for (int i = 0; i < 12; ++i) {
        const float before = ball->Position().y;
        StepFrames();
        // 48 m/s is 0.8 m a frame but 0.96 m a physics step, so positions taken straight from the
        // steps would move unevenly.
        EXPECT_NEAR(before - ball->Position().y, 0.8f, 0.01f);
    }
    StepSeconds(1);
    // One step carries the ball far more than the sheet's 0.1 m, so testing only the end positions
    // could miss it. It rests at -20.25 + 0.2.
    EXPECT_NEAR(ball->Position().y, -20.05f, 0.1f);
}

TEST(Joints, ADoorSwingsWithinItsLimitsAndSpringsShut) {
    LoadTestScene(R"(
- name: Door
  at: [3, 0, 0]
  BoxCollider: {size: [1.6, 2.4, 0.15], center: [0.8, 1.3, 0]}
  Rigidbody: {mass: 2, angularDrag: 4}
  HingeJoint: {limits: [-20, 70], spring: 30})");
    const auto door = ComponentOf<Rigidbody>("Door");
    for (const auto& [push, angle] : {std::pair{kBack, 70}, {kForward, -20}}) {
        // Setting the velocity anew each frame keeps the door pressed against its limit despite
        // the spring and the drag.
        for (int i = 0; i < 90; ++i) door->velocity = push * 3.0f, StepFrames();
        // DeltaAngle makes the comparison hold whether the yaw reads -20 or 340.
        EXPECT_NEAR(DeltaAngle(0, door->transform->EulerAngles().y), angle, 4);
        EXPECT_LT(Distance(door->transform->Position(), {3, 0, 0}), 0.1f);
    }
    StepSeconds(6);
    EXPECT_LT(Angle(door->transform->Rotation(), Quat()), 3);
}

TEST(Joints, AChainHangsUntilItsHookIsGone) {
    LoadTestScene(R"(
- {name: Link0, Rigidbody: {kinematic: true}}
- name: Link${i + 1}
  at: [1, 0, 0]
  repeat: {count: 4, step: [1, 0, 0]}
  BoxCollider: {size: [1, 0.2, 0.2]}
  Rigidbody: {drag: 2}
  HingeJoint: {connected: "/Link${i}", anchor: [-0.5, 0, 0], axis: [0, 0, 1]})");
    StepSeconds(8);
    // Each link hangs from its own end, 0.5 m from its centre, so the fourth centre is 0.5 + 3 * 1
    // = 3.5 m below the hook's joint.
    EXPECT_LT(Distance(PlaceOf("Link4")->Position(), {0.5f, -3.5f, 0}), 0.1f);
    Destroy(FindObject("Link0"));
    StepSeconds(2);
    EXPECT_LT(PlaceOf("Link1")->Position().y, -5);
    LoadTestScene("- name: Empty");
    StepFrames(2);
}

TEST(Queries, RaysHitTheNearestWantedSurfaceWhereItIsNow) {
    LoadOnFloor(R"(
- {name: Self, at: [0, 9, 0], CapsuleCollider: {}, BoxCollider: {}}
- {name: Hidden, layer: IgnoreRaycast, at: [0, 7, 0], BoxCollider: {}}
- {name: Mist, at: [0, 5, 0], SphereCollider: {trigger: true}}
- {name: Ramp, layer: Ground, at: [9, 2, 0], rotate: [0, 0, 45], BoxCollider: {size: [4, 1, 4]}})");
    // The ray starts inside both of Self's colliders, which must not count as hits. Its direction
    // has length 3, yet distances are in metres.
    const auto down = [](auto... options) { return Physics::Raycast({0, 9, 0}, kDown * 3.0f, options...); };
    EXPECT_EQ(down()->collider->Name(), "Mist");
    // Hidden is skipped for its layer; the top of Mist is at 5.5, and 9 - 5.5 = 3.5.
    EXPECT_NEAR(down()->distance, 3.5f, 0.01f);
    EXPECT_FALSE(down(3.4f));
    EXPECT_EQ(down(20.0f, Physics::kRayLayers, Physics::Triggers::Ignore)->collider->Name(), "Floor");
    EXPECT_FALSE(down(20.0f, LayerMask::Of("Ground")));
    // No frame is stepped after the move, so the query has to pick up the new place by itself.
    PlaceOf("Ramp")->SetPosition({0, 2, 0});
    const auto hit = down(20.0f, LayerMask::Of("Ground"));
    ASSERT_TRUE(hit);
    // At 45 degrees the upper face lies 0.5 * sqrt(2) = 0.707 straight above the ramp's centre.
    EXPECT_NEAR(hit->point.y, 2.707f, 0.01f);
    EXPECT_LT(Distance(hit->normal, Normalized(Vec3(-1, 1, 0))), 0.01f);

    const auto around = Physics::OverlapSphere({0, 6, 0}, 0.6f);
    ASSERT_EQ(around.Count(), 2);
    EXPECT_EQ(around[0]->Name() + around[1]->Name(), "HiddenMist");
    // The bounding boxes overlap, but the centres are 1.27 apart and the radii add up to 1.1.
    EXPECT_TRUE(Physics::OverlapSphere({0.9f, 5, 0.9f}, 0.6f).empty());
    EXPECT_LT(Distance(around[1]->ClosestPoint({4, 5, 0}), {0.5f, 5, 0}), 0.01f);
}

// From deep inside to well clear: an overlap is known without working out how deep it goes, and must still be exact.
TEST(Queries, OverlapsHoldFromDeepInsideToTheSurfaceAndNoFurther) {
    LoadTestScene(R"(
- {name: Block, BoxCollider: {size: [2, 1, 2]}}
- {name: Ball, at: [10, 0, 0], SphereCollider: {}}
- {name: Pill, at: [20, 0, 0], CapsuleCollider: {}}
- {name: Ring, at: [30, 0, 0], Model: [{torus: [2, 0.5]}], MeshCollider: {}})");
    struct Case {
        const char* name;
        Vec3 from, along;
        float reach;  // of the centre of a ball of 0.5, or a cube of 0.5, to the surface
        bool cube;
    };
    // Each reach adds the shape's half extent to the probe's: the block gives 1 + 0.5 = 1.5 for
    // the ball and 0.5 + 0.25 = 0.75 for the cube. The ring is probed from the middle of its tube,
    // not from its hole.
    const Case cases[] = {
        {"Block", {0, 0, 0}, {1, 0, 0}, 1.5f, false},
        {"Block", {0, 0, 0}, {0, 1, 0}, 0.75f, true},
        {"Ball", {10, 0, 0}, Normalized(Vec3(1, 1, 0)), 1, false},
        {"Pill", {20, 0, 0}, {0, 1, 0}, 1.5f, false},
        {"Pill", {20, 0, 0}, {0, 0, 1}, 0.75f, true},
        {"Ring", {32, 0, 0}, {0, 1, 0}, 1, false},
    };
    for (const Case& shape : cases) {
        for (float distance = 0; distance < 3; distance += 0.02f) {
            // Right at the surface, rounding and the flat faces of the ring's mesh could tip the
            // answer either way.
            if (std::abs(distance - shape.reach) < 0.05f) continue;
            const Vec3 at = shape.from + shape.along * distance;
            const auto found = shape.cube ? Physics::OverlapBox(at, Vec3(0.25f)) : Physics::OverlapSphere(at, 0.5f);
            const bool hit = std::ranges::any_of(found, [&](const auto& one) { return one->Name() == shape.name; });
            EXPECT_EQ(hit, distance < shape.reach) << shape.name << " at " << distance;
        }
    }
}

TEST(Queries, AMeshColliderTakesTheShapeOfItsModel) {
    LoadTestScene(R"(
- {name: Ring, scale: 2, Model: [{torus: [2, 0.5]}], MeshCollider: {}}
- {name: Ball, at: [4, 3, 0], BoxCollider: {}, Rigidbody: {freezeRotation: All}})");
    // Scaled by 2, the ring has a radius of 4 and a tube of 1, and its hole must stay open. A
    // convex hull would be hit here.
    EXPECT_FALSE(Physics::Raycast({0, 5, 0}, kDown));
    EXPECT_NEAR(Physics::Raycast({0, 5, 4}, kDown).value().point.y, 1, 0.1f);
    StepSeconds(2);
    EXPECT_NEAR(PlaceOf("Ball")->Position().y, 1.5f, 0.1f);
}

TEST(Bodies, SurviveBadInput) {
    LoadOnFloor("- {name: Ball, at: [0, 2, 0], SphereCollider: {}, Rigidbody: {mass: 0}}");
    const auto ball = ComponentOf<Rigidbody>("Ball");
    const Vec3 broken(std::nanf(""));
    EXPECT_THROW(ball->AddImpulse(broken), Fault);
    EXPECT_THROW(Physics::Raycast(broken, kDown), Fault);
    // Plain fields take any value, unlike the calls above that throw, so bad ones have to be dealt
    // with during the step.
    ball->velocity = broken;
    ball->mass = broken.x;
    ball->transform->SetLocalScale(0);
    StepSeconds(0.2f);
    // The count stays at two over some ten physics steps, so faults don't pile up with each step.
    EXPECT_EQ(Faults::Take(), 2);
    ball->transform->SetLocalScale(2);
    StepSeconds(2);
    // The ball rests at its scaled radius of 0.5 * 2, so no NaN has reached its position.
    EXPECT_NEAR(ball->transform->Position().y, 1, 0.02f);
}

}  // namespace

TEST(Queries, ARayThroughAPartOfABodyNamesTheBodysObject) {
    LoadOnFloor(R"(
- name: Crate
  at: [0, 1, 5]
  Rigidbody: {kinematic: true}
  children: [{name: Lid, at: [0, 0.5, 0], BoxCollider: {size: [1, 0.1, 1], trigger: true}}]
- {name: Post, layer: Ground, at: [0, 1, 3], BoxCollider: {size: 0.2}})");
    // The hit keeps both: the collider is the child that was struck, the object is the one that
    // carries the Rigidbody. Post has no body and stands for itself.
    const auto hit = Physics::Raycast({0, 1.5f, 0}, kForward, 10, ~LayerMask::Of("Ground"));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->Name(), "Lid");
    EXPECT_EQ(hit->object->name, "Crate");
    const auto post = Physics::Raycast({0, 1, 0}, kForward, 10);
    ASSERT_TRUE(post);
    EXPECT_EQ(post->object->name, "Post");
}
