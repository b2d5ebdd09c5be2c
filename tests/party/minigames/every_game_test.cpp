#include <gtest/gtest.h>

#include "tests/players/autoplay.hpp"

// What holds for every mini-game. How often each player wins is measured by tools/survey.
namespace {

constexpr float kLongestGame = 240;

List<GameName> GamesWithPlayers() {
    List<GameName> games;
    for (const auto& entry : GamePlayers()) games.Add(entry.first);
    return games;
}

class EveryGame : public testing::TestWithParam<GameName> {
protected:
    // Chance has a part in most games, so the outcome is asked of one game in a few.
    bool SomePracticeEndsIn(Style style, Outcome wanted) {
        for (int attempt = 0; attempt < 4; ++attempt) {
            OpenPractice(game, GetParam());
            if (Autoplay(game, style, kLongestGame).outcome == wanted) return true;
        }
        return false;
    }

    Driver game;
};

TEST_P(EveryGame, GoodPlayWinsAndMovesTheLevelOnOnce) {
    ASSERT_TRUE(SomePracticeEndsIn(Style::Win, Outcome::Win));
    const int level = PreferenceHandler::CurrentLevel.Get();
    game.Step(12);
    EXPECT_EQ(PreferenceHandler::CurrentLevel.Get(), level);
    EXPECT_FALSE(ui::Controls().empty()) << "no way on";
}

TEST_P(EveryGame, PausesResumesAndRestarts) {
    OpenPractice(game, GetParam());
    for (const char* choice : {"Resume", "Restart"}) {
        for (int second = 0; second < 30 && !game.CanTap("PauseButton"); ++second) Autoplay(game, Style::Idle, 1);
        game.Tap("PauseButton");
        game.Step(0.5f);
        EXPECT_EQ(Time::Scale(), 0);
        game.TapWhenReady(choice);
        game.Step(0.5f);
        EXPECT_EQ(Time::Scale(), 1);
    }
    EXPECT_EQ(Scenes::ActiveName(), EnumName(GetParam()));
    EXPECT_NE(Autoplay(game, Style::Win, kLongestGame).outcome, Outcome::None);
}

TEST_P(EveryGame, EachOfItsRoundsResolvesWithTheRightNumberOfQualifiers) {
    const List<RoundsData> rows = Resources::Load<Tournament_RoundsSO>("Party/Rounds")->totalRounds;
    for (int round = 1; round <= rows.Count(); ++round) {
        if (!rows[round - 1].sceneToLoad.Contains(GetParam())) continue;
        for (Style style : {Style::Win, Style::Idle}) {
            SCOPED_TRACE(fmt::format("round {}, {}", round, style));
            OpenRound(game, round, GetParam());
            ASSERT_NE(Autoplay(game, style, kLongestGame).outcome, Outcome::None);
            const TournamentManager& tournament = *TournamentManager::instance;
            EXPECT_EQ(tournament.currentRoundPlayersList.Count(), tournament.currentRoundNPCs);
            EXPECT_EQ(tournament.GetQualifiedPlayersCount(), tournament.currentRoundQualifyingLimit);
            game.Step(3);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, EveryGame, testing::ValuesIn(GamesWithPlayers()),
                         [](const auto& info) { return EnumName(info.param); });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(EveryGame);

}  // namespace
