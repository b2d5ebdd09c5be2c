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
