/*
 * Steers a character through small scenes and checks where it ends up and what it reports. The
 * fixture's Load adds a player to the scene and fetches its input and controller. The tests then
 * write to the input, step frames and read position, velocity or ground contact. Input stays as
 * written until a test changes it, and each new scene must go through Load, which renews the
 * references. A second fixture gives the player a Rigidbody and a log to check contact calls.
 */
#include "tests/engine/physics/stage.hpp"

namespace {

// The leading newline lets this follow YAML that does not end in one, or no YAML at all.
constexpr std::string_view kPlayer =
    "\n- {name: Player, CharacterController: {}, ThirdPersonInput: {}, ThirdPersonController: {}}\n";

class Walking : public testing::Test {
protected:
    // Picks the loader by withFloor, so that a test can bring its own ground. The two frames at
    // the end let the player come to rest before the test begins.
    void Load(std::string_view yaml, bool withFloor = true) {
        (withFloor ? LoadOnFloor : LoadTestScene)(std::string(yaml) + std::string(kPlayer));
        input = ComponentOf<ThirdPersonInput>("Player");
        controller = input->Get<CharacterController>();
        StepFrames(2);
    }
    Vec3 Place() const { return input->transform->Position(); }
    // Leaves sprint on, so a later change of move alone still goes at sprinting speed. An empty
    // direction stops the player.
    void Sprint(Vec2 direction) {
        input->move = direction;
        input->sprint = true;
    }

    Ref<ThirdPersonInput> input;
    Ref<CharacterController> controller;
};

// The player must climb what is low or gentle, be stopped by the rest, stand still on a slope and
// keep its footing on the way down.
TEST_F(Walking, ClimbsLowStepsAndGentleSlopesOnly) {
    struct Case {
        std::string_view obstacle;
        // The height the player should stand at in the end; 0 means that the obstacle stops it.
        float height;
    };
    for (const Case& test : {
             // Obstacles are centred on the floor, so half their height sticks out: 0.68 gives a
             // step of 0.34, which is climbed, and 1 gives a step of 0.5, which is not. These
             // boxes are 20 deep around z = 12 and so begin at z = 2.
             Case{"at: [0, 0, 12], BoxCollider: {size: [9, 0.2, 20]}", 0.1f},
             {"at: [0, 0, 12], BoxCollider: {size: [9, 0.68, 20]}", 0.34f},
             {"at: [0, 0, 12], CylinderCollider: {radius: 10, height: 0.6}", 0.3f},
             {"at: [0, 0, 12], BoxCollider: {size: [9, 1, 20]}", 0},
             {"at: [0, 0, 2], BoxCollider: {size: [9, 9, 0.05]}", 0},
             {"at: [0, 0, 2], rotate: [-60, 0, 0], BoxCollider: {size: [9, 0.02, 40]}", 0},
             {"at: [0, 0, 2], rotate: [-30, 0, 0], BoxCollider: {size: [9, 0.02, 40]}", 3.4f},
         }) {
        SCOPED_TRACE(test.obstacle);
        Load(fmt::format("- {{name: Obstacle, {}}}", test.obstacle));
        const auto log = Listen("Player");
        Sprint({0, 1});
        StepSeconds(1.5f);
        // The tolerance grows with the height: 0.01 on the flat and 0.18 at 3.4, where a small
        // error in z changes y too.
        EXPECT_NEAR(Place().y, test.height, 0.01f + test.height * 0.05f);
        // 7.8 is a run that nothing slowed down; 1.7 is just short of the obstacle at z = 2.
        EXPECT_NEAR(Place().z, test.height > 0 ? 7.8f : 1.7f, 0.2f);
        EXPECT_TRUE(log->bumps.contains("Obstacle"));

        Sprint({});
        StepSeconds(0.3f);
        const Vec3 rest = Place();
        StepSeconds(1);
        // On the slope this catches a player that creeps downhill without input.
        EXPECT_LT(Distance(Place(), rest), 0.01f);
        Sprint({0, -1});
        for (int i = 0; i < 100; ++i) {
            StepFrames();
            // Checked on every frame because a player that hops down a slope or step would be
            // grounded again by the end.
            ASSERT_TRUE(controller->IsGrounded()) << "going down, at " << Place().z;
        }
    }
}

// At 82 degrees the ladder is far steeper than the slope of 60 degrees refused above, so only the
// tag can get the player up. The roof's top is at y = 4 and its edge at z = 2.6, right behind the
// ladder's upper end.
TEST_F(Walking, ClimbsASteepLadderOnlyIfItsTagIsTheOneToClimb) {
    for (const bool tagged : {true, false}) {
        SCOPED_TRACE(tagged);
        Load(
            fmt::format("- {{name: Ladder, tag: {}, at: [0, 2, 2], rotate: [-82, 0, 0], BoxCollider: {{size: [1, 0.05, "
                        "4.04]}}}}\n- {{name: Roof, at: [0, 3.9, 12.6], BoxCollider: {{size: [9, 0.2, 20]}}}}",
                        tagged ? "Ladder" : "Fence"));
        controller->climbTag = "Ladder";
        Sprint({0, 1});
        StepSeconds(4);
        if (tagged) {
            EXPECT_NEAR(Place().y, 4, 0.05f);
            EXPECT_GT(Place().z, 2.5f);
        } else {
            EXPECT_NEAR(Place().y, 0, 0.01f);
        }
    }
}

TEST_F(Walking, GoesWhereTheCameraLooksAndSlidesAlongWalls) {
    Load(R"(
- {name: Camera, tag: MainCamera, rotate: [40, 90, 0], Camera: {}}
- {name: Wall, at: [3, 0, 0], BoxCollider: {size: [1, 9, 50]}})");
    Sprint({0, 1});
    StepSeconds(0.2f);
    // The camera is turned by 90 degrees, so forward means +x. Its downward tilt of 40 degrees
    // must not take away any speed.
    EXPECT_LT(Distance(controller->Velocity(), kRight * 5.4f), 0.05f);
    Sprint(Normalized(Vec2(-1, 1)));
    StepSeconds(2);
    // Left and forward for this camera is +z and +x. The wall's face at x = 2.5 stops the x part
    // 0.35 short, and the z part goes on.
    EXPECT_NEAR(Place().x, 2.15f, 0.01f);
    EXPECT_GT(Place().z, 7);
    // The player keeps facing where it was told to go, not the direction in which it slides.
    EXPECT_NEAR(input->transform->EulerAngles().y, 45, 1);
}

TEST_F(Walking, JumpsOnceToItsHeightUnlessACeilingIsInTheWay) {
    // The first number is the height of the roof's underside: its centre is put 0.5 higher and it
    // is 1 thick. Under 2.3 a jump ends at 0.5, under 9 it reaches its full 1.3.
    for (const auto& [ceiling, expected] : {std::pair{9.0f, 1.3f}, {2.3f, 0.5f}}) {
        Load(fmt::format("- {{name: Roof, at: [0, {}, 0], BoxCollider: {{size: [9, 1, 9]}}}}", ceiling + 0.5f));
        float highest = 0;
        for (int frame = 0; frame < 60; ++frame) {
            // The press in frame 4 comes in mid-air and must add no height.
            input->jump = frame == 0 || frame == 4;
            StepFrames();
            highest = std::max(highest, Place().y);
        }
        EXPECT_NEAR(highest, expected, 0.02f);
        EXPECT_TRUE(controller->IsGrounded());
    }
}

TEST_F(Walking, ForgivesAJumpThatIsALittleLateOrEarly) {
    // Counted from the frame in which the ground was lost: 5 frames later a jump is still granted,
    // 15 frames later it is not.
    for (const auto& [framesLate, jumps] : {std::pair{5, true}, {15, false}}) {
        Load("- {name: Ledge, at: [0, -0.5, 0], BoxCollider: {size: [4, 1, 4]}}", false);
        Sprint({0, 1});
        while (controller->IsGrounded()) StepFrames();
        StepFrames(framesLate);
        input->jump = true;
        StepFrames(2);
        EXPECT_EQ(controller->Velocity().y > 0, jumps);
    }
    Load("");
    input->transform->SetPosition({0, 2, 0});
    while (Place().y > 0.4f) StepFrames();
    // Pressed while still falling, below 0.4. The press must be kept until the landing, or the
    // player would stay on the floor.
    input->jump = true;
    StepSeconds(0.4f);
    EXPECT_GT(Place().y, 1);
}

TEST_F(Walking, TellsItsAnimatorWhatItDoes) {
    Load("");
    const auto animator = Instantiate(Resources::Load("Cast/Pippa"), input->transform)->Get<Animator>();
    animator->controller = Resources::Load<AnimatorController>("Animators/Player");
    Sprint({1, 0});
    StepSeconds(0.5f);
    EXPECT_NEAR(animator->GetFloat("Speed"), 5.4f, 0.01f);
    input->Jump();
    StepSeconds(0.2f);
    // Jump and FreeFall are separate: shortly after take-off only Jump is set, and FreeFall
    // follows later in the same flight.
    EXPECT_TRUE(animator->GetBool("Jump") && !animator->GetBool("Grounded") && !animator->GetBool("FreeFall"));
    EXPECT_NE(animator->StateName(), "Move");
    StepSeconds(0.3f);
    EXPECT_TRUE(animator->GetBool("FreeFall"));
    StepSeconds(1);
    EXPECT_EQ(animator->StateName(), "Move");
}

TEST_F(Walking, RidesAMovingFloorUntilTeleported) {
    Load("- {name: Raft, at: [1, -0.5, 0], BoxCollider: {size: [4, 1, 4]}}", false);
    const auto raft = PlaceOf("Raft");
    for (int i = 0; i < 180; ++i) {
        // The raft moves sideways and turns throughout, sinks for 90 frames and then rises twice
        // as fast, so the player must neither lose it nor sink into it.
        raft->Translate({0.03f, i < 90 ? -0.02f : 0.04f, 0});
        raft->Rotate({0, 0.5f, 0});
        StepFrames();
        ASSERT_TRUE(controller->IsGrounded());
    }
    // Measured in the raft's own space, where the player began at (-1, 0.5, 0): one unit from the
    // centre and on the top face.
    EXPECT_LT(Distance(raft->InverseTransformPoint(Place()), {-1, 0.5f, 0}), 0.02f);
    input->transform->SetPosition({30, 0, 0});
    raft->Translate({0.5f, 0, 0});
    StepFrames();
    // Exact on purpose: if the raft still carried the player, its last shift would make this 30.5.
    EXPECT_EQ(Place().x, 30);
}

class DoorPusher : public Component {
    void OnControllerHit(const ControllerHit& hit) override {
        // Colliders without a Rigidbody have no body to push. A steep downward move is left out
        // too, so that standing on a body does not drive it down.
        if (hit.body && hit.moveDirection.y > -0.3f) hit.body->velocity = hit.moveDirection * 2.0f;
    }
};

// The two wall pieces leave a gap from x = -0.9 to 0.9, and the closed door fills -0.7 to 0.8 of
// it. The player can only get through by swinging the door open.
TEST_F(Walking, PushesThroughADoor) {
    Load(R"(
- {name: Wall, at: [-5.9, 1, 2], BoxCollider: {size: [10, 2, 0.3]}, repeat: {count: 2, step: [11.8, 0, 0]}}
- name: Door
  at: [-0.8, 0, 2]
  BoxCollider: {size: [1.5, 2.4, 0.15], center: [0.85, 1.3, 0]}
  Rigidbody: {mass: 2, useGravity: false, angularDrag: 12}
  HingeJoint: {limits: [-100, 100], spring: 30})");
    input->object->Add<DoorPusher>();
    input->move = {0, 1};
    StepSeconds(2.5f);
    EXPECT_GT(Place().z, 4.5f);
    StepSeconds(4);
    // With the player gone, the hinge's spring must have brought the door back to within 5 degrees
    // of closed.
    EXPECT_LT(Angle(PlaceOf("Door")->Rotation(), Quat()), 5);
}

TEST_F(Walking, IsPushedByAMovingWallAndKnockedBackAsABody) {
    Load("- {name: Ram, at: [-2, 1, 0], BoxCollider: {size: [1, 2, 4]}}");
    input->object->Add<CapsuleCollider>()->center = {0, 1, 0};
    const auto body = input->object->Add<Rigidbody>();
    body->freezeRotation = Axes::All;
    for (int i = 0; i < 60; ++i) PlaceOf("Ram")->Translate({0.1f, 0, 0}), StepFrames();
    // The ram ends at x = 4 with its face at 4.5, and the player is kept 0.35 ahead of that face.
    EXPECT_LT(Distance(Place(), {4.85f, 0, 0}), 0.02f);

    // With the controller off, the Rigidbody moves the player, so the impulse can act.
    controller->SetEnabled(false);
    body->AddImpulse(kForward * 8.0f);
    StepSeconds(0.25f);
    // Once the controller is back, the knock must be over: a whole second later z is still about
    // 1.8.
    controller->SetEnabled(true);
    StepSeconds(1);
    EXPECT_NEAR(Place().z, 1.8f, 0.25f);
    EXPECT_NEAR(Place().y, 0, 0.01f);
}

}  // namespace

namespace {

class WalkingWithABody : public Walking {
protected:
    // The body is added after the player has settled. The second pair of frames gives the contact
    // with the floor time to reach the log.
    void LoadWithBody(std::string_view yaml) {
        Load(yaml);
        body = input->object->Add<Rigidbody>();
        body->freezeRotation = Axes::All;
        log = Listen("Player");
        StepFrames(2);
    }

    Ref<Rigidbody> body;
    Ref<TouchLog> log;
};

// A held body is still in the simulation's eyes, so what the controller walks into must be told as contacts.
TEST_F(WalkingWithABody, HearsContactsWithStillScenery) {
    LoadWithBody("- {name: Wall, at: [0, 1, 3], BoxCollider: {size: [9, 2, 0.4]}}");
    const auto wall = Listen("Wall");
    EXPECT_EQ(log->contacts, "+Floor");
    StepSeconds(0.5f);
    EXPECT_EQ(log->contacts, "+Floor") << "standing still keeps the floor touched";
    EXPECT_GT(log->contactStays, 10);

    input->move = {0, 1};
    StepSeconds(1.5f);
    EXPECT_EQ(log->contacts, "+Floor+Wall");
    EXPECT_EQ(wall->contacts, "+Player");
    // The first contact is the one with the floor, and its normal points up, from the floor to the
    // player.
    EXPECT_GT(Dot(log->firstContact.normal, kUp), 0.99f);

    input->move = {0, -1};
    StepSeconds(0.3f);
    EXPECT_EQ(log->contacts, "+Floor+Wall-Wall");
    input->move = {};
    input->Jump();
    StepSeconds(0.2f);
    EXPECT_EQ(log->contacts, "+Floor+Wall-Wall-Floor");
    StepSeconds(1);
    EXPECT_EQ(log->contacts, "+Floor+Wall-Wall-Floor+Floor");

    // Switching the controller off ends its contact with the floor, which is told as an exit.
    controller->SetEnabled(false);
    StepFrames(2);
    EXPECT_EQ(log->contacts, "+Floor+Wall-Wall-Floor+Floor-Floor") << "a free body lies still on the floor";
}

// At 30 frames a second some steps have no move before them: the touch must not flicker.
TEST_F(WalkingWithABody, KeepsItsContactsBetweenMoves) {
    LoadWithBody("");
    for (int i = 0; i < 60; ++i) World::Step(1.0f / 30);
    // A single lost touch would add "-Floor" to the log, even if the floor were found again in the
    // next step.
    EXPECT_EQ(log->contacts, "+Floor");
}

TEST_F(Walking, CrouchesUnderABeamOnceItsCapsuleIsShorter) {
    Load("- {name: Beam, at: [0, 1.45, 3], BoxCollider: {size: [9, 0.3, 0.3]}}");
    input->move = {0, 1};
    StepSeconds(2);
    EXPECT_LT(Place().z, 3);
    input->transform->SetPosition({0, 0, 0});
    // The beam's underside is at 1.3. With a height of 1.2 and its centre at 0.6 the capsule runs
    // from 0 to 1.2, so it fits and its foot stays at the transform. Both fields are set before
    // Reshape is called.
    controller->height = 1.2f;
    controller->center = {0, 0.6f, 0};
    controller->Reshape();
    StepSeconds(2);
    EXPECT_GT(Place().z, 4);
}

}  // namespace
