/*
 * Loads small scenes, gives agents goals, steps frames, and compares where they end up with
 * distances worked out from the scene's measurements. Other tests ask Navigation directly for
 * paths and sample points, with no agent. Expected values leave room for the margin of roughly 0.4
 * m that the mesh keeps from walls and edges.
 */
#include "tests/engine/physics/stage.hpp"

namespace {

constexpr std::string_view kYard = R"(
- {name: Navigation, NavMesh: {}}
- {name: Wall, at: [0, 1.5, 0], BoxCollider: {size: [10, 3, 4]}, NavArea: {blocked: true}}
- {name: Kid, at: [0, 0.5, -5], NavAgent: {speed: 4}, CharacterController: {}}
)";

TEST(Navigation, KnowsTheWayAtOnceAndArrivesExactly) {
    for (const float stopping : {0.0f, 1.5f}) {
        LoadOnFloor(kYard);
        const auto kid = ComponentOf<NavAgent>("Kid");
        kid->stoppingDistance = stopping;
        // The goal hangs 3 m above the floor; the destination read back below must be the point on
        // the floor under it.
        ASSERT_TRUE(kid->SetDestination({0, 3, 6}));
        // Round the wall's bare corners the way is 5.83 + 4 + 6.40 = 16.2 m. Keeping clear of them
        // makes it about 17.4, so a path that scrapes the corners fails.
        EXPECT_NEAR(kid->RemainingDistance(), 17.4f, 0.8f);
        EXPECT_GE(kid->Corners().Count(), 3);
        EXPECT_LT(Distance(kid->Destination(), {0, 0, 6}), 0.01f);
        int frames = 0;
        // The frame limit ends the loop if the agent never arrives.
        for (; kid->RemainingDistance() > stopping && frames < 600; ++frames) {
            StepFrames();
            const Vec3 place = kid->transform->Position();
            // The wall covers x from -5 to 5 and z from -2 to 2, so being outside on either axis
            // is enough.
            ASSERT_TRUE(std::abs(place.x) > 5.1f || std::abs(place.z) > 2.1f);
            ASSERT_NEAR(place.y, 0, 0.01f);
        }
        // 17.4 m at 4 m/s takes 4.35 s, or 261 frames at 60 a second, which leaves about half a
        // second for starting and turning.
        EXPECT_LT(frames, 290);
        StepSeconds(1);
        EXPECT_NEAR(Distance(kid->transform->Position(), {0, 0, 6}), stopping, 0.03f);
        EXPECT_FALSE(kid->HasPath());
        // The last leg runs back towards x = 0 as well as forward, so the agent faces aslant and z
        // stays well below 1.
        EXPECT_GT(kid->transform->Forward().z, 0.3f);
    }
}

TEST(Navigation, StopsWarpsAndStartsAfreshWhenEnabled) {
    LoadOnFloor(kYard);
    const auto kid = ComponentOf<NavAgent>("Kid");
    kid->SetDestination({20, 0, -5});
    kid->stopped = true;
    StepSeconds(1);
    // A stopped agent keeps its path: still the straight 20 m from x = 0 to x = 20.
    EXPECT_NEAR(kid->RemainingDistance(), 20, 0.01f);
    kid->transform->SetPosition({20, 0, 25});
    StepFrames();
    // Moved to z = 25 with the goal left at z = -5, the agent must measure from its new place,
    // even while stopped.
    EXPECT_NEAR(kid->RemainingDistance(), 30, 0.01f);

    kid->SetEnabled(false);
    EXPECT_EQ(kid->RemainingDistance(), INFINITY);
    EXPECT_FALSE(kid->SetDestination(kZero));
    // Moving while disabled shows that enabling starts from the current place: the old goal, path
    // and stop are gone, and the destination is where the agent stands.
    kid->transform->SetPosition({-9, 0, 9});
    kid->SetEnabled(true);
    EXPECT_FALSE(kid->stopped || kid->HasPath());
    EXPECT_EQ(kid->Destination(), Vec3(-9, 0, 9));
    EXPECT_EQ(kid->RemainingDistance(), 0);
}

TEST(Navigation, AnAgentOffTheMeshWaitsToBePutBack) {
    LoadOnFloor(kYard);
    const auto kid = ComponentOf<NavAgent>("Kid");
    // A goal that isn't finite is a caller's error and throws, while one that can't be planned
    // returns false.
    EXPECT_THROW(kid->SetDestination(Vec3(INFINITY)), Fault);
    kid->transform->SetPosition({0, -25, 0});
    EXPECT_FALSE(kid->SetDestination(kZero));
    // Whoever waits for the agent to arrive must not take the failed plan for an arrival.
    EXPECT_EQ(kid->RemainingDistance(), INFINITY);
    StepSeconds(0.2f);
    // Exact equality: off the mesh the agent is neither moved along nor pulled back to the ground.
    EXPECT_EQ(kid->transform->Position().y, -25);
    kid->transform->SetPosition({9, 0, 9});
    EXPECT_TRUE(kid->SetDestination({300, 0, 9}));
    // The floor ends at x = 50, so the goal is drawn in to about 49.6, which is 40.6 from x = 9.
    EXPECT_NEAR(kid->RemainingDistance(), 40.6f, 0.3f);
    EXPECT_NEAR(kid->Destination().x, 49.6f, 0.3f);
}

TEST(Navigation, APathAroundAWallEndsAtTheGoalAndNoneLeadsNowhere) {
    LoadOnFloor(kYard);
    const auto corners = Navigation::CalculatePath({0, 0, -5}, {0, 0, 6});
    ASSERT_TRUE(corners);
    EXPECT_GE(corners->Count(), 2);
    EXPECT_LT(Distance(corners->back(), {0, 0, 6}), 0.05f);
    for (const Vec3& corner : *corners) EXPECT_TRUE(std::abs(corner.x) > 5 || std::abs(corner.z) > 2);
    // The goal is 40 m up and far past the floor's edge at z = 50, and the result is empty instead
    // of a path to the nearest edge.
    EXPECT_FALSE(Navigation::CalculatePath({0, 0, -5}, {0, 40, 600}));
}

TEST(Navigation, ClimbsToAnUpperFloorAndGetsNearAnIsland) {
    // The deck's top is at 2.9 + 0.1 = 3. The ramp rises 8.6 * sin(20.55°), about 3 m, and meets
    // the deck's edge at z = 5. The kid starts beneath the deck and must walk out to the ramp's
    // foot near z = 13 first.
    LoadOnFloor(R"(
- {name: Navigation, NavMesh: {}}
- {name: Deck, at: [0, 2.9, 0], BoxCollider: {size: [10, 0.2, 10]}}
- {name: Ramp, at: [0, 1.45, 9], rotate: [20.55, 0, 0], BoxCollider: {size: [3, 0.1, 8.6]}}
- {name: Island, at: [20, 0.5, 0], CylinderCollider: {radius: 3, height: 1}}
- {name: Kid, NavAgent: {speed: 5}})");
    const auto kid = ComponentOf<NavAgent>("Kid");
    kid->SetDestination({0, 3, 0});
    StepSeconds(7);
    EXPECT_LT(Distance(kid->transform->Position(), {0, 3, 0}), 0.05f);
    kid->SetDestination({20, 1, 0});
    StepSeconds(10);
    // The island's top, 1 m up, can't be stepped onto, so the nearest reachable ground counts as
    // the arrival: its radius of 3 plus the margin.
    EXPECT_EQ(kid->RemainingDistance(), 0);
    EXPECT_NEAR(Distance(kid->transform->Position(), {20, 0, 0}), 3.4f, 0.5f);
}

// A yard, a ground floor one step up, and stairs of 0.18 m risers up to a landing and down to a cellar.
TEST(Navigation, WalksFromTheYardUpstairsAndDownToTheCellar) {
    // Ground's top is 0.3. Eighteen risers lead to 0.3 + 3.24 = 3.54, just under the landing at
    // 3.6; the way down ends at -2.4, one small step above the cellar at -2.6.
    LoadTestScene(R"(
- {name: Navigation, NavMesh: {}}
- {name: Yard, at: [0, -0.5, -10], BoxCollider: {size: [30, 1, 10]}}
- {name: Ground, at: [0, 0.15, 2], BoxCollider: {size: [30, 0.3, 14]}}
- {name: Rise, at: [-6, "=0.3 + 0.18 * i + 0.09", "=2 + 0.28 * i"], BoxCollider: {size: [1.2, 0.18, 0.28]},
   repeat: 18}
- {name: Upper, at: [-6, 3.5, 9.9], BoxCollider: {size: [6, 0.2, 6]}}
- {name: Down, at: [6, "=0.3 - 0.18 * (i + 1) + 0.09", "=9.14 + 0.28 * i"], BoxCollider: {size: [1.2, 0.18, 0.28]},
   repeat: 16}
- {name: Cellar, at: [6, -2.7, 16.3], BoxCollider: {size: [6, 0.2, 6]}}
- {name: Kid, at: [0, 0, -10], NavAgent: {speed: 4}})");
    const auto kid = ComponentOf<NavAgent>("Kid");
    // Each goal is set out for from the one before, so the stairs are walked both ways.
    for (const Vec3& goal : {Vec3(-6, 3.6, 11), Vec3(6, -2.6, 17), Vec3(0, 0, -12)}) {
        ASSERT_TRUE(kid->SetDestination(goal));
        EXPECT_LT(Distance(kid->Destination(), goal), 0.3f);
        EXPECT_GE(kid->Corners().Count(), 2);
        StepSeconds(15);
        EXPECT_LT(Distance(kid->transform->Position(), goal), 0.3f) << goal.y;
    }
    EXPECT_NEAR(Navigation::SamplePosition({6, -2, 17}, 2).value().y, -2.6f, 0.1f);
}

TEST(Navigation, SamplesByAreaAndNeverInsideABlock) {
    LoadOnFloor(R"(
- {name: Navigation, NavMesh: {}}
- {name: Block, at: [0, 3, 0], BoxCollider: {size: [6, 6, 6]}}
- {name: Tower, at: [0, 3, 20], CylinderCollider: {radius: 3, height: 6}}
- {name: Rug, at: [10, 0, 0], BoxCollider: {size: [4, 0.2, 4]}, NavArea: 3}
- {name: Door, at: [-9, 1, 0], BoxCollider: {size: 2}, Rigidbody: {}})");
    // The block's sides are 3 m from its centre, so a reach of 2 finds nothing, not even the floor
    // beneath it.
    EXPECT_FALSE(Navigation::SamplePosition(kZero, 2));
    EXPECT_FALSE(Navigation::SamplePosition({0, 0, 20}, 2));
    EXPECT_NEAR(Length(Navigation::SamplePosition(kZero, 5).value()), 3.45f, 0.3f);
    // The mask has only bit 3 set, the rug's area, so the nearer plain floor is passed over for
    // the rug's edge at 10 - 2 = 8.
    EXPECT_NEAR(Navigation::SamplePosition(kZero, 20, 1 << 3).value().x, 8, 0.3f);
    // The door has a Rigidbody, and the ground under it stays walkable.
    EXPECT_TRUE(Navigation::SamplePosition({-9, 0, 0}, 0.1f));
}

TEST(Navigation, AgentsPassEachOtherInTheOpenAndInADoorway) {
    for (const bool doorway : {false, true}) {
        // The two walls leave a gap from x = -0.8 to 0.8. Doubled braces come out of fmt as single
        // ones.
        LoadOnFloor(fmt::format(R"(
- {{name: Navigation, NavMesh: {{}}}}
- {{name: Wall, if: {}, at: [-25.8, 1, 0], BoxCollider: {{size: [50, 2, 0.5]}}, repeat: {{count: 2, step: [51.6, 0, 0]}}}}
- {{name: Kid, NavAgent: {{speed: 2}}, repeat: {{count: {}, ring: 6, from: 20, to: 380}}}})",
                                doorway, doorway ? 12 : 2));
        const auto kids = FindAll<NavAgent>();
        // Every goal is the agent's own place mirrored through the centre, so all the straight
        // ways cross there.
        for (const auto& kid : kids) kid->SetDestination(-kid->transform->Position());
        float nearest = 100;
        for (int frame = 0; frame < 14 * 60; ++frame) {
            StepFrames();
            nearest = std::min(nearest, Distance(kids[0]->transform->Position(), kids[1]->transform->Position()));
        }
        for (const auto& kid : kids) EXPECT_LT(Distance(kid->transform->Position(), kid->Destination()), 0.05f);
        EXPECT_GT(nearest, doorway ? 0.2f : 0.6f);
    }
}

}  // namespace

// With the agent at rest, the ground is built beside the frames from the moment the scene is loaded; what the agent
// walks must still be the ground as it stands when the agent first needs it.
TEST(Navigation, AnAgentWokenLaterWalksTheGroundAsItStandsThen) {
    for (const bool wallMoved : {false, true}) {
        LoadOnFloor(R"(
- {name: Navigation, NavMesh: {}}
- {name: Wall, at: [0, 1.5, 0], BoxCollider: {size: [10, 3, 4]}, NavArea: {blocked: true}}
- {name: Kid, active: false, at: [0, 0.5, -5], NavAgent: {speed: 4}, CharacterController: {}}
)");
        StepSeconds(0.5f);
        // With the wall gone the way is the straight 11 m from z = -5 to z = 6; ground built
        // before the move would still give 17.4.
        if (wallMoved) FindObject("Wall")->transform->SetPosition({30, 1.5f, 0});
        FindObject("/Kid")->SetActive(true);
        const auto kid = ComponentOf<NavAgent>("Kid");
        ASSERT_TRUE(kid->SetDestination({0, 0, 6}));
        EXPECT_NEAR(kid->RemainingDistance(), wallMoved ? 11 : 17.4f, 0.8f) << wallMoved;
    }
}
