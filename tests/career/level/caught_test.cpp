/*
 * Loads small scenes written as text, lets frames run, and checks what the level's components have
 * changed in them. The zone test moves one player through a row of trigger boxes and reads the
 * results from the objects that the game manager refers to. The puppet tests call an arrival
 * directly, or replace the scene, and then look at turns and at a static instance.
 */
#include "career/content/caught_cinematic.hpp"
#include "career/level/game_manager.hpp"
#include "tests/support/scene.hpp"

namespace {

// The zone the player walks into chooses where a catch is played and the floor the robbers come back on.
TEST(CaughtZones, ChooseThePlacementAndTheRobbersFloor) {
    // The player starts 20 up, clear of every zone. The zones are 10 apart, and a 3-wide box and
    // the 0.5-wide player touch only within 1.75 of each other's centres, so he is never in two at
    // once.
    LoadTestScene(R"(
- {name: Hub, GameManager: {playerCaughtCinematic: /Cinematic, robberRevivePositionHandler: /Hub, exteriorSound: /Outdoors}, RobberRevivePositionHandler: {}}
- {name: Cinematic, active: false, RobbersCatchPlayerCinematic: {}}
- {name: Outdoors}
- {name: Player, at: [0, 20, 0], BoxCollider: {size: 0.5}, Rigidbody: {kinematic: true}, PlayerGetCaught: {}}
- {name: Ground, tag: FailCinematicGround, at: [10, 0, 0], BoxCollider: {size: 3, trigger: true}}
- {name: Upper, tag: FailCinematicUpper, at: [20, 0, 0], BoxCollider: {size: 3, trigger: true}}
- {name: Out, tag: FailCinematicOut, at: [30, 0, 0], BoxCollider: {size: 3, trigger: true}}
- {name: Mat, at: [40, 0, 0], BoxCollider: {size: 3, trigger: true}}
)");
    StepFrames(2);
    GameManager::Instance = ComponentOf<GameManager>("Hub");
    const auto cinematic = GameManager::Instance->playerCaughtCinematic;
    const auto floor = GameManager::Instance->robberRevivePositionHandler;
    const struct {
        float x;
        int placement;
        RobberRevivePosition revive;
        bool outdoors;
    } zones[] = {{10, 1, RobberRevivePosition::upperFloor, false},
                 {20, 2, RobberRevivePosition::lowerFloor, false},
                 {30, 0, RobberRevivePosition::lowerFloor, true},
                 {40, 0, RobberRevivePosition::lowerFloor, true}};  // a volume of no zone: the yard's sound stays
    // The order of the rows matters, since nothing is reset between them: the second must bring
    // the floor back from upper to lower, and the third must turn the outdoor sound on again.
    for (const auto& zone : zones) {
        FindObject("Player")->transform->SetPosition({zone.x, 0, 0});
        // The move alone reports nothing; frames must pass for the trigger contact to be noticed.
        StepFrames(3);
        EXPECT_EQ(cinematic->robberFailCinematicIndex, zone.placement) << zone.x;
        EXPECT_EQ(floor->revivePosition, zone.revive) << zone.x;
        EXPECT_EQ(FindObject("/Outdoors")->IsActive(), zone.outdoors) << zone.x;
    }
}

}  // namespace

namespace {

// A figure arriving at its marker takes the marker's turn in the world, under a turned parent too; the second robber's
// arrival shuts the lock-in door.
TEST(CinematicPuppets, AFigureTakesItsMarkersWorldTurnAndDunskShutsTheDoor) {
    LoadTestScene(R"(
- {name: Lock, RobbersLockPlayer: {doorPivot: /Lock/Leaf}, children: [{name: Leaf}]}
- {name: Dunsk, at: [3, 0, 0], RobbersCinematicController: {selectRobbers: Dunsk}}
- name: Stage
  rotate: [0, 90, 0]
  children:
    - {name: Mark, at: [0, 0, 2], rotate: [0, 45, 0], CallRobberToMe: {TARGET_ROBBER: /Dunsk:RobbersCinematicController}}
)");
    StepFrames();
    ComponentOf<CallRobberToMe>("Mark")->ReachToTarget();
    // The stage's 90 plus the marker's own 45; copying the local turn would give 45.
    EXPECT_NEAR(FindObject("/Dunsk")->transform->EulerAngles().y, 135, 0.01f);
    // The leaf is loaded unturned, so 90 here means it has been swung open and has yet to close.
    EXPECT_NEAR(FindObject("/Lock/Leaf")->transform->LocalEulerAngles().y, 90, 0.01f);
    StepSeconds(2.4f);
    EXPECT_NEAR(FindObject("/Lock/Leaf")->transform->LocalEulerAngles().y, 0, 0.5f);
}

TEST(CinematicPuppets, TheFootstepsSwitchOfAnUnloadedLevelCountsAsNone) {
    LoadTestScene("- {name: Steps, FootstepsDisable: {}}");
    EXPECT_TRUE(FootstepsDisable::instance);
    // Loading this scene removes the one before, and the static reference must then test as empty
    // though nothing here clears it.
    LoadTestScene("- {name: Empty}");
    EXPECT_FALSE(FootstepsDisable::instance);
}

}  // namespace
