/*
 * Builds small rooms from YAML text and plays doors, padlocks, boarded windows and closets in
 * them, checking state flags and, for many moving parts, their pose. A press by the player goes in
 * a fixed order: LookAt, a short StepSeconds so the view can bind the button, the click, then time
 * for the swing. Robbers are kinematic bodies tagged Enemy, set down inside or outside a trigger.
 * The first tests use a hand-written door whose sizes the coordinates depend on, while the
 * HouseFittings tests load the house's own pieces by name.
 */
#include "career/content/door_triggers.hpp"
#include "tests/career/core/room.hpp"

namespace {

using namespace Vantrel_5;

// A door in a wall 2 m ahead, hung on its left post, with a padlock that the red key opens, and a key on a stand.
constexpr std::string_view kDoor = R"(
- name: Door
  at: [0, 0, 2]
  layer: IgnoreRaycast
  BoxCollider: {size: [1.2, 2.2, 1.6], center: [0, 1.1, 0], trigger: true}
  DoorManual: {doorPivot: ./Pivot, doorOpeningValue: [0, -100, 0], doorOpenTime: 0.5, doorCloseTime: 0.5, LockPosition: ./LockPoint}
  children:
    - {name: Pivot, at: [-0.5, 0, 0], children: [{name: Leaf, layer: Default, BoxCollider: {size: [1, 2.1, 0.08], center: [0.5, 1.05, 0]}}]}
    - {name: Near, layer: IgnoreRaycast, at: [0, 1, -0.9], BoxCollider: {size: [1, 2, 0.3], trigger: true}, OppositeSideDoorOpen: {doorOpen: [0, -100, 0]}}
    - {name: Far, layer: IgnoreRaycast, at: [0, 1, 0.9], BoxCollider: {size: [1, 2, 0.3], trigger: true}, OppositeSideDoorOpen: {doorOpen: [0, 100, 0]}}
    - name: LockPoint
      at: [0.3, 1.1, -0.1]
      children:
        - name: Padlock
          layer: Default
          active: false
          BoxCollider: {size: 0.2, trigger: true}
          DoorLocked: {dependencyItems: [REDDOORKEY], LockOpenAngle: [0, 0, 40]}
          children: [{name: Body, children: [{name: Shackle}]}, {name: Back, children: [{name: Shackle}]}]
- {name: Key, at: [1.5, 1, 0.5], BoxCollider: {size: 0.2, trigger: true}, Vantrel_5.ItemCollection: {itemName: REDDOORKEY, isInventoryItem: true, isReusable: false}}
)";

Ref<DoorManual> Door() { return ComponentOf<DoorManual>("Door"); }
// DeltaAngle gives a signed turn from the closed pose, so an Euler angle of 260 reads as -100 and
// the two swing directions can be told apart.
float LeafYaw() { return DeltaAngle(0, FindObject("/Door/Pivot")->transform->LocalEulerAngles().y); }

TEST(Doors, TheInteractButtonOpensAndClosesTheDoorInView) {
    LoadRoom(kDoor);
    LookAt({0.2f, 1, 2});
    StepSeconds(0.2f);
    InteractButton()->clicked();
    StepSeconds(0.6f);
    EXPECT_TRUE(Door()->isOpen);
    EXPECT_NEAR(LeafYaw(), -100, 1);
    // Looking away and stepping must unbind the button; otherwise the next press would close the
    // door.
    LookAt({5, 1.5f, 0});
    StepSeconds(0.2f);
    InteractButton()->clicked();  // no longer bound
    StepSeconds(0.6f);
    EXPECT_TRUE(Door()->isOpen);
    // Aims at the middle of the open leaf, not at the doorway. Hung at x -0.5 and turned by -100
    // degrees, the point 0.5 along the leaf lies near x -0.59, z 2.49.
    LookAt({-0.6f, 1, 2.5f});
    StepSeconds(0.2f);
    InteractButton()->clicked();
    StepSeconds(0.6f);
    EXPECT_FALSE(Door()->isOpen);
    EXPECT_NEAR(LeafYaw(), 0, 1);
}

TEST(Doors, AOnceDoorStaysOpenForThePlayerButNotForARobber) {
    LoadRoom(std::string(kDoor) + R"(
- {name: Robber, tag: Enemy, at: [6, 0, 2], CapsuleCollider: {radius: 0.3, height: 1.8, center: [0, 0.9, 0]}, Rigidbody: {kinematic: true}}
)");
    Door()->once = true;
    Door()->InterActDoor();
    // The second call comes while the door is still swinging and must not close it, because a once
    // door refuses the player after its first opening.
    Door()->InterActDoor();
    StepSeconds(0.6f);
    EXPECT_TRUE(Door()->isOpen);
    EXPECT_FALSE(Door()->isInteractable);
    const auto robber = FindObject("Robber")->transform;
    // The robber walks into a door that already stands open, so nothing changes until he leaves;
    // his leaving shuts it, although it is a once door.
    robber->SetPosition({0, 0, 2});
    StepSeconds(0.6f);
    EXPECT_TRUE(Door()->isOpen);
    robber->SetPosition({6, 0, 2});
    StepSeconds(0.6f);
    EXPECT_FALSE(Door()->isOpen);
    EXPECT_NEAR(LeafYaw(), 0, 1);
}

TEST(Doors, ARobberPushesAClosedDoorOpenAndItSwingsAwayFromWhoeverComes) {
    LoadRoom(std::string(kDoor) + R"(
- {name: Robber, tag: Enemy, at: [6, 0, 2], CapsuleCollider: {radius: 0.3, height: 1.8, center: [0, 0.9, 0]}, Rigidbody: {kinematic: true}}
)");
    const auto robber = FindObject("Robber")->transform;
    // At z 3.2 the capsule, 0.3 in radius, reaches down to z 2.9. That touches Far, which spans
    // 2.75 to 3.05, but not the door's own trigger, which ends at 2.8. The side is thus known
    // before the door is asked to open.
    robber->SetPosition({0, 0, 3.2f});  // from the far side
    // Without these frames the robber would jump straight into the door's trigger and Far would
    // never see him, leaving the swing at the default -100.
    StepFrames(2);
    robber->SetPosition({0, 0, 2});
    StepSeconds(0.6f);
    EXPECT_TRUE(Door()->isOpen);
    // Far carries +100, which turns the leaf towards lower z, away from a robber coming from
    // higher z.
    EXPECT_NEAR(LeafYaw(), 100, 1);
    // Clear of all three triggers: Near, the closest, begins at z 0.95, and the capsule reaches
    // only to -0.7.
    robber->SetPosition({0, 0, -1});
    StepSeconds(0.6f);
    EXPECT_FALSE(Door()->isOpen);
    EXPECT_NEAR(LeafYaw(), 0, 1);
}

TEST(Locks, ALockedDoorShakesUntilItsKeyOpensThePadlock) {
    LoadRoom(kDoor);
    const auto padlock = FindObject("/Door/LockPoint/Padlock");
    // The padlock starts inactive in the room, so the test locks the door by hand: show the
    // padlock, set the flag, and tell the door which lock hangs on it.
    padlock->SetActive(true);
    Door()->isLocked = true;
    Door()->LockOnDoor = padlock->Get<DoorLocked>();
    Door()->InterActDoor();
    StepSeconds(0.6f);
    EXPECT_FALSE(Door()->isOpen);

    // Takes the key by a direct call, so no aiming at it is needed; the padlock is then opened
    // through the player's view and hand.
    ComponentOf<Vantrel_5::ItemCollection>("Key")->OnInteraction();
    StepSeconds(1.05f);
    LookAt(padlock->transform->Position());
    StepSeconds(0.2f);
    const auto view = ComponentOf<InteractionWithView>("Player");
    // Stops the test here if the view has not matched the padlock with the key, since the checks
    // after ApplyItem would then say nothing about the lock.
    ASSERT_TRUE(view->IsPlacerMatched);
    ComponentOf<ItemsHolder>("Player")->ApplyItem();
    EXPECT_FALSE(Door()->isLocked);
    // The opened padlock is detached from the door, so its old path no longer finds it; the
    // reference taken at the start is used from here on.
    EXPECT_FALSE(padlock->transform->Parent());
    // No time has been stepped since ApplyItem, so the shackle must take the z of LockOpenAngle,
    // 40, at once.
    EXPECT_NEAR(padlock->transform->FindChild("Body/Shackle")->LocalEulerAngles().z, 40, 0.1f);
    EXPECT_FALSE(Tray()->currentItem);
    StepSeconds(1.1f);
    EXPECT_FALSE(padlock->IsActive());
    EXPECT_TRUE(Door()->isInteractable);
    // Unlocking only makes the door usable again; opening it takes another interaction.
    EXPECT_FALSE(Door()->isOpen);
    Door()->InterActDoor();
    StepSeconds(0.6f);
    EXPECT_TRUE(Door()->isOpen);
}

// A window with two boards over it, as the level lays them on a window the player came in by.
TEST(Locks, ABoardedWindowLetsGoOfItsBoardsAndOpensAtOnce) {
    // The boards are registered under the name that LockObjectToInstantiate gives, before the room
    // asks for them. The formula puts Board0 at height -0.2 and Board1 at 0.2.
    content::AddFile("corelocks/Boards/TwoBoards.yaml", R"(
name: TwoBoards
BoxCollider: {size: [1, 1, 0.2], trigger: true}
WindowLocked: {dependencyItems: [HAMMER], WindowPlanks: [./Board0, ./Board1]}
children:
  - name: "Board${i}"
    repeat: 2
    at: [0, "=i * 0.4 - 0.2", 0]
    children:
      - {name: Front, at: [0, 0, -0.05], children: [{name: NailA, at: [-0.4, 0.02, -0.03]}, {name: NailB, at: [0.4, 0.02, -0.03]}]}
      - {name: Back, at: [0, 0, 0.05], children: [{name: NailA, at: [-0.4, 0.02, 0.03]}, {name: NailB, at: [0.4, 0.02, 0.03]}]}
)");
    LoadRoom(R"(
- name: House
  children:
    - name: Window
      at: [5, 1.2, 8]
      BoxCollider: {size: [1, 1, 0.2], trigger: true}
      InteractableDoor: {itemName: WINDOWS}
      PlankManager: {LockParent: ./Sill}
      children: [{name: Sill, at: [0, 0, -0.15]}]
- {name: Windows, WindowLockManager: {allWindows: [/House/Window], LockObjectToInstantiate: Boards/TwoBoards}}
- {name: Hammer, at: [1, 1, 1], BoxCollider: {size: 0.2, trigger: true}, Vantrel_5.ItemCollection: {itemName: HAMMER}}
)");
    // The manager knows one window, so index 0 is boarded and index 7 is out of range; that entry
    // must be passed over without harm.
    ComponentOf<WindowLockManager>("Windows")->LockWindows({{.windowIndex = 0}, {.windowIndex = 7}});
    StepFrames();
    const auto window = FindObject("/House/Window")->Get<BoxCollider>();
    // While boarded, the window's own collider is off, so it cannot be used from behind the
    // boards.
    EXPECT_FALSE(window->IsEnabled());
    const auto boards = ComponentOf<WindowLocked>("TwoBoards(Clone)");
    ASSERT_TRUE(boards);
    EXPECT_EQ(boards->plankManager, FindObject("/House/Window")->Get<PlankManager>());
    // The boards hang at LockParent, the Sill: the window's z of 8 less 0.15 gives 7.85.
    EXPECT_LT(Distance(boards->transform->Position(), {5, 1.2f, 7.85f}), 0.01f);

    const auto nail = boards->transform->FindChild("Board1/Front/NailB");
    const Vec3 before = nail->LocalPosition();
    // The hammer is handed over directly, without being picked up. The window's collider must come
    // back within this call, before the boards have fallen.
    boards->ApplyItem(*ComponentOf<Vantrel_5::ItemCollection>("Hammer"), nullptr, true);
    EXPECT_TRUE(window->IsEnabled());
    StepSeconds(1.4f);
    // The nail starts 0.03 from local z 0, outside the 0.02 allowed, so one that never moved would
    // fail here.
    EXPECT_LT(Distance(nail->LocalPosition(), WithZ(before, 0)), 0.02f);
    // The boards' data has no Rigidbody, so finding one shows that it was added to let the piece
    // fall.
    EXPECT_TRUE(boards->transform->FindChild("Board0/Back")->object->Get<Rigidbody>());
    StepSeconds(0.2f);
    EXPECT_FALSE(nail->object->IsActive());
    StepSeconds(1);
    EXPECT_FALSE(boards->transform->FindChild("Board0")->object->IsActive());
}

}  // namespace

namespace {

// The house's own door, window and closet, as the house lays them out.
TEST(HouseFittings, TheDoorOpensAwayFromThePlayerAndItsPadlockTakesTheKey) {
    LoadRoom(R"(
- {name: Door, use: House/Door, at: [0, 0, 2.2]}
- {name: Key, use: ItemsToSpawn/RedKey, at: [1.5, 1, 0.5]}
)");
    const auto door = ComponentOf<DoorManual>("Door");
    // The padlock becomes a child of the pivot but takes the world pose of LockPosition.
    // LockOnDoor is not set here, yet the key must still unlock the door.
    const auto padlock = Instantiate(Resources::Load("Locks/DoorLock"), door->doorPivot);
    padlock->transform->SetPose(door->LockPosition->transform->Position(), door->LockPosition->transform->Rotation());
    padlock->Get<DoorLocked>()->dependencyItems->Add(ItemName::REDDOORKEY);
    door->isLocked = true;

    FindObject("/Key")->Get<Vantrel_5::ItemCollection>()->OnInteraction();
    StepSeconds(1.05f);
    LookAt(padlock->transform->Position());
    StepSeconds(0.2f);
    ASSERT_TRUE(ComponentOf<InteractionWithView>("Player")->IsPlacerMatched);
    ComponentOf<ItemsHolder>("Player")->ApplyItem();
    EXPECT_FALSE(door->isLocked);
    StepSeconds(1.1f);
    LookAt({0.2f, 1.2f, 2.2f});
    StepSeconds(0.2f);
    InteractButton()->clicked();
    StepSeconds(1);
    EXPECT_TRUE(door->isOpen);
    // Takes a point 0.9 along the leaf through the pivot's turn. The door stands at z 2.2, so
    // passing 2.6 means it swung more than 0.4 to the far side.
    const Vec3 leafEnd = door->doorPivot->TransformPoint({0.9f, 1, 0});
    EXPECT_GT(leafEnd.z, 2.6f);  // away from the player
}

TEST(HouseFittings, AWindowOpensAndAChockedClosetStaysShutUntilItsKeyComes) {
    LoadRoom(R"(
- {name: Window, use: House/Window, at: [0, 0.9, 1.6]}
- {name: Closet, use: House/Closet, at: [1.6, 0, 1.5]}
- {name: Key, use: ItemsToSpawn/GreenKey, at: [1.5, 1, 0.5]}
)");
    LookAt({0.3f, 1.5f, 1.6f});
    StepSeconds(0.2f);
    InteractButton()->clicked();
    StepSeconds(1.1f);
    EXPECT_TRUE(ComponentOf<InteractableDoor>("Window")->isDoorOpen);

    const auto closet = ComponentOf<ClosetDoorsOpen>("Closet");
    // Chocking by hand takes the flag, the visible lock and the key it accepts. The direct
    // OnInteraction below skips the view, so the closet itself must refuse.
    closet->ChockeyLocked = true;
    closet->LockOnChockey->object->SetActive(true);
    closet->LockOnChockey->dependencyItems->Add(ItemName::GREENDOORKEY);
    closet->OnInteraction();
    EXPECT_FALSE(closet->isDoorOpen);
    FindObject("/Key")->Get<Vantrel_5::ItemCollection>()->OnInteraction();
    StepSeconds(1.05f);
    LookAt(closet->LockOnChockey->transform->Position() + Vec3(0, 0.06f, 0));
    StepSeconds(0.2f);
    ASSERT_TRUE(ComponentOf<InteractionWithView>("Player")->IsPlacerMatched);
    ComponentOf<ItemsHolder>("Player")->ApplyItem();
    EXPECT_FALSE(closet->ChockeyLocked);
    StepSeconds(1.1f);
    EXPECT_FALSE(closet->LockOnChockey->IsActive());
    closet->OnInteraction();
    EXPECT_TRUE(closet->isDoorOpen);
}

}  // namespace

namespace {

TEST(HouseFittings, ARobberClimbingThroughAWindowSwingsItAndLeavesItAsItWas) {
    LoadRoom(R"(
- {name: Window, use: House/Window, at: [0, 0.9, 3]}
- {name: Robber, tag: Enemy, at: [6, 0, 3], CapsuleCollider: {radius: 0.3, height: 1.8, center: [0, 0.9, 0]}, Rigidbody: {kinematic: true}}
)");
    const auto window = ComponentOf<InteractableDoor>("Window");
    const auto robber = FindObject("Robber")->transform;
    // Both passes share one room, so the first must leave the window shut and usable for the
    // second to start properly.
    for (const bool openedFirst : {false, true}) {
        SCOPED_TRACE(openedFirst);
        if (openedFirst) window->OnInteraction();
        StepSeconds(1.1f);
        ASSERT_EQ(window->isDoorOpen, openedFirst);
        robber->SetPosition({0, 0, 3});
        StepSeconds(0.2f);
        // The robber flips whatever he finds: a shut window opens, and one the player opened
        // shuts. His leaving flips it back.
        EXPECT_NE(window->isDoorOpen, openedFirst);
        EXPECT_FALSE(window->isInteractable);  // not offered to the player meanwhile
        robber->SetPosition({6, 0, 3});
        StepSeconds(1.1f);
        EXPECT_EQ(window->isDoorOpen, openedFirst);
        EXPECT_TRUE(window->isInteractable);
    }
}

}  // namespace

namespace {

// The twin stands at the same spot as the house door, so their triggers overlap; the door takes
// over the twin's toggles and the twin is switched off.
TEST(HouseFittings, ALevelHangsItsTogglesOnAHouseDoorThroughItsTwin) {
    content::AddFile("corelevels/CoreLevels/DoorTwin.yaml", R"(
name: DoorTwin
children:
  - name: Twin
    at: [0, 0, 2.2]
    BoxCollider: {size: [0.6, 1, 0.3], center: [0, 1, 0], trigger: true}
    DoorManual: {IsLevelTrigger: true, objectsToEnableOnOpen: [../Light], timeForEnableObjectsOnOpen: [0.5]}
  - {name: Light, active: false}
)");
    LoadRoom("- {name: Door, use: House/Door, at: [0, 0, 2.2]}");
    const auto level = Instantiate(Resources::Load("CoreLevels/DoorTwin"));
    StepFrames(2);
    const auto door = ComponentOf<DoorManual>("Door");
    const auto twin = level->transform->FindChild("Twin")->object;
    EXPECT_FALSE(twin->IsActive());
    // The door must hold the very same list, not an equal copy, so a change made through either is
    // seen by both.
    EXPECT_TRUE(door->objectsToEnableOnOpen.IsSharedWith(twin->Get<DoorManual>()->objectsToEnableOnOpen));
    door->InterActDoor();
    const auto light = level->transform->FindChild("Light")->object;
    // The light's delay is 0.5 s from the opening: still off after 0.4 s, on after 0.6 s.
    StepSeconds(0.4f);
    EXPECT_FALSE(light->IsActive());
    StepSeconds(0.2f);
    EXPECT_TRUE(light->IsActive());
}

}  // namespace
