/*
 * Plays archery duels against the bot with a simulated finger, and adjusts the fighters' fields
 * where a test needs a certain shot or health. SetUp brings the match to the player's first turn
 * and finds both fighters; tests then call Shoot or ShootPastTheBot and wait with TurnComesBack
 * for the bot's answer.
 */
#include <gtest/gtest.h>

#include "party/minigames/ArcheryShot/archery_camera_manager.hpp"
#include "party/minigames/ArcheryShot/archery_game_manager.hpp"
#include "party/minigames/ArcheryShot/duellists.hpp"
#include "tests/players/autoplay.hpp"
#include "tests/players/hands.hpp"

namespace {

class ArcheryShot : public testing::Test {
protected:
    void SetUp() override {
        OpenPractice(game, GameName::ArcheryShot);
        game.TapWhenReady("StartPanel/PlayButton");
        game.Step(0.5f);
        player = Find<PlayerHandler>();
        bot = Find<ArcheryBotHandler>();
        sling = player->PlayerArcheryProjectile;
    }
    // Holds for that long, dragged to the aim (-1 to 1), and lets go.
    void Shoot(float aim, float seconds = 0.8f) {
        // The drag is vertical, around the middle of the screen. With a height of 1000, an aim of
        // 0.3 holds at 500 * 0.7 = 350, and aims of 1 and -1 reach the two edges.
        const Vec2 middle = Vec2(Screen::Width(), Screen::Height()) / 2.0f;
        hands.Hold(middle);
        game.Step(0.1f);
        hands.Hold({middle.x, middle.y * (1 - aim)});
        // The first 0.1 seconds count towards the hold, so seconds is the whole time from touch to
        // release.
        game.Step(seconds - 0.1f);
        hands.Release();
        game.Step(0.4f);
    }
    void ShootPastTheBot(float metres) {
        // Solves the sling's aim for a landing point: end z = initial z + aim * multiplier. With
        // the bot at 20, metres 1, initial z 9 and multiplier 20, the aim is (21 - 9) / 20 = 0.6.
        // Negative metres fall short of the bot. The result isn't clamped, so the target must lie
        // within an aim of -1 to 1.
        Shoot((bot->transform->Position().z + metres - sling->_initialEndPoint.z) / sling->multiplier);
    }
    bool TurnComesBack() {
        return game.StepUntil([&] { return sling->IsPlayerTurn; }, 20);
    }
    float BotHealth() const { return bot->ArcheryBotHealth->currenthealth; }

    Driver game;
    Hands hands{game};
    Ref<PlayerHandler> player;
    Ref<ArcheryBotHandler> bot;
    Ref<PlayerArcheryProjectile> sling;
};

TEST_F(ArcheryShot, TheAimDecidesTheDamageAndTheFallenAreUpForTheirTurn) {
    bot->AiArcheryProjectile->IsTesting = true;
    for (const auto [metres, damage] : {std::pair{-5.0f, 0}, {1.0f, 20}, {3.0f, 40}, {14.0f, 0}}) {
        SCOPED_TRACE(metres);
        // The bot's answering shot wounds the player in every row, so health is refilled to keep
        // the duel going.
        player->ArcheryPlayerHealth->currenthealth = 100;
        const float before = BotHealth();
        ShootPastTheBot(metres);
        ASSERT_TRUE(TurnComesBack());
        EXPECT_EQ(before - BotHealth(), damage);
        EXPECT_LT(player->ArcheryPlayerHealth->currenthealth, 100);
        EXPECT_EQ(player->GetInChildren<Ragdoll>()->mode, RagdollMode::Standing);
        EXPECT_GT(player->transform->Forward().z, 0.99f);
        EXPECT_LT(bot->transform->Forward().z, -0.99f);
    }
}

TEST_F(ArcheryShot, ATapOrAHoldWithoutADragKeepsTheTurn) {
    // The first attempt drags but lasts only 0.2 seconds; the second lasts long enough but doesn't
    // drag. Neither may use up the turn.
    Shoot(0.3f, 0.2f);
    Shoot(0);
    EXPECT_TRUE(sling->IsPlayerTurn);
    EXPECT_EQ(sling->Turns, 1);
}

TEST_F(ArcheryShot, AFlightThatTouchesNothingIsAMiss) {
    // A trigger stops nothing, so the arrow falls through the floor and no impact can end the
    // turn. It has to come back all the same, twice running.
    FindWithTag("Floor")->Get<Collider>()->trigger = true;
    bot->TaskProbability = -1;
    bot->AiArcheryProjectile->multiplier = 0;
    bot->AiArcheryProjectile->_initialEndPoint.z = 0;
    for (int shot = 0; shot < 2; ++shot) {
        Shoot(-0.3f);
        EXPECT_EQ(sling->Turns, 0);
        ASSERT_TRUE(TurnComesBack());
    }
}

TEST_F(ArcheryShot, TheFirstResultIsFinal) {
    const int level = PreferenceHandler::CurrentLevel.Get();
    // A shot one metre past the bot does 20 damage, so 20 health makes the first one fatal.
    bot->ArcheryBotHealth->currenthealth = player->ArcheryPlayerHealth->currenthealth = 20;
    ShootPastTheBot(1);
    ASSERT_TRUE(game.StepUntil([&] { return bot->isDead; }, 3));
    // Late hits on both fighters after the match is decided must neither turn the win into a loss
    // nor raise the level a second time.
    bot->OnBotHit(true);
    player->OnPlayerHit(true);
    game.Step(12);
    EXPECT_EQ(ArcheryGameManager::State(), MiniGameState::Win);
    EXPECT_EQ(PreferenceHandler::CurrentLevel.Get(), level + 1);
    EXPECT_FALSE(sling->IsPlayerTurn);
}

TEST_F(ArcheryShot, TheChaseCamerasReturnToWhereTheyBegan) {
    const auto cameras = Find<ArcheryCameraManager>();
    // Moves the parent off the origin, so a camera reset in world space instead of local space
    // would show up as a non-zero local position.
    cameras->transform->SetPosition({3, 4, 5});
    Shoot(-0.3f);
    ASSERT_TRUE(TurnComesBack());
    EXPECT_EQ(cameras->PlayerBulletVirtualCam->transform->LocalPosition(), kZero);
    EXPECT_EQ(cameras->AiBulletVirtualCam->transform->LocalPosition(), kZero);
}

TEST_F(ArcheryShot, TheClownNeverRunsOutOfLines) {
    const auto finale = Find<ArcheryGameManager>()->botFinale;
    for (int entrance = 0; entrance < 4; ++entrance) {
        finale->SetActive(true);
        game.Step(0.2f);
        finale->SetActive(false);
    }
    EXPECT_EQ(Faults::Count(), 0);
}

}  // namespace
