#include "engine/render/renderer.hpp"
#include "engine/render/visibility_zone.hpp"
#include "tests/support/scene.hpp"
#include "tools/driver/driver.hpp"

namespace {

std::string Where(Vec3 point) { return fmt::format("({}, {}, {})", point.x, point.y, point.z); }

// Where the robbers' tasks take them, and a clear spot in every room that a level can send one to.
const Vec3 kSpots[] = {
    {5.1f, 0.3f, 20},       // before the armchair, facing the TV
    {3, 0.3f, 17.3f},       // before the sofa
    {11.65f, 0.3f, 21.5f},  // before the fridge
    {1.4f, 0.3f, 25},       // beside the dining chair at the head of the table
    {5.5f, 0.3f, 23.3f},    // before the sideboard
    {8.3f, 0.3f, 20.9f},    // the hall
    {12.2f, 0.3f, 18.2f},   // before the twin bookcase
    {13.6f, 0.3f, 15.3f},   // behind the study desk's chair
    {12.4f, 0.3f, 19.3f},   // under the wall safe
    {15.6f, 0.3f, 25.45f},  // at the kitchen island
    {16.7f, 0.3f, 15.5f},   // before the washing machine
    {1.2f, 3.5f, 24.5f},    // before the bathroom mirror
    {0.62f, 3.5f, 27.3f},   // in the shower
    {3.2f, 3.5f, 15.6f},    // by the loot sack
    {8.3f, 3.5f, 21.5f},    // the landing
    {13.5f, 3.5f, 14.8f},   // at window 16
    {19.25f, 3.5f, 15.9f},  // beside the guest bed
    {6.7f, -2.6f, 20},      // beside the weights bench
    {16, -2.6f, 26.2f},     // before the boiler
    {17.5f, 0, 32.5f},      // between the loungers
    {-2.5f, 0, 16.2f},      // before the van's nose
    {24.8f, 0, 23.8f},      // between the vegetable beds
    {13, 0.3f, 24.5f},      // the kitchen, between door 7 and door 9
    {18, 0.3f, 17.5f},      // the utility room, between its doors
    {13, 3.5f, 26},         // the hobby room
    {16, -2.6f, 19},        // the cellar
};

void LoadFurnishedHouse(std::string_view extra = "") {
    LoadTestScene("- {use: House/House}\n- {use: Furniture/House}\n" + std::string(extra));
}

// The pieces must leave the robbers' spots on the mesh and every doorway between them open.
TEST(Furniture, EveryRobbersSpotIsReachableFromTheLawnAmongThePieces) {
    LoadFurnishedHouse("- {name: Walker, at: [6.7, 0, 10.8], NavAgent: {speed: 6}}");
    const auto walker = ComponentOf<NavAgent>("Walker");
    StepFrames();
    for (const Vec3& spot : kSpots) {
        ASSERT_TRUE(walker->SetDestination(spot)) << Where(spot);
        EXPECT_LT(Distance(walker->Destination(), spot), 0.3f) << Where(spot);
    }
    // And a robber really walks it: from the lawn through the hall and the study to the twin bookcase.
    walker->SetDestination({12.2f, 0.3f, 18.2f});
    int frames = 0;
    for (; walker->RemainingDistance() > 0.1f && frames < 20 * 60; ++frames) StepFrames();
    EXPECT_LT(Distance(walker->transform->Position(), {12.2f, 0.3f, 18.2f}), 0.2f);
}

// A room's pieces are drawn only from the rooms that see it, so each must stand in its own room.
TEST(Furniture, EveryPieceStandsInTheRoomThatItIsDrawnWith) {
    LoadFurnishedHouse();
    int zones = 0;
    for (const auto& zone : FindObject("Furniture")->GetAllInChildren<VisibilityZone>()) {
        ++zones;
        for (const auto& renderer : zone->GetAllInChildren<Renderer>())
            EXPECT_TRUE(zone->Contains(renderer->WorldBounds().Center()))
                << renderer->object->name << " in " << zone->object->name;
    }
    EXPECT_GE(zones, 23);
}

// From eye height in each room and round the yard, the furniture keeps to its share of a frame.
TEST(Furniture, EachViewOfTheRoomsKeepsTheFurnituresShareOfTheFrame) {
    content::AddFile("FurnitureAlone.scene.yaml", R"(
- {name: Sun, Environment: {}}
- {name: Eye, tag: MainCamera, Camera: {fieldOfView: 60}}
- {use: Furniture/House})");
    Driver game;
    game.Resize(1280, 720);
    game.Open("FurnitureAlone");
    const std::pair<Vec3, Vec3> views[] = {
        {{9, 1.9f, 14.6f}, {8, 1.2f, 20}},        // the hall from the front door
        {{8.6f, 1.9f, 21.5f}, {8.2f, 1.2f, 15}},  // the hall towards the front door
        {{6.5f, 1.9f, 14.6f}, {2.5f, 1, 20.5f}},  // the living room
        {{6.5f, 1.9f, 22.6f}, {2, 1, 26.5f}},     // the dining room
        {{8.3f, 1.9f, 22.4f}, {8.5f, 1, 27.5f}},  // the back hall
        {{19.4f, 1.9f, 21}, {13, 1, 26}},         // the kitchen
        {{15.6f, 1.9f, 14.5f}, {12, 1, 18.5f}},   // the study
        {{19.4f, 1.9f, 19.6f}, {17, 1, 14.5f}},   // the utility room
        {{8.3f, 5.1f, 23.5f}, {8.3f, 4.2f, 15}},  // the landing
        {{1, 5.1f, 15}, {5.5f, 4, 19.5f}},        // the master bedroom
        {{15.6f, 5.1f, 19.6f}, {12, 4, 15.5f}},   // the kids' room
        {{11.5f, 5.1f, 22.3f}, {18, 4, 26}},      // the hobby room
        {{11.5f, -1, 16.5f}, {6, -2, 24}},        // the workshop
        {{6.7f, 1.6f, 10.8f}, {8.6f, 1.5f, 14}},  // the front lawn, from the player's spot
        {{9, 1.6f, 1.5f}, {9, 2, 14}},            // the house from the gate
        {{-6, 1.6f, 10}, {-2.5f, 1.2f, 19}},      // the drive
        {{19, 1.6f, 36}, {10, 0.5f, 30}},         // the pool
    };
    const auto eye = ComponentOf<Camera>("Eye")->transform;
    game.DrawEveryFrame(true);
    for (const auto& [from, to] : views) {
        eye->SetPosition(from);
        eye->LookAt(to);
        game.StepFrames();
        game.TakeStats();
        game.StepFrames();
        const FrameStats stats = game.TakeStats();
        EXPECT_LE(stats.triangles, 45'000) << Where(from);
        EXPECT_LE(stats.drawCalls, 60) << Where(from);
    }
}

}  // namespace
