#include "tests/career/core/room.hpp"

namespace {

using namespace Vantrel_5;

constexpr std::string_view kRobber = R"(
- {name: Robber, tag: Enemy, at: [8, 0, 0], CapsuleCollider: {radius: 0.3, height: 1.8, center: [0, 0.9, 0]}, Rigidbody: {kinematic: true}}
)";

void RobberTo(Vec3 position) { FindObject("Robber")->transform->SetPosition(position); }

// Whatever the data says, a drawer goes back to where it stood when the level began.
TEST(Drawers, ADrawerSlidesOutAndBackToItsStartingPlace) {
    LoadRoom(R"(
- name: Chest
  at: [0, 1, 2]
  BoxCollider: {size: [0.8, 0.4, 0.5], trigger: true}
  InteractableDrawer: {drawer: [./Top, ./Bottom], drawerOpenValue: [[0, 0.2, -0.4], [0, -0.2, -0.4]], drawerCloseValue: [[5, 5, 5], [5, 5, 5]]}
  children: [{name: Top, at: [0, 0.2, 0]}, {name: Bottom, at: [0, -0.2, 0]}]
)");
    const auto top = FindObject("/Chest/Top")->transform;
    LookAt({0, 1, 2});
    StepSeconds(0.2f);
    InteractButton()->clicked();
    StepSeconds(1.1f);
    EXPECT_LT(Distance(top->LocalPosition(), {0, 0.2f, -0.4f}), 0.01f);
    EXPECT_TRUE(ComponentOf<InteractableDrawer>("Chest")->isDrawerOpen);
    LookAt({0, 1.2f, 1.6f});
    StepSeconds(0.2f);
    InteractButton()->clicked();
    StepSeconds(1.1f);
    EXPECT_LT(Distance(top->LocalPosition(), {0, 0.2f, 0}), 0.01f);
}

// A chocked closet is neither offered to the player nor swung open by a passing robber; unchocked, the next robber
// opens it, once.
TEST(Drawers, AChockedClosetStaysShutForThePlayerAndTheRobbers) {
    LoadRoom(std::string(kRobber) + R"(
- {name: Closet, use: House/Closet, at: [0, 0, 2]}
)");
    const auto closet = ComponentOf<ClosetDoorsOpen>("Closet");
    closet->ChockeyLocked = true;
    LookAt(closet->transform->Position() + Vec3(0, 1, 0));
    StepSeconds(0.2f);
    EXPECT_FALSE(ComponentOf<InteractionWithView>("Player")->interactableItem);
    InteractButton()->clicked();
    RobberTo(closet->transform->Position());
    StepSeconds(1.1f);
    EXPECT_FALSE(closet->isDoorOpen);
    RobberTo({8, 0, 0});
    StepSeconds(0.2f);
    EXPECT_FALSE(closet->isDoorOpen);

    closet->ChockeyLocked = false;
    RobberTo(closet->transform->Position());
    StepSeconds(1.1f);
    EXPECT_TRUE(closet->isDoorOpen);
    closet->OnInteraction();
    RobberTo({8, 0, 0});
    StepFrames(2);
    RobberTo(closet->transform->Position());
    StepSeconds(1.1f);
    EXPECT_FALSE(closet->isDoorOpen);  // a closet opens for the robbers once a level
}

// A trap put down arms itself after a second and shows the robbers its zone; a robber there takes it away.
TEST(Traps, ADroppedTrapArmsAndARobberNearItMakesItVanish) {
    LoadRoom(std::string(kRobber) + R"(
- {name: Trap, use: Traps/BearTrap, at: [0, 0.05, 2]}
)");
    const auto trap = ComponentOf<TrapPlacement>("Trap");
    const auto zone = FindObject("/Trap/Alarm");
    trap->OnInteraction();
    EXPECT_FALSE(trap->CanDamage);
    StepSeconds(1.1f);
    trap->DropItem(false);
    StepSeconds(0.6f);
    EXPECT_FALSE(trap->CanDamage);
    EXPECT_TRUE(zone->IsActive());
    StepSeconds(0.5f);
    EXPECT_TRUE(trap->CanDamage);
    RobberTo(trap->transform->Position());
    StepSeconds(zone->Get<GorwenDetection>()->DisableTrapTime + 0.1f);
    EXPECT_FALSE(trap->IsActive());
}

// The player walking up the ladder cannot pick it up once 0.2 above its foot, and can again after stepping off;
// the short ladder is never held back.
TEST(Ladders, AClimbedLadderIsNotOfferedUntilThePlayerStepsOff) {
    for (const char* name : {"Ladder", "ShortLadder"}) {
        SCOPED_TRACE(name);
        LoadRoom(fmt::format(R"(
- {{name: Ladder, use: ItemsToSpawn/{}, at: [0, 0, 1], rotate: [-45, 0, 0]}}
)",
                             name));
        const auto ladder = ComponentOf<Ladder>("Ladder");
        const auto player = ComponentOf<CharacterController>("Player");
        FindObject("Player")->Add<Rigidbody>()->freezeRotation = Axes::All;  // as the career's player has
        float highest = 0;
        bool heldBack = false;
        for (int frame = 0; frame < 90; ++frame) {
            player->Move({0, -0.05f, 0.03f});
            StepFrames();
            highest = std::max(highest, player->transform->Position().y);
            heldBack = heldBack || !ladder->isInteractable;
        }
        ASSERT_GT(highest, 0.5f);
        EXPECT_EQ(heldBack, std::string_view(name) == "Ladder");
        for (int frame = 0; frame < 120; ++frame) {
            player->Move({0, -0.05f, -0.04f});
            StepFrames();
        }
        EXPECT_TRUE(ladder->isInteractable);
    }
}

}  // namespace

namespace {

// A house window or closet takes its level twin's settings and the twin goes; two playable pieces that touch leave
// each other alone.
TEST(FurnitureTwins, AWindowAndAClosetCopyOnlyFromTheirLevelTwins) {
    LoadRoom(R"(
- {name: Light, active: false}
- {name: Window, at: [0, 1.5, 2], BoxCollider: {size: 0.3, trigger: true}, InteractableDoor: {itemName: WINDOWS}}
- {name: NextWindow, at: [0, 1.5, 2.25], BoxCollider: {size: 0.3, trigger: true}, InteractableDoor: {itemName: WINDOWS, hintIndex: 7}}
- {name: WindowTwin, at: [0, 1.5, 1.8], BoxCollider: {size: 0.3, trigger: true}, InteractableDoor: {itemName: WINDOWS, isLevelObject: true, hintIndex: 4, objectsToEnableOnOpen: [/Light]}}
- {name: Closet, at: [3, 1.5, 2], BoxCollider: {size: 0.3, trigger: true}, ClosetDoorsOpen: {itemName: CABIN}}
- {name: NextCloset, at: [3, 1.5, 2.25], BoxCollider: {size: 0.3, trigger: true}, ClosetDoorsOpen: {itemName: CABIN, hintIndex: 7}}
- {name: ClosetTwin, at: [3, 1.5, 1.8], BoxCollider: {size: 0.3, trigger: true}, ClosetDoorsOpen: {itemName: CABIN, isLevelObject: true, hintIndex: 4}}
)");
    const auto window = ComponentOf<InteractableDoor>("Window");
    EXPECT_EQ(window->hintIndex, 4);
    EXPECT_EQ(window->objectsToEnableOnOpen->Count(), 1);
    EXPECT_EQ(ComponentOf<ClosetDoorsOpen>("Closet")->hintIndex, 4);
    for (const char* twin : {"/WindowTwin", "/ClosetTwin"}) EXPECT_FALSE(FindObject(twin)->IsActive()) << twin;
    for (const char* next : {"NextWindow", "NextCloset"}) {
        EXPECT_TRUE(FindObject(next)->IsActive()) << next;
        EXPECT_EQ(ComponentOf<InteractableItem>(next)->hintIndex, 7) << next;
    }
}

}  // namespace
