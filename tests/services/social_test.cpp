/*
 * Checks, in a scene with just a leaderboard, that sign-in needs no call from the test and that
 * two wins are both stored and shown.
 */
#include "engine/content/library.hpp"
#include "services/social/leaderboard.hpp"
#include "tools/driver/driver.hpp"

TEST(SocialLeaderboard, SignsInByItselfAndShowsTheWinCount) {
    Driver game;
    content::AddFile("Board.scene.yaml", "- {name: Board, LeaderBoardManager: wins}");
    game.Open("Board");
    // Repeated calls must give one shared object, as the user name is read from it below.
    EXPECT_EQ(MyScore::Instance(), MyScore::Instance());
    game.Step(2);
    EXPECT_NE(MyScore::Instance()->getUserName(), "");

    LeaderBoardManager::Instance->IncrementScore();
    LeaderBoardManager::Instance->IncrementScore();
    PlayGamesScript::ShowLeaderBoardUI();
    game.Step(0.5f);
    EXPECT_EQ(Preferences::GetInt("PLAYER_WIN_MULTIPLAYER"), 2);
    EXPECT_TRUE(game.Sees("2"));
}
