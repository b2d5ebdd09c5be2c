/*
 * Runs scene switches, pads and mats inside a loaded scene and checks what they do to robbers,
 * doors and the player. The first fixture moves walkers onto pads or turns objects on and off; the
 * second furnishes a house, lays one mat in it and puts the player there. Both depend on static
 * state: the level constants and game type are written before the scene loads,
 * GameManager::Instance after it. Results are read only after some frames have been stepped.
 */
#include "career/core/doors.hpp"
#include "career/core/hands.hpp"
#include "career/core/player/locomotion.hpp"
#include "career/frontend/boosters.hpp"
#include "career/level/game_manager.hpp"
#include "career/level/hud/hud.hpp"
#include "career/level/hud/instructions.hpp"
#include "career/robbers/neighbour_controller.hpp"
#include "career/robbers/sight.hpp"
#include "career/robbers/tasks.hpp"
#include "services/constants/constant.hpp"
#include "tests/support/scene.hpp"

namespace {

// The room of actor switches: walkers are moved onto its pads, and its other switches are turned on by hand.
class ActorsRoom : public testing::Test {
protected:
    void SetUp() override {
        // These statics outlive a test, and tests below change the level, the game type and
        // canPause, so they are set again before each one.
        CentralVariables::GAME_TYPE = CentralVariables::gType::single;
        Constant::currentEpisode = 1;
        Constant::CurrLevel = 1;
        Constant::canLog = false;
        Constant::canPause = true;
        Scenes::Load("ActorsRoom");
        StepFrames();
        // The second reference in hub lets a test clear GameManager::Instance and still read the
        // robbers' status.
        GameManager::Instance = hub = ComponentOf<GameManager>("/Hub");
        StepFrames();
    }

    static void Walk(std::string_view who, std::string_view to) {
        FindObject(who)->transform->SetPosition(FindObject(to)->transform->Position());
        StepFrames(2);
    }
    static void Leave(std::string_view who) {
        // This place must stay clear of the pads, or the move would not count as an exit.
        FindObject(who)->transform->SetPosition({0, 0, -4});
        StepFrames(2);
    }
    static void Switch(std::string_view name, bool on) {
        FindObject(name)->SetActive(on);
        StepFrames();
    }
    static float FlapAngle() { return FindObject("/Flap")->transform->LocalEulerAngles().y; }

    Ref<GameManager> hub;
};

// The flap opens for a robber in its levels, also with logging off, and shuts after each exit in any level.
TEST_F(ActorsRoom, AFlapSwingsOpenForARobberInItsLevelsAndShutsAfterEachExit) {
    // The flap waits before it swings: still shut at 0.7 s, fully open at 1.4 s. The exit has a
    // longer wait, with the flap still at 90 degrees after 0.9 s and shut by 1.6 s.
    Walk("Parvo", "/Flap");
    StepSeconds(0.7f);
    EXPECT_NEAR(FlapAngle(), 0, 0.5f);
    StepSeconds(0.7f);
    EXPECT_NEAR(FlapAngle(), 90, 1);
    Leave("Parvo");
    StepSeconds(0.9f);
    EXPECT_NEAR(FlapAngle(), 90, 1);
    StepSeconds(0.7f);
    EXPECT_NEAR(FlapAngle(), 0, 1);

    // In level 2 the flap stays shut for Dunsk, and 1.5 s is longer than the 1.4 s in which it
    // opened above.
    Constant::CurrLevel = 2;
    Walk("Dunsk", "/Flap");
    StepSeconds(1.5f);
    EXPECT_NEAR(FlapAngle(), 0, 0.5f);
}

TEST_F(ActorsRoom, DoorClosersChangeOnlyADoorInTheOtherState) {
    const auto door = ComponentOf<DoorManual>("/Door");
    Switch("/Closer", true);
    EXPECT_FALSE(door->IsOpenDoor());
    Switch("/Opener", true);
    EXPECT_TRUE(door->IsOpenDoor());
    // The opener acts when it is turned on, so it has to go off first to act again. The second
    // time it meets an open door, which a plain toggle would shut.
    Switch("/Opener", false);
    Switch("/Opener", true);
    EXPECT_TRUE(door->IsOpenDoor());
    Switch("/Closer", false);
    Switch("/Closer", true);
    EXPECT_FALSE(door->IsOpenDoor());
    // Only one frame has passed since the closer came on, so a closer that merely cleared the flag
    // or began a slow swing would fail here.
    EXPECT_NEAR(door->doorPivot->LocalEulerAngles().y, door->doorClosingValue.y, 0.01f);
}

TEST_F(ActorsRoom, TheTrampolineRaisesTheJumpOnlyInASinglePlayerGame) {
    const auto walker = ComponentOf<JoyStickNew::Controller3DExample>("/Player");
    Walk("Player", "/Trampoline");
    EXPECT_EQ(walker->jumpForce, 30);
    Leave("Player");
    EXPECT_EQ(walker->jumpForce, 15);
    // The type changes after the player has left, so the first exit is still a single player one
    // and brings the jump back from 30 to 15.
    CentralVariables::GAME_TYPE = CentralVariables::gType::multi;
    Walk("Player", "/Trampoline");
    EXPECT_EQ(walker->jumpForce, 15);
}

TEST_F(ActorsRoom, ASlidePullsThePlayerTowardsItsTargetForOneSecond) {
    const auto player = FindObject("/Player")->transform;
    const float before = Distance(player->Position(), FindObject("/SlideTarget")->transform->Position());
    Switch("/Slide", true);
    // The extra 0.1 s lets the pull finish. By then at least 30% of the distance must be gone, and
    // although the slide stays on, the next second may move the player less than 1 cm.
    StepSeconds(1.1f);
    const Vec3 after = player->Position();
    EXPECT_LT(Distance(after, FindObject("/SlideTarget")->transform->Position()), before * 0.7f);
    StepSeconds(1);
    EXPECT_LT(Distance(player->Position(), after), 0.01f);
}

TEST_F(ActorsRoom, ADropperLeavesCopiesWhileTheItemIsHeldAndStopsAfterItGoes) {
    const auto player = FindObject("/Player")->transform;
    const auto copies = [&] {
        int count = 0;
        // A dropped copy has no parent and lies within 1 cm of the player, who stands still here;
        // this leaves out crumbs that hang under another object.
        for (const auto& model : FindAll<Model>())
            if (model->object->name.starts_with("Crumb") && !model->transform->Parent() &&
                Distance(model->transform->Position(), player->Position()) < 0.01f)
                ++count;
        return count;
    };
    Switch("/Dropper", true);
    EXPECT_EQ(copies(), 1);
    StepSeconds(1.6f);
    EXPECT_GE(copies(), 3);
    // Putting the pins away ends the dropping. The dropper turns itself off within 3.2 s, and the
    // count is taken only then, so a last copy dropped meanwhile does no harm.
    FindObject("/Player/Pins")->SetActive(false);
    StepSeconds(3.2f);
    EXPECT_FALSE(FindObject("/Dropper")->IsActive());
    const auto left = copies();
    StepSeconds(1);
    EXPECT_EQ(copies(), left);
}

TEST_F(ActorsRoom, FreezersHoldTheRobbersAndTheFirstReleasedFreesThem) {
    Switch("/Freeze", true);
    EXPECT_EQ(hub->robbersStatus, Status::DISABLED);
    Switch("/FreezeNoPause", true);
    EXPECT_FALSE(Constant::canPause);
    // Freezers are not counted: releasing this one enables the robbers while the other is still
    // on. The pause stays blocked until the one that blocked it is released.
    Switch("/Freeze", false);
    EXPECT_EQ(hub->robbersStatus, Status::ENABLED);
    EXPECT_FALSE(Constant::canPause);
    Switch("/FreezeNoPause", false);
    EXPECT_TRUE(Constant::canPause);
    Switch("/Stopper", true);
    EXPECT_EQ(hub->robbersStatus, Status::DISABLED);
    // Without a manager to reach, turning the stopper off must pass quietly and leave the robbers
    // disabled.
    GameManager::Instance = nullptr;
    Switch("/Stopper", false);
    EXPECT_EQ(hub->robbersStatus, Status::DISABLED);
}

TEST_F(ActorsRoom, HidersTakeAwayTheBodiesAndShadows) {
    Switch("/HideThem", true);
    for (const auto* path : {"/Parvo/ParvoBody", "/Parvo/Shadow", "/Dunsk/DunskBody", "/Dunsk/Shadow"})
        EXPECT_FALSE(FindObject(path)->IsActive()) << path;
    EXPECT_TRUE(FindObject("/Player/Caracter")->IsActive());
    Switch("/HideMe", true);
    EXPECT_FALSE(FindObject("/Player/Caracter")->IsActive());
}

}  // namespace

namespace {

// An alarm mat laid in the furnished house where both robbers go about their work.
class AlarmMat : public testing::Test {
protected:
    void Open(int episode) {
        CentralVariables::GAME_TYPE = CentralVariables::gType::single;
        Constant::currentEpisode = episode;
        Constant::CurrLevel = 5;
        Constant::DunskRemoteConfig = true;
        LineOfSight::deactive = false;
        Scenes::Load("RobbersAtWork");
        StepFrames();
        GameManager::Instance = ComponentOf<GameManager>("/Hub");
        boostManager::instance = ComponentOf<boostManager>("/Hub");
        StepFrames();
        const auto& robbers = GameManager::Instance->neighbourController;
        robbers[0]->SetEnemyTasksForLevel({{TaskName::SearchingInFridge, 1}}, 0);
        robbers[1]->SetEnemyTasksForLevel({{TaskName::WashingMachine_Dunsk1, 1}}, 0);
        GameManager::Instance->mhud->instructionManager->SetInstructions({"Sneak in", "Hide", "Run"});
        // Moves the line on to 2, so that the mat's return to 0 can be seen.
        GameManager::Instance->mhud->instructionManager->ShowNextInstruction(2);
        StepFrames(2);
        content::AddFile("KitAlarmMat.yaml", R"(
{name: AlarmMat, BoxCollider: {size: [1, 2, 1], center: [0, 1, 0], trigger: true}, AlertEnemyOnTrigger: {}}
)");
        mat = Instantiate(Resources::Load("KitAlarmMat"));
        // The mat is 1 m deep and lies 3 m from the player, so its near edge is 2.5 m away and
        // nothing sets it off before StepOn.
        mat->transform->SetPosition(FindObject("/Player")->transform->Position() + Vec3(0, 0, 3));
        // Sight is turned off beforehand, so a collider found on later was turned on by the mat.
        for (const auto& alert : GameManager::Instance->alertComponent)
            alert->lineOfSight->Get<Collider>()->SetEnabled(false);
        StepFrames(2);
    }
    static bool SightOn(int robber) {
        return GameManager::Instance->alertComponent[robber]->lineOfSight->Get<Collider>()->IsEnabled();
    }
    void StepOn() {
        FindObject("/Player")->transform->SetPosition(mat->transform->Position());
        StepFrames(3);
    }

    Ref<GameObject> mat;
};

TEST_F(AlarmMat, ThePlayerOnItSetsBothRobbersGivingChaseAndMovesTheLineToItsHint) {
    Open(2);
    // Without this check the last expectation could pass on a count that had never left 0.
    ASSERT_EQ(Constant::InstructionsCount, 2);
    StepOn();
    EXPECT_TRUE(SightOn(0) && SightOn(1));
    EXPECT_TRUE(GameManager::Instance->neighbourController[0]->isAlert);
    EXPECT_TRUE(GameManager::Instance->neighbourController[1]->isAlert);
    EXPECT_EQ(Constant::InstructionsCount, 0);
}

// Episode 1 differs from the test above only in the number given to Open. The second robber's
// sight collider stays off as Open left it, yet isAlert is set, so the two must not be treated as
// one state.
TEST_F(AlarmMat, WithTheSecondRobberHiddenItsSightStaysOffButItStillGivesChase) {
    Open(1);
    StepOn();
    EXPECT_TRUE(SightOn(0));
    EXPECT_FALSE(SightOn(1));
    EXPECT_TRUE(GameManager::Instance->neighbourController[1]->isAlert);
}

}  // namespace
