#include "tests/support/scene.hpp"

namespace {

// The house alone; it brings the navigation mesh.
void LoadHouse(std::string_view extra = "") { LoadTestScene("- {use: House/House}\n" + std::string(extra)); }

// Whether a trap put there would stand on something.
bool OnTheGround(Ref<Transform> point) {
    const auto hit = Physics::Raycast(point->Position() + Vec3(0, 0.3f, 0), kDown, 1, Physics::kRayLayers,
                                      Physics::Triggers::Ignore);
    return hit && std::abs(hit->point.y - point->Position().y) < 0.06f;
}

bool InsideTheHouse(Vec3 point) {
    return point.x > 0 && point.x < 20 && point.z > 14 && point.z < 28 && point.y > -3 && point.y < 6.4f;
}

// With its furniture in, as the levels have it.
TEST(House, OneMeshJoinsTheYardBothFloorsTheBasementAndTheTunnelThroughEveryDoorway) {
    LoadHouse("- {use: Furniture/House}\n- {name: Walker, at: [6.7, 0, 10.8], NavAgent: {speed: 6}}");
    const auto walker = ComponentOf<NavAgent>("Walker");
    StepFrames();
    const Vec3 places[] = {
        {9, 3.5f, 20},          // the landing, up the main stairs
        {3, 3.5f, 25},          // the bathroom
        {15, 3.5f, 26},         // the hobby room, along the corridor
        {3, 3.5f, 13},          // the balcony, through the master bedroom
        {9, -2.6f, 20},         // the workshop, down the basement stairs
        {16, -2.6f, 25},        // the boiler room
        {22.5f, -2.6f, 19.5f},  // the tunnel, through the cellar
        {12, 0.3f, 24},         // the kitchen
        {5.7f, -2.1f, 28.6f},   // the bottom of the light well
        {18, 3.5f, 28.8f},      // the fire escape's platform
        {8, 3.5f, 26.5f},       // the landing's far end, past the linen closet
        {10, 1.5f, 40},         // the top of the bank
        {24, 0.05f, 36},        // inside the shed
        {-1.2f, 0, 23},         // under the carport, beside the van
    };
    const auto doors = FindObject("Doors")->transform;
    for (int i = 0; i < doors->ChildCount(); ++i) {
        if (i == 26) continue;  // the front gate, on the plot's edge
        ASSERT_TRUE(walker->SetDestination(doors->Child(i)->Position()));
        EXPECT_LT(Distance(walker->Destination(), doors->Child(i)->Position()), 0.35f) << doors->Child(i)->object->name;
    }
    for (const Vec3& place : places) {
        ASSERT_TRUE(walker->SetDestination(place)) << place.x << ", " << place.y << ", " << place.z;
        EXPECT_LT(Distance(walker->Destination(), place), 0.4f) << place.x << ", " << place.y << ", " << place.z;
    }
    // And it really gets there: from the front lawn to the back of the workshop, through the house.
    walker->SetDestination({6, -2.6f, 26});
    int frames = 0;
    for (; walker->RemainingDistance() > 0.1f && frames < 40 * 60; ++frames) StepFrames();
    EXPECT_LT(frames, 40 * 60);
    EXPECT_LT(Distance(walker->transform->Position(), {6, -2.6f, 26}), 0.2f);
}

// The places where the level puts the player or a robber leave room for a body, on the robbers' mesh.
TEST(House, EveryoneIsPutWhereABodyFits) {
    LoadHouse("- {use: Furniture/House}");
    StepFrames();
    for (const char* marker :
         {"PlayerSpot", "RespawnParvoUpper", "RespawnParvoLower", "RespawnDunskUpper", "RespawnDunskLower",
          "FailCinematicOut/Placement", "FailCinematicGround/Placement", "FailCinematicUpper/Placement"}) {
        const Vec3 feet = FindObject(std::string("/Markers/") + marker)->transform->Position();
        for (const float height : {0.4f, 1.4f})
            for (const auto& found : Physics::OverlapSphere(feet + Vec3(0, height, 0), 0.34f))
                EXPECT_TRUE(found->trigger) << marker << " meets " << found->object->Path();
        EXPECT_TRUE(Navigation::SamplePosition(feet, 0.2f)) << marker;
    }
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

// Every window that leads in from outside takes a player who jumps at it from the ground, roof or well below it,
// once its casements stand open.
TEST(House, APlayerJumpsInThroughEveryEntranceWindow) {
    LoadHouse("- {use: Furniture/House}\n- {name: Walker, CharacterController: {}}");
    const auto walker = ComponentOf<CharacterController>("Walker");
    const auto windows = FindObject("Windows")->transform;
    for (const int entrance : {0, 1, 2, 3, 4, 5, 6, 7, 9, 11, 13, 14, 16}) {
        const auto window = windows->Child(entrance);
        window->FindChild("Sash/LeafLeft")->SetLocalEulerAngles({0, -100, 0});
        window->FindChild("Sash/LeafRight")->SetLocalEulerAngles({0, 100, 0});
        const Vec3 inwards = window->Forward();
        const auto ground = Physics::Raycast(window->Position() - inwards * 1.1f + Vec3(0, 1.2f, 0), kDown, 6,
                                             Physics::kRayLayers, Physics::Triggers::Ignore);
        ASSERT_TRUE(ground) << window->object->name;
        walker->transform->SetPosition(ground->point);
        StepFrames();
        // A jump of about 0.95 where the sill stands above the ground; a plain walk where it does not.
        float rising = window->Position().y - ground->point.y > 0.3f ? 4.4f : 0;
        for (int frame = 0; frame < 150; ++frame) {
            rising = walker->IsGrounded() && frame > 10 ? 0 : rising - Physics::kGravity / 60;
            walker->Move(inwards * (2.5f / 60) + Vec3(0, std::max(rising, -6.0f) / 60, 0));
            StepFrames();
        }
        EXPECT_TRUE(InsideTheHouse(walker->transform->Position())) << window->object->name;
        EXPECT_GT(Dot(walker->transform->Position() - window->Position(), inwards), 0.6f) << window->object->name;
    }
}

// Levels find doors and windows by their place in these lists, trap them from the outside and hear the player
// come in from it, so each must face the right way.
TEST(House, DoorsAndWindowsFaceOutwardsWithTheirTrapsOnTheGroundAndTheirTrackersInside) {
    LoadHouse();
    const auto doors = FindObject("Doors")->transform, windows = FindObject("Windows")->transform;
    ASSERT_EQ(doors->ChildCount(), 28);
    ASSERT_EQ(windows->ChildCount(), 17);
    EXPECT_EQ(doors->Child(27)->object->name, "Door27");
    EXPECT_NEAR(Distance(doors->Child(26)->Position(), {9, 0, 0}), 0, 0.01f);

    for (int i = 0; i < doors->ChildCount(); ++i) {
        const auto door = doors->Child(i);
        if (door->FindChild("Doorway")) {  // the robbers' slider: two panels, and no sides to swing away from
            ASSERT_TRUE(door->FindChild("Right") && door->FindChild("Left")) << door->object->name;
        } else {
            const Vec3 front = door->FindChild("SideFront")->Position() - door->Position();
            const Vec3 back = door->FindChild("SideBack")->Position() - door->Position();
            EXPECT_LT(Dot(front, back), -0.5f) << door->object->name;
            ASSERT_TRUE(door->FindChild("Pivot")->object->Get<BoxCollider>()) << door->object->name;
        }
        ASSERT_TRUE(door->FindChild("LockPosition") && door->FindChild("trapPlacingPoint")) << door->object->name;
        if (i != 26) EXPECT_TRUE(OnTheGround(door->FindChild("trapPlacingPoint"))) << door->object->name;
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
        EXPECT_TRUE(OnTheGround(window->FindChild("trapPlacingPoint"))) << window->object->name;
        EXPECT_TRUE(window->FindChild("Sash/LeafLeft") && window->FindChild("Sash/LeafRight") &&
                    window->FindChild("PlanksHolder"))
            << window->object->name;
        if (const auto tracker = FindObject("EntranceWindow" + std::to_string(i)))
            EXPECT_TRUE(InsideTheHouse(tracker->Get<BoxCollider>()->WorldBounds().Center())) << window->object->name;
    }
}

}  // namespace
