/*
 * Drives a new player's first run, in which one button at a time is left live, and checks that it
 * reaches its end, resumes after a restart and stays out of practice rounds. FollowHand is the
 * main probe: it waits until a single button can be pressed, then taps it. The restart tests play
 * an earlier run and then start a second Driver on the same data folder, so the second begins with
 * what the first one saved. The tests about offers write the preferences first and then open the
 * menu, which decides from them.
 */
#include <gtest/gtest.h>

#include "engine/platform/calendar.hpp"

#include "party/characters/catalogue/characters_data.hpp"
#include "party/characters/offers/character_offers.hpp"
#include "party/shell/practice/level_sequence.hpp"
#include "tests/players/autoplay.hpp"
#include "tests/support/earlier_run.hpp"

namespace {

using namespace PreferenceHandler;

constexpr int kParvo = 16;  // the third tile of a new player's wardrobe

Ref<CharactersData> Characters() { return Resources::Load<CharactersData>("Party/Characters"); }

// The buttons a finger could press; the preview's turntable and the grid are not buttons.
List<std::string> LiveButtons() {
    List<std::string> names;
    for (const ui::Control& control : ui::Controls())
        if (control.object->Get<Button>()) names.Add(control.object->Path());
    return names;
}

// Waits for the hand to point at `control` alone, and touches it.
void FollowHand(Driver& game, std::string_view control, float limit = 6) {
    const auto pointedAt = [&] {
        const List<std::string> live = LiveButtons();
        // The slash put in front of both sides makes the match fall on whole parts of a path:
        // "Buy" fits "Common/Buy" but not "Common/GetBuy", and a button without a parent still
        // matches.
        return live.Count() == 1 && ("/" + live[0]).ends_with("/" + std::string(control));
    };
    // The result is kept so that the names below are gathered after the wait, from the screen as
    // it stands when the wait has failed.
    const bool alone = game.StepUntil(pointedAt, limit);
    List<std::string> all;
    for (const ui::Control& live : ui::Controls()) all.Add(live.object->Path());
    // A failed ASSERT leaves only this helper, without the tap; the calling test carries on with
    // its next step.
    ASSERT_TRUE(alone) << control << " is not the only button in " << Scenes::ActiveName()
                       << "; live: " << fmt::format("{}", fmt::join(all, ", "))
                       << "; seen: " << fmt::format("{}", fmt::join(ui::Texts(), ", "));
    game.Step(0.3f);
    game.Tap(control);
}

void FreshStart(Driver& game) {
    game.TapWhenReady("Accept");
    ASSERT_TRUE(game.ChooseGame(Driver::Game::Party));
}

TEST(FirstRun, TheHandLeadsFromTheDailyRewardToTheFirstCharacter) {
    Driver game;
    FreshStart(game);
    const int coins = PreferenceHandler::Currency.Get();
    for (const char* control : {"DailyRewardButton", "Claim", "Back"}) FollowHand(game, control);
    ASSERT_TRUE(game.StepUntilScene("MainMenu"));
    for (const char* control : {"CharactersButton", "Tile16", "Buy", "Use"}) FollowHand(game, control);
    // While the hand leads, one button is live; more than ten means that the tutorial has let go
    // of the menu.
    EXPECT_TRUE(game.StepUntil([] { return LiveButtons().Count() > 10; }, 2));

    // The claim adds 300 and the purchase takes the tile's price. Measuring from `coins` keeps the
    // check free of the balance that a new player starts with.
    EXPECT_EQ(PreferenceHandler::Currency.Get(), coins + 300 - Characters()->GetPrice(kParvo));
    EXPECT_EQ(Characters()->GetSavedCharacterByIndex(kParvo).UnlockStatus, kOwned);
    EXPECT_EQ(Characters()->CurrentCharacter->Value, kParvo);
    EXPECT_EQ(BuyCharacterTutorial.Get(), 1);
    game.Tap("Close");
    EXPECT_TRUE(game.StepUntil([&] { return game.CanTap("TournamentButton"); }, 2));
}

// One place to stop the first run and what to find after the restart. With `byHand` false the hand
// is no longer expected, so `next` is tapped as an ordinary button instead of being awaited as the
// only live one.
struct QuitPoint {
    const char* name;
    List<const char*> touched;  // before quitting
    const char* next;           // after starting again: where the hand points, or what the menu offers
    bool byHand = true;
};

class FirstRunQuit : public testing::TestWithParam<QuitPoint> {};

TEST_P(FirstRunQuit, StartingAgainGoesOnFromThere) {
    TemporaryFolder data;
    PlayEarlierRun({.dataFolder = data.Path()}, [](Driver& game) {
        FreshStart(game);
        for (const char* control : GetParam().touched) {
            FollowHand(game, control);
            // Gives the tap time to take effect; after the last one nothing else would, because
            // the earlier run ends there.
            game.Step(0.5f);
        }
    });
    Driver game({.dataFolder = data.Path()});
    game.StartUp();
    if (GetParam().byHand) return FollowHand(game, GetParam().next);
    game.TapWhenReady(GetParam().next, 3);
    EXPECT_TRUE(game.StepUntil([&] { return game.CanTap("Actions/Buy"); }, 3));
}

// A claimed reward is not offered again even if the player quit before pressing Back. Having
// opened a tile counts for nothing until something is bought, so that case starts again at
// CharactersButton.
INSTANTIATE_TEST_SUITE_P(FirstRun, FirstRunQuit,
                         testing::Values(QuitPoint{"AtTheDailyReward", {"DailyRewardButton"}, "DailyRewardButton"},
                                         QuitPoint{"AfterTheClaim", {"DailyRewardButton", "Claim"}, "CharactersButton"},
                                         QuitPoint{"AtTheTile",
                                                   {"DailyRewardButton", "Claim", "Back", "CharactersButton", "Tile16"},
                                                   "CharactersButton"},
                                         QuitPoint{"AfterBuying",
                                                   {"DailyRewardButton", "Claim", "Back", "CharactersButton", "Tile16",
                                                    "Buy"},
                                                   "GetNow",
                                                   false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FirstRun, AnOfferOfOfflineCoinsCanBeAnsweredBeforeTheHandGoesOn) {
    TemporaryFolder data;
    PlayEarlierRun({.dataFolder = data.Path()}, [](Driver& game) { FreshStart(game); });
    Driver game({.dataFolder = data.Path()});
    // Three hours away are imitated by moving the calendar. It has to happen before StartUp, so
    // that the time has already passed when the game comes up.
    Calendar::Shift(3 * DateTime::kHour);
    game.StartUp();
    game.TapWhenReady("LoseIt", 5);
    FollowHand(game, "DailyRewardButton");
}

// A menu step waits for "DailyRewardTutorialShown" 0 or 1; with another value the store can come first.
TEST(FirstRun, AStoreVisitBeforeThePurchaseEndsTheTutorialAtTheWheelsPrize) {
    Driver game;
    DailyRewardTutorialShown.Set(2);
    FreshStart(game);
    game.TapWhenReady("StoreButton");
    FollowHand(game, "SkinsPage/Common/Buy");
    FollowHand(game, "Equip", 20);  // once the wheel has stopped
    // The purchase in the store settles the character step as well, although the hand never led to
    // a tile.
    EXPECT_EQ(BuyCharacterTutorial.Get(), 1);
    EXPECT_TRUE(game.StepUntil([&] { return game.CanTap("GetNow"); }, 2));  // the first-run character offer
}

// Marks the earlier steps as done and leaves both tournament explanations still to come. The menu
// is opened a second time at the end because the first opening took place before these values were
// written.
void OpenMenuBeforeTheFirstTournament(Driver& game) {
    OpenMenu(game);
    // The braces copy the three preferences, so this relies on a copy writing to the same stored
    // value.
    for (const auto& step : {BuyCharacterTutorial, CarnivalCharacterPanel, DailyRewardTutorialShown}) step.Set(1);
    TournamentTutorial.Set(0);
    StatueRunGamePlayTutorial.Set(0);
    CurrentLevel.Set(LevelSequence::instance->GetLevelsCount() + 1);
    vgpShowFirstLaunch = 1;
    game.Open("MainMenu");
}

TEST(FirstRun, TheFirstTournamentIsExplainedOnceAndThenTheRoomCanBeLeft) {
    Driver game;
    OpenMenuBeforeTheFirstTournament(game);
    FollowHand(game, "TournamentButton");
    ASSERT_TRUE(game.StepUntilScene("StatueRun"));
    for (int page = 0; page < 3; ++page) {
        FollowHand(game, "Onward");
        // The round stands still while pages are open: the scale is 0 after the first and second
        // tap, and 1 after the third closes the last page.
        EXPECT_EQ(Time::Scale(), page < 2 ? 0 : 1);
    }
    EXPECT_EQ(TournamentTutorial.Get(), 1);
    EXPECT_TRUE(game.StepUntil([&] { return game.CanTap("HomeButton"); }, 2));

    game.Open("MainMenu");
    // Each try waits up to a second before pressing Escape, so a popup that opens late is closed
    // too, and a menu that is already free gets no key press.
    for (int tries = 0; tries < 5 && !game.StepUntil([&] { return game.CanTap("TournamentButton"); }, 1); ++tries)
        game.Press(Key::Escape);  // the rating popup
    game.Tap("TournamentButton");
    ASSERT_TRUE(game.StepUntilScene("MatchMaking"));
    EXPECT_TRUE(game.StepUntil([&] { return game.CanTap("Cancel"); }, 3));
}

TEST(FirstRun, QuittingInTheMiddleOfTheRoundsPagesShowsThemAgain) {
    TemporaryFolder data;
    PlayEarlierRun({.dataFolder = data.Path()}, [](Driver& game) {
        OpenMenuBeforeTheFirstTournament(game);
        FollowHand(game, "TournamentButton");
        ASSERT_TRUE(game.StepUntilScene("StatueRun"));
        FollowHand(game, "Onward");
    });
    Driver game({.dataFolder = data.Path()});
    game.StartUp();
    FollowHand(game, "TournamentButton");
    ASSERT_TRUE(game.StepUntilScene("StatueRun"));
    FollowHand(game, "Onward");
    // Still 0 after one tap means that more pages follow. Had the single page turned in the
    // earlier run counted as the whole explanation, nothing would be holding the round here.
    EXPECT_EQ(Time::Scale(), 0);
}

TEST(FirstRun, APracticeRoundOfStatueRunExplainsNothing) {
    Driver game;
    OpenPractice(game, GameName::StatueRun);
    // With the flag at 0 the explanation is still owed, so its absence below comes from the
    // practice mode and not from an earlier showing.
    StatueRunGamePlayTutorial.Set(0);
    game.TapWhenReady("StartPanel/PlayButton");
    game.Step(1);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(game.Sees("ROUND ONE"));
}

struct Visit {
    const char* name;
    int level;  // 0: the last of the practice sequence
    bool tutorialDone;
    bool offeredBefore;  // this run, some seconds ago
    bool ownsAll;
    bool offer;
    bool carnivalAnswered = true;  // the first-run offer of the carnival's characters
};

class Offers : public testing::TestWithParam<Visit> {};

TEST_P(Offers, OpenOnlyWhenTheyAreDue) {
    const Visit& visit = GetParam();
    Driver game;
    OpenMenu(game);
    game.Step(1);
    const int levels = LevelSequence::instance->GetLevelsCount();
    // The count itself is the number of the last level, so 0 in the table stands for that level
    // whatever the length of the sequence.
    CurrentLevel.Set(visit.level > 0 ? visit.level : levels);
    BuyCharacterTutorial.Set(visit.tutorialDone);
    TournamentTutorial.Set(0);
    CarnivalCharacterPanel.Set(visit.carnivalAnswered);
    vgpShowFirstLaunch = visit.offeredBefore;
    // The last offer is dated 30 seconds back in all cases. That matters only with
    // `offeredBefore`: "AtTheFirstVisitOfARun" gets its offer despite the recent date,
    // "NotSoonAfterTheLast" does not.
    FirstTimeLandTime.Set(Time::Now() - 30);
    if (visit.ownsAll)
        for (int index = 0; index < Characters()->GetCharactersCount(); ++index)
            Characters()->UnlockCharacterByName(Characters()->GetCharacterName(index));
    game.Open("MainMenu");
    game.Step(2.5f);
    // The two kinds are counted together, and the condition turns into 0 or 1.
    // "NotOverTheCarnivalsOffer" therefore expects one panel in total: the carnival's own, with no
    // second one on top.
    EXPECT_EQ(FindAll<UnlcokCharacterVGP>().Count() + FindAll<CarnivalCharacterVGP>().Count(),
              visit.offer || !visit.carnivalAnswered);
}

INSTANTIATE_TEST_SUITE_P(FirstRun, Offers,
                         testing::Values(Visit{"NotBeforeTheFirstPurchase", 3, false, false, false, false},
                                         Visit{"AtTheFirstVisitOfARun", 3, true, false, false, true},
                                         Visit{"NotOnTheLastPracticeLevel", 0, true, false, false, false},
                                         Visit{"NotSoonAfterTheLast", 3, true, true, false, false},
                                         Visit{"NotWhenAllAreOwned", 3, true, false, true, false},
                                         Visit{"NotOverTheCarnivalsOffer", 3, true, false, false, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FirstRun, AnOfferComesBackOnceTheDelayHasPassed) {
    Driver game;
    OpenMenu(game);
    CurrentLevel.Set(3);
    BuyCharacterTutorial.Set(1);
    TournamentTutorial.Set(0);
    CarnivalCharacterPanel.Set(1);
    vgpShowFirstLaunch = 1;
    // 200 seconds are enough where the 30 seconds of "NotSoonAfterTheLast" are not, so the delay
    // must stay between these two values.
    FirstTimeLandTime.Set(Time::Now() - 200);
    game.Open("MainMenu");
    EXPECT_TRUE(game.StepUntil([&] { return game.CanTap("NoThanks"); }, 3));
    // Showing the offer starts the delay afresh: the stored time jumps from 200 seconds ago to
    // now. The tolerance covers the wait of up to 3 seconds above.
    EXPECT_NEAR(FirstTimeLandTime.Get(), Time::Now(), 3);
}

}  // namespace
