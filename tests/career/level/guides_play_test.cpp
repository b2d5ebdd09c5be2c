#include <gtest/gtest.h>

#include "career/core/hands.hpp"
#include "career/core/inventory.hpp"
#include "career/core/items.hpp"
#include "career/core/player/locomotion.hpp"
#include "career/core/player/player_controller.hpp"
#include "career/level/game_manager.hpp"
#include "career/level/guides.hpp"
#include "career/level/hud/hud.hpp"
#include "career/level/level_spawner.hpp"
#include "career/level/stock_menu.hpp"
#include "career/robbers/cameras.hpp"
#include "career/robbers/neighbour_controller.hpp"
#include "engine/platform/outside/local.hpp"
#include "services/prefs/preference_manager.hpp"
#include "services/prefs/stored.hpp"
#include "tests/players/autoplay.hpp"
#include "tests/players/career.hpp"
#include "tests/support/earlier_run.hpp"

// The level's guides as a stuck player reaches for them, by touch, in the real levels.
namespace {

constexpr const char* kReveal = "HintPanel/Panel/Body/Reveal";

bool Shown(std::string_view path) {
    const Ref<GameObject> found = FindObject(path);
    return found && found->IsActive();
}

float ParvosPace() { return GameManager::Instance->neighbourController[0]->EnemyAnimator->speed; }

// In the waxed kitchen the player asks for both hints of the first step, finds no third, and the last one stays on
// the instruction line; the robbers wait while the panel is open, and the level is still won.
TEST(CareerHints, AStuckPlayerRevealsBothHintsOfTheStepThenNoMoreAndStillWins) {
    Driver game;
    career::OpenLevel(game, 1, 3);
    ASSERT_TRUE(career::PlayMoves(game, {career::WaitUntilFree()}, 30));
    game.TapWhenReady("HintButton");
    EXPECT_FLOAT_EQ(ParvosPace(), 0.01f);
    EXPECT_TRUE(game.Sees("Stuck? Reveal a hint."));
    for (const char* hint : {"The floor wax is on the washing machine in the utility room.",
                             "The mop is in the utility room too: take it after the wax."}) {
        game.TapWhenReady(kReveal, 3);
        ASSERT_TRUE(game.StepUntil([&] { return game.Sees(hint); }, 2)) << hint;
    }
    game.Step(1);
    EXPECT_FALSE(game.CanTap(kReveal));
    EXPECT_FALSE(game.Sees("Stuck? Reveal a hint."));
    game.Tap("HintPanel/Panel/Close");
    EXPECT_FLOAT_EQ(ParvosPace(), 1);
    EXPECT_TRUE(game.Sees("The mop is in the utility room too: take it after the wax."));

    // Opened again, the panel still has both and offers no more.
    ASSERT_TRUE(career::PlayMoves(game, {career::RevealHints(1)}, 10));
    EXPECT_EQ(GameManager::Instance->hintManager->hintIndex, 2);
    EXPECT_EQ(Autoplay(game, Style::Win, 200).outcome, Outcome::Win);
}

}  // namespace

namespace {

Vec3 ArrowAt() { return Find<TargetArrowHandler>()->targetBody->Position(); }
bool ArrowShown() { return Find<TargetArrowHandler>()->targetBody->object->ActiveSelf(); }

// In the first level with the footsteps guide, its lesson waits at the front door: the free trail leads to the first
// item, the chilli paste, and the arrow stands over it; the lesson is done for good, and the level is still won.
TEST(CareerFootsteps, TheLessonAtTheFrontDoorLaysAFreeTrailToTheItemUnderTheArrow) {
    Driver game;
    career::OpenLevel(game, 1, 4);
    const int coins = PreferenceManager::currentBalance();
    bool lesson = false;
    // The good player goes about the level and presses the lesson's button when it comes up.
    Autoplay(game, Style::Win, 60, [&] { return (lesson = lesson || game.CanTap("FootstepsLesson")) && ArrowShown(); });
    ASSERT_TRUE(lesson);
    ASSERT_TRUE(ArrowShown());
    const Vec3 item = FindObject("ChilliPasteL4")->transform->Position();
    EXPECT_LT(Distance(WithY(ArrowAt(), 0), WithY(item, 0)), 0.3f);
    EXPECT_EQ(PreferenceManager::currentBalance(), coins);
    EXPECT_TRUE(PreferenceManager::FootstepsTutotialShown.Get());
    EXPECT_EQ(Autoplay(game, Style::Win, 200).outcome, Outcome::Win);
}

}  // namespace

namespace {

bool HasChilliPaste() { return GameManager::Instance->inventoryManager->IsItemInInventory(ItemName::REDPASTE); }

// The flying offer gives the chilli paste for an advert and is then done: no second offer, and no second jar brought
// out on the counter while the first is in the tray.
TEST(CareerFlyingOffer, OnceTheAdvertHasGivenTheItemItIsNeitherOfferedNorBroughtOutAgain) {
    Driver game;
    career::OpenLevel(game, 1, 4);
    ASSERT_TRUE(career::PlayMoves(game, {career::WaitUntilFree()}, 30));
    outside::surroundings.adverts = outside::AdvertBehaviour::Reward;
    game.TapWhenReady("FlyingOffer", 25);
    ASSERT_TRUE(game.StepUntil(HasChilliPaste, 5));
    Ref<GameObject> paste;
    for (const auto& held : GameManager::Instance->inventoryManager->inventoryItems)
        if (held && held->itemName == ItemName::REDPASTE) paste = held->object;
    for (int second = 0; second < 40; ++second) {
        game.Step(1);
        ASSERT_FALSE(game.CanTap("FlyingOffer")) << "offered again " << second << " s after the advert paid";
        ASSERT_FALSE(paste->ActiveSelf()) << "a second jar came out " << second << " s after the advert paid";
    }
    EXPECT_TRUE(HasChilliPaste());
}

}  // namespace

namespace {

// Episode 2's story comes over its first level's objective screen and outlives the level's load behind it: Next, a
// swipe back, a page button and Continue; the level is then played, and won, it is not told again.
TEST(CareerStory, AnEpisodesStoryIsPagedOnItsFirstLevelAndNotToldOnceItIsWon) {
    Driver game;
    career::MarkFirstRunDone();
    game.StartUp(Driver::Game::Career);
    career::DismissMenuOffers(game);
    game.TapWhenReady("PlayButton");
    game.TapWhenReady("Episode2");
    game.TapWhenReady("Level1");
    ASSERT_TRUE(game.StepUntilScene("GamePlay", 60));
    const std::string first = "Holidays at the hideout! Parvo and Dunsk plan a lazy week at home.";
    const std::string second = "This time Dunsk wants to help out. He never stays out of trouble for long.";
    ASSERT_TRUE(game.StepUntil([&] { return game.Sees(first); }, 5));
    EXPECT_FALSE(game.CanTap("Continue"));  // the story covers the objective screen
    game.Tap("StoryNext");
    ASSERT_TRUE(game.StepUntil([&] { return game.Sees(second); }, 5));
    game.Drag({400, 330}, {1000, 330}, 0.3f);  // a swipe to the right goes back
    ASSERT_TRUE(game.StepUntil([&] { return game.Sees(first); }, 5));
    game.Tap("Dots/3");
    ASSERT_TRUE(game.StepUntil([&] { return game.CanTap("StoryDone"); }, 5));
    EXPECT_FALSE(game.CanTap("StoryNext"));
    game.Tap("StoryDone");
    game.Step(0.2f);
    EXPECT_FALSE(FindObject("Story"));
    game.TapWhenReady("Continue");
    ASSERT_EQ(Autoplay(game, Style::Win, 200).outcome, Outcome::Win);

    game.Open("Menu");
    career::DismissMenuOffers(game);
    game.TapWhenReady("PlayButton");
    game.TapWhenReady("Episode2");
    game.TapWhenReady("Level1");
    ASSERT_TRUE(game.StepUntilScene("GamePlay", 60));
    game.Step(1);
    EXPECT_FALSE(career::ReadTheStory(game));
}

}  // namespace

namespace {

// Plays the level's solution until the player is in the kitchen, then walks up to Parvo until he has caught the
// player and the escape screen is up.
void WalkIntoParvo(Driver& game, std::unique_ptr<career::Script>& solution) {
    Hands hands(game);
    const auto inTheKitchen = [] {
        const Vec3 at = GameManager::Instance->player->transform->Position();
        return at.x > 11.5f && at.z > 20;
    };
    if (!solution) solution = career::SolutionForCurrentLevel();
    ASSERT_TRUE(game.StepUntil([&] { return inTheKitchen() || solution->Play(hands); }, 120));
    const auto parvo = [] { return GameManager::Instance->neighbor[0]->transform->Position(); };
    ASSERT_TRUE(game.StepUntil(
        [&] {
            career::WalkTo(parvo(), 0.5f)(hands);
            return game.CanTap("EscapeButton");
        },
        90));
    hands.LetGo();
}

// By touch in the waxed kitchen: pause and resume, pause and restart on the objective screen of the same level, a
// catch and a free escape with play going on, and a second catch that runs out into the level-fail screen.
TEST(CareerLevelFlow, PauseResumeRestartThenCaughtEscapedAndCaughtAgain) {
    Driver game;
    career::OpenLevel(game, 1, 3);
    ASSERT_TRUE(career::PlayMoves(game, {career::WaitUntilFree()}, 30));
    game.Tap("PauseButton");
    game.Step(0.5f);
    EXPECT_EQ(Time::Scale(), 0);
    game.TapWhenReady("Resume");
    EXPECT_EQ(Time::Scale(), 1);
    game.Tap("PauseButton");
    game.TapWhenReady("Restart");
    ASSERT_TRUE(game.StepUntilScene("GamePlay", 40));
    game.TapWhenReady("Continue", 40);
    ASSERT_TRUE(game.StepUntil([] { return Time::Scale() == 1; }));
    EXPECT_EQ(career::LevelBuilt(), "WaxedKitchenLevel(Clone)");

    std::unique_ptr<career::Script> solution;
    WalkIntoParvo(game, solution);
    game.Step(2);
    game.Tap("EscapeButton");
    game.Step(8);
    EXPECT_TRUE(career::InLevel());
    EXPECT_FALSE(career::AtLevelFail());
    EXPECT_FALSE(Constant::IsLevelFail);
    {
        // Escaped, the player walks: the chase's sprint ended with the catch.
        Hands hands(game);
        const auto walker = GameManager::Instance->playerController->controller3DExample;
        for (int frame = 0; frame < 90; ++frame) {
            hands.PushStick({0, 1});
            game.StepFrames();
        }
        EXPECT_LE(walker->movementSpeed, walker->originalSpeed + 0.01f);
        hands.LetGo();
    }

    WalkIntoParvo(game, solution);
    EXPECT_TRUE(game.StepUntil([] { return career::AtLevelFail(); }, 30));
}

}  // namespace

namespace {

bool InTheTray(ItemName item) {
    const auto& tray = GameManager::Instance->inventoryManager->inventoryItems;
    return std::ranges::any_of(tray, [&](const auto& held) { return held && held->itemName == item; });
}

// By the shop button beside the tray: an item bought with coins and taken into the hand, carried in the tray (the
// last cell) or worn (the gloves of the second); caught with it, the player finds it back in the stock after the fail.
class CareerStock : public testing::TestWithParam<int> {};

// In the third level, once free to move: the cell's item bought when the stock has none, then taken into the hand.
ItemName TakeFromTheStock(Driver& game, int cell) {
    career::OpenLevel(game, 1, 3);
    EXPECT_TRUE(career::PlayMoves(game, {career::WaitUntilFree()}, 30));
    game.TapWhenReady("StoreButton");
    const ItemName item = Find<Vantrel_5::GameplayStockInventoryCellsGenerator>()->inventoryCells[cell]->cellItem;
    const std::string action = fmt::format("Cell{}/Action", cell);
    if (PreferenceManager::GetItemCount(item) == 0) {
        const int coins = PreferenceManager::currentBalance();
        game.TapWhenReady(action);
        EXPECT_EQ(PreferenceManager::GetItemCount(item), 1);
        EXPECT_LT(PreferenceManager::currentBalance(), coins);
    }
    game.TapWhenReady(action);
    const auto inHand = [&] {
        return InTheTray(item) || (item == ItemName::GLOVES && Find<Vantrel_5::ItemsHolder>()->IsWearingGloves());
    };
    EXPECT_TRUE(game.StepUntil(inHand, 2)) << EnumName(item);
    EXPECT_EQ(PreferenceManager::GetItemCount(item), 0);
    game.TapWhenReady("StockPanel/Panel/Close");
    return item;
}

TEST_P(CareerStock, ABoughtItemGoesIntoTheHandAndBackIntoTheStockOnAFail) {
    Driver game;
    const ItemName item = TakeFromTheStock(game, GetParam());
    std::unique_ptr<career::Script> solution;
    WalkIntoParvo(game, solution);
    ASSERT_TRUE(game.StepUntil([] { return career::AtLevelFail(); }, 30));
    EXPECT_EQ(PreferenceManager::GetItemCount(item), 1);
}

// Killed with the item in the hand, the player finds it back in the stock at the next start; once it has gone back
// at a level's end, a kill after that gives it back no second time.
TEST_P(CareerStock, AKillWithAnItemInTheHandLosesItNorGivesItTwice) {
    TemporaryFolder data;
    const int cell = GetParam();
    PlayKilledRun({.dataFolder = data.Path()}, [cell](Driver& game) {
        TakeFromTheStock(game, cell);
        game.Step(1);
    });
    PlayKilledRun({.dataFolder = data.Path()}, [cell](Driver& game) {
        career::OpenMenu(game);
        const ItemName item = TakeFromTheStock(game, cell);
        std::unique_ptr<career::Script> solution;
        WalkIntoParvo(game, solution);
        ASSERT_TRUE(game.StepUntil([] { return career::AtLevelFail(); }, 30));
        EXPECT_EQ(PreferenceManager::GetItemCount(item), 1);
        game.Step(1);
    });
    Driver game({.dataFolder = data.Path()});
    career::OpenLevel(game, 1, 3);
    ASSERT_TRUE(career::PlayMoves(game, {career::WaitUntilFree()}, 30));
    game.TapWhenReady("StoreButton");
    const ItemName item = Find<Vantrel_5::GameplayStockInventoryCellsGenerator>()->inventoryCells[cell]->cellItem;
    EXPECT_EQ(PreferenceManager::GetItemCount(item), 1) << EnumName(item);
}

INSTANTIATE_TEST_SUITE_P(CarriedAndWorn, CareerStock, testing::Values(3, 1));

}  // namespace

namespace {

// In a one-item prank the flying offer brings the level's item for an advert: one tap, one item in the tray, and
// no second offer of it; the level is then won with it from the hand.
TEST(CareerFlyingOffer, AnAdvertBringsTheItemOnceAndTheLevelIsWonWithIt) {
    Driver game;
    career::OpenTestRoom(game, "FlyingOfferRoom");
    ASSERT_TRUE(career::PlayMoves(game, {career::WaitUntilFree()}, 30));
    const ItemName item = FindObject("PrankItem")->Get<Vantrel_5::ItemCollection>()->itemName;
    game.TapWhenReady("FlyingOffer", 25);
    ASSERT_TRUE(game.StepUntil([&] { return InTheTray(item); }, 5));
    const auto& tray = GameManager::Instance->inventoryManager->inventoryItems;
    EXPECT_EQ(std::ranges::count_if(tray, [&](const auto& held) { return held && held->itemName == item; }), 1);
    EXPECT_FALSE(game.StepUntil([&] { return game.CanTap("FlyingOffer"); }, 20));
    ASSERT_TRUE(career::PlayMoves(game,
                                  {career::WaitUntilSettled(), career::GoBeside("PrankSpot"),
                                   career::AimAt("PrankSpot"), career::Interact(), career::GoTo({8.6f, 0, 9})},
                                  120));
    EXPECT_EQ(Autoplay(game, Style::Idle, 120).outcome, Outcome::Win);
}

}  // namespace

namespace {

// Episode 1's first level teaches the stick with its pointing hand, then the door with the hand on the interact
// button; after a restart from the pause screen the lesson is over for good and the plain level is built.
TEST(CareerLessons, TheFirstLevelsLessonsLeadByTheirHandsAndDoNotReturnAfterARestart) {
    Driver game;
    career::OpenLevel(game, 1, 1);
    EXPECT_EQ(career::LevelBuilt(), "MovieNightTutorial(Clone)");
    ASSERT_TRUE(career::PlayMoves(game, {career::WaitUntilFree()}, 40));
    ASSERT_TRUE(game.StepUntil([] { return Shown("/HUD/HUDItems/Stick/Pointer"); }, 10));
    EXPECT_TRUE(game.StepUntil([&] { return game.Sees("Push the stick to walk up to the front door."); }, 6));
    EXPECT_FALSE(Shown("/HUD/HUDItems/InteractButton"));
    ASSERT_TRUE(career::PlayMoves(game, {career::WalkTo({8.6f, 0, 12.6f})}, 40));
    ASSERT_TRUE(game.StepUntil([] { return Shown("/HUD/HUDItems/InteractButton/Pointer"); }, 5));
    EXPECT_FALSE(Shown("/HUD/HUDItems/Stick/Pointer"));
    EXPECT_TRUE(Stored<int>{"MOVEMENT_TUTORIAL"}.Get() == 1);

    game.Tap("PauseButton");
    game.TapWhenReady("Restart");
    ASSERT_TRUE(game.StepUntilScene("GamePlay", 40));
    game.TapWhenReady("Continue", 40);
    ASSERT_TRUE(game.StepUntil([] { return Time::Scale() == 1; }));
    EXPECT_EQ(career::LevelBuilt(), "MovieNightLevel(Clone)");
    game.Step(3);
    EXPECT_FALSE(Shown("/HUD/HUDItems/Stick/Pointer"));
    EXPECT_FALSE(Vantrel_5::TutorialsHandler::instance);
    EXPECT_EQ(Autoplay(game, Style::Win, 200).outcome, Outcome::Win);
}

}  // namespace

namespace {

// Through the living room's door the player is held until the bulb is tapped; in the panel a hand points at the
// reveal button, and once the hint has been read at the close button. Closing the panel ends the lesson: the whole
// HUD comes back with the instruction, and each step is stored as done.
void PlayTheHintLesson(Driver& game) {
    constexpr const char *kBulb = "/HUD/HUDItems/HintButton", *kClose = "HintPanel/Panel/Close";
    const auto pointsAt = [&](const char* control) {
        return game.ObjectAt(control)->transform->FindChild("Pointer")->object->IsActive();
    };
    ASSERT_TRUE(game.StepUntil([&] { return pointsAt(kBulb); }, 2));
    EXPECT_TRUE(game.StepUntil([&] { return game.Sees("Not sure where the pins go? Tap the bulb for a hint."); }, 3));
    EXPECT_FALSE(Shown("/HUD/HUDItems/Stick"));
    game.Tap(kBulb);
    ASSERT_TRUE(game.StepUntil([&] { return pointsAt(kReveal); }, 2));
    EXPECT_FALSE(game.CanTap(kClose)) << "a hint first";
    game.Tap(kReveal);
    ASSERT_TRUE(
        game.StepUntil([&] { return game.Sees("Parvo's armchair faces the television in the living room."); }, 2));
    ASSERT_TRUE(game.StepUntil([&] { return pointsAt(kClose); }, 6));
    EXPECT_FALSE(pointsAt(kReveal));
    game.Tap(kClose);
    game.Step(0.5f);
    EXPECT_FALSE(Vantrel_5::TutorialsHandler::instance);
    EXPECT_TRUE(Shown("/HUD/HUDItems/Stick"));
    EXPECT_TRUE(game.Sees("Put the pins on Parvo's armchair."));
    for (const char* step : {"HINT_TUTORIAL", "REVEAL_HINT_TUTORIAL", "USE_HINT_TUTORIAL", "CLOSE_HINT_TUTORIAL"})
        EXPECT_EQ(Stored<int>{step}.Get(), 1) << step;
}

// At the hall console the view turns to the pins and the player stands still; the hand takes the pins and the ring
// round them, and the look-round tip follows, with the feet still held until the player turns to the ring before the
// living room's door. The level is then played to its win.
TEST(CareerLessons, TheFirstLevelTurnsThePlayerToThePinsAndAsksForALookRoundAfterThem) {
    Driver game;
    career::OpenLevel(game, 1, 1);
    ASSERT_EQ(career::LevelBuilt(), "MovieNightTutorial(Clone)");
    const Ref<GameObject> ring = game.ObjectAt("PinsRing"), tip = game.ObjectAt("/HUD/HUDItems/RotateTip");
    const auto player = [] { return GameManager::Instance->player->transform->Position(); };
    ASSERT_TRUE(career::PlayMoves(
        game,
        {career::WaitUntilFree(), career::UnlockFromTheYard(27, {8.6f, 0, 12.6f}),
         career::WalkTo({8.6f, 0, 12.6f}, 0.35f), career::AimAt("/Doors/Door27"), career::OpenDoor(27),
         career::WalkTo({8.6f, 0.3f, 16.2f}, 0.35f), career::WalkInto({7.9f, 0.3f, 19.4f})},
        90));
    ASSERT_TRUE(ring->IsActive());
    game.Step(1.2f);
    const Vec3 pins = game.ObjectAt("PushPinsL1")->transform->Position();
    const auto camera = Camera::Main()->transform;
    EXPECT_GT(Dot(camera->Forward(), Normalized(pins - camera->Position())), 0.995f) << "the view is on the pins";
    const Vec3 held = player();
    ASSERT_TRUE(career::PlayMoves(game, {career::Interact()}, 5));
    EXPECT_LT(Distance(player(), held), 0.05f) << "the feet are held";
    game.Step(1.6f);
    EXPECT_FALSE(ring->IsActive()) << "the ring is taken with the pins";
    EXPECT_TRUE(Find<Vantrel_5::ItemsHolder>()->HasItemInHand(ItemName::NEEDLE));
    ASSERT_TRUE(game.StepUntil([&] { return tip->IsActive(); }, 1)) << "the look-round lesson";
    EXPECT_TRUE(game.ObjectAt("DoorMark")->Get<Renderer>()->IsEnabled());
    ASSERT_TRUE(career::PlayMoves(game, {career::AimAt("DoorMark")}, 10));
    EXPECT_TRUE(game.StepUntil([&] { return !tip->IsActive(); }, 1));
    ASSERT_TRUE(career::PlayMoves(game, {career::WalkTo({7.8f, 0.3f, 17}, 0.35f)}, 10)) << "free to walk again";
    ASSERT_TRUE(career::PlayMoves(
        game, {career::AimAt("/Doors/Door0"), career::OpenDoor(0), career::WalkInto({6, 0.3f, 17.6f})}, 30));
    PlayTheHintLesson(game);
    EXPECT_TRUE(career::PlayMoves(
        game,
        {career::WalkTo({6.1f, 0.3f, 18.5f}), career::AimAt("Armchair"), career::Interact(),
         career::WalkTo({7.8f, 0.3f, 17}), career::WalkTo({8.6f, 0.3f, 15.2f}), career::WalkTo({8.6f, 0, 11})},
        90));
    EXPECT_FALSE(game.ObjectAt("DoorMark")->IsActive()) << "the ring goes once the player is through";
    EXPECT_TRUE(game.StepUntil([] { return career::AtLevelComplete(); }, 30));
}

}  // namespace

namespace {

// Caught and not escaped in time: from inside the cellar the player sees both burglars in its doorway, the cellar's
// own door out of the way, until their door slams shut on him and the level is lost.
TEST(CareerCaught, NotEscapedInTimeThePlayerWatchesTheBurglarsLockHimInTheCellar) {
    using namespace engine::Physics;
    Driver game;
    career::OpenLevel(game, 1, 3);
    ASSERT_TRUE(career::PlayMoves(game, {career::WaitUntilFree()}, 30));
    std::unique_ptr<career::Script> solution;
    WalkIntoParvo(game, solution);
    const Ref<GameObject> lockIn = game.ObjectAt("/LockedIn");
    ASSERT_TRUE(game.StepUntil([&] { return lockIn->IsActive(); }, 20));
    game.Step(0.5f);
    const Vec3 view = game.ObjectAt("/LockedIn/View")->transform->Position();
    for (const char* robber : {"/LockedIn/Parvo", "/LockedIn/Dunsk"}) {
        const Vec3 chest = game.ObjectAt(robber)->transform->Position() + kUp * 1.0f;
        EXPECT_FALSE(Linecast(view, chest, kRayLayers, Triggers::Ignore)) << robber << " in view";
    }
    const Ref<Transform> leaf = game.ObjectAt("/LockedIn/Leaf")->transform;
    const Ref<Transform> eye = game.ObjectAt("/LockedIn/View")->transform;
    const auto shake = game.ObjectAt("/LockedIn/View")->Get<CameraShake>();
    float lowest = view.y;
    bool shaken = false;
    const auto watch = [&] {
        if (!eye) return;
        lowest = std::min(lowest, eye->Position().y);
        shaken = shaken || shake->IsEnabled();
    };
    EXPECT_TRUE(game.StepUntil(
        [&] {
            watch();
            return std::abs(DeltaAngle(leaf->LocalEulerAngles().y, 0)) < 1;
        },
        5))
        << "the door shuts";
    EXPECT_TRUE(game.StepUntil(
        [&] {
            watch();
            return career::AtLevelFail();
        },
        10));
    EXPECT_LT(lowest, view.y - 0.3f) << "the view sinks to the floor";
    EXPECT_TRUE(shaken) << "and shakes as the door slams";
}

}  // namespace

namespace {

// The cookie jar's first play keeps the crouch button blocked through its lessons on the porch, and frees it inside
// the front door. The level is still won.
TEST(CareerLessons, TheCookieJarLessonBlocksTheCrouchButtonUntilThePlayerIsIndoors) {
    Driver game;
    career::OpenLevel(game, 1, 2);
    ASSERT_EQ(career::LevelBuilt(), "CookieJarTutorial(Clone)");
    bool blockedOnThePorch = false, blockedIndoors = false, enteredTheHall = false;
    const auto outcome = Autoplay(game, Style::Win, 200, [&] {
        const auto& hub = GameManager::Instance;
        if (!hub || !HUD::Instance || Scenes::ActiveName() != "GamePlay") return false;
        const bool blocked = HUD::Instance->SitButtonBlocker->IsActive();
        const float z = hub->player->transform->Position().z;
        if (z < 12.6f) blockedOnThePorch |= blocked;
        if (z > 17) {
            enteredTheHall = true;
            blockedIndoors |= blocked;
        }
        return false;
    });
    EXPECT_EQ(outcome.outcome, Outcome::Win);
    EXPECT_TRUE(blockedOnThePorch);
    EXPECT_TRUE(enteredTheHall);
    EXPECT_FALSE(blockedIndoors);
}

}  // namespace
