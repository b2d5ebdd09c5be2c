/*
 * Plays the teaser scene through a simulated Driver that steps game time and sends taps, swipes
 * and drags, then checks what she does and what is stored. Helpers read two sides of the same
 * state: the reaction her animator is asked for, and the prop counts as saved, which tests compare
 * with the counts held in memory. Much of the checked state is static, such as health, the idle
 * count and the isItemApplying flag that holds input off while a reaction or the end of time runs.
 * Stored preferences decide how a visit starts, so tests write them before opening the scene.
 * Limits are in seconds of game time and are often part of the check: a short one proves that
 * something happens at once.
 */
#include <gtest/gtest.h>

#include "career/frontend/fortune_wheel.hpp"
#include "career/frontend/rewards.hpp"
#include "career/teaser/animation_events.hpp"
#include "career/teaser/mode_shell.hpp"
#include "career/teaser/prop_stock.hpp"
#include "career/teaser/props.hpp"
#include "career/teaser/teacher.hpp"
#include "services/constants/constant.hpp"
#include "services/prefs/preference_manager.hpp"
#include "tests/players/career.hpp"
#include "tests/players/teaser.hpp"
#include "tests/support/earlier_run.hpp"

namespace {

// Gives the reaction last asked for, not the clip that is playing; the cut-in test reads
// StateName() for that. The events object is looked up on each call, so no pointer is kept across
// a scene change.
int State() { return Find<TeaserAnimationEvents>()->teacherAnimator->GetInteger("State"); }

// Steps until her animator is asked for that reaction; a reaction is asked for only until its clip ends.
bool Reacts(Driver& game, TeaserModeAnimations reaction, float limit = 4) {
    // Call this straight after the input, since a long step in between could run past the clip and
    // miss the request. Tests of an immediate reaction pass 0.2 in place of the default.
    return game.StepUntil([&] { return State() == static_cast<int>(reaction); }, limit);
}

// Reads the saved records, not TeaserInventoryManager::itemQuantities, so a use that changed the
// tray in memory but was not saved shows up here. The position in the list is the prop's stock
// slot.
List<int> StoredCounts() {
    List<int> counts;
    for (const ObjectInfo& prop : GlobalInventory::GetDataFromJson()) counts.push_back(prop.quantity);
    return counts;
}

List<std::string> TutorialEvents(Driver& game) {
    List<std::string> steps;
    // Other events are dropped and the order is kept, so a test can compare the whole sequence
    // exactly.
    for (const std::string& name : game.TakeEventNames())
        if (name.starts_with("TeaserMode:Tutorial:")) steps.push_back(name);
    return steps;
}

// A second visit: the first one, with its tutorial, was played before.
void OpenSecondVisit(Driver& game) {
    // Must come before the scene opens: the visit reads this flag as it starts and would otherwise
    // run the tutorial.
    PreferenceManager::SetTeaserModeFirstEntry(false);
    teaser::OpenFromMenu(game);
}

TEST(TeaserMode, FirstVisitByTouchTutorialThenTimeOverIntoTheCareer) {
    Driver game;
    teaser::OpenFromMenu(game);
    const auto controller = Find<TeaserModeUIController>();
    ASSERT_TRUE(controller->Tutorial->IsActive());
    EXPECT_FALSE(PreferenceManager::GetTeaserModeFirstEntry()) << "stored as the visit starts";

    teaser::PlayTutorial(game);
    EXPECT_EQ(
        TutorialEvents(game),
        (List<std::string>{"TeaserMode:Tutorial:HitOnBelly:Start", "TeaserMode:Tutorial:HitOnBelly:Complete",
                           "TeaserMode:Tutorial:HitOnFace:Start", "TeaserMode:Tutorial:HitOnFace:Complete",
                           "TeaserMode:Tutorial:SlapOnFace:Start", "TeaserMode:Tutorial:SlapOnFace:Complete",
                           "TeaserMode:Tutorial:SelectChalk:Start", "TeaserMode:Tutorial:SelectChalk:Complete",
                           "TeaserMode:Tutorial:HitChalkOnFace:Start", "TeaserMode:Tutorial:HitChalkOnFace:Complete"}));
    EXPECT_EQ(TeaserModeHealth::health, 40) << "the tutorial's punches and slap cost nothing";
    EXPECT_FALSE(controller->Tutorial->IsActive());

    // A player new to the career has sixty seconds after the last step.
    game.Step(58);
    // Together with the next wait this pins the limit: no popup at 58 s, and one by 62 s.
    EXPECT_FALSE(controller->timeOverPopup->IsActive());
    ASSERT_TRUE(game.StepUntil([&] { return controller->timeOverPopup->IsActive(); }, 4));
    EXPECT_TRUE(TeaserModeUIController::isItemApplying);
    EXPECT_EQ(State(), static_cast<int>(TeaserModeAnimations::YourTimeIsOver));
    teaser::Tap(game, "Face");
    EXPECT_EQ(TeaserModeHealth::health, 40) << "the time is over: she takes no more";

    game.TapWhenReady("ButtonRow/PlayCareer");
    ASSERT_TRUE(game.StepUntilScene("LoadingScene"));
    // Compared with the stored progress of the current episode rather than a fixed number, as the
    // career goes on from the level the player has reached.
    EXPECT_EQ(Constant::CurrLevel, PreferenceManager::getLevelLockingIndexEP(Constant::currentEpisode));
}

// A player who has never played a level sees the career's story first, which goes on to the first level.
TEST(TeaserMode, ANewPlayersTimeOverShowsTheCareersStoryFirst) {
    Driver game;
    teaser::OpenFromMenu(game);
    Stored<bool>{"is_Game_Played_First_Time"}.Set(true);
    teaser::PlayTutorial(game);
    game.TapWhenReady("ButtonRow/PlayCareer", 65);
    // The 65 s allowed for the button above covers the sixty seconds that must run out before the
    // popup offers it.
    EXPECT_TRUE(Find<TeaserModeUIController>()->storyBoard->IsActive());
    // The flag is already cleared while the story is on view, before Skip is tapped.
    EXPECT_FALSE(PreferenceManager::GetIsGamePlayedFirstTime());
    // It stands over the waiting screen, and its Skip goes on at once.
    game.TapWhenReady("StoryBoard/Skip", 5);
    // The two-second limit is the actual check here: a story that ran on after Skip would fail it.
    ASSERT_TRUE(game.StepUntilScene("LoadingScene", 2));
    EXPECT_EQ(Constant::CurrLevel, 1);
}

TEST(TeaserMode, APlayerFurtherOnInTheCareerHasNoTimeLimitAfterTheTutorial) {
    Driver game;
    PreferenceManager::setLevelLockingIndexEP(2, 3);
    teaser::OpenFromMenu(game);
    teaser::PlayTutorial(game);
    game.Step(65);
    // At 65 s the sixty-second limit would have passed, so a popup here would mean that the stored
    // progress was ignored.
    EXPECT_FALSE(Find<TeaserModeUIController>()->timeOverPopup->IsActive());
    EXPECT_FALSE(TeaserModeUIController::isItemApplying);
}

TEST(TeaserMode, SlapsTapsAndHitsByBodyPart) {
    Driver game;
    OpenSecondVisit(game);
    EXPECT_FALSE(Find<TeaserModeUIController>()->Tutorial->IsActive());
    game.Step(2.5f);

    // A swipe away from her face never slaps; one towards it does, once.
    teaser::SwipeAway(game, true);
    EXPECT_EQ(TeaserModeHealth::health, 40);
    teaser::Slap(game, true);
    EXPECT_TRUE(Reacts(game, TeaserModeAnimations::SlapFromLeft, 0.2f));
    // The exact costs are traced from a full 40: each slap takes 3 (37, 34), the belly punch 3
    // (31) and the face punch 5 (26).
    EXPECT_EQ(TeaserModeHealth::health, 37);
    teaser::Slap(game, false);
    EXPECT_TRUE(Reacts(game, TeaserModeAnimations::SlapFromRight, 0.2f));
    EXPECT_EQ(TeaserModeHealth::health, 34);

    teaser::Tap(game, "Body");
    EXPECT_TRUE(Reacts(game, TeaserModeAnimations::PunchOnBelly, 0.2f));
    EXPECT_EQ(TeaserModeHealth::health, 31);
    teaser::Tap(game, "Face");
    EXPECT_TRUE(Reacts(game, TeaserModeAnimations::PunchOnFace, 0.2f));
    EXPECT_EQ(TeaserModeHealth::health, 26);
    // She gets it back, one a second.
    game.Step(5);
    // Five seconds give 26 + 5 = 31; 30 is accepted too, because the one-second ticks need not
    // line up with the step.
    EXPECT_GE(TeaserModeHealth::health, 30);
    EXPECT_LE(TeaserModeHealth::health, 31);

    // Leg hits: the fifth in one two-second window is a high hit, which holds her for 3 s.
    bool high = false;
    // More than five taps may be needed, because the two-second window can run out partway and the
    // count then starts again. If it ends after two taps, for example, the high hit comes on the
    // seventh. Until then each tap must give the low hit.
    for (int hit = 0; hit < 10 && !high; ++hit) {
        teaser::Tap(game, "LeftLeg");
        high = State() == static_cast<int>(TeaserModeAnimations::LeftFootHighHit);
        if (!high) EXPECT_EQ(State(), static_cast<int>(TeaserModeAnimations::LeftFootLowHit));
    }
    ASSERT_TRUE(high);
    // The count is cleared by the high hit itself, so the next one needs a full five again.
    EXPECT_EQ(TeaserModeHealth::leftFootHitCount, 0);
    EXPECT_TRUE(TeaserModeUIController::isItemApplying);
    ASSERT_TRUE(teaser::WaitUntilFree(game, 3.5f));

    // Enough face hits bring her down; she is back to full at once and takes nothing for 5 s.
    for (int hit = 0; hit < 10 && State() != static_cast<int>(TeaserModeAnimations::Fall); ++hit)
        teaser::Tap(game, "Face");
    // At 5 a hit, eight face hits empty even a full 40, so ten tries leave room for the health she
    // regains meanwhile. The loop stops at the fall, as a further tap would be one she ignores.
    ASSERT_EQ(State(), static_cast<int>(TeaserModeAnimations::Fall));
    EXPECT_EQ(TeaserModeHealth::health, 40);
    teaser::Tap(game, "Face");
    EXPECT_EQ(TeaserModeHealth::health, 40);
    EXPECT_TRUE(teaser::WaitUntilFree(game, 5.5f));
    EXPECT_GE(game.Elapsed(), 0);
}

// One row of the table below: what to pick, where to throw it, and what must follow. Dance1 stands
// for any of the three dances, which the test checks with ReactsToDance.
struct PropUse {
    const char* prop;
    const char* zone;  // where the tap throws it, or nothing for a prop that acts by itself
    TeaserModeAnimations reaction;
    int slot;  // its stock slot, or -1 for a free one
};

// Every prop of the tray, each used on her by touch, in the tray's order.
const PropUse kEveryProp[] = {
    {"Chalk", "Face", TeaserModeAnimations::ChalkOnFace, -1},
    {"Paper", "Body", TeaserModeAnimations::PaperOnBody, -1},
    {"Egg", "Face", TeaserModeAnimations::EggOnFace, 0},
    {"Cake", "Body", TeaserModeAnimations::CakeOnBody, 1},
    {"BurgerBomb", nullptr, TeaserModeAnimations::BombReaction, 2},
    {"ElectricShock", nullptr, TeaserModeAnimations::DefibrillatorReaction, 3},
    {"Cockroaches", nullptr, TeaserModeAnimations::CockroachReaction, 4},
    {"IceBucket", nullptr, TeaserModeAnimations::IceBucketReaction, 5},
    {"Dance", nullptr, TeaserModeAnimations::Dance1, 6},
    {"Rat", nullptr, TeaserModeAnimations::RatReaction, 7},
    {"FacePaint", nullptr, TeaserModeAnimations::FacePaintReaction, 8},
    {"GiftBoxWithPunch", nullptr, TeaserModeAnimations::GiftBoxRection, 9},
    {"HoneyBeeHive", nullptr, TeaserModeAnimations::HoneyBeeReaction, 10},
    {"SlingShot", "Face", TeaserModeAnimations::SlingShotReactionOnFace, 11},
    {"RevolvingChair", nullptr, TeaserModeAnimations::RevolvingChairReaction, 12},
};

// The dance she does may be any of three, so a single expected value as in Reacts would not do.
// The range test relies on Dance1 to Dance3 being consecutive enum values.
bool ReactsToDance(Driver& game) {
    return game.StepUntil(
        [] {
            const int state = State();
            return state >= static_cast<int>(TeaserModeAnimations::Dance1) &&
                   state <= static_cast<int>(TeaserModeAnimations::Dance3);
        },
        4);
}

TEST(TeaserMode, EveryPropByTouchWithItsReactionAndTheStockSavedAtOnceAndAfterARestart) {
    // Declared before both runs so that the folder outlives them; it is the one thing that carries
    // the stock from the first run to the second.
    TemporaryFolder data;
    PlayEarlierRun({.dataFolder = data.Path()}, [&](Driver& game) {
        OpenSecondVisit(game);
        const auto controller = Find<TeaserModeUIController>();
        // The table has fifteen props, of which Chalk and Paper are free, leaving thirteen with a
        // slot, 0 to 12.
        ASSERT_EQ(StoredCounts().Count(), 13);
        game.Step(2.5f);
        for (const PropUse& use : kEveryProp) {
            SCOPED_TRACE(use.prop);
            // Taken afresh for each prop, so a wrong count for one does not make all the later
            // ones fail as well.
            const List<int> before = StoredCounts();
            teaser::Pick(game, use.prop);
            ASSERT_TRUE(controller->IsAnyObjectEnabled);
            if (use.zone) {
                // A leg refuses a thrown prop: nothing is used and the next tap goes through.
                teaser::Tap(game, "LeftLeg");
                EXPECT_FALSE(TeaserModeUIController::isItemApplying);
                EXPECT_EQ(StoredCounts(), before);
                teaser::Tap(game, use.zone);
            }
            if (use.reaction == TeaserModeAnimations::Dance1)
                EXPECT_TRUE(ReactsToDance(game));
            else
                EXPECT_TRUE(Reacts(game, use.reaction, 5));
            List<int> expected = before;
            // For Cockroaches, slot 4, just the fifth count drops by one. For Chalk, slot -1, the
            // list must stay as it was.
            if (use.slot >= 0) expected[use.slot] -= 1;
            // Checked while the reaction has only begun and the prop is still out, so a save put
            // off until the prop is cleared away would fail.
            EXPECT_EQ(StoredCounts(), expected) << "saved at once";
            if (use.reaction == TeaserModeAnimations::RevolvingChairReaction) {
                // She nods off; a quick swipe spins her.
                game.Step(2);
                game.Drag({640, 400}, {1000, 400}, 0.1f);
            }
            // The prop being put away and her being free again are waited for separately; both
            // must hold before the next pick, or its taps could fall into the blocked time.
            ASSERT_TRUE(game.StepUntil([&] { return !controller->IsAnyObjectEnabled; }, 20));
            ASSERT_TRUE(teaser::WaitUntilFree(game));
            game.Step(0.5f);
        }
        EXPECT_EQ(TeaserModeHealth::health, 40) << "props cost no health";
        game.TapWhenReady("TeaserScreen/Back");
        game.TapWhenReady("ButtonRow/Leave");
        ASSERT_TRUE(game.StepUntilScene("Menu"));
    });

    Driver game({.dataFolder = data.Path()});
    career::OpenMenu(game);
    career::DismissMenuOffers(game);
    List<int> expected;
    // Objects gives the starting quantities, and the first run used each slotted prop exactly
    // once, so every saved count must be one lower.
    for (const ObjectInfo& prop : GlobalInventory::globalInventoryInstance->Objects)
        expected.push_back(prop.quantity - 1);
    // Checked in the menu first, which shows what the restart read from disk; after entering, the
    // tray's own counts must match the same list.
    EXPECT_EQ(StoredCounts(), expected);
    teaser::Enter(game);
    EXPECT_EQ(TeaserInventoryManager::itemQuantities, expected);
}

// Left alone she yawns when the idle count reaches 10 and knocks on the view when it passes 18.
TEST(TeaserMode, LeftAloneSheYawnsThenKnocksOnTheView) {
    Driver game;
    OpenSecondVisit(game);
    teaser::Tap(game, "Body");
    // The tap restarts the idle count, so both reactions are timed from here.
    const double contact = game.Elapsed();
    ASSERT_TRUE(Reacts(game, TeaserModeAnimations::Yawn, 13));
    // The count goes up about once a second: 10 falls between 9.9 and 11.1 s. The knock needs the
    // count past 18, so it comes at 19, between 18.9 and 20.1 s.
    EXPECT_NEAR(game.Elapsed() - contact, 10.5, 0.6);
    ASSERT_TRUE(Reacts(game, TeaserModeAnimations::Knock, 11));
    EXPECT_NEAR(game.Elapsed() - contact, 19.5, 0.6);
    const auto camera = Camera::Main();
    // The view rests at 60 degrees and is pushed in to 54; the 0.01 margins allow for float easing
    // that stops just short.
    ASSERT_TRUE(game.StepUntil([&] { return camera->fieldOfView <= 54.01f; }, 3)) << "pushed in";
    ASSERT_TRUE(game.StepUntil([&] { return camera->fieldOfView >= 59.99f; }, 4)) << "and back";
}

// Each contact is seen, however close on the last: a slap cuts in on a leg hit, a leg hit on a slap, and the time
// over on her knock at the view, which gives the view back as it is cut.
TEST(TeaserMode, ALaterContactCutsInOnTheReactionBeforeIt) {
    Driver game;
    OpenSecondVisit(game);
    game.Step(2.5f);
    const auto animator = Find<TeaserAnimationEvents>()->teacherAnimator;
    // Looks at the state the animator has really entered, since State() would show the request
    // even if the old clip went on. The 0.2 s limit rules out a reaction that waits for the one
    // before it to end.
    const auto plays = [&](const char* state) {
        return game.StepUntil([&] { return animator->StateName() == state; }, 0.2f);
    };
    teaser::Tap(game, "LeftLeg");
    ASSERT_TRUE(plays("LeftFootLowHit"));
    teaser::Slap(game, true);
    EXPECT_TRUE(plays("SlapFromLeft")) << "a state listed before the leg hit";
    teaser::Tap(game, "RightLeg");
    EXPECT_TRUE(plays("RightFootLowHit"));

    // The knock comes about 19.5 s after the last contact, so 25 s is enough.
    ASSERT_TRUE(game.StepUntil([&] { return animator->StateName() == "Knock"; }, 25));
    const auto camera = Camera::Main();
    // Waits for the view to be fully pushed in, so that the cut happens when there is something to
    // give back.
    ASSERT_TRUE(game.StepUntil([&] { return camera->fieldOfView <= 54.01f; }, 3));
    Find<TeaserAnimationController>()->PlaySpecificAnimation(TeaserModeAnimations::YourTimeIsOver);
    EXPECT_TRUE(plays("YourTimeIsOver"));
    EXPECT_TRUE(game.StepUntil([&] { return camera->fieldOfView >= 59.99f; }, 2)) << "the view back";
}

// The wheel offers its gift on a visit that begins with an advert ready: the first visit's end asked for one.
TEST(TeaserMode, TheWheelsGiftOpensTheWheelWhileHerIdleCountWaits) {
    Driver game;
    teaser::OpenFromMenu(game);
    teaser::PlayTutorial(game);
    game.Step(2);
    game.TapWhenReady("TeaserScreen/Back");
    game.TapWhenReady("ButtonRow/Leave");
    ASSERT_TRUE(game.StepUntilScene("Menu"));
    career::DismissMenuOffers(game);
    teaser::Enter(game);
    game.TapWhenReady("TeaserScreen/GiftBox", 6);
    const auto wheel = Find<FortuneWheel>();
    ASSERT_TRUE(wheel->fortuneWheelPopup->IsActive());
    // Five seconds would add about five to a running count, so an unchanged value proves that it
    // stands still while the wheel is open.
    const int idle = TeaserModeUIController::timeForCheckNoInput;
    game.Step(5);
    EXPECT_EQ(TeaserModeUIController::timeForCheckNoInput, idle);
    game.TapWhenReady("FreeSpin");
    ASSERT_TRUE(game.StepUntil([&] { return !wheel->isWheelSpinning; }, 20));
    game.TapWhenReady("Prize/Claim");
    game.Step(1);
    game.TapWhenReady("FortuneWheel/Popup/Close");
    EXPECT_FALSE(wheel->fortuneWheelPopup->IsActive());
    // Holds for any prize: a prop raises both lists alike, and anything else leaves both as they
    // were.
    EXPECT_EQ(TeaserInventoryManager::itemQuantities, StoredCounts()) << "a prop prize reaches the tray";
    game.Step(1.5f);
    // With one tick a second, 1.5 s after closing is enough for at least one more.
    EXPECT_GT(TeaserModeUIController::timeForCheckNoInput, idle);
}

// The scene alone, as a second visit, its first frames run.
void OpenScene(Driver& game) {
    // Set before Open for the same reason as in OpenSecondVisit. The menu is skipped here, so a
    // test can prepare the stored stock and have the scene start on it directly.
    PreferenceManager::SetTeaserModeFirstEntry(false);
    game.Open("GamePlayTeaserMode");
    game.Step(0.5f);
}

TEST(TeaserFaults, PuttingAwayWithNothingSelectedOnlyLiftsTheBlock) {
    Driver game;
    OpenScene(game);
    const auto controller = Find<TeaserModeUIController>();
    // Raised by hand while no prop is out, the state in which putting away has no object to work
    // on.
    TeaserModeUIController::isItemApplying = true;
    EXPECT_NO_THROW(controller->RemovePlacedObject());
    EXPECT_FALSE(TeaserModeUIController::isItemApplying);
    EXPECT_FALSE(controller->IsAnyObjectEnabled);
    // An index of -1 means that no prop is selected.
    EXPECT_EQ(controller->enabledObjectIndex, -1);
    EXPECT_EQ(Faults::Count(), 0);
}

// What the stock may hold when the scene starts: nothing yet, a damaged value, or too few records.
class TeaserShortStock : public testing::TestWithParam<const char*> {};

TEST_P(TeaserShortStock, FallsBackToTheFirstStartsStockForWhatIsMissing) {
    Driver game;
    // Must be written before the scene opens, because the stock is read as it starts.
    PreferenceManager::SetTeaserPropsProgress(GetParam());
    OpenScene(game);
    ASSERT_EQ(TeaserInventoryManager::itemQuantities.Count(), 13);
    // The first start's quantity for the last slot, which none of the stored values supplies.
    const int seeded = GlobalInventory::globalInventoryInstance->Objects[12].quantity;
    // The tray's last prop, whose slot a short list lacks.
    teaser::Pick(game, "RevolvingChair");
    // Picking alone uses the chair up, as it acts by itself and needs no throw.
    EXPECT_EQ(TeaserInventoryManager::itemQuantities[12], seeded - 1);
    const List<ObjectInfo> stored = GlobalInventory::GetDataFromJson();
    // The save writes all thirteen records, so after one use the store is whole again, whatever it
    // held before.
    ASSERT_EQ(stored.Count(), 13);
    EXPECT_EQ(stored[12].Name, "RevolvingChair");
    EXPECT_EQ(stored[12].quantity, seeded - 1);
}
// The second value is well formed but fills slot 0 alone, leaving twelve to fall back. The third
// breaks off inside its first record and cannot be parsed.
INSTANTIATE_TEST_SUITE_P(Stored, TeaserShortStock,
                         testing::Values("", "[{\"Name\":\"Egg\",\"index\":0,\"quantity\":3,\"price\":20}]", "[{\"Na"));

TEST(TeaserMode, ARewardWonWhileTheSceneRunsReachesTheTray) {
    Driver game;
    OpenScene(game);
    const int eggs = TeaserInventoryManager::itemQuantities[0];
    GlobalInventory::globalInventoryInstance->MergeRewardInInventory(
        {.name = RewardItemNames::Egg, .rewardQuantity = 5}, "FortuneWheel");
    // The reward must reach the running scene's counts as well as the inventory, without the scene
    // being opened again.
    EXPECT_EQ(TeaserInventoryManager::itemQuantities[0], eggs + 5);
    teaser::Pick(game, "Egg");
    teaser::Tap(game, "Face");
    // With 3 eggs, the reward makes 8 and the throw 7. Were the scene to save from a count taken
    // before the reward, 2 would be stored and the five won would be lost.
    EXPECT_EQ(GlobalInventory::GetDataFromJson()[0].quantity, eggs + 4) << "the use is saved over the reward";
}

TEST(TeaserFaults, AWaitingPropBobsAboutWhereItWasPlaced) {
    Driver game;
    OpenScene(game);
    teaser::Pick(game, "Chalk");
    const auto chalk = Find<TeaserModeUIController>()->enabledObject;
    ASSERT_TRUE(chalk);
    // Measured from the anchor rather than the prop, which may already have moved by the time it
    // is read.
    const float placed = Find<TeaserModeUIController>()->PositionOfObjectToEnable->Position().y;
    const float height = chalk->Get<FloatingEffect>()->height;
    float lowest = placed, highest = placed;
    // Twenty seconds, looked at frame by frame, so that a slow drift adds up enough to leave the
    // band and no peak is stepped over.
    for (int frame = 0; frame < 20 * Driver::kFramesPerSecond; ++frame) {
        game.StepFrames();
        lowest = std::min(lowest, chalk->transform->Position().y);
        highest = std::max(highest, chalk->transform->Position().y);
    }
    EXPECT_GE(lowest, placed - height - 0.001f);
    EXPECT_LE(highest, placed + height + 0.001f);
    // A full bob spans twice the height, so asking for more than one height shows real movement
    // without depending on catching both extremes.
    EXPECT_GT(highest - lowest, height) << "it does bob";
}

TEST(TeaserFaults, TheFacePaintGivesHerFaceBackAtItsEnd) {
    Driver game;
    OpenScene(game);
    const auto face = FindWithTag("NormalFace")->Get<Renderer>();
    const auto events = Find<TeaserAnimationEvents>();
    teaser::Pick(game, "FacePaint");
    ASSERT_TRUE(Reacts(game, TeaserModeAnimations::FacePaintReaction, 5));
    game.Step(2);
    // Two seconds into the reaction the face must wear another material; without this check the
    // final comparison would also pass if nothing had ever been painted.
    EXPECT_NE(face->material, events->FaceNormalMaterial) << "painted";
    const auto strokes = FindWithTag("FacePaint3")->Get<Renderer>();
    EXPECT_TRUE(strokes->IsEnabled());
    ASSERT_TRUE(game.StepUntil([] { return !Find<TeaserModeUIController>()->IsAnyObjectEnabled; }, 15));
    EXPECT_EQ(face->material, events->FaceNormalMaterial);
    // The material alone is not enough: the face must be drawn again and the strokes hidden, or
    // she would stay faceless or painted.
    EXPECT_TRUE(face->IsEnabled());
    EXPECT_FALSE(strokes->IsEnabled());
}

TEST(TeaserFaults, AShowEventAfterItsHideEventShowsNothing) {
    Driver game;
    OpenScene(game);
    const auto events = Find<TeaserAnimationEvents>();
    // A body egg, a body cake and a berry of each kind, each hidden again by its own event.
    events->GetEggOnBodyPosition(events->eggsOnBody[0]->transform->Position());
    events->GetCakeOnBodyPosition(events->cakesOnBody[0]->transform->Position());
    events->GetBerryOnFacePosition(events->berrysOnFace[0]->transform->Position(), 1);
    events->DisableEggOnBody();
    events->DisableCakeOnBody();
    events->DisableBerryOnFace();
    events->GetBerryOnBodyPosition(events->berrysOnBody[0]->transform->Position(), 2);
    events->DisableBerryOnBody();
    EXPECT_NO_THROW({
        events->EnableEggOnBody();
        events->EnableCakeOnBody();
        events->EnableBerryOnFace();
        events->EnableBerryOnBody();
    });
    game.StepFrames();
    // Faults are counted as well as exceptions, after one more frame has run.
    EXPECT_EQ(Faults::Count(), 0);
    for (const auto* anchors : {&events->eggsOnBody, &events->cakesOnBody})
        for (const auto& splash : *anchors) EXPECT_FALSE(splash->IsActive());
    // A berry anchor holds one child per kind, so the children are checked here, while eggs and
    // cakes are checked on the anchors themselves.
    for (const auto* anchors : {&events->berrysOnFace, &events->berrysOnBody})
        for (const auto& anchor : *anchors)
            for (const auto& kind : anchor->transform->Children()) EXPECT_FALSE(kind->object->IsActive());
}

}  // namespace
