#include <gtest/gtest.h>

#include "career/level/game_manager.hpp"
#include "career/level/guides.hpp"
#include "career/robbers/neighbour_controller.hpp"
#include "engine/platform/outside/local.hpp"
#include "services/prefs/preference_manager.hpp"
#include "tests/players/autoplay.hpp"
#include "tests/players/career.hpp"

// The level's guides as a stuck player reaches for them, by touch, in the real levels.
namespace {

constexpr const char* kReveal = "HintPanel/Panel/Body/Reveal";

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

// In the first level with a single item, the footsteps lesson waits at the front door: its free trail leads to the
// item and the arrow stands over that item; the lesson is done for good, and the level is still won.
TEST(CareerFootsteps, TheLessonAtTheFrontDoorLaysAFreeTrailToTheItemUnderTheArrow) {
    Driver game;
    career::OpenLevel(game, 1, 4);
    const int coins = PreferenceManager::currentBalance();
    bool lesson = false;
    // The good player goes about the level and presses the lesson's button when it comes up.
    Autoplay(game, Style::Win, 60, [&] { return (lesson = lesson || game.CanTap("FootstepsLesson")) && ArrowShown(); });
    ASSERT_TRUE(lesson);
    ASSERT_TRUE(ArrowShown());
    const Vec3 item = FindObject("PrankItem")->transform->Position();
    EXPECT_LT(Distance(WithY(ArrowAt(), 0), WithY(item, 0)), 0.3f);
    EXPECT_EQ(PreferenceManager::currentBalance(), coins);
    EXPECT_TRUE(PreferenceManager::FootstepsTutotialShown.Get());
    EXPECT_EQ(Autoplay(game, Style::Win, 200).outcome, Outcome::Win);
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
