/*
 * Exercises StoneJump: stones that sink and float back, falls with and without lives, the far
 * shore, and how bots receive paths and landing places. The fixture opens a practice game and
 * keeps the player's transform, so tests can put the player on a stone, in open water or on a
 * shore and let the game react. Near shore, stones and far shore follow one another along growing
 * z. Tournament tests open a round instead and look the player up themselves.
 */
#include <gtest/gtest.h>

#include "party/minigames/StoneJump/ai_controller.hpp"
#include "party/minigames/StoneJump/env_manager.hpp"
#include "party/minigames/StoneJump/stones.hpp"
#include "tests/players/autoplay.hpp"

namespace {

using Hub = MiniGame::GameManager;
using Skill = AI_Controller_StoneJump::AI_Variation;

constexpr Vec3 kOpenWater{10, 0.8f, 20};  // between the stones and the cliff

class StoneJump : public testing::Test {
protected:
    // With play set to false the start panel stays up, which lets a test act before gameplay has
    // begun.
    void Open(bool play = true) {
        OpenPractice(game, GameName::StoneJump);
        ASSERT_TRUE(game.StepUntil([this] { return game.CanTap("StartPanel/PlayButton"); }));
        player = Find<CustomControl>()->transform;
        if (play) game.Tap("StartPanel/PlayButton");
    }

    // A stone of a row that no bot reaches in the first seconds.
    static Ref<StoneJump_SinkingTile> FarStone() {
        // Picks the stone whose top is near x = 0, z = 29, within half a unit each way. At least
        // one must match, because the first result is taken.
        return FindAll<StoneJump_SinkingTile>().Where([](Ref<StoneJump_SinkingTile> stone) {
            return std::abs(stone->TopPosition().z - 29) < 0.5f && std::abs(stone->TopPosition().x) < 0.5f;
        })[0];
    }

    void StandOn(const StoneJump_SinkingTile& stone) {
        // Uses the stone's present place and not its top, so a half-sunk stone can be stepped on
        // too. The short step gives the game time to notice the contact.
        player->SetPosition(stone.transform->Position() + kUp * 0.05f);
        game.Step(0.1f);
    }

    static List<Ref<AI_Controller_StoneJump>> Bots() { return FindAll<AI_Controller_StoneJump>(); }

    Driver game;
    Ref<Transform> player;
};

TEST_F(StoneJump, AStoneSinksUnderARunnerFloatsBackWhenLeftAndSinksAgainFromWhereItIs) {
    Open();
    const Ref<StoneJump_SinkingTile> stone = FarStone();
    const float top = stone->TopPosition().y;
    StandOn(*stone);
    game.Step(1);
    EXPECT_EQ(stone->playersOnTile, 1);
    // StandOn has already used 0.1 s, so the stone has been sinking for 1.1 s at 0.65 a second and
    // should be about 0.715 below its top.
    EXPECT_NEAR(stone->transform->Position().y, top - 0.65f * 1.1f, 0.05f);

    player->SetPosition({0, 0.8f, -3});
    // Short enough for the stone to be still on its way up when it is stepped on again.
    game.Step(0.2f);
    const float halfway = stone->transform->Position().y;
    EXPECT_GT(halfway, top - 0.65f * 1.1f);
    EXPECT_LT(halfway, top);
    StandOn(*stone);
    game.Step(0.2f);
    // Lower than halfway means that it sank on from there and did not jump back to the top first.
    EXPECT_LT(stone->transform->Position().y, halfway);

    player->SetPosition({0, 0.8f, -3});
    game.Step(3);
    // Compared exactly, because the stone must come to rest at its starting height without
    // overshooting.
    EXPECT_EQ(stone->transform->Position().y, top);
    EXPECT_FALSE(stone->isPlayerOnTile);
}

TEST_F(StoneJump, AStoneThatGoesUnderTakesItsRunnerIntoTheWater) {
    Open();
    const Ref<StoneJump_SinkingTile> stone = FarStone();
    StandOn(*stone);
    // With the 0.1 s in StandOn this makes 2.5 s on the stone, which it must still survive. The
    // loss has to follow within the next four seconds.
    game.Step(2.4f);
    EXPECT_TRUE(Hub::IsGameplay()) << "a fresh stone holds for a while";
    ASSERT_TRUE(game.StepUntil([] { return Hub::State() == MiniGameState::Lose; }, 4));
    EXPECT_LT(stone->transform->Position().y, -1);
    EXPECT_TRUE(game.StepUntilSeen("OH NO!", 2));
}

TEST_F(StoneJump, WithLivesAFallCostsOneAndStartsAgainOnTheNearShore) {
    PreferenceHandler::IsReviveEnabled.Set(1);
    PreferenceHandler::PlayerTournamentLives.Set(2);
    Open();
    player->SetPosition(kOpenWater);
    game.Step(4);
    // The first fall costs one of the two lives and puts the player back on the near shore with
    // the controls working.
    EXPECT_LT(Distance(player->Position(), {0, 0.8f, -3}), 0.2f);
    EXPECT_EQ(PreferenceHandler::PlayerTournamentLives.Get(), 1);
    EXPECT_TRUE(player->Get<CustomControl>()->IsControllerEnabled());
    EXPECT_TRUE(Hub::IsGameplay());
    player->SetPosition(kOpenWater);
    game.Step(3);
    // The second fall ends the game, although the counter read 1 after the first.
    EXPECT_EQ(Hub::State(), MiniGameState::Lose);
}

TEST_F(StoneJump, TheFarShoreWinsOnceAndOnlyInPlayAndTurnsEveryBotSmart) {
    Open(false);
    const int level = PreferenceHandler::CurrentLevel.Get();
    // Standing on the far shore while the menu is still up must not count as a win.
    player->SetPosition({0, 0.8f, 46});
    game.Step(1);
    EXPECT_EQ(Hub::State(), MiniGameState::MainMenu);

    player->SetPosition({0, 0.8f, -3});
    game.Tap("StartPanel/PlayButton");
    game.Step(0.5f);
    // Every bot is made Dumb first, so finding them Smart at the end can only be the result of the
    // win.
    for (const auto& bot : Bots()) bot->AI_type = Skill::Dumb;
    // Moves the player about on the far shore to give the win several chances to trigger, while
    // the level below may rise by one only.
    for (float z : {46, 49, 46}) {
        player->SetPosition({0, 0.8f, z});
        game.Step(0.2f);
    }
    game.Step(1);
    EXPECT_EQ(Hub::State(), MiniGameState::Win);
    EXPECT_EQ(PreferenceHandler::CurrentLevel.Get(), level + 1);
    for (const auto& bot : Bots()) EXPECT_EQ(bot->AI_type, Skill::Smart);
}

TEST_F(StoneJump, AFallInARoundLosesAndEliminatesThePlayerWhileTheBotsRaceOn) {
    OpenRound(game, 1, GameName::StoneJump);
    ASSERT_TRUE(game.StepUntil(Hub::IsGameplay, 10));
    Find<CustomControl>()->transform->SetPosition(kOpenWater);
    ASSERT_TRUE(game.StepUntil([] { return Hub::State() == MiniGameState::Lose; }, 4));
    const TournamentManager& tournament = *TournamentManager::instance;
    ASSERT_TRUE(game.StepUntil([&] { return tournament.IsRoundDecided(); }, 10));
    EXPECT_TRUE(tournament.IsPlayerLost());
    // The remaining places are filled although the player is out, so the round does not stall on
    // the loss.
    EXPECT_EQ(tournament.GetQualifiedPlayersCount(), tournament.currentRoundQualifyingLimit);
    EXPECT_TRUE(
        std::ranges::any_of(Bots(), [](const auto& bot) { return bot->currentState != AIStates_StoneJump::Idle; }));
    EXPECT_TRUE(game.StepUntilScene("Elimination", 10));
}

TEST_F(StoneJump, ARoundHandsThePathsOutInTurnAndMakesTheFirstFourBotsSmart) {
    OpenRound(game, 1, GameName::StoneJump);
    // Two frames are enough for the paths and skills to have been handed out.
    game.StepFrames(2);
    const StoneJump_Env_Manager& paths = *StoneJump_Env_Manager::instance;
    const auto bots = Bots();
    ASSERT_EQ(bots.Count(), 11);
    ASSERT_GE(paths.winPoints.Count(), bots.Count());
    for (int i = 0; i < bots.Count(); ++i) {
        // Paths are dealt by index and start over when they run out: with four paths, bot 5 would
        // get path 1.
        EXPECT_TRUE(bots[i]->wayPoints == paths.wayPoints[i % paths.wayPoints.Count()].wayPoints) << i;
        if (i < 4) EXPECT_EQ(bots[i]->AI_type, Skill::Smart) << i;
        if (i >= 4) EXPECT_NE(bots[i]->AI_type, Skill::Smart) << i;
    }
}

TEST_F(StoneJump, ABotWhoseStoneGoesUnderFallsAndSetsOffAgainFromTheShore) {
    Open();
    const Ref<AI_Controller_StoneJump> bot = Bots()[0];
    ASSERT_TRUE(game.StepUntil([&] { return bot->currentState == AIStates_StoneJump::Static; }, 20));
    // While the bot stands still its movePoint is the stone beneath it, so pushing that down takes
    // the bot's footing away.
    const Ref<Transform> stone = bot->movePoint;
    stone->SetPosition(WithY(stone->Position(), -1.5f));
    ASSERT_TRUE(game.StepUntil([&] { return bot->currentState == AIStates_StoneJump::Fall; }, 1));
    game.Step(2.1f);
    EXPECT_EQ(bot->currentState, AIStates_StoneJump::Walking);
    // The bot is already walking again, so it is only required to be near its starting point and
    // not exactly on it.
    EXPECT_LT(Distance(bot->transform->Position(), bot->initialPosition), 2.5f);
}

TEST_F(StoneJump, EachLandingPlaceOnTheFarShoreIsTakenOnce) {
    Open(false);
    StoneJump_Env_Manager& paths = *StoneJump_Env_Manager::instance;
    const int places = paths.winPoints.Count();
    List<Ref<Transform>> taken;
    for (int i = 0; i < places; ++i) {
        // Two bots take turns asking, so a place given to one must not be offered to the other
        // either.
        const Ref<Transform> place = paths.GetNearestWinPoint(Bots()[i % 2]->transform);
        ASSERT_TRUE(place);
        EXPECT_FALSE(taken.Contains(place));
        taken.Add(place);
    }
    // When all places are gone the result is an empty reference, which callers have to allow for.
    EXPECT_FALSE(paths.GetNearestWinPoint(Bots()[0]->transform));
}

}  // namespace
