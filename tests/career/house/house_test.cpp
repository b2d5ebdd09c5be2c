#include "tests/support/scene.hpp"

namespace {

// The house alone, with one navigation mesh over all of it.
void LoadHouse(std::string_view extra = "") {
    LoadTestScene("- {name: Navigation, NavMesh: {}}\n- {use: House/House}\n" + std::string(extra));
}

bool InsideTheHouse(Vec3 point) {
    return point.x > 0 && point.x < 20 && point.z > 14 && point.z < 28 && point.y > -3 && point.y < 6.4f;
}

// A character that walks straight ahead at 3 m/s, falling onto what is below it.
Vec3 WalkStraight(Ref<CharacterController> walker, Vec3 direction, float seconds) {
    for (int frame = 0; frame < RoundToInt(seconds * 60); ++frame) {
        walker->Move(direction * (3.0f / 60) + Vec3(0, -0.2f, 0));
        StepFrames();
    }
    return walker->transform->Position();
}

TEST(House, APlayerWalksUpTheMainStairsAndDownTheBasementStairs) {
    LoadHouse("- {name: Walker, at: [10.2, 0.3, 14.8], CharacterController: {}}");
    const auto walker = ComponentOf<CharacterController>("Walker");
    StepFrames();
    const Vec3 top = WalkStraight(walker, {0, 0, 1}, 2.4f);
    EXPECT_NEAR(top.y, 3.5f, 0.05f);
    EXPECT_GT(top.z, 20.6f);

    walker->transform->SetPosition({10.3f, 0.3f, 27.4f});
    StepFrames();
    const Vec3 bottom = WalkStraight(walker, {0, 0, -1}, 2.2f);
    EXPECT_NEAR(bottom.y, -2.6f, 0.05f);
    EXPECT_LT(bottom.z, 22.6f);
}

// Levels find doors and windows by their place in these lists, trap them from the outside and hear the player
// come in from it, so each must face the right way.
TEST(House, DoorsAndWindowsFaceOutwardsAndTheirTrackersLieInside) {
    LoadHouse();
    const auto doors = FindObject("Doors")->transform, windows = FindObject("Windows")->transform;
    ASSERT_EQ(doors->ChildCount(), 28);
    ASSERT_EQ(windows->ChildCount(), 17);
    EXPECT_EQ(doors->Child(27)->object->name, "Door27");
    EXPECT_NEAR(Distance(doors->Child(26)->Position(), {9, 0, 0}), 0, 0.01f);

    for (int i = 0; i < doors->ChildCount(); ++i) {
        const auto door = doors->Child(i);
        const Vec3 front = door->FindChild("SideFront")->Position() - door->Position();
        const Vec3 back = door->FindChild("SideBack")->Position() - door->Position();
        EXPECT_LT(Dot(front, back), -0.5f) << door->object->name;
        ASSERT_TRUE(door->FindChild("Pivot")->object->Get<BoxCollider>()) << door->object->name;
        EXPECT_TRUE(door->FindChild("LockPosition") && door->FindChild("trapPlacingPoint")) << door->object->name;
    }
    for (const int outside : {6, 9, 10, 11, 16, 21, 24, 27}) {
        const auto door = doors->Child(outside);
        EXPECT_FALSE(InsideTheHouse(door->FindChild("trapPlacingPoint")->Position())) << door->object->name;
        EXPECT_TRUE(InsideTheHouse(
            FindObject("EntranceDoor" + std::to_string(outside))->Get<BoxCollider>()->WorldBounds().Center()))
            << door->object->name;
    }
    for (int i = 0; i < windows->ChildCount(); ++i) {
        const auto window = windows->Child(i);
        EXPECT_FALSE(InsideTheHouse(window->FindChild("trapPlacingPoint")->Position())) << window->object->name;
        EXPECT_TRUE(window->FindChild("Sash/LeafLeft") && window->FindChild("Sash/LeafRight") &&
                    window->FindChild("PlanksHolder"))
            << window->object->name;
        if (const auto tracker = FindObject("EntranceWindow" + std::to_string(i)))
            EXPECT_TRUE(InsideTheHouse(tracker->Get<BoxCollider>()->WorldBounds().Center())) << window->object->name;
    }
}

}  // namespace
