/*
 * Plays TileRun, in which the player hops along rows of coloured tiles by pressing the button of
 * the next tile's colour. The fixture finds the player and its PathSpawner once play has begun,
 * reads each row's colour from the tile lying there and presses to match. The tests cover queued
 * presses, tiles that give way, revival, course length, pooled tiles, bots and elimination. Both
 * references are taken anew whenever a game is opened through the fixture.
 */
#include <gtest/gtest.h>

#include "party/minigames/TileRun/tile_generator.hpp"
#include "party/minigames/TileRun/tile_run_player.hpp"
#include "tests/players/autoplay.hpp"

namespace {

using Hub = MiniGame::GameManager;

class TileRun : public testing::Test {
protected:
    void StartPractice(int lives = 0) {
        OpenPractice(game, GameName::TileRun, lives);
        game.TapWhenReady("StartPanel/PlayButton");
        AwaitPlay();
    }
    // Has to run after each opening, since the player and lane found in an earlier game belong to
    // that game.
    void AwaitPlay() {
        ASSERT_TRUE(game.StepUntil(Hub::IsGameplay, 10));
        game.Step(0.4f);
        player = Find<TileRunPlayer>();
        lane = player->Get<PathSpawner>();
    }
    // Needs a tile at the row's jump position, as the lookup result is used without a check.
    CarnivalTileType ColourOf(int row) { return CarnivalTile::At(lane->GetJumpPosition(row), 0.1f)->type; }
    void Press(CarnivalTileType colour) { game.Tap(EnumName(colour) + std::string("Button")); }
    // jumpIndex is the next row to jump to, so the loop ends one past the target. From 1, HopTo(2)
    // presses for rows 1 and 2 and leaves 3. If the index is already past the row nothing is
    // pressed.
    void HopTo(int row) {
        while (player->jumpIndex <= row) {
            Press(ColourOf(player->jumpIndex));
            game.Step(0.4f);
        }
    }
    Vec3 Place() { return player->transform->Position(); }

    Driver game;
    Ref<TileRunPlayer> player;
    Ref<PathSpawner> lane;
};

TEST_F(TileRun, QuickPressesWaitTheirTurnAndAPauseHoldsThem) {
    StartPractice();
    // All three colours are pressed with no step between them, so the later ones have to wait in a
    // queue.
    for (int row : {1, 2, 3}) Press(ColourOf(row));
    game.Tap("PauseButton");
    game.Step(2);
    // The pause came before the first hop counted, and the index must not move while it lasts.
    // After resuming, three hops take it from 1 to 4.
    EXPECT_EQ(player->jumpIndex, 1);
    game.Tap("Resume");
    game.Step(1.5f);
    EXPECT_EQ(player->jumpIndex, 4);
    EXPECT_LT(Distance(Place(), lane->GetJumpPosition(3)), 0.01f);
}

TEST_F(TileRun, ATileHoldsForThreeSecondsButTheFirstForEver) {
    StartPractice();
    // Longer than a tile's three seconds, which the starting tile has to withstand.
    game.Step(5);
    HopTo(1);
    // The hop's own 0.4 s includes the flight, so with these 2.6 s the player has stood on the
    // tile for just under three seconds.
    game.Step(2.6f);
    HopTo(2);
    game.Step(2.6f);
    EXPECT_TRUE(player->IsReady());
    game.Step(2);
    // Two more seconds on the same tile go past its limit, and with no lives the fall loses.
    EXPECT_EQ(Hub::State(), MiniGameState::Lose);
}

TEST_F(TileRun, ALifeRevivesOnASafeTileAndTheRunGoesOn) {
    StartPractice(3);
    HopTo(2);
    Press(OtherType(ColourOf(3)));
    game.Step(8);
    // The wrong colour led to a fall at row 3, and the player comes back on the place across from
    // that row's jump position.
    EXPECT_LT(Distance(Place(), OtherLane(lane->GetJumpPosition(3), lane->xRange)), 0.01f);
    EXPECT_EQ(PreferenceHandler::PlayerTournamentLives.Get(), 2);
    HopTo(4);
    // Waiting six seconds outlasts the tile, so the player falls again, yet the next row must
    // still be 5.
    game.Step(6);
    EXPECT_EQ(player->jumpIndex, 5) << "waiting too long skips no row";
    EXPECT_EQ(Autoplay(game, Style::Win, 60).outcome, Outcome::Win);
}

TEST_F(TileRun, InOneLaneAMissedColourMustBePressedAgain) {
    StartPractice(3);
    lane->canSpawnAlternate = false;
    HopTo(8);
    const CarnivalTileType missed = ColourOf(9);
    Press(OtherType(missed));
    game.Step(3);
    // With no second lane to land on, the miss leaves both the row and its colour as they were,
    // and the same colour has to be pressed.
    EXPECT_EQ(player->jumpIndex, 9);
    EXPECT_EQ(ColourOf(9), missed);
    EXPECT_EQ(Autoplay(game, Style::Win, 60).outcome, Outcome::Win);
}

TEST_F(TileRun, AWinCountsOnceAndLengthensTheNextCourse) {
    StartPractice();
    const int rows = lane->GetPathCount(), level = PreferenceHandler::CurrentLevel.Get();
    HopTo(rows - 1);
    while (game.CanTap("RedButton")) Press(CarnivalTileType::Red);
    // Extra presses after the last row, made for as long as the button can be tapped, must not
    // count a second win: the level rises by one only.
    game.Step(2);
    EXPECT_EQ(PreferenceHandler::CurrentLevel.Get(), level + 1);
    EXPECT_EQ(Preferences::GetInt("TileIndex", 0), 1);
    StartPractice();
    EXPECT_GT(lane->GetPathCount(), rows);
    EXPECT_EQ(Autoplay(game, Style::Win, 60).outcome, Outcome::Win);
}

TEST_F(TileRun, APooledTileComesBackWholeAndBreakable) {
    StartPractice();
    // Every tile is marked as first, cracked and switched off, so whichever one the pool hands
    // back carries old state that spawning must clear.
    for (const auto& tile : FindAll<CarnivalTile>()) {
        tile->IsFirstTile = true;
        tile->EnableHardCrack();
        tile->SetActive(false);
    }
    const Vec3 place{0, 0, 40};
    CarnivalTileGenerator::onTileSpawn(place);
    game.Step(0.5f);
    EXPECT_FALSE(CarnivalTile::At(place, 0.1f)->IsFirstTile);
    EXPECT_FALSE(CarnivalTile::At(place, 0.1f)->IsCrackActive());
}

TEST_F(TileRun, BotsMendTheirLanesAndFinish) {
    StartPractice();
    game.Step(70);
    for (const auto& bot : FindAll<TileHopper>()) {
        // The player is a hopper too but stands idle in this test, so only the bots are checked.
        if (bot->HasTag("Player")) continue;
        EXPECT_TRUE(bot->IsOnLastRow());
        const Ref<PathSpawner> own = bot->Get<PathSpawner>();
        for (int row = 0; row < own->GetPathCount(); ++row) {
            const Vec3 point = own->GetJumpPosition(row);
            // One tile exactly on each side of every row means that broken tiles were replaced and
            // none was laid twice.
            for (Vec3 place : {point, OtherLane(point, own->xRange)})
                EXPECT_EQ(CarnivalTile::Near(place, 0.1f).Count(), 1) << row;
        }
    }
}

TEST_F(TileRun, AFallEliminatesInATournament) {
    OpenRound(game, 3, GameName::TileRun);
    AwaitPlay();
    // Row 1 is the first to jump to, so the opposite colour makes the very first hop a fall.
    Press(OtherType(ColourOf(1)));
    game.Step(2.5f);
    EXPECT_TRUE(TournamentManager::instance->IsRoundDecided());
    EXPECT_TRUE(TournamentManager::instance->IsPlayerLost());
}

}  // namespace
