/*
 * Runs StatueRun, where holding a finger down moves the player and being seen moving draws a shot.
 * The Driver advances the game while Hands holds, slides and lifts the finger. The tests check
 * losing, reviving at a bar, pausing during a shot, bots, the harder course and elimination in a
 * tournament. The slowing of time is used as the sign that the player has been shot at.
 */
#include <gtest/gtest.h>

#include "party/minigames/StatueRun/carnival_game_manager.hpp"
#include "party/minigames/StatueRun/player_movement.hpp"
#include "party/minigames/StatueRun/shooting_gun.hpp"
#include "tests/players/autoplay.hpp"
#include "tests/players/hands.hpp"

namespace {

using Hub = MiniGame::GameManager;

class StatueRun : public testing::Test {
protected:
    void StartPractice() {
        OpenPractice(game, GameName::StatueRun);
        game.TapWhenReady("StartPanel/PlayButton");
        ASSERT_TRUE(game.StepUntil(Hub::IsGameplay, 5));
    }
    // Must be called during play. It keeps the finger down until the time scale drops below 1,
    // which has to happen within 15 seconds, and then lets go.
    void RunUntilShotAt() {
        hands.SetHolding(true);
        ASSERT_TRUE(game.StepUntil([] { return Time::Scale() < 1; }, 15));
        hands.Release();
    }
    static float PlayerZ() { return Find<PlayerMovement>()->transform->Position().z; }
    static int Stage() { return CarnivalGameManager::Instance->CurrentLevel(); }

    Driver game;
    // Declared after the Driver because it is built from it, and members are initialised in the
    // order of their declaration.
    Hands hands{game};
};

TEST_F(StatueRun, MovingInSightLoses) {
    StartPractice();
    RunUntilShotAt();
    const auto corkAtThePlayer = [] {
        // A cork is recognised by its trail, whose object sits on the layer kept for shots at the
        // player.
        return std::ranges::any_of(FindAll<TrailRenderer>(), [](const Ref<TrailRenderer>& trail) {
            return trail->object->layer == ShootingGun::kShotAtPlayerLayer;
        });
    };
    EXPECT_TRUE(game.StepUntil(corkAtThePlayer, 3)) << "a cork fired at the player flies on a layer of its own";
    game.Step(4);
    EXPECT_EQ(Hub::State(), MiniGameState::Lose);
    EXPECT_EQ(CarnivalGameManager::NoOfWins.Get(), 0);
    EXPECT_TRUE(game.StepUntil([&] { return game.CanTap("Onward") || game.CanTap("Claim"); }, 15));
}

TEST_F(StatueRun, ALifeRevivesAtTheLastBarCrossed) {
    PreferenceHandler::IsReviveEnabled.Set(1);
    PreferenceHandler::PlayerTournamentLives.Set(3);
    StartPractice();
    // Plays in slices of three seconds, ten at most, and stops as soon as stage 2 is reached, so
    // the player is not far past the bar when the shot comes.
    for (int tries = 0; tries < 10 && Stage() == 1; ++tries) Autoplay(game, Style::Win, 3);
    ASSERT_EQ(Stage(), 2);
    RunUntilShotAt();
    game.Step(6);
    // The player is back at the bar near z = -48 and still in stage 2, with one of three lives
    // spent.
    EXPECT_NEAR(PlayerZ(), -48, 0.5f);
    EXPECT_EQ(Stage(), 2);
    EXPECT_EQ(PreferenceHandler::PlayerTournamentLives.Get(), 2);
    EXPECT_EQ(Autoplay(game, Style::Win, 120).outcome, Outcome::Win);
}

TEST_F(StatueRun, AShotDoesNotOverrideAPause) {
    StartPractice();
    hands.SetHolding(true);
    const Ref<Particles> alarm = FindObject("/Player/Alarm")->Get<Particles>();
    // The alarm comes before the shot, so pausing here leaves a shot pending.
    ASSERT_TRUE(game.StepUntil([&] { return alarm->IsPlaying(); }, 10));
    hands.Release();
    game.Tap("PauseButton");
    game.Step(5);
    // A shot slows time, and that must not replace the zero set by the pause. Once play resumes
    // the shot goes on and decides the game, and the scale ends at 1.
    EXPECT_EQ(Time::Scale(), 0);
    game.Tap("Resume");
    EXPECT_TRUE(game.StepUntil(Hub::IsDecided, 5));
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(StatueRun, AFingerLiftedOverAButtonStopsThePlayer) {
    StartPractice();
    hands.SetHolding(true);
    game.Step(0.3f);
    // The finger slides onto the button without being lifted, so the release happens over a
    // control and not over open screen.
    hands.Hold(ui::ControlOf(*FindObject("CameraButton"))->point);
    game.Step(0.1f);
    hands.Release();
    const float stoppedAt = PlayerZ();
    // The equality below would also hold for a player who never set off, so some progress is asked
    // for first.
    EXPECT_GT(stoppedAt, -69.5f);
    game.Step(1);
    EXPECT_EQ(PlayerZ(), stoppedAt);
}

TEST_F(StatueRun, TheDollGoesOnWhenEveryLateBotIsDown) {
    StartPractice();
    for (const auto& bot : FindAll<BotMovementController>())
        if (bot->botType == BotType::Secondary) bot->KillBot();
    EXPECT_EQ(Autoplay(game, Style::Win, 120).outcome, Outcome::Win);
}

TEST_F(StatueRun, TheHarderCourseFollowsTheFourthWin) {
    // Three wins still give the usual course and four switch on the second variant. The count is
    // set by hand on each pass, and the win that follows must add exactly one.
    for (int wins : {3, 4}) {
        CarnivalGameManager::NoOfWins.Set(wins);
        StartPractice();
        EXPECT_EQ(CarnivalGameManager::Instance->difficutyVarients[1]->IsActive(), wins == 4);
        EXPECT_EQ(Autoplay(game, Style::Win, 120).outcome, Outcome::Win);
        EXPECT_EQ(CarnivalGameManager::NoOfWins.Get(), wins + 1);
    }
}

TEST_F(StatueRun, AFinalHasTwoBotsAndAHitEliminates) {
    OpenRound(game, 3, GameName::StatueRun);
    ASSERT_TRUE(game.StepUntil(Hub::IsGameplay, 10));
    // Two bots and the player make up the final.
    EXPECT_EQ(FindAll<BotMovementController>().Count(), 2);
    RunUntilShotAt();
    game.Step(4);
    EXPECT_TRUE(TournamentManager::instance->IsRoundDecided());
    EXPECT_TRUE(TournamentManager::instance->IsPlayerLost());
}

}  // namespace
