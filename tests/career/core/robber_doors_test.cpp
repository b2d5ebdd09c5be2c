/*
 * Moves a kinematic robber in and out of door triggers and checks how far the leaves travel, what
 * the open flags say and when the colliders return. The first test covers single doorways,
 * including one shared with the player's own door; the others cover a double door that closes on a
 * timer and one that flips with each robber. Placing the robber changes nothing by itself: time
 * has to be stepped before the trigger reacts and the leaf finishes moving. Within a test the
 * steps build on each other, so their order matters.
 */
#include "career/core/robber_doors.hpp"
#include "tests/career/core/room.hpp"

namespace {

using namespace Vantrel_5;

// Starts at x = 8, outside the door triggers, so nothing opens before a test moves him. Being
// kinematic, he stays where he is put.
constexpr std::string_view kRobber = R"(
- {name: Robber, tag: Enemy, at: [8, 0, 0], CapsuleCollider: {radius: 0.3, height: 1.8, center: [0, 0.9, 0]}, Rigidbody: {kinematic: true}}
)";

void RobberTo(Vec3 position) { FindObject("Robber")->transform->SetPosition(position); }
// DeltaAngle gives the signed turn from 0, so a leaf whose angle is stored as 270 reads as -90 and
// the direction of opening can be checked.
float Yaw(std::string_view path) { return DeltaAngle(0, FindObject(path)->transform->LocalEulerAngles().y); }

// A hinged doorway with the house door whose flag it shares, a sliding one and a fridge, side by side.
TEST(RobberDoors, HingedSlidingAndFridgeDoorsOpenForARobberAndCloseBehindHim) {
    LoadRoom(std::string(kRobber) + R"(
- name: Hinged
  at: [0, 0, 3]
  layer: IgnoreRaycast
  BoxCollider: {size: [1.2, 2, 1.2], center: [0, 1, 0], trigger: true}
  EnemyDoorInteraction: {doorObj: ./Door, doorPivot: ./Door/Pivot}
  children:
    - name: Door
      DoorManual: {doorPivot: ./Pivot, doorOpeningValue: [0, 70, 0], doorOpenTime: 0.5, doorCloseTime: 0.5}
      children: [{name: Pivot, BoxCollider: {size: [1, 2, 0.1], center: [0.5, 1, 0]}, CallbackDoor: {}}]
- name: Sliding
  at: [3, 0, 3]
  layer: IgnoreRaycast
  BoxCollider: {size: [1.2, 2, 1.2], center: [0, 1, 0], trigger: true}
  EnemyDoorInteraction: {doorObj: ./Door, doorPivot: ./Right, doorPivot2: ./Left, isSlider: true}
  children: [{name: Door, DoorManual: {isInteractable: false}}, {name: Right}, {name: Left}]
- name: Fridge
  at: [6, 0, 3]
  layer: IgnoreRaycast
  BoxCollider: {size: [1.2, 2, 1.2], center: [0, 1, 0], trigger: true}
  EnemyDoorInteraction: {doorPivot: ./Door, isFridge: true}
  children: [{name: Door}]
)");
    const auto hinged = ComponentOf<DoorManual>("/Hinged/Door"), sliding = ComponentOf<DoorManual>("/Sliding/Door");
    RobberTo({0, 0, 3});
    StepSeconds(1.1f);
    EXPECT_TRUE(hinged->isOpen);
    // The robber's opening turns the pivot to 90, not to the 70 set on the house door, which lets
    // the later check tell who opened it.
    EXPECT_NEAR(Yaw("/Hinged/Door/Pivot"), 90, 1);
    // Switched off by hand, so that finding it on again after the close proves the closing
    // restored it.
    FindObject("/Hinged/Door/Pivot")->Get<BoxCollider>()->SetEnabled(false);
    RobberTo({0, 0, -3});
    StepSeconds(0.5f);
    // The flag drops while the leaf is still on its way, before the collider returns.
    EXPECT_FALSE(hinged->isOpen);
    EXPECT_FALSE(FindObject("/Hinged/Door/Pivot")->Get<BoxCollider>()->IsEnabled());  // until the leaf is shut
    StepSeconds(0.6f);
    EXPECT_NEAR(Yaw("/Hinged/Door/Pivot"), 0, 1);
    EXPECT_TRUE(FindObject("/Hinged/Door/Pivot")->Get<BoxCollider>()->IsEnabled());

    // A door the player opened is not moved as the robber comes, but he closes it as he goes.
    hinged->InterActDoor();
    StepSeconds(0.6f);
    RobberTo({0, 0, 3});
    StepSeconds(1.1f);
    // Still the player's 70: had the robber's entry driven the leaf, it would read 90.
    EXPECT_NEAR(Yaw("/Hinged/Door/Pivot"), 70, 1);
    RobberTo({0, 0, -3});
    StepSeconds(1.1f);
    EXPECT_FALSE(hinged->isOpen);
    EXPECT_NEAR(Yaw("/Hinged/Door/Pivot"), 0, 1);

    RobberTo({3, 0, 3});
    StepSeconds(1.1f);
    EXPECT_TRUE(sliding->isOpen);
    // The two leaves slide 1.3 in opposite directions along local x.
    EXPECT_NEAR(FindObject("/Sliding/Right")->transform->LocalPosition().x, 1.3f, 0.01f);
    EXPECT_NEAR(FindObject("/Sliding/Left")->transform->LocalPosition().x, -1.3f, 0.01f);
    RobberTo({3, 0, -3});
    StepSeconds(1.1f);
    EXPECT_FALSE(sliding->isOpen);
    EXPECT_NEAR(FindObject("/Sliding/Left")->transform->LocalPosition().x, 0, 0.01f);

    // The second pass shows that a full open and close leaves the fridge ready to open again. Its
    // door turns about z, unlike the hinged one.
    for (int pass = 0; pass < 2; ++pass) {
        RobberTo({6, 0, 3});
        StepSeconds(1.1f);
        EXPECT_NEAR(DeltaAngle(0, FindObject("/Fridge/Door")->transform->LocalEulerAngles().z), -90, 1);
        RobberTo({6, 0, -3});
        StepSeconds(1.1f);
        EXPECT_NEAR(DeltaAngle(0, FindObject("/Fridge/Door")->transform->LocalEulerAngles().z), 0, 1);
    }
}

constexpr std::string_view kDoubleDoor = R"(
- name: Double
  at: [0, 0, 3]
  layer: IgnoreRaycast
  BoxCollider: {size: [2, 2, 1.2], center: [0, 1, 0], trigger: true}
  children:
    - {name: Left, at: [-1, 0, 0], BoxCollider: {size: [0.9, 2, 0.1], center: [0.45, 1, 0]}}
    - {name: Right, at: [1, 0, 0], BoxCollider: {size: [0.9, 2, 0.1], center: [-0.45, 1, 0]}}
)";

// A double door stays open until 4 s after the robber first left, even if he comes back meanwhile.
TEST(RobberDoors, ADoubleDoorClosesFourSecondsAfterTheRobberLeaves) {
    LoadRoom(std::string(kRobber) + std::string(kDoubleDoor));
    const auto door = FindObject("Double")->Add<DoorController>();
    // Both leaves are assigned before the robber enters, because the component is added in code
    // and the room text gives it none.
    door->LeftDoor = FindObject("/Double/Left"), door->RightDoor = FindObject("/Double/Right");
    RobberTo({0, 0, 3});
    StepSeconds(1.1f);
    EXPECT_TRUE(door->DoorOpenState);
    EXPECT_NEAR(Yaw("/Double/Left"), -90, 1);
    EXPECT_NEAR(Yaw("/Double/Right"), 90, 1);
    EXPECT_FALSE(FindObject("/Double/Left")->Get<BoxCollider>()->IsEnabled());
    RobberTo({0, 0, -3});
    StepSeconds(2);
    // The leaf's collider is back 2 s after the exit, although the door still counts as open.
    EXPECT_TRUE(FindObject("/Double/Left")->Get<BoxCollider>()->IsEnabled());
    RobberTo({0, 0, 3});
    // Now 3.5 s after the first exit, so the door is still open.
    StepSeconds(1.5f);
    EXPECT_TRUE(door->DoorOpenState);
    StepSeconds(0.6f);  // 4.1 s after he first left: it shuts with him inside
    EXPECT_FALSE(door->DoorOpenState);
    StepSeconds(1);
    EXPECT_NEAR(Yaw("/Double/Left"), 0, 1);
}

// Each robber flips the other kind of double door; the basement's opens for its key only.
TEST(RobberDoors, EachRobberFlipsTheDoubleDoorAndTheBasementKeyOpensItsDoorOnce) {
    LoadRoom(std::string(kRobber) + std::string(kDoubleDoor) + R"(
- {name: Second, tag: Enemy, at: [8, 0, 2], CapsuleCollider: {radius: 0.3, height: 1.8, center: [0, 0.9, 0]}, Rigidbody: {kinematic: true}}
- {name: Lock, at: [0, 1, -3], BoxCollider: {size: 0.5, trigger: true}, OpenDoorBasement: {}}
- {name: BasementKey, tag: KeyUnlockBasement, at: [8, 1, -3], BoxCollider: {size: 0.2}, Rigidbody: {kinematic: true}}
)");
    const auto door = FindObject("Double")->Add<OpenDoor>();
    door->leftDoor = FindObject("/Double/Left"), door->RightDoor = FindObject("/Double/Right");
    RobberTo({0, 0, 3});
    StepSeconds(1.1f);
    EXPECT_EQ(door->doorValue, 1);
    EXPECT_NEAR(Yaw("/Double/Left"), -90, 1);
    // The first robber is still inside, so this second entry alone turns the value from 1 back to
    // 0. The 0.3 offset keeps the two from standing on the same spot.
    FindObject("Second")->transform->SetPosition({0.3f, 0, 3});
    StepSeconds(1.1f);
    EXPECT_EQ(door->doorValue, 0);
    EXPECT_NEAR(Yaw("/Double/Left"), 0, 1);

    const auto lock = ComponentOf<OpenDoorBasement>("Lock");
    lock->OpenDoor();  // no key has named a door yet
    StepSeconds(1.1f);
    EXPECT_EQ(door->doorValue, 0);
    // The key object is the door's own: here the key carries the double door's script.
    const auto key = FindObject("BasementKey");
    // This component has its own `doorValue` but drives the same two leaves, so the result is read
    // from `keyDoor`, while the yaw is still read from the double door.
    const auto keyDoor = key->Add<OpenDoor>();
    keyDoor->leftDoor = door->leftDoor, keyDoor->RightDoor = door->RightDoor;
    key->transform->SetPosition({0, 1, -3});
    // The lock has to meet the key in its trigger before `OpenDoor` is called; without these
    // frames the call would come too early, as the one above did.
    StepFrames(2);
    lock->OpenDoor();
    // Called twice on purpose: a second flip would bring the value back to 0 and the leaves shut,
    // so 1 and -90 show that the repeat did nothing.
    lock->OpenDoor();
    StepSeconds(1.1f);
    EXPECT_EQ(keyDoor->doorValue, 1);
    EXPECT_NEAR(Yaw("/Double/Left"), -90, 1);
}

}  // namespace
