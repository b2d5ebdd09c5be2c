/*
 * Plays the door maze through a simulated game and checks the game state, the stored lives and the
 * stored level once time has been stepped. Each test first calls StartPractice, which leaves the
 * player reference that the placing helpers and later checks use. Encounters are staged by writing
 * the player's position, and stepping the driver then lets the game react.
 */
#include <gtest/gtest.h>

#include "party/minigames/HexaDoors/hexa_player.hpp"
#include "party/minigames/HexaDoors/npc_clown.hpp"
#include "tests/players/autoplay.hpp"
#include "tests/players/hands.hpp"

namespace {

using Hub = MiniGame::GameManager;

class HexaDoors : public testing::Test {
protected:
    void StartPractice() {
        OpenPractice(game, GameName::HexaDoors);
        game.TapWhenReady("StartPanel/PlayButton");
        ASSERT_TRUE(game.StepUntil(Hub::IsGameplay, 5));
        player = Find<PlayerReviveHexaGame>();
    }
    void StandBeforeAClown() {
        const Ref<Transform> clown = Find<NpcClown>()->transform;
        // Two units along the clown's own forward direction puts the player in its view, whichever
        // way it faces.
        player->transform->SetPosition(clown->Position() + clown->Forward() * 2.0f);
    }
    void StepIntoAPool() { player->transform->SetPosition(FindObject("/Maze/Pool")->transform->Position()); }

    Driver game;
    Ref<PlayerReviveHexaGame> player;
};

TEST_F(HexaDoors, AClownChasesAndCatchesThePlayerItSees) {
    StartPractice();
    game.Step(0.5f);
    StandBeforeAClown();
    EXPECT_TRUE(game.StepUntil([] { return Find<NpcClown>()->currentState == NpcStates::Chase; }, 1));
    ASSERT_TRUE(game.StepUntil(Hub::IsDecided, 5));
    EXPECT_EQ(Hub::State(), MiniGameState::Lose);
}

TEST_F(HexaDoors, AnAttackAndAFallEachCostOneLifeAndPlayGoesOn) {
    PreferenceHandler::IsReviveEnabled.Set(1);
    PreferenceHandler::PlayerTournamentLives.Set(3);
    StartPractice();
    game.Step(0.5f);
    StandBeforeAClown();
    // Five seconds have to cover the chase, the catch and the revive, so that the checks below
    // find play going on with 3 - 1 = 2 lives.
    game.Step(5);
    EXPECT_EQ(PreferenceHandler::PlayerTournamentLives.Get(), 2);
    EXPECT_TRUE(game.CanTap("PauseButton"));
    StepIntoAPool();
    game.Step(2);
    EXPECT_EQ(PreferenceHandler::PlayerTournamentLives.Get(), 1);
    EXPECT_LT(Distance(player->transform->Position(), player->respawnPoint->Position()), 1);
    for (const auto& clown : FindAll<NpcClown>()) EXPECT_TRUE(clown->agent->HasPath());
    Autoplay(game, Style::Win, 4);
    EXPECT_GT(player->transform->Position().z, 5);
}

TEST_F(HexaDoors, TheFinishCountsOnce) {
    StartPractice();
    const int level = PreferenceHandler::CurrentLevel.Get();
    // Going back to the start in between makes the second visit a new entry into the finish, not a
    // longer stay in it.
    for (const char* place : {"/Finish", "/Places/Start", "/Finish"}) {
        player->transform->SetPosition(FindObject(place)->transform->Position());
        game.Step(1);
    }
    EXPECT_EQ(Hub::State(), MiniGameState::Win);
    EXPECT_EQ(PreferenceHandler::CurrentLevel.Get(), level + 1);
}

TEST_F(HexaDoors, AQuickResumeLeavesTheGameRunning) {
    StartPractice();
    game.TapWhenReady("PauseButton");
    game.TapWhenReady("Resume");
    game.Step(1);
    EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
