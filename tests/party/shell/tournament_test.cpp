/*
 * Plays tournaments for their prizes, refunds and aftermath. ReachRound and WinRounds repeat whole
 * attempts until one goes as wanted, since the outcome of a race cannot be fixed, and throw when
 * the attempts run out. The tests then compare the purse before and after, and ExpectMenu confirms
 * that the tournament is really over.
 */
#include <gtest/gtest.h>

#include "engine/content/builder.hpp"
#include "engine/content/types.hpp"
#include "tests/players/autoplay.hpp"
#include "tests/support/earlier_run.hpp"
#include "tests/support/purse.hpp"

// Whole tournaments, from the menu and back, by touch alone.
namespace {

constexpr int kRounds = 3, kAttempts = 40;
constexpr float kLongestTournament = 600;
// The same game in each round, so the autoplayer needs to master just one.
const List<GameName> kDraw(kRounds, GameName::StatueRun);
constexpr int kFee = 100;

// By rounds won.
constexpr Purse kPrizes[] = {{}, {150, 2, 40, 5}, {300, 5, 80, 15}, {600, 12, 150, 30}};

TournamentManager& Tournament() { return *TournamentManager::instance; }

// Good play does not win every race, so a tournament that ends too soon is left unclaimed for a new one.
void ReachRound(Driver& game, int round) {
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        EnterTournament(game, kDraw);
        // Both numbers are needed: for round 2, the current round must be 2 and the last one won
        // must be 1.
        const auto reached = [round] { return Tournament().roundNo == round && Tournament().lastRoundNo == round - 1; };
        Autoplay(game, Style::Win, kLongestTournament, reached);
        // Asked again because Autoplay also returns when the tournament is lost or the time is up.
        if (reached()) return;
    }
    throw DriverError(fmt::format("round {} was never reached", round));
}

// Plays to the reward panel.
void WinRounds(Driver& game, int rounds) {
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        // To win 1 round, round 2 is reached and then lost by idling. To win all 3, min(4, 3)
        // stops at round 3, which is then played to win.
        ReachRound(game, std::min(rounds + 1, kRounds));
        Autoplay(game, rounds == kRounds ? Style::Win : Style::Idle, kLongestTournament);
        // The last race may still be lost, which leaves 2 instead of 3 and calls for another
        // attempt.
        if (Tournament().lastRoundNo == rounds) return;
    }
    throw DriverError(fmt::format("no tournament ended with {} rounds won", rounds));
}

void ExpectMenu(Driver& game) {
    ASSERT_TRUE(game.StepUntilScene("MainMenu"));
    // Waits on after arriving, so that a late scene change by the tournament would be noticed.
    game.Step(8);
    EXPECT_EQ(Scenes::ActiveName(), "MainMenu");
    EXPECT_FALSE(PreferenceHandler::IsTournamentMode.Get());
}

class RoundsWon : public testing::TestWithParam<int> {};

TEST_P(RoundsWon, ArePaidOnceAndStillThereAfterARestart) {
    const int won = GetParam();
    const Purse prize = kPrizes[won];
    TemporaryFolder data;
    // The first run notes its closing balance in stored values, and the second reads them back
    // from the same data folder.
    const Stored<int> coinsAtExit{"TestCoinsAtExit"}, gemsAtExit{"TestGemsAtExit"};
    PlayEarlierRun({.dataFolder = data.Path()}, [&](Driver& game) {
        OpenMenu(game);
        const Purse before = Purse::Now();
        WinRounds(game, won);
        if (won > 0) game.TapWhenReady("Claim");
        EXPECT_FALSE(game.CanTap("Claim") || game.CanTap("Double"));
        game.TapWhenReady("MenuButtons/Home");
        // Compared before the menu opens, while the prize is the sole change.
        EXPECT_EQ(Purse::Now() - before, prize);
        ExpectMenu(game);
        // The menu may have added a prize of the experience road.
        coinsAtExit.Set(Purse::Now().coins);
        gemsAtExit.Set(Purse::Now().gems);
        EXPECT_GE(Purse::Now().coins, before.coins + prize.coins);
    });
    Driver game({.dataFolder = data.Path()});
    OpenMenu(game);
    game.Step(3);
    // A new player has no xp or trophies, so the prize alone makes up both.
    EXPECT_EQ(Purse::Now(), (Purse{coinsAtExit.Get(), gemsAtExit.Get(), prize.xp, prize.trophies}));
}
// The end of the range is excluded, so this gives 0, 1, 2 and 3 rounds won.
INSTANTIATE_TEST_SUITE_P(Tournament, RoundsWon, testing::Range(0, kRounds + 1));

TEST(Tournament, CancellingRefundsTheFeeOnceHoweverOftenItIsTapped) {
    Driver game;
    OpenMenu(game);
    PreferenceHandler::FeeForPlayingTournament.Set(kFee);
    game.Open("MainMenu");
    const Purse before = Purse::Now();
    EnterTournament(game, kDraw);
    EXPECT_EQ(Purse::Now() - before, Purse{.coins = -kFee});
    game.TapWhenReady("Cancel");
    while (Scenes::ActiveName() == "MatchMaking" && game.CanTap("Cancel")) game.Tap("Cancel");
    ExpectMenu(game);
    // The fee of 100 went out and must come back once. A second refund would leave 100 too many.
    EXPECT_EQ(Purse::Now(), before);
}

TEST(Tournament, QuittingInMidRoundPaysNothingAndTheNextOneStartsAfresh) {
    Driver game;
    ReachRound(game, 2);
    const Purse before = Purse::Now();
    // Staying must leave the round running, with its home button still usable for the real quit.
    for (const char* choice : {"Stay", "ConfirmQuit"}) {
        game.TapWhenReady("HomeButton");
        game.TapWhenReady(choice);
    }
    ExpectMenu(game);
    // One round had been won by then, but quitting forfeits its prize too.
    EXPECT_EQ(Purse::Now(), before);

    EnterTournament(game, kDraw);
    EXPECT_EQ(Autoplay(game, Style::Idle).outcome, Outcome::Lose);
    EXPECT_EQ(Tournament().lastRoundNo, 0);
}

TEST(Tournament, ARoundTableNamingAGameWithNoSceneIsAFault) {
    const auto table = content::ParseYaml("totalRounds: [{sceneToLoad: [StatueRun, None]}]", "Rounds.yaml");
    content::BuildAsset(*content::FindType("Tournament_RoundsSO"), table);
    // One fault for two entries: StatueRun has a scene, None does not.
    EXPECT_EQ(Faults::Take(), 1);
}

}  // namespace
