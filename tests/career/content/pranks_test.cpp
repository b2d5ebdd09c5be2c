/*
 * Checks prank props and robber reactions in small scenes written out in the tests, with no room
 * file. A test loads its scene, presses a prop through its component or moves a robber into a
 * trigger, then steps the clock past the effect's duration and reads flags, local transforms and
 * agent speeds. The steps run slightly over the time awaited, such as 1.1 s, so that the end state
 * is read and not the last moment of a movement.
 */
#include "career/content/prank_props.hpp"
#include "career/level/game_manager.hpp"
#include "services/constants/constant.hpp"
#include "tests/support/scene.hpp"

namespace {

// Calls the prop directly, with no view in reach and no button on offer, so two presses can follow
// each other without a frame between them.
void Press(std::string_view path) { ComponentOf<Interactable>(path)->OnInteraction(); }

TEST(PrankProps, AWindowThatNeedsNoKeyOpensAndAMatUnderAMovedPorchKeepsItsHeight) {
    LoadTestScene(R"(
- {name: Hub, tag: Manager, GameManager: {}}
- name: Window
  JamWindow: {DependencyObjectId: -1, doorleft: ./Left, doorRigh: ./Right, hiddenObject: /Behind}
  children: [{name: Left}, {name: Right}]
- {name: Locked, JamWindow: {DependencyObjectId: 7, hiddenObject: /Beyond}}
- {name: Behind, active: false}
- {name: Beyond, active: false}
- name: Porch
  at: [5, 1, 5]
  rotate: [0, 90, 0]
  children:
    - {name: Mat, at: [0, 0.02, 1]}
    - {name: Key, active: false}
    - {name: Lift, KeyBeneathDoorMat: {mObject: ../Mat, key: ../Key}}
)");
    StepFrames();
    Press("Window");
    // Nothing in this scene gives the hub key 7, so this window has to stay shut while the one
    // with id -1 opens.
    Press("Locked");
    StepSeconds(1.1f);
    EXPECT_TRUE(FindObject("/Behind")->ActiveSelf());
    EXPECT_FALSE(FindObject("/Beyond")->ActiveSelf());
    EXPECT_NEAR(FindObject("/Window/Left")->transform->LocalEulerAngles().z, 270, 0.1f);

    // The porch stands at height 1 and is turned a quarter, so world and local places differ. The
    // mat must slide to local x 3 and keep its local 0.02; written as a world height, 0.02 would
    // come out as -0.98 here.
    Press("/Porch/Lift");
    StepSeconds(1.1f);
    const Vec3 mat = FindObject("/Porch/Mat")->transform->LocalPosition();
    EXPECT_NEAR(mat.x, 3, 1e-3f);
    EXPECT_NEAR(mat.y, 0.02f, 1e-4f);
    EXPECT_NEAR(mat.z, 1, 1e-4f);
    EXPECT_TRUE(FindObject("/Porch/Key")->ActiveSelf());
}

TEST(PrankProps, BottlesMixOnEveryPressAndTheHairDyeWinsOnlyThen) {
    Constant::CurrLevel = 5;
    LoadTestScene(R"(
- {name: Hub, tag: Manager, GameManager: {}}
- {name: Bottles, BottleMixing: {leftBottle: /Left, enemyEnabledCollider: /Mirror}}
- {name: Left}
- {name: Mirror, active: false}
)");
    StepFrames();
    const auto bottles = ComponentOf<BottleMixing>("Bottles");
    EXPECT_FALSE(bottles->getMixedBool());
    // The second press lands while the first mixing is still running and must neither undo the
    // result nor keep the left bottle from going.
    Press("Bottles");
    Press("Bottles");
    EXPECT_TRUE(bottles->mixed);
    EXPECT_TRUE(FindObject("/Mirror")->ActiveSelf());
    StepSeconds(3.1f);
    EXPECT_FALSE(FindObject("/Left")->ActiveSelf());
}

}  // namespace

namespace {

// Every robber the car took comes back, also the first of two who got in during one drive.
TEST(RobberReactions, TheCarBringsBackEveryRobberItTook) {
    LoadTestScene(R"(
- {name: Car, at: [0, 0, 0], BoxCollider: {size: [3, 2, 3], center: [0, 1, 0], trigger: true}, CarScript: {}}
- {name: Parvo, tag: Enemy, at: [10, 0, 0], BoxCollider: {size: [0.5, 1.6, 0.5], center: [0, 0.8, 0]}, Rigidbody: {kinematic: true}}
- {name: Dunsk, tag: Enemy, at: [-10, 0, 0], BoxCollider: {size: [0.5, 1.6, 0.5], center: [0, 0.8, 0]}, Rigidbody: {kinematic: true}}
)");
    const auto parvo = FindObject("/Parvo"), dunsk = FindObject("/Dunsk");
    parvo->transform->SetPosition({0, 0, 0});
    StepSeconds(0.1f);
    EXPECT_FALSE(parvo->ActiveSelf());
    StepSeconds(5);
    // The car may have driven off in these five seconds, so its place is read anew.
    dunsk->transform->SetPosition(FindObject("/Car")->transform->Position());
    StepSeconds(0.1f);
    EXPECT_FALSE(dunsk->ActiveSelf());
    // Parvo is checked 20.2 s after he got in and Dunsk 21.1 s after his own start. The car is
    // already switched off at the first check, so a return must not depend on it staying active.
    StepSeconds(15);
    EXPECT_TRUE(parvo->ActiveSelf());
    EXPECT_FALSE(FindObject("/Car")->ActiveSelf());
    StepSeconds(6);
    EXPECT_TRUE(dunsk->ActiveSelf());
}

// When the robbers meet, the one that saw the other first waits, and only he walks on at the same speed again.
TEST(RobberReactions, OfTwoRobbersWhoMeetOnlyTheFirstWaits) {
    LoadTestScene(R"(
- name: Parvo
  at: [0, 0, 0]
  Rigidbody: {kinematic: true}
  NavAgent: {speed: 1.8}
  children:
    - {name: Eyes, BoxCollider: {size: [2, 2, 2], trigger: true}, OtherEnemyDetector: {enemyDetectorOfOtherRobber: /Dunsk/Eyes:OtherEnemyDetector, navComp: /Parvo:NavAgent}}
    - {name: Body, tag: OtherEnemyReceiver, BoxCollider: {size: [0.5, 1.6, 0.5], trigger: true}}
- name: Dunsk
  at: [10, 0, 0]
  Rigidbody: {kinematic: true}
  NavAgent: {speed: 2.4}
  children:
    - {name: Eyes, BoxCollider: {size: [2, 2, 2], trigger: true}, OtherEnemyDetector: {enemyDetectorOfOtherRobber: /Parvo/Eyes:OtherEnemyDetector, navComp: /Dunsk:NavAgent}}
    - {name: Body, tag: OtherEnemyReceiver, BoxCollider: {size: [0.5, 1.6, 0.5], trigger: true}}
)");
    const auto parvo = ComponentOf<NavAgent>("/Parvo"), dunsk = ComponentOf<NavAgent>("/Dunsk");
    // Half a unit apart, both pairs of eyes reach the other's body, so either robber may turn out
    // to be the first.
    FindObject("/Dunsk")->transform->SetPosition({0.5f, 0, 0});
    StepSeconds(0.5f);
    // Both walking gives false == true and both waiting gives true == false, so either case fails.
    EXPECT_EQ(parvo->speed == 0, dunsk->speed != 0);  // exactly one waits
    const float waiting = parvo->speed == 0 ? 1.8f : 2.4f;
    FindObject("/Dunsk")->transform->SetPosition({10, 0, 0});
    StepSeconds(0.5f);
    // The two speeds differ, so a robber who resumed with the other's speed would be caught.
    EXPECT_FLOAT_EQ(parvo->speed, 1.8f);
    EXPECT_FLOAT_EQ(dunsk->speed, 2.4f);
    EXPECT_GT(waiting, 0);
}

}  // namespace
