/*
 * Tests the rope-jumping race: how the bots are spawned and released, the jump, the swinging rope,
 * reviving, the finish places and the final. A game is opened by StartPractice, StartFinal or
 * OpenRound followed by Find, which refreshes the shared references to the spawner, the player and
 * the bots. Race is a separate step, so a test can look at or change the line-up before play
 * begins. Runners are then moved by hand to the rope or the finish so that no whole race has to be
 * run.
 */
#include <gtest/gtest.h>

#include "party/minigames/RopeJump/bot_spawner.hpp"
#include "tests/players/autoplay.hpp"

namespace {

using Hub = MiniGame::GameManager;

constexpr Vec3 kFinish{0, 0, 136};

class RopeJump : public testing::Test {
protected:
    void StartPractice(int lives = 0) {
        OpenPractice(game, GameName::RopeJump, lives);
        Find();
    }
    void StartFinal() {
        OpenRound(game, 3, GameName::RopeJump);
        Find();
    }
    void Find() {
        // Inside the fixture the plain name means this method, so the global lookup needs the
        // leading colons. The references belong to the scene just opened and must be fetched again
        // after each opening.
        spawner = ::Find<BotSpawnerRopeJump>();
        player = FindWithTag("Player")->Get<RopeJumpPlayerHandling>();
        bots = spawner->spawnedBots;
    }
    void Race() {
        game.TapWhenReady("StartPanel/PlayButton");
        ASSERT_TRUE(game.StepUntil(Hub::IsGameplay, 10));
    }
    // Stands the runner in its lane where the first rope hangs right now, so that it swings through the runner's legs.
    void PutUnderTheRope(Ref<Transform> runner, float lane) {
        // Uses the first collider named "Rope" and takes just its depth along the track at this
        // moment. The rope keeps swinging, so time has to be stepped right after the call for the
        // hit to happen.
        for (const auto& bar : FindAll<BoxCollider>()) {
            if (bar->Name() != "Rope") continue;
            const Vec3 at = bar->transform->Position();
            runner->SetPosition({lane, 0, at.z});
            return;
        }
    }
    static bool IsShown(PopupName popup) {
        for (const auto& root : Scenes::Roots())
            if (root->Name().starts_with(EnumName(popup))) return true;
        return false;
    }

    Driver game;
    Ref<BotSpawnerRopeJump> spawner;
    Ref<RopeJumpPlayerHandling> player;
    List<Ref<AIRopeJumpPlayer>> bots;
};

TEST_F(RopeJump, ARoundOfTwelveSpawnsElevenBotsThatSlowDownAndSetOffFourSecondsApart) {
    OpenRound(game, 1, GameName::RopeJump);
    Find();
    ASSERT_EQ(bots.Count(), 11);
    for (int i = 0; i < bots.Count(); ++i) {
        // The speeds run from 6 for the first bot down to 6 - 0.3 * 10 = 3 for the eleventh.
        EXPECT_FLOAT_EQ(bots[i]->forwardSpeed, 6 - 0.3f * i);
        if (i < 3)
            EXPECT_EQ(bots[i]->jumpProbability, 1);
        else
            EXPECT_TRUE(bots[i]->jumpProbability >= 0.1f && bots[i]->jumpProbability <= 0.2f);
    }
    // Taking out the second bot shows that its turn is skipped. At 0.5 seconds just the first bot
    // runs; at 4.5 the third has set off in the second's place, and the fourth is still waiting.
    Destroy(bots[1]->object);
    Race();
    game.Step(0.5f);
    EXPECT_TRUE(bots[0]->isMoving);
    EXPECT_FALSE(bots[2]->isMoving);
    game.Step(4);
    EXPECT_TRUE(bots[2]->isMoving) << "a fallen bot's turn is not waited for";
    EXPECT_FALSE(bots[3]->isMoving);
}

TEST_F(RopeJump, AJumpPressedInTheAirIsSpentOnTheNextStepAndDoesNothing) {
    StartPractice();
    Race();
    const Ref<Rigidbody> body = player->Get<Rigidbody>();
    player->OnPress_Jump();
    game.StepFrames(2);
    EXPECT_FALSE(player->jumpRequest);
    EXPECT_GT(body->velocity.y, 0);
    game.Step(0.1f);
    const float rising = body->velocity.y;
    // This press comes while the body is still in the air. The request has to be cleared all the
    // same, or it would fire as an unwanted jump on landing; the falling speed shows that it gave
    // no lift.
    player->OnPress_Jump();
    game.StepFrames(2);
    EXPECT_FALSE(player->jumpRequest);
    EXPECT_LT(body->velocity.y, rising);
}

TEST_F(RopeJump, TheRopeKnocksOffAnUnsureBotButNotASureOne) {
    StartPractice();
    const Ref<AIRopeJumpPlayer> sure = bots[0], unsure = bots.back();
    ASSERT_TRUE(sure->IsSure());
    ASSERT_FALSE(unsure->IsSure());
    for (const auto& bot : {sure, unsure}) PutUnderTheRope(bot->transform, 1.2f);
    game.Step(2);
    // The reference itself turns false once the fallen bot is destroyed, which is why the
    // surviving one is asserted before it is used.
    EXPECT_FALSE(unsure) << "it falls into the canyon";
    ASSERT_TRUE(sure);
    EXPECT_FALSE(sure->HasFallen());
}

// The lives display takes one heart at each revive; it must not take two.
TEST_F(RopeJump, AFallCostsALifeAndStandsThePlayerAtTheStartOrLosesWithoutOne) {
    for (const int lives : {0, 1, 3}) {
        SCOPED_TRACE(lives);
        StartPractice(lives);
        const Vec3 start = player->transform->Position();
        Race();
        // The player is set running first, so that finding it still after the revive shows that
        // the revive stopped it.
        game.Tap("RunButton");
        PutUnderTheRope(player->transform, -1.2f);
        game.Step(2.5f);
        // One life is not enough to revive, since the fall uses it up: 0 and 1 both lose, while 3
        // goes on with 2.
        if (lives < 2) {
            EXPECT_EQ(Hub::State(), MiniGameState::Lose);
            continue;
        }
        EXPECT_EQ(Hub::State(), MiniGameState::Gameplay);
        EXPECT_LT(Distance(player->transform->Position(), start), 0.05f);
        EXPECT_FALSE(player->isMoving);
        EXPECT_EQ(PreferenceHandler::PlayerTournamentLives.Get(), lives - 1);
        EXPECT_TRUE(game.CanTap("RunButton"));
        EXPECT_EQ(Autoplay(game, Style::Win, 60).outcome, Outcome::Win);
    }
}

TEST_F(RopeJump, FinishedBotsTakeTheWinPlacesInTheirOrderWhileThereAreAny) {
    for (const int places : {5, 2}) {
        SCOPED_TRACE(places);
        StartPractice();
        while (spawner->aiWinPoints.Count() > places) spawner->aiWinPoints.RemoveAt(places);
        for (int i = 0; i < 3; ++i) {
            // Bots reach the line a tenth of a second apart, which fixes their order of arrival.
            // With two places left, the third bot has to stay about where it crossed.
            bots[i]->transform->SetPosition(kFinish + Vec3(1.2f, 0, 0));
            game.Step(0.1f);
        }
        game.Step(1.5f);
        for (int i = 0; i < 3; ++i) {
            const Vec3 at = bots[i]->transform->Position();
            if (i < places)
                EXPECT_LT(Distance(at, spawner->aiWinPoints[i]->Position()), 0.01f) << i;
            else
                EXPECT_LT(Distance(at, kFinish + Vec3(1.2f, 0, 0)), 0.5f) << i;
        }
    }
}

TEST_F(RopeJump, TheFinalIsWonAtTheLineAndLeavesThePopupsToTheTournament) {
    StartFinal();
    Race();
    game.Tap("RunButton");
    // Two units short of the line, the running player crosses it by itself within the second that
    // follows.
    player->transform->SetPosition(kFinish + Vec3(-1.2f, 0, -2));
    game.Step(1);
    EXPECT_EQ(Hub::State(), MiniGameState::Win);
    EXPECT_TRUE(TournamentManager::instance->IsRoundDecided());
    EXPECT_FALSE(TournamentManager::instance->IsPlayerLost());
    // The extra seconds give a late level popup time to appear, as in the final it must not.
    game.Step(4);
    EXPECT_FALSE(IsShown(PopupName::LevelComplete));
}

TEST_F(RopeJump, APlayerBeatenInTheFinalOnlyStopsAtTheLine) {
    StartFinal();
    Race();
    // The bot crosses first, which already decides the final against the player. Reaching the line
    // afterwards stops the player but must not turn the game into a win.
    bots[0]->transform->SetPosition(kFinish + Vec3(1.2f, 0, -1));
    game.Step(0.5f);
    ASSERT_TRUE(TournamentManager::instance->IsPlayerLost());
    game.Tap("RunButton");
    player->transform->SetPosition(kFinish + Vec3(-1.2f, 0, -2));
    game.Step(1);
    EXPECT_EQ(Hub::State(), MiniGameState::Gameplay);
    EXPECT_FALSE(player->isMoving);
}

}  // namespace
