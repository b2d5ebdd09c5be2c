/*
 * Plays the career's path between scenes as a player would, by tapping buttons by name: from the
 * menu through the objective screen into a level, and from a won or failed level through the
 * intermediate scene to the next choice. Outcomes are forced through the HUD instead of being
 * played out. Each tap or forced outcome is followed by a wait for the scene or time scale it
 * leads to, since the next step relies on having arrived there.
 */
#include <gtest/gtest.h>

#include "career/level/game_manager.hpp"
#include "career/level/hud/hud.hpp"
#include "career/level/level_spawner.hpp"
#include "career/level/loading_screen.hpp"
#include "services/prefs/preference_manager.hpp"
#include "tests/players/career.hpp"

namespace {

TEST(CareerRoad, TheLevelIsBuiltBehindTheObjectiveScreenWhileGameTimeStandsStill) {
    Driver game;
    career::MarkFirstRunDone();
    game.StartUp(Driver::Game::Career);
    game.TapWhenReady("PlayButton");
    game.TapWhenReady("Episode1");
    game.TapWhenReady("Level1");
    ASSERT_TRUE(game.StepUntilScene("GamePlay", 40));
    EXPECT_EQ(career::LevelBuilt(), "MovieNightTutorial(Clone)");  // a first play is the lesson
    EXPECT_TRUE(Vantrel_5::LoadingScreen::instance);
    // Continue becoming tappable marks the objective screen as ready; the time scale is read
    // before the tap because the tap is what sets time going again.
    ASSERT_TRUE(game.StepUntil([&] { return game.CanTap("Continue"); }));
    EXPECT_EQ(Time::Scale(), 0);
    game.Tap("Continue");
    ASSERT_TRUE(game.StepUntil([] { return Time::Scale() == 1; }));
    // The time scale returns to 1 before the screen has to be gone, so it gets a further second to
    // go away.
    game.Step(1);
    EXPECT_FALSE(Vantrel_5::LoadingScreen::instance);
    EXPECT_TRUE(GameManager::Instance);
}

TEST(CareerRoad, AWonLevelPaysOpensTheNextAndNextPlaysIt) {
    Driver game;
    career::OpenLevel(game, 1, 1);
    // Read before the win, so the check is on the 50 coins gained and holds whatever balance the
    // profile starts with.
    const int coins = PreferenceManager::currentBalance();
    HUD::Instance->ShowLevelWin();
    ASSERT_TRUE(game.StepUntilScene(Constant::SCENE::IntermediateToGameplay_ForLevelCompleteandLevelFail));
    game.TapWhenReady("Next", 15);
    EXPECT_EQ(PreferenceManager::currentBalance(), coins + 50);
    // Winning level 1 moves the episode's index to 2, and Next then builds level 2, the cookie jar
    // lesson.
    EXPECT_EQ(PreferenceManager::getLevelLockingIndexEP(1), 2);
    ASSERT_TRUE(game.StepUntilScene("GamePlay", 40));
    EXPECT_EQ(career::LevelBuilt(), "CookieJarTutorial(Clone)");
}

TEST(CareerRoad, AFailedLevelOffersRetrySkipAndHome) {
    Driver game;
    career::OpenLevel(game, 1, 2);
    HUD::Instance->LevelFailed(0, LevelFailCase::PrankDetected);
    ASSERT_TRUE(game.StepUntilScene(Constant::SCENE::IntermediateToGameplay_ForLevelCompleteandLevelFail));
    EXPECT_TRUE(game.StepUntilSeen("CAUGHT"));
    game.TapWhenReady("Retry");
    ASSERT_TRUE(game.StepUntilScene("GamePlay", 40));
    EXPECT_EQ(career::LevelBuilt(), "CookieJarTutorial(Clone)") << "the lesson was left before its first step was done";
    // Each newly built level starts behind its objective screen with time stopped, so it is
    // dismissed and time awaited before the next fail is forced.
    game.TapWhenReady("Continue");
    ASSERT_TRUE(game.StepUntil([] { return Time::Scale() == 1; }));
    HUD::Instance->LevelFailed(0, LevelFailCase::PrankFailed);
    ASSERT_TRUE(game.StepUntilScene(Constant::SCENE::IntermediateToGameplay_ForLevelCompleteandLevelFail));
    game.TapWhenReady("Skip");
    ASSERT_TRUE(game.StepUntilScene("GamePlay", 40));
    // Skip goes on from level 2 to level 3, although the index checked below still stands at 2:
    // playing on and unlocking are separate.
    EXPECT_EQ(career::LevelBuilt(), "WaxedKitchenLevel(Clone)");
    EXPECT_EQ(PreferenceManager::getLevelLockingIndexEP(1), 2) << "skipping opens no level";
    game.TapWhenReady("Continue");
    ASSERT_TRUE(game.StepUntil([] { return Time::Scale() == 1; }));
    HUD::Instance->LevelFailed(0, LevelFailCase::PrankFailed);
    ASSERT_TRUE(game.StepUntilScene(Constant::SCENE::IntermediateToGameplay_ForLevelCompleteandLevelFail));
    game.TapWhenReady("Home");
    EXPECT_TRUE(game.StepUntilScene("Menu"));
}

}  // namespace
