/*
 * Loads one scene of switches and checks which objects are active after time passes, an object is
 * enabled or a walker is put on a pad. The fixture reloads the scene for each test and supplies
 * helpers that move a walker and then step the frames in which the pads can react. Waits are
 * picked to fall just before or just after an expected change, so a changed delay in the scene
 * breaks the numbers here. Within a test the steps build on each other: walkers stay where they
 * were put and the clock runs on.
 */
#include "career/core/hands.hpp"
#include "career/level/game_manager.hpp"
#include "career/robbers/neighbour_controller.hpp"
#include "services/constants/constant.hpp"
#include "tests/support/scene.hpp"

namespace {

// The room of switches: the player and the two robbers are moved onto its pads, and its timed switches run from the
// room's start.
class TogglesRoom : public testing::Test {
protected:
    // The time scale and GameManager::Instance are static and outlive a scene, so both are set
    // anew here; the hub can only be looked up once the scene is loaded.
    void SetUp() override {
        Time::SetScale(1);
        Scenes::Load("TogglesRoom");
        StepFrames();
        GameManager::Instance = ComponentOf<GameManager>("/Hub");
    }
    // One test stops time, and the scale would otherwise carry over into whatever test runs next.
    void TearDown() override { Time::SetScale(1); }

    static bool Shown(std::string_view path) { return FindObject(path)->IsActive(); }
    // The walker is set straight onto the pad's position, crossing nothing on the way, and thereby
    // leaves any pad it stood on.
    static void Walk(std::string_view who, std::string_view pad) {
        FindObject(who)->transform->SetPosition(FindObject(pad)->transform->Position());
        StepFrames(2);
    }
    // The tests count on this spot lying outside the pads, so that a later Walk to the same pad is
    // a fresh entry.
    static void Leave(std::string_view who) {
        FindObject(who)->transform->SetPosition({0, 0, -4});
        StepFrames(2);
    }
};

TEST_F(TogglesRoom, TimedSwitchesCountEachDelayFromTheirStartAndListedTwiceUsesTheFirstDelay) {
    EXPECT_FALSE(Shown("/Timed/Twice"));
    StepSeconds(1.1f);
    EXPECT_TRUE(Shown("/Timed/Twice"));
    EXPECT_TRUE(Shown("/Timed/Gone"));
    EXPECT_TRUE(ComponentOf<Model>("/Poster")->IsEnabled());
    // This brings the total to 2.1 s: Gone was still there at 1.1 s, so its delay lies between the
    // two.
    StepSeconds(1);
    EXPECT_FALSE(Shown("/Timed/Gone"));
}

TEST_F(TogglesRoom, GameTimeWaitsStandStillWhileTheGameIsStoppedAndRealTimeOnesDoNot) {
    Time::SetScale(0);
    StepSeconds(1.5f);
    EXPECT_TRUE(Shown("/RealTime/Shown"));
    EXPECT_FALSE(Shown("/RealTime/Hidden"));
    EXPECT_FALSE(Shown("/Timed/Twice"));
    // The 1.5 s spent at scale 0 added nothing to Twice's wait, which still needs its time at
    // normal scale.
    Time::SetScale(1);
    StepSeconds(1.1f);
    EXPECT_TRUE(Shown("/Timed/Twice"));
}

TEST_F(TogglesRoom, CinematicPartsHandOverEachAfterItsOwnTime) {
    FindObject("/Film/PartA")->SetActive(true);
    StepSeconds(0.9f);
    EXPECT_TRUE(Shown("/Film/PartA"));
    // Part A ends between 0.9 s and 1.1 s; B has given way to C by 3.1 s, and C is gone by 4.2 s.
    StepSeconds(0.2f);
    EXPECT_FALSE(Shown("/Film/PartA"));
    EXPECT_TRUE(Shown("/Film/PartB"));
    StepSeconds(2);
    EXPECT_FALSE(Shown("/Film/PartB"));
    EXPECT_TRUE(Shown("/Film/PartC"));
    StepSeconds(1.1f);
    EXPECT_FALSE(Shown("/Film/PartC"));
}

TEST_F(TogglesRoom, AnEnableTimesItsOwnHideAndAPendingShortHideIsNotDoubled) {
    FindObject("/Flash")->SetActive(true);
    const auto blink = FindObject("/Blink");
    blink->SetActive(true);
    StepSeconds(1);
    // Switching off and on at 1 s leaves the first countdown running: Blink is still up at 1.6 s
    // and gone at 2.1 s, only 1.1 s after the second enable.
    blink->SetActive(false);
    blink->SetActive(true);
    StepSeconds(0.6f);
    EXPECT_FALSE(Shown("/Flash"));
    EXPECT_TRUE(Shown("/Blink"));
    StepSeconds(0.5f);
    EXPECT_FALSE(Shown("/Blink"));  // 2 s after the first enable
    // With no hide pending, this enable gets a full countdown of its own, ending between 1.9 s and
    // 2.1 s.
    blink->SetActive(true);
    StepSeconds(1.9f);
    EXPECT_TRUE(Shown("/Blink"));
    StepSeconds(0.2f);
    EXPECT_FALSE(Shown("/Blink"));
}

TEST_F(TogglesRoom, HidingItselfBeforeItsDelayCancelsTheShowing) {
    const auto together = FindObject("/Together");
    together->SetActive(true);
    StepSeconds(1.1f);
    EXPECT_TRUE(Shown("/Lit/One") && Shown("/Lit/Two"));
    StepSeconds(2);
    EXPECT_FALSE(together->IsActive());
    FindObject("/Lit/One")->SetActive(false);
    together->SetActive(true);
    // Switched off in the same frame, it must not light One even after 1.5 s, though 1.1 s was
    // enough above.
    together->SetActive(false);
    StepSeconds(1.5f);
    EXPECT_FALSE(Shown("/Lit/One"));
}

TEST_F(TogglesRoom, PadsAnswerOnlyTheirWalkers) {
    // The player has to try first, because the robber's entry switches the pad's collider off.
    Walk("Player", "/Pads/RobberOnce");
    EXPECT_FALSE(Shown("/Signs/RobberOnce"));
    Walk("Parvo", "/Pads/RobberOnce");
    EXPECT_TRUE(Shown("/Signs/RobberOnce"));
    EXPECT_FALSE(ComponentOf<BoxCollider>("/Pads/RobberOnce")->IsEnabled());

    Walk("Player", "/Pads/Inside");
    EXPECT_TRUE(Shown("/Signs/Inside"));
    Leave("Player");
    EXPECT_FALSE(Shown("/Signs/Inside"));

    Walk("Dunsk", "/Pads/Robber");
    EXPECT_TRUE(Shown("/Signs/Robber"));

    Walk("Player", "/Pads/Trap");
    EXPECT_TRUE(Shown("/Signs/Trap"));
    Leave("Player");
    EXPECT_FALSE(Shown("/Signs/Trap"));

    EXPECT_FALSE(Shown("/Signs/Mirror"));
    Walk("Dunsk", "/Pads/Mirror");
    EXPECT_TRUE(Shown("/Signs/Mirror"));
    Leave("Dunsk");
    EXPECT_FALSE(Shown("/Signs/Mirror"));
}

TEST_F(TogglesRoom, AGateGoesOnceAfterItsWaitAndAnEnemyPadArmsTheNext) {
    Walk("Parvo", "/Pads/Gate");
    // The two frames that Walk steps are shorter than the gate's wait, so the sign is still hidden
    // here.
    EXPECT_FALSE(Shown("/Signs/Gate"));
    StepSeconds(0.5f);
    EXPECT_TRUE(Shown("/Signs/Gate"));
    EXPECT_FALSE(ComponentOf<BoxCollider>("/Pads/Gate")->IsEnabled());

    Walk("Dunsk", "/Pads/Enemy");
    EXPECT_TRUE(Shown("/Signs/Enemy"));
    EXPECT_FALSE(Shown("/Signs/EnemyOff"));
    EXPECT_TRUE(ComponentOf<BoxCollider>("/Pads/Armed")->IsEnabled());
    EXPECT_FALSE(ComponentOf<BoxCollider>("/Pads/Enemy")->IsEnabled());
}

// Robber then robber fires, and any entry after; robber then player does not.
TEST_F(TogglesRoom, BothRobbersPadsCountRobberEntriesOnly) {
    Walk("Parvo", "/Pads/Both");
    Walk("Player", "/Pads/Both");
    StepSeconds(0.6f);
    EXPECT_FALSE(Shown("/Signs/Both"));
    // The player's entry in between neither fires the pad nor spoils the count: Parvo's earlier
    // entry and Dunsk's now make the two.
    Walk("Dunsk", "/Pads/Both");
    StepSeconds(0.6f);
    EXPECT_TRUE(Shown("/Signs/Both"));

    Walk("Parvo", "/Pads/BothMany");
    Walk("Dunsk", "/Pads/BothMany");
    StepSeconds(0.6f);
    EXPECT_TRUE(Shown("/Signs/BothMany"));
    // The sign is hidden by hand so that its return can only come from the player's entry, which
    // counts now that two robbers have been in.
    FindObject("/Signs/BothMany")->SetActive(false);
    Walk("Player", "/Pads/BothMany");
    StepSeconds(0.6f);
    EXPECT_TRUE(Shown("/Signs/BothMany"));
}

TEST_F(TogglesRoom, AHandsPadHidesTheHeldItemItNamesAndSchedulesItsListAnyway) {
    const auto holder = ComponentOf<Vantrel_5::ItemsHolder>("/Player");
    Walk("Player", "/Pads/Hands");
    StepSeconds(0.5f);
    EXPECT_TRUE(Shown("/Signs/Hands"));
    EXPECT_FALSE(Shown("/Player/Pins"));

    FindObject("/Player/Pins")->SetActive(true);
    FindObject("/Signs/Hands")->SetActive(false);
    // The held item no longer has the name the pad looks for, so the pins stay in view while the
    // sign still comes up.
    holder->handItems[0].itemName = ItemName::REDDOORKEY;
    Leave("Player");
    Walk("Player", "/Pads/Hands");
    StepSeconds(0.5f);
    EXPECT_TRUE(Shown("/Signs/Hands"));
    EXPECT_TRUE(Shown("/Player/Pins"));
}

TEST_F(TogglesRoom, TheAlarmStaysOnUntilBothRobbersAreCalm) {
    const auto parvo = ComponentOf<NeighbourController>("/Parvo"), dunsk = ComponentOf<NeighbourController>("/Dunsk");
    parvo->isAlert = dunsk->isAlert = true;
    StepFrames(2);
    EXPECT_TRUE(Shown("/Signs/Alarm"));
    // With one robber calm and the other alert the alarm must hold; only the second one calming
    // down puts it out.
    parvo->isAlert = false;
    StepFrames(2);
    EXPECT_TRUE(Shown("/Signs/Alarm"));
    dunsk->isAlert = false;
    StepFrames(2);
    EXPECT_FALSE(Shown("/Signs/Alarm"));
}

}  // namespace
