/*
 * Checks what surrounds the minigames: intro film, offline and daily rewards, leaderboard, rating
 * prompt and the no-internet popup. Tests that need a past run share a temporary data folder
 * between an earlier run and a new Driver. The clock, the network and the outcome of adverts are
 * simulated and set by the test, and payments are measured as the difference between two Purse
 * values.
 */
#include <gtest/gtest.h>

#include "engine/platform/calendar.hpp"
#include "tests/players/autoplay.hpp"
#include "tests/support/earlier_run.hpp"
#include "tests/support/purse.hpp"

namespace {

using outside::AdvertBehaviour;
using outside::surroundings;

TEST(IntroVideo, CanBeSkippedOnlyOnceItHasBeenSeen) {
    // Both runs use this folder, which is how the second one knows that the film has been seen.
    TemporaryFolder data;
    PlayEarlierRun({.dataFolder = data.Path()}, [](Driver& game) {
        game.TapWhenReady("Accept");
        game.Step(2);
        EXPECT_TRUE(game.ObjectAt("Intro/Film")->IsActive());
        EXPECT_FALSE(game.CanTap("Skip"));
        // The first time, the game choice is given up to three seconds to appear. After a skip it
        // has to be there within half a second.
        EXPECT_TRUE(game.ChooseGame(Driver::Game::Party, 3));
    });
    Driver game({.dataFolder = data.Path()});
    game.TapWhenReady("Skip");
    EXPECT_TRUE(game.ChooseGame(Driver::Game::Party, 0.5f));
}

// One time away and the text it should bring. A null offer means that none is expected, and
// negative minutes stand for a clock that was set back.
struct Absence {
    int minutes;
    const char* offer;
};

class OfflineOffer : public testing::TestWithParam<Absence> {};

TEST_P(OfflineOffer, FollowsTheTimeAway) {
    TemporaryFolder data;
    PlayEarlierRun({.dataFolder = data.Path()}, [](Driver& game) { OpenMenu(game); });
    Driver game({.dataFolder = data.Path()});
    // Shift takes seconds, so 121 minutes become 7260. It has to come before the menu opens,
    // because the offer is worked out from the time away.
    Calendar::Shift(GetParam().minutes * 60);
    OpenMenu(game);
    game.Step(4);
    if (const char* offer = GetParam().offer) {
        EXPECT_TRUE(game.Sees(offer));
        const Purse before = Purse::Now();
        game.Tap("LoseIt");
        // Turning the offer down must leave the purse untouched.
        EXPECT_EQ(Purse::Now(), before);
    }
    game.Open("MainMenu");
    game.Step(2);
    EXPECT_TRUE(game.CanTap("TournamentButton"));
}
// Neither a clock set back by 300 minutes nor 59 minutes away brings an offer, 121 minutes bring
// 190 coins, and 1800 minutes, or 30 hours, bring 549.
INSTANTIATE_TEST_SUITE_P(, OfflineOffer,
                         testing::Values(Absence{-300, nullptr}, Absence{59, nullptr}, Absence{121, "+190 Coins!"},
                                         Absence{30 * 60, "+549 Coins!"}),
                         [](const auto& info) { return std::to_string(info.index); });

TEST(OfflineReward, IsPaidOnlyForAnAdvertWatchedToItsEnd) {
    Driver game;
    // Writes a log-out time two hours ago, so no earlier run is needed.
    PreferenceHandler::LastLogOutTime.Set((Calendar::Now() + -2 * DateTime::kHour).Format());
    OpenMenu(game);
    const Purse before = Purse::Now();
    // Reward comes last because it ends the offer. The check at the top of each pass shows that
    // the advert before it, abandoned or failed, paid nothing.
    for (const auto outcome : {AdvertBehaviour::Abandon, AdvertBehaviour::Fail, AdvertBehaviour::Reward}) {
        EXPECT_EQ(Purse::Now(), before);
        surroundings.adverts = outcome;
        // Each pass needs an advert of its own, loaded after the outcome has been chosen.
        MediationHandler::Instance->LoadRewardedVideo();
        ASSERT_TRUE(game.StepUntil([] { return MediationHandler::Instance->IsRewardedAdReady(); }));
        game.TapWhenReady("Claim");
        // Time runs at normal speed again once the advert is over, so this waits for its end.
        ASSERT_TRUE(game.StepUntil([] { return Time::Scale() == 1; }));
    }
    // After the payment the offer must stay away for the whole four seconds.
    EXPECT_FALSE(game.StepUntil([&] { return game.CanTap("Claim") || game.CanTap("LoseIt"); }, 4));
    EXPECT_EQ(Purse::Now() - before, Purse{.coins = 190});
    EXPECT_TRUE(game.CanTap("TournamentButton"));
    EXPECT_TRUE(game.Sees(std::to_string(Purse::Now().coins)));
}

void OpenDailyReward(Driver& game) {
    game.Open("MainMenu");
    game.TapWhenReady("DailyRewardButton");
    game.Step(1);
}

TEST(DailyReward, PaysOnceADayAndTheNextDayEarlyOnlyForAWholeAdvert) {
    Driver game;
    OpenMenu(game);
    OpenDailyReward(game);
    Purse before = Purse::Now();
    game.TapWhenReady("Claim");
    EXPECT_FALSE(game.CanTap("Claim"));
    EXPECT_EQ(Purse::Now() - before, Purse{.coins = 300});

    before = Purse::Now();
    for (const auto outcome : {AdvertBehaviour::Abandon, AdvertBehaviour::Fail, AdvertBehaviour::Reward}) {
        surroundings.adverts = outcome;
        MediationHandler::Instance->LoadRewardedVideo();
        ASSERT_TRUE(game.StepUntil([] { return MediationHandler::Instance->IsRewardedAdReady(); }));
        // The button must still be there after an abandoned and a failed advert, or the next pass
        // could not tap it.
        game.TapWhenReady("ClaimNext");
        ASSERT_TRUE(game.StepUntil([] { return Time::Scale() == 1; }));
        game.Step(1);
    }
    // Three adverts were started but only the completed one paid, giving the next day's 5 gems and
    // no coins.
    EXPECT_EQ(Purse::Now() - before, Purse{.gems = 5});
    EXPECT_TRUE(game.Sees("Come back tomorrow"));
    EXPECT_FALSE(game.CanTap("ClaimNext"));

    Calendar::Shift(DateTime::kDay);
    OpenDailyReward(game);
    before = Purse::Now();
    game.TapWhenReady("Claim");
    // The gems were taken early, so the new day pays the reward after them, 500 coins, and does
    // not repeat the 5 gems.
    EXPECT_EQ(Purse::Now() - before, Purse{.coins = 500});
}

TEST(Leaderboard, ShowsThePlayerBelowThirtyOneRivalsWithMoreTrophies) {
    Driver game;
    PreferenceHandler::PlayerTrophies.Set(300);
    OpenMenu(game);
    game.TapWhenReady("LeaderboardButton");
    game.Step(1);
    EXPECT_TRUE(game.Sees("32nd"));
    List<std::string> ranks;
    List<int> points;
    for (const auto& row : game.ObjectAt("Rows/Content")->transform->Children()) {
        ranks.Add(row->FindChild("Slot/Rank")->Get<Text>()->text);
        points.Add(std::stoi(row->FindChild("Slot/Points/Label")->Get<Text>()->text));
    }
    ASSERT_EQ(points.Count(), 32);
    EXPECT_TRUE(std::ranges::is_sorted(points, std::greater{}));
    // Index 30 is the last of the 31 rivals and still beats the player's 300, which stands alone
    // in row 32.
    EXPECT_GT(points[30], 300);
    EXPECT_EQ(points[31], 300);
    // Picks the awkward endings: 11th and 13th keep "th", while 3rd and 22nd do not.
    for (const char* rank : {"1st", "3rd", "4th", "11th", "13th", "20th", "22nd"}) EXPECT_TRUE(ranks.Contains(rank));
    game.Press(Key::Escape);
    EXPECT_TRUE(game.TakeEventNames().Contains("LeaderBoard:Close"));
    game.TapWhenReady("TournamentButton", 1);
}

TEST(RateUs, AsksEveryFifthLevelUntilRated) {
    Driver game;
    // Sets the level, opens the menu again and tells whether the rating popup came up within a
    // second.
    const auto asksAt = [&](int level) {
        PreferenceHandler::CurrentLevel.Set(level);
        game.Open("MainMenu");
        game.Step(1);
        return game.CanTap("Rate");
    };
    OpenMenu(game);
    EXPECT_FALSE(asksAt(5));  // nothing has been played in this run
    OpenPractice(game, GameName::StatueRun);
    EXPECT_FALSE(asksAt(6));
    ASSERT_TRUE(asksAt(5));
    // Closing the popup without rating leaves the question open, so level 10 asks again. Level 6
    // did not ask, as it is not a multiple of five.
    game.Press(Key::Escape);
    ASSERT_TRUE(asksAt(10));
    game.Tap("Star2");
    game.Tap("Rate");
    EXPECT_TRUE(game.TakeEventNames().Contains("RateUs:Rated:2"));
    game.Step(1);
    EXPECT_FALSE(game.CanTap("Rate")) << "with no store address it closes as after a rating";
    EXPECT_FALSE(game.Sees("No address"));
    // Level 15 would be due, but a rating has been given.
    EXPECT_FALSE(asksAt(15));
}

TEST(NoInternet, FreezesTheGameOnlyWhenSwitchedOnAndLetsGoWithTheNetwork) {
    Driver game;
    OpenPractice(game, GameName::StatueRun);
    surroundings.networkOn = false;
    // With the check switched off, nine seconds without a network must bring no popup.
    EXPECT_FALSE(game.StepUntilSeen("No internet", 9));
    PreferenceHandler::IsInternetCheckOn.Set(1);
    ASSERT_TRUE(game.StepUntilSeen("No internet", 3.5f));
    EXPECT_EQ(Time::Scale(), 0);
    game.TapWhenReady("NoInternet/Panel/Body/ButtonRow/Home");
    ASSERT_TRUE(game.StepUntilScene("MainMenu", 1));

    // The network is still off, so the popup returns in the menu, this time without a Home button,
    // and time is stopped again.
    game.TapWhenReady("TryAgain", 4);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(game.CanTap("Home"));
    // The network has to be back before the tap, since trying again without one would not release
    // the game.
    surroundings.networkOn = true;
    game.Tap("TryAgain");
    EXPECT_FALSE(game.StepUntilSeen("No internet", 7));
    EXPECT_TRUE(game.CanTap("TournamentButton"));
}

}  // namespace
