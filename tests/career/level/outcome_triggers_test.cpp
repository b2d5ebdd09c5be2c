/*
 * Checks how trigger volumes and timed switches decide a level's outcome. The fixture loads a
 * small scene around the real HUD, with each trigger on its own spot along the x axis and the
 * robber and player parked high above them. A test moves one of the two into a trigger, or
 * activates a switch object, then steps the game and reads the outcome from the static flags in
 * Constant. Those flags outlive a scene, so every load has to be preceded by clearing them.
 */
#include "career/content/level_fail_case_manager.hpp"
#include "career/level/game_manager.hpp"
#include "career/level/hud/hud.hpp"
#include "services/constants/constant.hpp"
#include "tests/support/scene.hpp"

namespace {

// A level's outcome switches over the real HUD, with a robber and the player that can be moved into them.
class OutcomeTriggers : public testing::Test {
protected:
    // Also called by hand in the middle of a test to start over, so it must reset all that an
    // earlier outcome leaves behind: a level still marked complete would keep a later fail from
    // registering.
    void SetUp() override {
        CentralVariables::GAME_TYPE = CentralVariables::gType::single;
        Constant::IsLevelComplete = Constant::IsLevelFail = false;
        Constant::LevelFailCount = 0;
        LoadTestScene(R"(
- {name: Hub, GameManager: {mhud: /HUD, levelFail: /Hub, objectsEnableOnQuickWin: [/Fanfare]}, LevelFailCaseManager: {}}
- use: CareerHud/Hud
- {name: Robber, tag: Enemy, at: [0, 30, 0], BoxCollider: {size: 0.5}, Rigidbody: {kinematic: true}}
- {name: Player, tag: Player, at: [0, 60, 0], BoxCollider: {size: 0.5}, Rigidbody: {kinematic: true}}
- {name: Cheers, at: [10, 0, 0], BoxCollider: {size: 2, trigger: true}, ShowLevelEnd: {delay: 3}}
- {name: Caught, at: [20, 0, 0], BoxCollider: {size: 2, trigger: true}, LevelFailOnEnemyTrigger: {levelFailCase: PrankDetected}}
- {name: Switches, children: [{name: Later, active: false, LevelFailAfterDelay: {delay: 2}}, {name: Soon, active: false, LevelSuccessAfterDelay: {delay: 1.5}}]}
- {name: Finish, at: [30, 0, 0], BoxCollider: {size: 2, trigger: true}, LevelEndOnTrgger: {}}
- {name: Alarm, at: [40, 0, 0], BoxCollider: {size: 2, trigger: true}, LevelFailOnPlayerTrigger: {}}
- {name: Stage, children: [{name: Shortcut, at: [50, 0, 0], BoxCollider: {size: 2, trigger: true}, QuickWinCinematic: {}}]}
- {name: Fanfare, active: false}
)");
        StepFrames(2);
        GameManager::Instance = ComponentOf<GameManager>("Hub");
    }

    // Sets y and z to 0 as well, which brings a body down from its parking height of 30 or 60 to
    // the triggers. Only x picks the target: 10 is Cheers, 20 Caught, 30 Finish, 40 Alarm and 50
    // Shortcut.
    static void Move(std::string_view name, float x) { FindObject(name)->transform->SetPosition({x, 0, 0}); }
};

TEST_F(OutcomeTriggers, ARobberWalkingInWinsAfterTheDelayAndLaterFailsChangeNothing) {
    Move("Robber", 10);
    // Cheers waits 3 seconds: 2.9 stops just short of that, and the next 0.15 makes 3.05, just
    // past it.
    StepSeconds(2.9f);
    EXPECT_FALSE(Constant::IsLevelComplete);
    StepSeconds(0.15f);
    EXPECT_TRUE(Constant::IsLevelComplete);
    // Caught would fail the level with PrankDetected, but the win already stands.
    Move("Robber", 20);
    StepFrames(3);
    EXPECT_FALSE(Constant::IsLevelFail);
}

TEST_F(OutcomeTriggers, ADelayedFailCountsFromItsLastEnable) {
    const auto later = FindObject("/Switches/Later");
    later->SetActive(true);
    StepSeconds(1);
    later->SetActive(false);
    later->SetActive(true);
    // By now the switch has been active for 1 + 1.5 = 2.5 seconds in total, more than its delay of
    // 2, so a count carried over the disabling would already have failed the level. Counted from
    // the second enable it is 1.5, and the 0.6 below brings it to 2.1.
    StepSeconds(1.5f);
    EXPECT_FALSE(Constant::IsLevelFail);
    StepSeconds(0.6f);
    EXPECT_TRUE(Constant::IsLevelFail);
    EXPECT_EQ(GameManager::Instance->levelFail->levelFailCase, LevelFailCase::PrankFailed);
}

// Anything in the finish wins at once; the player on the alarm fails the prank; a switched-on success wins after its
// delay; the player on the shortcut puts its stage away and plays the hub's quick win.
TEST_F(OutcomeTriggers, TheFinishTheAlarmTheTimedSuccessAndTheShortcut) {
    Move("Robber", 30);
    StepFrames(3);
    EXPECT_TRUE(Constant::IsLevelComplete);

    SetUp();
    Move("Player", 40);
    StepFrames(3);
    EXPECT_TRUE(Constant::IsLevelFail);
    EXPECT_EQ(GameManager::Instance->levelFail->levelFailCase, LevelFailCase::PrankFailed);

    SetUp();
    FindObject("/Switches/Soon")->SetActive(true);
    StepSeconds(1.4f);
    EXPECT_FALSE(Constant::IsLevelComplete);
    StepSeconds(0.2f);
    EXPECT_TRUE(Constant::IsLevelComplete);

    SetUp();
    // The trigger sits on Stage's child, yet it is the parent that goes inactive. Fanfare wakes
    // because the hub lists it in objectsEnableOnQuickWin.
    Move("Player", 50);
    StepFrames(3);
    EXPECT_FALSE(FindObject("/Stage")->ActiveSelf());
    EXPECT_TRUE(FindObject("/Fanfare")->ActiveSelf());
}

}  // namespace
