/*
 * Plays the Shortcut minigame through a simulated player and checks brick use, revival, pausing
 * and tuning. Each test gets a fresh fixture with its own Driver, opens a practice game, steps
 * game time until a condition holds or a button can be tapped, and then reads the runner, which is
 * looked up by tag on each call. Preferences for lives are set before the game opens.
 */
#include <gtest/gtest.h>

#include "party/minigames/Shortcut/runner.hpp"
#include "tests/players/autoplay.hpp"

namespace {

using Hub = MiniGame::GameManager;

class Shortcut : public testing::Test {
protected:
    void StartPractice() {
        OpenPractice(game, GameName::Shortcut);
        game.TapWhenReady("StartPanel/PlayButton");
        game.Step(0.3f);
    }
    static PlayerController_ShortcutRun& Runner() {
        return *FindWithTag("Player")->Get<PlayerController_ShortcutRun>();
    }
    static Vec3 Place() { return Runner().transform->Position(); }

    Driver game;
};

TEST_F(Shortcut, BricksBridgeTheSeaAndTheJumpAfterTheLastOneDrowns) {
    StartPractice();
    // The course runs towards negative z, so a smaller z means further along.
    ASSERT_TRUE(game.StepUntil([] { return Place().z < -30; }, 10));
    EXPECT_EQ(Runner().TileCount(), 18);
    ASSERT_TRUE(game.StepUntil([] { return Place().z < -62; }, 10));
    EXPECT_TRUE(Hub::IsGameplay());
    ASSERT_TRUE(game.StepUntil([] { return Place().y > 1; }, 10));
    EXPECT_EQ(Runner().TileCount(), 0);
    game.Step(1.5f);
    EXPECT_EQ(Hub::State(), MiniGameState::Lose);
}

TEST_F(Shortcut, ALifeStandsTheRunnerOnItsCheckpointUntilItIsSentOn) {
    PreferenceHandler::IsReviveEnabled.Set(1);
    PreferenceHandler::PlayerTournamentLives.Set(3);
    StartPractice();
    ASSERT_TRUE(game.StepUntil([&] { return game.CanTap("ReviveButton"); }, 30));
    game.Step(2);
    // Two idle seconds after the revive button appears must leave the runner at the checkpoint.
    // The life is already spent by then: 3 becomes 2.
    EXPECT_LT(Distance(Place(), Vec3(-4, 0, -64)), 0.2f);
    EXPECT_EQ(PreferenceHandler::PlayerTournamentLives.Get(), 2);
    EXPECT_EQ(Autoplay(game, Style::Win, 90).outcome, Outcome::Win);
}

TEST_F(Shortcut, ClosingThePausePopupAtOnceDoesNotFreezeTheGame) {
    StartPractice();
    game.Tap("PauseButton");
    // No Step call comes between the tap and the key, so the popup is told to close before the
    // test lets any time pass.
    game.Press(Key::Escape);
    game.Step(1);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Shortcut, TuningOutlastsARestartAndTheToggleBringsTheStick) {
    OpenPractice(game, GameName::Shortcut);
    for (const char* control : {"TuningButton", "Delay/More", "Turn/More", "Close", "PlayButton", "RestartButton"})
        game.TapWhenReady(control);
    // The panel is opened again after the restart, so the two values below have outlasted it.
    game.TapWhenReady("TuningButton");
    EXPECT_FLOAT_EQ(Runner().dropBricksDelayTime, 0.11f);
    EXPECT_EQ(Runner().playerRotationSpeed, 72);
    game.TapWhenReady("ControlToggle");
    game.TapWhenReady("StartPanel/PlayButton");
    // The toggle also changes the turning speed, from the tuned 72 to 95.
    EXPECT_EQ(Runner().playerRotationSpeed, 95);
    EXPECT_TRUE(Find<Joystick>());
}

}  // namespace
