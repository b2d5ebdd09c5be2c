#include "career/frontend/boosters.hpp"
#include "career/level/game_manager.hpp"
#include "career/level/hud/hud.hpp"
#include "career/level/level_spawner.hpp"
#include "career/robbers/animation.hpp"
#include "career/robbers/assistant.hpp"
#include "career/robbers/cameras.hpp"
#include "career/robbers/cinematics.hpp"
#include "career/robbers/identity.hpp"
#include "career/robbers/lip_sync.hpp"
#include "career/robbers/neighbour_controller.hpp"
#include "career/robbers/observation.hpp"
#include "career/robbers/redirect.hpp"
#include "career/robbers/sight.hpp"
#include "career/robbers/tasks.hpp"
#include "career/robbers/way_point_movement.hpp"
#include "services/constants/constant.hpp"
#include "services/prefs/preference_manager.hpp"
#include "tests/support/scene.hpp"

namespace {

// Both robbers in the furnished house, with the level's hub and a stand-in player, in a level without a tutorial.
class Robbers : public testing::Test {
protected:
    void SetUp() override { Open(2); }

    void Open(int episode) {
        CentralVariables::GAME_TYPE = CentralVariables::gType::single;
        Constant::currentEpisode = episode;
        Constant::CurrLevel = 5;
        LineOfSight::deactive = false;
        Scenes::Load("RobbersAtWork");
        StepFrames();
        GameManager::Instance = ComponentOf<GameManager>("/Hub");
        boostManager::instance = ComponentOf<boostManager>("/Hub");
        parvo = ComponentOf<NeighbourController>("/Burglars/Parvo");
        dunsk = ComponentOf<NeighbourController>("/Burglars/Dunsk");
        player = FindObject("/Player");
        StepFrames();
    }

    static int State(const Ref<NeighbourController>& robber) { return robber->EnemyAnimator->GetInteger("State"); }
    static TaskName Doing(const Ref<NeighbourController>& robber) {
        return robber->wayPointMovement->nextTask ? robber->wayPointMovement->nextTask->taskName : TaskName::None;
    }
    // Steps until the test holds, at most `seconds`; the seconds it took, or a negative number.
    template <class F>
    static float Until(float seconds, F test) {
        for (int frame = 0; frame <= RoundToInt(seconds * 60); ++frame) {
            if (test()) return frame / 60.0f;
            StepFrames();
        }
        return -1;
    }

    void Start(List<EnemyTasksInLevel> parvoTasks, List<EnemyTasksInLevel> dunskTasks) {
        parvo->SetEnemyTasksForLevel(parvoTasks, 0);
        dunsk->SetEnemyTasksForLevel(dunskTasks, 0);
    }
    // Puts a robber at a spot of the front lawn, looking towards the street, and the player `ahead` metres in front.
    void FaceOnTheLawn(const Ref<NeighbourController>& robber, float ahead) {
        robber->transform->SetPosition({9, 0, 12});
        robber->transform->SetEulerAngles({0, 180, 0});
        PutPlayer({9, 0, 12 - ahead});
    }
    void PutPlayer(Vec3 place) { player->transform->SetPosition(place); }

    Ref<NeighbourController> parvo, dunsk;
    Ref<GameObject> player;
};

TEST_F(Robbers, WalkToTheirTasksDoThemAndMoveOn) {
    PutPlayer({-8, 0, 2});
    Start({{TaskName::SearchingInFridge, 1}}, {{TaskName::WashingMachine_Dunsk1, 1}});
    StepFrames(2);
    EXPECT_EQ(Doing(parvo), TaskName::SearchingInFridge);
    EXPECT_EQ(Doing(dunsk), TaskName::WashingMachine_Dunsk1);
    EXPECT_EQ(State(parvo), int(Enemy_States::Walk));
    EXPECT_FLOAT_EQ(parvo->NavAgent->speed, 1.8f);  // the pace of his walk

    // Parvo comes down the stairs to the kitchen; Dunsk crosses the ground floor to the utility room.
    EXPECT_GT(Until(40, [&] { return State(parvo) == int(Enemy_States::SearchingFridge); }), 0);
    EXPECT_LT(Distance(parvo->transform->Position(), {11.65f, 0.3f, 21.5f}), 0.6f);
    EXPECT_GE(Until(30, [&] { return State(dunsk) == int(Enemy_States::Work); }), 0);
    EXPECT_LT(Distance(dunsk->transform->Position(), {16.7f, 0.3f, 15.5f}), 0.6f);

    // After the task's 18 seconds he is given another, never the same one twice running, and walks off.
    EXPECT_GT(Until(20, [&] { return parvo->taskManager->trackOfDoneTasks.Count() == 2; }), 0);
    EXPECT_NE(Doing(parvo), TaskName::SearchingInFridge);
    StepSeconds(1);
    EXPECT_EQ(State(parvo), int(Enemy_States::Walk));

    // Over a long watch both keep busy: neither patrol runs dry.
    StepSeconds(240);
    EXPECT_GE(parvo->taskManager->trackOfDoneTasks.Count(), 6);
    EXPECT_GE(dunsk->taskManager->trackOfDoneTasks.Count(), 6);
}

// A seat with its own sitting-down time lowers him onto it over those seconds, the seated clip blended in as slowly;
// with none he drops onto it in a fraction of a second, as every seated task does.
TEST_F(Robbers, LowerHimselfOntoASeatAsSlowlyAsItAsks) {
    struct Case {
        float seconds, after, least, most;  // metres still to go `after` seconds
    };
    for (const Case& each : List<Case>{{0, 0.3f, 0, 0.04f}, {0.9f, 0.3f, 0.12f, 0.3f}, {0.9f, 1.2f, 0, 0.04f}}) {
        SCOPED_TRACE(each.seconds);
        Open(2);
        FaceOnTheLawn(parvo, 6);
        PutPlayer({-8, 0, 2});  // out of his sight, so that he stands where he is put
        const Vec3 seat = parvo->transform->Position() + Vec3(0.4f, 0, 0.3f);
        parvo->animationController->ChangeAnimationState(Enemy_States::SitAndSleepOnChair, 1, Enemy_Face_States::Sleep,
                                                         Enemy_Hold_Item_WithTwoHands::OneItem);
        parvo->animationController->SitAt(seat, each.seconds);
        if (each.seconds > 0) EXPECT_EQ(parvo->EnemyAnimator->StateName(), "SitAndSleepOnChair");
        StepSeconds(each.after);
        const float left = Distance(parvo->wayPointMovement->body->transform->Position(), seat);
        EXPECT_GE(left, each.least);
        EXPECT_LE(left, each.most);
    }
}

// Every seated task puts the robber on its seat, hips where the point stands and facing its way, and he gets off it
// to walk on: he never sits in the air in front of the furniture, nor walks off with his body left on the seat.
TEST_F(Robbers, SitOnTheSeatOfEverySeatedTaskAndGetOffItToWalkOn) {
    struct Seat {
        TaskName task;
        Vec3 spot;
        float yaw;
    };
    const auto sitOnEach = [&](const Ref<NeighbourController>& robber, const List<Seat>& seats) {
        const auto& body = robber->wayPointMovement->body->transform;
        for (const auto& seat : seats) {
            SCOPED_TRACE(EnumName(seat.task));
            ASSERT_GT(Until(90, [&] { return Doing(robber) == seat.task && IsSeated(Enemy_States(State(robber))); }),
                      0);
            StepSeconds(1.5f);
            const Vec3 at = body->Position();
            EXPECT_LT(Distance(Vec3(at.x, 0, at.z), Vec3(seat.spot.x, 0, seat.spot.z)), 0.05f);
            EXPECT_NEAR(at.y, seat.spot.y, 0.01f);
            EXPECT_NEAR(DeltaAngle(body->EulerAngles().y, seat.yaw), 0, 2);
            EXPECT_GT(Distance(robber->transform->Position(), seat.spot), 0.2f);  // his feet stay on the floor
            ASSERT_GT(Until(40, [&] { return State(robber) == int(Enemy_States::Walk); }), 0);
            StepSeconds(0.5f);
            EXPECT_LT(Length(body->LocalPosition()), 0.01f);
        }
    };
    PutPlayer({-8, 0, 2});
    Start({{TaskName::SitAndWatchTV1, 1},
           {TaskName::SitOnChairAndSleep1, 2},
           {TaskName::EatingLegPiece1, 3},
           {TaskName::RelaxingOnPoolChair1, 4}},
          {{TaskName::ReadingBookSitting1, 1}, {TaskName::TakingBath1, 2}});
    sitOnEach(parvo, {{TaskName::SitAndWatchTV1, {5.16f, 0.3f, 19.59f}, 352},
                      {TaskName::SitOnChairAndSleep1, {3, 0.3f, 16.81f}, 0},
                      {TaskName::EatingLegPiece1, {2.15f, 0.3f, 25}, 90},
                      {TaskName::RelaxingOnPoolChair1, {17.72f, 0, 31.6f}, 270}});
    Open(2);
    PutPlayer({-8, 0, 2});
    Start({{TaskName::SearchingInFridge, 1}}, {{TaskName::ReadingBookSitting1, 1}, {TaskName::TakingBath1, 2}});
    sitOnEach(dunsk, {{TaskName::ReadingBookSitting1, {18.62f, 3.5f, 15.7f}, 90},
                      {TaskName::TakingBath1, {2.55f, 3.35f, 27.4f}, 90}});
}

TEST_F(Robbers, SeeThePlayerChaseHimAndCatchHim) {
    Start({{TaskName::HappyToSeeCar_Parvo1, 1}}, {{TaskName::WashingMachine_Dunsk1, 1}});
    StepFrames(2);
    FaceOnTheLawn(parvo, 6);
    // The sight looks five times a second: he sees the player within a fifth of a second and one frame.
    const float seen = Until(1, [&] { return parvo->isAlert; });
    ASSERT_GE(seen, 0);
    EXPECT_LE(seen, 0.2f + 2 / 60.0f);
    StepSeconds(0.25f);
    EXPECT_FLOAT_EQ(parvo->NavAgent->speed, 4);
    EXPECT_EQ(State(parvo), int(Enemy_States::Run));

    // A player who stands still is caught once the robber is within 2.0.
    ASSERT_GT(Until(4, [&] { return GameManager::Instance->isPlayerCaught; }), 0);
    EXPECT_LE(Distance(parvo->transform->Position(), player->transform->Position()), 2.0f);
    EXPECT_FALSE(parvo->isAlert);
    EXPECT_EQ(State(parvo), int(Enemy_States::Attack));
    EXPECT_TRUE(LineOfSight::deactive);
    EXPECT_FALSE(FindObject("/Caught")->IsActive());
    StepSeconds(0.55f);
    EXPECT_TRUE(FindObject("/Caught")->IsActive());
    EXPECT_LT(Distance(FindObject("/Caught")->transform->Position(), {9, 0, 8}), 0.01f);
}

TEST_F(Robbers, NeverSeeThroughWalls) {
    Start({{TaskName::HappyToSeeCar_Parvo1, 1}}, {{TaskName::WashingMachine_Dunsk1, 1}});
    StepFrames(2);
    // The porch's wall stands between the lawn and the hall.
    parvo->transform->SetPosition({9, 0.3f, 17});
    parvo->transform->SetEulerAngles({0, 180, 0});
    PutPlayer({9, 0, 12.5f});
    StepSeconds(1);
    EXPECT_FALSE(parvo->isAlert);
}

TEST_F(Robbers, LoseAPlayerWhoGetsOutOfSightAndGoBackToWork) {
    Start({{TaskName::HappyToSeeCar_Parvo1, 1}}, {{TaskName::WashingMachine_Dunsk1, 1}});
    StepFrames(2);
    FaceOnTheLawn(parvo, 8);
    ASSERT_GE(Until(1, [&] { return parvo->isAlert; }), 0);
    StepSeconds(0.3f);
    // The player slips round the back of the house, out of sight.
    PutPlayer({10, 0, 38});
    StepFrames();
    ASSERT_FALSE(parvo->Sight()->canSeePlayer(player));
    const float lost = Until(8, [&] { return !parvo->isAlert; });
    ASSERT_GT(lost, 0);
    EXPECT_FALSE(GameManager::Instance->isPlayerCaught);
    EXPECT_EQ(State(parvo), int(Enemy_States::LookAround));
    EXPECT_LT(Distance(parvo->transform->Position(), {9, 0, 4}), 1.3f);  // where he last saw him
    EXPECT_FALSE(parvo->target);

    // He looks round for five seconds, then walks back to his task.
    StepSeconds(4.5f);
    EXPECT_EQ(State(parvo), int(Enemy_States::LookAround));
    StepSeconds(1);
    EXPECT_EQ(State(parvo), int(Enemy_States::Walk));
    EXPECT_EQ(Doing(parvo), TaskName::HappyToSeeCar_Parvo1);
    EXPECT_LT(Distance(parvo->NavAgent->Destination(), {-2.5f, 0, 16.2f}), 0.5f);
}

// A trap in his way used to leave the robber observing it for good, so that he never finished another task.
TEST_F(Robbers, GoBackToTheirTasksAfterATrap) {
    PutPlayer({-8, 0, 2});
    Start({{TaskName::SearchingInFridge, 1}}, {{TaskName::WashingMachine_Dunsk1, 1}});
    StepSeconds(4);
    const auto trap = FindObject("/Trap");
    trap->transform->SetPosition(parvo->transform->Position());
    trap->SetActive(true);
    StepFrames(2);
    EXPECT_TRUE(parvo->wayPointMovement->enemyObservence);
    EXPECT_EQ(State(parvo), int(Enemy_States::FootStuckInTrap));
    trap->SetActive(false);
    StepSeconds(2.1f);
    EXPECT_FALSE(parvo->wayPointMovement->enemyObservence);
    EXPECT_EQ(State(parvo), int(Enemy_States::Walk));
    EXPECT_GT(Until(40, [&] { return State(parvo) == int(Enemy_States::SearchingFridge); }), 0);
}

// An item in his range that his level sends him to: he runs over to it with its walk set, and steps round it with its
// dodge set, its line said after its wait. A lure holds him against it.
TEST_F(Robbers, WalkOverToAnItemInRangeAndStepRoundIt) {
    PutPlayer({-8, 0, 2});
    Start({{TaskName::SearchingInFridge, 1}}, {{TaskName::WashingMachine_Dunsk1, 1}});
    StepSeconds(2);
    const auto rattle = FindObject("/Rattle");
    const auto eyes = ComponentOf<Vantrel_5::EnemyObservence>("/Burglars/Parvo/Body/Observation");
    rattle->transform->SetPosition(parvo->transform->Position() + Vec3(0, 0.2f, 0));
    rattle->SetActive(true);
    StepFrames(2);
    ASSERT_EQ(eyes->itemToObserve, rattle->Get<Vantrel_5::EnemyObserveableItem>());
    EXPECT_EQ(State(parvo), int(Enemy_States::Walk)) << "an item that is not a trap changes nothing by itself";

    const Vec3 spot = parvo->transform->Position() + Vec3(3, 0, 0);
    rattle->transform->SetPosition(spot);
    parvo->wayPointMovement->isDistracted = true;
    eyes->StartNavToEncounterVisibleItem();
    EXPECT_FALSE(FindObject("/Gift")->IsActive()) << "not while he is lured";
    parvo->wayPointMovement->isDistracted = false;
    eyes->StartNavToEncounterVisibleItem();
    StepFrames(2);
    EXPECT_EQ(State(parvo), int(Enemy_States::Run));
    EXPECT_FLOAT_EQ(parvo->NavAgent->speed, 3);
    EXPECT_TRUE(FindObject("/Gift")->IsActive());
    EXPECT_FALSE(eyes->Get<Collider>()->IsEnabled());
    ASSERT_GT(Until(5, [&] { return Distance(parvo->transform->Position(), spot) < 0.7f; }), 0);

    const auto voice = parvo->Get<LipSync>();
    eyes->DodgeVisibleItem();
    StepFrames(2);
    EXPECT_EQ(State(parvo), int(Enemy_States::LookAround));
    EXPECT_FALSE(FindObject("/Bow")->IsActive());
    StepSeconds(0.6f);
    EXPECT_EQ(voice->Clip(), Resources::Load<AudioClip>("RobberVoices/ParvoLaugh"));
    StepSeconds(0.5f);
    EXPECT_TRUE(FindObject("/Bow")->IsActive());
}

// When no random draw finds a task near the player, or a chain names a task that the catalogue lacks, the robber is
// still given one; when none is left to give, he waits and asks again.
TEST_F(Robbers, AlwaysFindANextTaskOrWaitForOne) {
    const auto& tasks = parvo->taskManager;
    tasks->maxDistanceFromPlayer = 0;  // every draw lies too far
    PutPlayer({3, 3.5f, 16});          // beside the loot sack
    Start({}, {});
    StepFrames(2);
    EXPECT_EQ(Doing(parvo), TaskName::SearchingChest1);  // the nearest that may be drawn

    for (const auto& meta : tasks->allTasksMeta)
        if (meta->taskName == TaskName::SetHair1) meta->previousTask = TaskName::Yawn;  // no such task here
    tasks->specificTasksInLevel = {{TaskName::SetHair1, 2}};
    EXPECT_EQ(tasks->GetNextTask()->taskName, TaskName::SetHair1);

    for (const auto& meta : tasks->allTasksMeta) meta->isIterative = false;
    tasks->specificTasksInLevel.clear();
    while (tasks->GetNextTask()) {
    }
    const int given = tasks->trackOfDoneTasks.Count();
    int drawable = 0;  // a level's opening task is given only by the level's script
    for (const auto& meta : tasks->allTasksMeta) drawable += !meta->IsLevelStartTask;
    EXPECT_EQ(given, drawable);
    parvo->wayPointMovement->MoveToNextTask();
    StepSeconds(3);
    EXPECT_EQ(tasks->trackOfDoneTasks.Count(), given);
    tasks->allTasksMeta[0]->isIterative = true;
    StepSeconds(1.1f);
    EXPECT_EQ(tasks->trackOfDoneTasks.Count(), given + 1);
}

// The play counts were read unchecked: a damaged record, or a level beyond it, faulted the robbers' start.
TEST(RobberPlayCounts, ReadADamagedRecordAsNoPlays) {
    struct Case {
        std::string stored;
        int level, unlocked, expectedLevel;
    };
    const Case cases[] = {
        {"[0,2,1,0,0,0,0,0,0,0,0,0,0,0,0]", 2, 4, 2 + 2 + 1},
        {"[3,3", 2, 2, 2},
        {"{\"plays\":1}", 3, 3, 3},
        {"[1,1]", 2, 2, 2 + 1},
        {"[1,1,1,1,1,1,1,1,1,1,1,1,1,1,1]", 20, 20, 20},
        {"[9,9,9,9,9,9,9,9,9,9,9,9,9,9,9]", 1, 1, 1 + 3},
    };
    for (const Case& each : cases) {
        LoadTestScene("- {name: Robber, EnemyAI: {}}");
        PreferenceManager::SetTrackOfLevelPlayIterations(each.stored);
        Constant::currentEpisode = 3;
        Preferences::SetInt("LevelLockedEP3", each.unlocked);
        Constant::CurrLevel = each.level;
        StepFrames();
        const auto ai = ComponentOf<EnemyAI>("Robber");
        EXPECT_EQ(ai->enemyAI_Level, each.expectedLevel) << each.stored;
        EXPECT_EQ(ai->levelPlayIterations.Count(), Constant::totalNumberOfLevels) << each.stored;
        ai->IncreaseLevelPlayIterations();
    }
}

// Lists of delays shorter than their lists, and prop indexes that the robber's props do not have, used to fault the
// lure half way; now what is missing waits no time and a bad index is passed over.
TEST_F(Robbers, PlayAPrankPointWhoseListsAreUneven) {
    PutPlayer({-8, 0, 2});
    Start({{TaskName::SearchingInFridge, 1}}, {{TaskName::WashingMachine_Dunsk1, 1}});
    StepFrames(2);
    const auto lure = ComponentOf<RedirectToMe>("/Lure");
    lure->objectsToEnableOnNavStart = {FindObject("/Gift"), FindObject("/Bow")};
    lure->timeForEnableObjectsOnNavStart = {0.5f};
    lure->enemyObjectsToEnableOnNavStart_Parvo = {EnemyHoldingItems_Parvo::tv_remote, EnemyHoldingItems_Parvo(40),
                                                  EnemyHoldingItems_Parvo(-1)};
    lure->animationOnStartNavigation = Enemy_States::Walk;
    lure->animationOnReachNavigationPoint = Enemy_States::LookAround;
    lure->navAgentSpeedToStartNavigation = 1.8f;
    lure->SetActive(true);
    StepFrames(2);
    EXPECT_TRUE(parvo->wayPointMovement->isDistracted);
    EXPECT_TRUE(FindObject("/Bow")->IsActive());
    EXPECT_FALSE(FindObject("/Gift")->IsActive());
    EXPECT_TRUE(parvo->enemyAnimationEvents->holdingItemsList[0]->IsActive());
    StepSeconds(0.5f);
    EXPECT_TRUE(FindObject("/Gift")->IsActive());
    // He walks to the point and plays its reaction there.
    EXPECT_GT(Until(40, [&] { return State(parvo) == int(Enemy_States::LookAround); }), 0);
    EXPECT_LT(Distance(parvo->transform->Position(), {8.3f, 0.3f, 20.5f}), 0.8f);
}

// A point switched off before its lure starts lures nobody and registers nothing; one switched off after it registered
// clears its own robber's registration and leaves the other robber's alone.
TEST_F(Robbers, APointSwitchedOffCancelsWhatItScheduledAndClearsOnlyItsOwnRegistration) {
    PutPlayer({-8, 0, 2});
    Start({{TaskName::SearchingInFridge, 1}}, {{TaskName::WashingMachine_Dunsk1, 1}});
    StepFrames(2);
    const auto& boost = boostManager::instance;
    const auto lure = ComponentOf<RedirectToMe>("/Lure");
    const auto dunskLure = ComponentOf<RedirectToMe>("/DunskLure");
    lure->waitTimeBeforeAction = 1;
    lure->SetActive(true);
    StepSeconds(0.1f);
    lure->SetActive(false);
    StepSeconds(1.5f);
    EXPECT_FALSE(boost->Current_Redirect_Point_Parvo);
    EXPECT_FALSE(parvo->wayPointMovement->isDistracted);

    dunskLure->SetActive(true);
    lure->SetActive(true);
    StepSeconds(0.3f);
    EXPECT_EQ(boost->Current_Redirect_Point_Parvo, lure);
    EXPECT_EQ(boost->Current_Redirect_Point_Dunsk, dunskLure);
    lure->SetActive(false);
    EXPECT_FALSE(boost->Current_Redirect_Point_Parvo);
    EXPECT_EQ(boost->Current_Redirect_Point_Dunsk, dunskLure);
}

// The manager shows the points of an identity, each after its own wait from the request; stopping the identity
// cancels what has not shown yet, and an identity without entries does nothing.
TEST_F(Robbers, TheRedirectPointsManagerShowsPointsByIdentityAfterTheirWaits) {
    PutPlayer({-8, 0, 2});
    Start({{TaskName::SearchingInFridge, 1}}, {{TaskName::WashingMachine_Dunsk1, 1}});
    StepFrames(2);
    const auto points = ComponentOf<RedirectPointsManager>("/Points");
    points->ShowRedirectPoint(SubIdentity::C);
    points->ShowRedirectPoint(SubIdentity::A);
    StepFrames(1);
    EXPECT_TRUE(FindObject("/Lure")->IsActive());
    EXPECT_FALSE(FindObject("/DunskLure")->IsActive());
    StepSeconds(1);
    points->StopRedirectPoint(SubIdentity::B);  // another identity's stop leaves these alone
    StepSeconds(1.05f);
    EXPECT_TRUE(FindObject("/DunskLure")->IsActive());

    points->ShowRedirectPoint(SubIdentity::B);
    StepSeconds(0.5f);
    points->StopRedirectPoint(SubIdentity::B);
    StepSeconds(1);
    EXPECT_FALSE(FindObject("/Prank")->IsActive());
    points->HideRedirectPointt(ComponentOf<RedirectToMe>("/Lure"));
    EXPECT_FALSE(FindObject("/Lure")->IsActive());
}

// A fading point takes the player out, goes to black, puts its robber at his start spot unseen with its objects on,
// and fades back within about two and a half seconds while he walks to it.
TEST_F(Robbers, AFadingPointPlacesItsRobberUnderTheBlackAndFadesBack) {
    Start({{TaskName::SearchingInFridge, 1}}, {{TaskName::WashingMachine_Dunsk1, 1}});
    StepFrames(2);
    const auto black = ComponentOf<Image>("/Blackout/Black");
    FindObject("/FadeLure")->SetActive(true);
    StepFrames(1);
    EXPECT_FALSE(player->IsActive());
    StepSeconds(0.5f);
    EXPECT_GT(black->color.a, 0.4f);
    EXPECT_GT(Distance(parvo->transform->Position(), {8.3f, 3.5f, 20.2f}), 1);
    ASSERT_GT(Until(1, [&] { return black->color.a >= 0.95f; }), 0);
    StepSeconds(0.1f);
    EXPECT_LT(Distance(parvo->transform->Position(), {8.3f, 3.5f, 20.2f}), 0.05f);
    EXPECT_TRUE(FindObject("/Bow")->IsActive());
    StepSeconds(1.6f);
    EXPECT_LE(black->color.a, 0.0f);
    EXPECT_TRUE(parvo->wayPointMovement->isDistracted);
    EXPECT_GE(Until(10, [&] { return State(parvo) == int(Enemy_States::LookAround); }), 0);
    EXPECT_LT(Distance(parvo->transform->Position(), {8.3f, 3.5f, 22.4f}), 0.8f);
    EXPECT_FALSE(player->IsActive());
}

// A lighter fading point without a black to fade places the robber at once, leaves the objects of the fade alone,
// can end his chase as it starts, and skips an object destroyed while its switch waits.
TEST_F(Robbers, ALighterFadingPointPlacesAtOnceAndEndsTheChase) {
    Start({{TaskName::HappyToSeeCar_Parvo1, 1}}, {{TaskName::WashingMachine_Dunsk1, 1}});
    StepFrames(2);
    FaceOnTheLawn(parvo, 6);
    ASSERT_GT(Until(1, [&] { return parvo->isAlert; }), 0);
    const auto point = FindObject("/FadeLure");
    point->Get<RedirectEnemyToMeUpdated>()->SetEnabled(false);
    const auto lighter = point->Add<RedirectEnemyToMeUpdatedContinueMovement>();
    lighter->positionOnRedirectStart = FindObject("/FadeStart")->transform;
    lighter->enableObjectsDuringFading = {FindObject("/Bow")};
    lighter->ShouldOffAlert = true;
    lighter->animationOnReachNavigationPoint = Enemy_States::LookAround;
    lighter->navAgentSpeedToStartNavigation = 1.8f;
    const auto doomed = GameObject::Create("Doomed");
    doomed->SetActive(false);
    lighter->objectsToEnableOnNavEnd = {doomed};
    lighter->timeForEnableObjectsOnNavEnd = {1};
    PutPlayer({-8, 0, 2});
    point->SetActive(true);
    StepFrames(1);
    EXPECT_LT(Distance(parvo->transform->Position(), {8.3f, 3.5f, 20.2f}), 0.05f);
    EXPECT_FALSE(FindObject("/Bow")->IsActive());
    StepSeconds(0.1f);
    EXPECT_FALSE(parvo->isAlert);
    EXPECT_TRUE(parvo->wayPointMovement->isDistracted);
    ASSERT_GT(Until(10, [&] { return State(parvo) == int(Enemy_States::LookAround); }), 0);
    Destroy(doomed);
    StepSeconds(1.5f);
    EXPECT_EQ(State(parvo), int(Enemy_States::LookAround));
}

// However often his count is set going (a skipped opening, a revive, a point), it falls once a second; when it runs
// out he strolls to where the player stands, stops within 5 of it, glares for 3 s and goes back to work, counting anew.
TEST_F(Robbers, WalkToAPlayerWhoHidesTooLongCountingOnceASecond) {
    PutPlayer({2.2f, 0.3f, 21.2f});
    Start({{TaskName::SearchingInFridge, 1}}, {{TaskName::WashingMachine_Dunsk1, 1}});
    StepFrames(2);
    parvo->Sight()->SetVolumeEnabled(false);
    const auto& mover = parvo->wayPointMovement;
    mover->remainingTimeValue = 6;
    for (int i = 0; i < 3; ++i) mover->ReduceCamera();
    EXPECT_EQ(mover->remainingTimeToMoveToPlayer, 6);
    StepSeconds(3.05f);
    EXPECT_EQ(mover->remainingTimeToMoveToPlayer, 3);
    ASSERT_GT(Until(3.1f, [&] { return mover->isMovingToPlayer; }), 0);
    StepFrames(1);
    EXPECT_EQ(State(parvo), int(Enemy_States::Walk));
    EXPECT_LT(Distance(parvo->NavAgent->Destination(), player->transform->Position()), 0.5f);
    ASSERT_GT(Until(40, [&] { return State(parvo) == int(Enemy_States::Idle); }), 0);
    EXPECT_LE(parvo->NavAgent->RemainingDistance(), 5);
    EXPECT_EQ(parvo->EnemyAnimator->GetInteger("FaceState"), int(Enemy_Face_States::AngryFace));
    EXPECT_GE(mover->remainingTimeToMoveToPlayer, 5);  // counting anew from the full count
    StepSeconds(3.1f);
    EXPECT_EQ(State(parvo), int(Enemy_States::Walk));
    EXPECT_FALSE(parvo->isAlert);
}

// A lure takes a robber off his task; a point that lets him go sends him on to his next task after its time.
TEST_F(Robbers, ALureDrawsARobberOffHisTaskAndLetsHimGoBackToWork) {
    PutPlayer({-8, 0, 2});
    Start({{TaskName::SearchingInFridge, 1}, {TaskName::SitAndWatchTV1, 2}}, {{TaskName::WashingMachine_Dunsk1, 1}});
    ASSERT_GT(Until(40, [&] { return State(parvo) == int(Enemy_States::SearchingFridge); }), 0);
    const auto lure = ComponentOf<RedirectToMe>("/Lure");
    lure->animationOnStartNavigation = Enemy_States::Walk;
    lure->navAgentSpeedToStartNavigation = 1.8f;
    lure->animationOnReachNavigationPoint = Enemy_States::LookAround;
    lure->shouldContinueMovementOnReachNavigation = true;
    lure->timeForDoingTask = 2;
    lure->SetActive(true);
    StepFrames(2);
    EXPECT_TRUE(parvo->wayPointMovement->isDistracted);
    EXPECT_EQ(State(parvo), int(Enemy_States::Walk));
    // The fridge's own time would have sent him on by now; the lure holds him until its reaction is done.
    ASSERT_GT(Until(30, [&] { return State(parvo) == int(Enemy_States::LookAround); }), 0);
    EXPECT_LT(Distance(parvo->transform->Position(), {8.3f, 0.3f, 20.5f}), 0.8f);
    StepSeconds(2.1f);
    EXPECT_FALSE(parvo->wayPointMovement->isDistracted);
    EXPECT_EQ(Doing(parvo), TaskName::SitAndWatchTV1);
    EXPECT_GT(Until(30, [&] { return State(parvo) == int(Enemy_States::SitAndWatchTV); }), 0);
}

// The events of the robbers' clips reach the model's receiver: the slip flashes pain over the face as he lands.
TEST_F(Robbers, TheirClipsEventsReachTheirReceivers) {
    PutPlayer({-8, 0, 2});
    StepFrames(2);
    Faults::Take();
    parvo->animationController->ChangeAnimationState(Enemy_States::FallWhileStealingClock_Parvo, 1,
                                                     Enemy_Face_States::IdleFace,
                                                     Enemy_Hold_Item_WithTwoHands::OneItem);
    StepSeconds(0.5f);
    EXPECT_NE(parvo->EnemyAnimator->StateName(5), "Pain");
    StepSeconds(0.2f);
    EXPECT_EQ(parvo->EnemyAnimator->StateName(5), "Pain");
    EXPECT_EQ(Faults::Take(), 0);
}

// On their rounds they murmur now and then, the first time after 12 s, never while the player stands beside them; a
// clip's yelp comes in the voice of the robber who plays it, Dunsk's from Dunsk.
TEST_F(Robbers, MurmurNowAndThenAndYelpInTheirOwnVoices) {
    PutPlayer({-8, 0, 2});
    Start({{TaskName::SearchingInFridge, 1}}, {{TaskName::WashingMachine_Dunsk1, 1}});
    const auto murmurs = [](const char* who) {
        List<Ref<AudioClip>> lines;
        for (int i = 1; i <= 10; ++i)
            lines.Add(Resources::Load<AudioClip>(fmt::format("RobberVoices/{}Murmur{}", who, i)));
        return lines;
    };
    const auto voice = [](const Ref<NeighbourController>& robber) { return robber->Get<LipSync>(); };
    const auto beside = GameObject::Create("Beside", dunsk->transform);
    dunsk->Get<RandomSounds>()->Target = beside;
    const float counted = dunsk->Get<RandomSounds>()->timeCounter;
    StepSeconds(11.9f);
    EXPECT_FALSE(voice(parvo)->Clip());
    StepSeconds(0.3f);
    EXPECT_TRUE(murmurs("Parvo").Contains(voice(parvo)->Clip()));
    EXPECT_TRUE(voice(parvo)->IsSpeaking());
    StepSeconds(20);
    EXPECT_FALSE(voice(dunsk)->Clip()) << "nobody murmurs with the player at his elbow";
    EXPECT_FLOAT_EQ(dunsk->Get<RandomSounds>()->timeCounter, counted);

    dunsk->GetInChildren<SituationSounds>()->AnimalTrap();
    EXPECT_EQ(voice(dunsk)->Clip(), Resources::Load<AudioClip>("RobberVoices/DunskPain"));
    EXPECT_TRUE(voice(dunsk)->IsSpeaking());
    EXPECT_NE(voice(parvo)->Clip(), Resources::Load<AudioClip>("RobberVoices/DunskPain"));
}

// A framing turns the rig about the vertical only and tilts both cameras within it.
TEST_F(Robbers, FrameTheirViewsByTurningTheRigAndTiltingTheCameras) {
    const auto& mover = parvo->wayPointMovement;
    mover->SetSecondaryCameraProperties({10, 90, 0}, {0, 1.5f, -2}, 50);
    EXPECT_LT(Distance(mover->SecondaryCamera->transform->LocalEulerAngles(), {0, 90, 0}), 0.01f);
    for (const auto& camera : {mover->secondaryCamera, mover->LargeSecondaryCamera}) {
        EXPECT_LT(Distance(camera->transform->LocalEulerAngles(), {10, 0, 0}), 0.01f);
        EXPECT_LT(Distance(camera->transform->LocalPosition(), {0, 1.5f, -2}), 0.001f);
        EXPECT_FLOAT_EQ(camera->fieldOfView, 50);
    }
}

// A shake jumps its camera about its place for its time, then puts it back and switches itself off.
TEST_F(Robbers, ACameraShakeShakesForItsTimeAndSettlesBack) {
    const auto camera = FindObject("/Player/Pivot/PlayerCam");
    const auto shake = camera->Add<CameraShake>();
    shake->SetEnabled(false);
    const Vec3 home = camera->transform->LocalPosition();
    shake->shakeDuration = 0.5f;
    shake->SetEnabled(true);
    float moved = 0;
    for (int frame = 0; frame < 20; ++frame) {
        StepFrames();
        const float off = Distance(camera->transform->LocalPosition(), home);
        EXPECT_LE(off, shake->shakeAmount + 0.0001f);
        moved = std::max(moved, off);
    }
    EXPECT_GT(moved, 0.01f);
    EXPECT_TRUE(shake->IsEnabled());
    StepSeconds(0.4f);
    EXPECT_FALSE(shake->IsEnabled());
    EXPECT_EQ(camera->transform->LocalPosition(), home);
}

// A follow camera stays at its offset while it sees its target, and climbs towards the point above it when a wall is
// in the way.
TEST_F(Robbers, AFollowCameraClimbsOverAWallBetweenItAndItsTarget) {
    const auto target = GameObject::Create("Target");
    target->transform->SetPosition({9, 1, 8});
    const auto follower = GameObject::Create("Follower");
    follower->transform->SetPosition({9, 3, 12});
    const auto follow = follower->Add<CameraMovement>();
    follow->player = target->transform;
    follow->relCameraPos = {0, 2, 4};
    follow->smooth = 30;
    StepSeconds(1);
    EXPECT_LT(Distance(follower->transform->Position(), {9, 3, 12}), 0.05f);
    // A wall across the lawn between the two.
    const auto wall = GameObject::Create("Wall");
    wall->transform->SetPosition({9, 2.5f, 10});
    wall->Add<BoxCollider>()->size = {4, 5, 0.2f};
    StepSeconds(1);
    EXPECT_GT(follower->transform->Position().y, 3.5f);
}

// A closing scene: behind a fade the double is put at his start and the live robbers go; he walks his chain, says the
// start line of a point that has no end lines, and wins the level at the last point.
TEST_F(Robbers, AClosingSceneWalksItsDoubleThroughItsPointsToTheWin) {
    PutPlayer({-8, 0, 2});
    Start({{TaskName::SearchingInFridge, 1}}, {{TaskName::WashingMachine_Dunsk1, 1}});
    StepFrames(2);
    FindObject("/Closing")->SetActive(true);
    StepSeconds(1.1f);
    const auto double_ = FindObject("/Double");
    EXPECT_TRUE(double_->IsActive());
    EXPECT_FALSE(parvo->IsActive());
    EXPECT_FALSE(dunsk->IsActive());
    EXPECT_TRUE(FindObject("/Walk1")->IsActive());
    const auto voice = double_->Get<LipSync>();
    ASSERT_GT(Until(10, [&] { return FindObject("/Walk2")->IsActive(); }), 0);
    EXPECT_LT(Distance(double_->transform->Position(), {9, 0, 8}), 0.1f);  // put on the point he reached
    StepSeconds(0.6f);
    EXPECT_EQ(voice->Clip(), Resources::Load<AudioClip>("RobberVoices/ParvoLaugh"));
    ASSERT_GT(Until(10, [&] { return !FindObject("/Walk2")->Get<BoxCollider>()->IsEnabled(); }), 0);
    EXPECT_FALSE(HUD::Instance->isLevelCompleted);
    StepSeconds(0.6f);
    EXPECT_TRUE(HUD::Instance->isLevelCompleted);
}

// The assistant shows the level's text for the first four episodes and keeps its own elsewhere, or beyond the table.
TEST_F(Robbers, TheAssistantShowsTheTextOfTheLevelInTheFirstFourEpisodes) {
    const auto helper = ComponentOf<Assistant>("/Helper");
    const auto line = ComponentOf<Text>("/Helper/Panel/Line");
    const int episode = Constant::currentEpisode, level = LevelSpawner::currentLevel;
    struct Case {
        int episode, level;
        std::string text;
    };
    for (const auto& [ep, number, text] :
         {Case{2, 6, "the scene's text"}, Case{5, 1, "the scene's text"},
          Case{2, 3, AssistantText::InstructionEp2()[2]}, Case{1, 1, AssistantText::InstructionEp1()[0]}}) {
        Constant::currentEpisode = ep;
        LevelSpawner::currentLevel = number;
        helper->ShowAssistant();
        EXPECT_EQ(line->text, text) << ep << " " << number;
        EXPECT_TRUE(FindObject("/Helper/Panel")->IsActive());
    }
    EXPECT_TRUE(line->text.starts_with("Take the push pins"));
    EXPECT_EQ(AssistantText::InstructionEp3().Count(), 10);
    EXPECT_EQ(AssistantText::InstructionEp4().Count(), 8);
    helper->EnableDisableSkipCinematicButton(true);
    EXPECT_TRUE(FindObject("/Helper/Skip")->IsActive());
    helper->SkipCinematic();
    EXPECT_FALSE(FindObject("/Helper/Skip")->IsActive());
    Constant::currentEpisode = episode;
    LevelSpawner::currentLevel = level;
}

// A cinematic's events switch its objects by index, passing over an index the list does not have, and set the pace.
TEST_F(Robbers, ACinematicsEventsSwitchItsObjectsByIndexAndSetThePace) {
    const auto events = GameObject::Create("Film")->Add<CinematicAnimationEvents>();
    events->objectsToShowAndHideDuringCinematic = {FindObject("/Gift"), FindObject("/Bow")};
    for (const int index : {-1, 2, 40}) events->ShowObject(index);
    EXPECT_FALSE(FindObject("/Gift")->IsActive());
    EXPECT_FALSE(FindObject("/Bow")->IsActive());
    events->ShowObject(1);
    EXPECT_TRUE(FindObject("/Bow")->IsActive());
    events->HideObject(1);
    EXPECT_FALSE(FindObject("/Bow")->IsActive());
    events->sfxAudioSource = parvo->Get<AudioSource>();
    events->SetTimeScale(0.5f);
    EXPECT_FLOAT_EQ(Time::Scale(), 0.5f);
    EXPECT_FLOAT_EQ(events->sfxAudioSource->pitch, 0.5f);
    events->SetTimeScale(1);
}

// Each robber holds the cast's props, one for each of his prop names and in their order.
TEST_F(Robbers, HoldTheCastsPropsInTheOrderOfTheirNames) {
    const auto& parvoProps = parvo->enemyAnimationEvents->holdingItemsList;
    const auto& dunskProps = dunsk->enemyAnimationEvents->holdingItemsList;
    ASSERT_GE(parvoProps.Count(), int(EnemyHoldingItems_Parvo::Sweating) + 1);
    ASSERT_GE(dunskProps.Count(), int(EnemyHoldingItems_Dunsk::Strawberry) + 1);
    for (const auto prop : EnumValues<EnemyHoldingItems_Parvo>())
        EXPECT_EQ(parvoProps[int(prop)]->name, EnumName(prop));
    for (const auto prop : EnumValues<EnemyHoldingItems_Dunsk>())
        EXPECT_EQ(dunskProps[int(prop)]->name, EnumName(prop));
    EXPECT_EQ(parvoProps.Count(), EnumValues<EnemyHoldingItems_Parvo>().Count());
    EXPECT_EQ(dunskProps.Count(), EnumValues<EnemyHoldingItems_Dunsk>().Count());
    // A clip's sweat shows the sweat.
    parvo->enemyAnimationEvents->EnableSweating();
    EXPECT_TRUE(parvoProps[int(EnemyHoldingItems_Parvo::Sweating)]->ActiveSelf());
}

// In the first episode Dunsk is there and works, but nobody sees him and he sees nobody, even after his sight is reset.
TEST_F(Robbers, DunskHiddenInTheFirstEpisodeNeitherShowsNorSees) {
    Open(1);
    Start({{TaskName::SearchingInFridge, 1}}, {{TaskName::WashingMachine_Dunsk1, 1}});
    EXPECT_EQ(FindObject("/Burglars/Dunsk/Body/Model")->layer, Layers::Named("Dunsk"));
    EXPECT_EQ(FindObject("/Burglars/Parvo/Body/Model")->layer, 0);
    // A prop he shows later is hidden with him, and Parvo's stay in sight.
    const auto phone = dunsk->enemyAnimationEvents->holdingItemsList[int(EnemyHoldingItems_Dunsk::MobilePhone)];
    phone->SetActive(true);
    EXPECT_EQ(phone->layer, Layers::Named("Dunsk"));
    EXPECT_EQ(parvo->enemyAnimationEvents->holdingItemsList[0]->layer, 0);
    EXPECT_FALSE(FindObject("/Burglars/Dunsk/Body/CameraRig/Small")->IsActive());
    EXPECT_TRUE(FindObject("/Burglars/Parvo/Body/CameraRig/Small")->IsActive());
    dunsk->Sight()->ResetMeMethod(0);
    StepSeconds(1.5f);
    FaceOnTheLawn(dunsk, 5);
    StepSeconds(1);
    EXPECT_FALSE(dunsk->isAlert);
    EXPECT_FALSE(dunsk->Sight()->Get<BoxCollider>()->IsEnabled());
}

// The level's last point calls the hidden Dunsk on: once Parvo reaches it, Dunsk is in sight again, though he still
// sees nobody.
TEST_F(Robbers, TheLastShotOfTheFirstEpisodeBringsDunskIntoSight) {
    Open(1);
    PutPlayer({-8, 0, 2});
    Start({{TaskName::SitAndWatchTV1, 1}}, {{TaskName::WashingMachine_Dunsk1, 1}});
    StepSeconds(3);
    const auto model = FindObject("/Burglars/Dunsk/Body/Model");
    ASSERT_EQ(model->layer, Layers::Named("Dunsk"));
    ComponentOf<RedirectToMe>("/Prank")->redirectForFinalCinematic = true;
    FindObject("/Prank")->SetActive(true);
    ASSERT_GT(Until(40, [&] { return State(parvo) == int(Enemy_States::LookAround); }), 0);
    EXPECT_EQ(model->layer, 0);
    EXPECT_FALSE(dunsk->Sight()->Get<BoxCollider>()->IsEnabled());
}

// The prank's last step: its point lures Parvo off his task, he walks to it, reacts in his full-screen view, and the
// level is won.
TEST_F(Robbers, WinTheLevelWhenTheLuredRobberReachesThePrank) {
    PutPlayer({-8, 0, 2});
    Start({{TaskName::SitAndWatchTV1, 1}}, {{TaskName::WashingMachine_Dunsk1, 1}});
    StepSeconds(3);
    FindObject("/Prank")->SetActive(true);
    StepFrames(2);
    EXPECT_TRUE(parvo->wayPointMovement->isDistracted);
    EXPECT_LT(Distance(parvo->NavAgent->Destination(), {14, 0.3f, 22.5f}), 0.3f);
    ASSERT_GT(Until(40, [&] { return State(parvo) == int(Enemy_States::LookAround); }), 0);
    EXPECT_EQ(parvo->EnemyAnimator->GetInteger("FaceState"), int(Enemy_Face_States::PainFace));
    EXPECT_TRUE(FindObject("/Burglars/Parvo/Body/CameraRig/Full")->IsActive());
    EXPECT_FALSE(HUD::Instance->isLevelCompleted);
    StepSeconds(2.1f);
    EXPECT_TRUE(HUD::Instance->isLevelCompleted);
}

// A robber who already stands in the point as it is enabled reacts at once, and the lure that was still to begin
// comes before the reaction: it neither sends him walking afterwards nor puts his walking face back on.
TEST_F(Robbers, ARobberStandingInThePointKeepsHisReaction) {
    PutPlayer({-8, 0, 2});
    Start({{TaskName::SitAndWatchTV1, 1}}, {{TaskName::WashingMachine_Dunsk1, 1}});
    StepSeconds(3);
    const auto prank = ComponentOf<RedirectToMe>("/Prank");
    prank->waitTimeBeforeAction = 0.5f;
    prank->faceAnimationOnStartNavigation = Enemy_Face_States::HappyFace;
    parvo->transform->SetPosition({14, 0.3f, 22.5f});
    FindObject("/Prank")->SetActive(true);
    ASSERT_GT(Until(0.4f, [&] { return State(parvo) == int(Enemy_States::LookAround); }), 0);
    StepSeconds(1);
    EXPECT_EQ(State(parvo), int(Enemy_States::LookAround));
    EXPECT_EQ(parvo->EnemyAnimator->GetInteger("FaceState"), int(Enemy_Face_States::PainFace));
    EXPECT_TRUE(parvo->wayPointMovement->isDistracted);
    StepSeconds(1.2f);
    EXPECT_TRUE(HUD::Instance->isLevelCompleted);
}

// A chained reaction: Parvo's reaction sets Dunsk off to a point of his own whose HUD flags are clear. While Parvo's
// full view is up, neither Dunsk's walk nor his reaction brings the buttons or the tray back over it, and the
// booster's button is away too; over the player's own view a point does bring them back.
TEST_F(Robbers, ASecondRobbersPointKeepsTheHudAwayWhileTheFirstOnesReactionIsFilmed) {
    PutPlayer({-8, 0, 2});
    Start({{TaskName::SitAndWatchTV1, 1}}, {{TaskName::WashingMachine_Dunsk1, 1}});
    StepSeconds(3);
    const auto& hud = HUD::Instance;
    const auto booster = FindObject("/BoosterCanvas")->Get<Canvas>();
    const auto hudShown = [&] {
        return hud->HUDITems->IsActive() || hud->InventoryTrayCanvas->IsEnabled() || booster->IsEnabled();
    };
    const auto second = ComponentOf<RedirectToMe>("/DunskLure");
    second->animationOnStartNavigation = Enemy_States::Walk;
    second->navAgentSpeedToStartNavigation = 1.8f;
    second->animationOnReachNavigationPoint = Enemy_States::LookAround;

    hud->ToggleHudItems(false);
    hud->ToggleInventoryTrayCanvas(false);
    FindObject("/Lure")->SetActive(true);
    StepFrames(2);
    EXPECT_TRUE(hudShown());
    FindObject("/Lure")->SetActive(false);

    const auto first = ComponentOf<RedirectToMe>("/Prank");
    first->shouldLevelComplete = false;
    first->objectsToEnableOnNavEnd = {second->object};
    first->timeForEnableObjectsOnNavEnd = {0.5f};
    first->SetActive(true);
    ASSERT_GT(Until(40, [&] { return State(parvo) == int(Enemy_States::LookAround); }), 0);
    ASSERT_TRUE(FindObject("/Burglars/Parvo/Body/CameraRig/Full")->IsActive());
    bool shownMeanwhile = false;
    const float reacted = Until(40, [&] {
        shownMeanwhile = shownMeanwhile || hudShown();
        return State(dunsk) == int(Enemy_States::LookAround);
    });
    ASSERT_GT(reacted, 0);
    StepSeconds(1);
    EXPECT_FALSE(shownMeanwhile || hudShown());
}

// Shrinking the opening's full-screen view sets the walk-to-player count from the plays of the level: a level beyond
// the record counts no plays.
TEST_F(Robbers, StartTheirCountFromThePlaysOfAnyLevel) {
    parvo->Get<EnemyAI>()->levelPlayIterations = {0, 0, 0, 2};
    for (const auto& [level, count] : {std::pair{4, 80 - 4 * 2}, {3, 80}, {40, 80}}) {
        Constant::CurrLevel = level;
        parvo->wayPointMovement->ReduceCamera();
        EXPECT_EQ(parvo->wayPointMovement->remainingTimeToMoveToPlayer, count) << level;
    }
}

}  // namespace

namespace {

// The bathing scene: behind the fade the double walks to the first point and says one of its lines, whose delays are
// missing, at once; his start line too. After that point's time he goes on to the second, which wins the level.
TEST_F(Robbers, TheBathingSceneWalksItsDoubleToTheFirstPointAndOnToTheSecond) {
    PutPlayer({-8, 0, 2});
    StepFrames(2);
    FindObject("/Bathing")->SetActive(true);
    StepSeconds(1.1f);
    const auto bather = FindObject("/Bather");
    const auto voice = bather->Get<LipSync>();
    EXPECT_FALSE(parvo->IsActive());
    EXPECT_EQ(voice->Clip(), Resources::Load<AudioClip>("RobberVoices/ParvoMurmur1"));
    ASSERT_GT(Until(10, [&] { return !FindObject("/Tub1")->Get<BoxCollider>()->IsEnabled(); }), 0);
    StepFrames(2);
    EXPECT_EQ(voice->Clip(), Resources::Load<AudioClip>("RobberVoices/ParvoLaugh"));
    EXPECT_FALSE(FindObject("/Tub2")->IsActive());
    StepSeconds(1.1f);
    EXPECT_TRUE(FindObject("/Tub2")->IsActive());
    EXPECT_FALSE(bather->Get<BathingWayPointMovement>()->NextTask);
    ASSERT_GT(Until(10, [&] { return !FindObject("/Tub2")->Get<BoxCollider>()->IsEnabled(); }), 0);
    EXPECT_NE(voice->Clip(), Resources::Load<AudioClip>("RobberVoices/ParvoAnger"));  // one line a point
    StepSeconds(0.6f);
    EXPECT_TRUE(HUD::Instance->isLevelCompleted);
    // His clips put him in the tub and let the steam out.
    const auto mover = bather->Get<BathingWayPointMovement>();
    mover->SetTeacherTransformInBathTub();
    mover->EnableSteamFromMouth();
    EXPECT_LT(Distance(mover->endCineEnemyAnimator->transform->Position(), {2, 0.4f, 8}), 0.01f);
    EXPECT_TRUE(FindObject("/Steam")->IsActive());
}

// A cinematic piece comes in from the resources on the frame after the spawner starts, placed under its point.
TEST_F(Robbers, ACinematicPieceIsBroughtInUnderItsPoint) {
    FindObject("/Spawner")->SetActive(true);
    StepFrames(1);
    const auto holder = FindObject("/Holder")->transform;
    const int before = holder->ChildCount();
    StepFrames(2);
    ASSERT_EQ(holder->ChildCount(), before + 1);
    EXPECT_EQ(holder->Child(before)->LocalPosition(), Vec3(0));
}

// The clips' events on the face, the cake and the camera, and the places they name that the list lacks.
TEST_F(Robbers, TheirFaceCakeAndCameraEventsDoWhatTheySay) {
    const auto events = parvo->enemyAnimationEvents;
    Faults::Take();
    const auto bare = GameObject::Create("Bare")->Add<AnimationEvents>();
    for (auto event : {&AnimationEvents::EnableStickInParvoHand, &AnimationEvents::EnableWarewolfRemote,
                       &AnimationEvents::EnableSweating, &AnimationEvents::JewellaryBoxPositionOnThrow,
                       &AnimationEvents::UpdateGlassPosition, &AnimationEvents::ThrowCup})
        (bare.Pointer()->*event)();
    bare->ThrowItemWhileSearching(1);
    auto cake = Resources::Create<Material>();
    events->cakeOnFace_Material = cake;
    events->cakeSplattersOnFace = FindObject("/Gift");
    events->ShowCakeOnFace();
    EXPECT_FLOAT_EQ(cake->opacity, 0.4f);
    EXPECT_TRUE(FindObject("/Gift")->IsActive());
    events->VanishCakeFromFace();
    StepFrames(1);
    EXPECT_NEAR(cake->opacity, 0.3f, 1e-4f);
    StepSeconds(1);
    EXPECT_FLOAT_EQ(cake->opacity, 0);
    EXPECT_FALSE(FindObject("/Gift")->IsActive());
    // The plug's shot saved twice returns to the plug's shot.
    const auto camera = parvo->cameraForFullScreenReaction->transform;
    events->ChangeCameraAngleDuringPlug();
    events->ChangeCameraAngleDuringPlug();
    camera->SetLocalPosition({1, 2, 3});
    events->ReturnToOrignalPosition();
    EXPECT_LT(Distance(camera->LocalPosition(), {0.067f, 0.289f, -1.017f}), 1e-4f);
    // A burp of 0 hides it and plays nothing; the dusting cloth is only episode 1's.
    events->burpEffect = FindObject("/Bow");
    events->burpEffect->SetActive(true);
    events->ShowBurpEffect(0);
    EXPECT_FALSE(FindObject("/Bow")->IsActive());
    events->DustingCloth = FindObject("/Bow");
    events->EnableDustingCloth();
    EXPECT_FALSE(FindObject("/Bow")->IsActive());
    EXPECT_EQ(Faults::Take(), 0);
}

}  // namespace
