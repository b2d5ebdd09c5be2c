/*
 * Tests the main menu and the screens it leads to: tournament fees, the reel of practice games,
 * settings, character trials and a gift. Reopen sets the purse and the fee and loads the menu
 * again, so that it starts from those values; Settle then clears away whatever covers it.
 * OpenSelection goes on from there to the reel, and SwipeToPricedCard finds something to buy on
 * it. Many checks compare the purse before and after, to show that an amount moves once and not
 * twice.
 */
#include <gtest/gtest.h>

#include <set>

#include "party/characters/catalogue/characters_data.hpp"
#include "party/shell/menu/game_selection.hpp"
#include "party/shell/practice/level_sequence.hpp"
#include "tests/players/autoplay.hpp"

namespace {

using Card = Ref<MiniGameSelection>;
constexpr int kGames = 14;

class Menu : public testing::Test {
protected:
    void SetUp() override { OpenMenu(game); }

    void Reopen(int coins, int fee = 0) {
        // Taking out the whole value first makes the result exactly `coins`, whatever an earlier
        // step left in the purse.
        purse()->DecreaseCoins(purse()->Value, CurrencyPlacement::DefaultCurrency);
        purse()->IncreaseCoins(coins, CurrencyPlacement::DefaultCurrency);
        PreferenceHandler::FeeForPlayingTournament.Set(fee);
        game.Open("MainMenu");
        Settle();
    }

    // Closes any offer that the menu opens by itself.
    void Settle() {
        game.Step(1);
        // Gives up after ten tries without failing; a menu that is still covered shows up in the
        // test's next tap.
        for (int tries = 0; tries < 10 && !game.CanTap("TournamentButton"); ++tries) {
            game.Press(Key::Escape);
            game.Step(1);
        }
    }

    Ref<GameSelectionScreen> OpenSelection(int coins) {
        // At level 15 the practice button opens the reel. In PracticeBeginsASequenceOfEveryGame,
        // which leaves the level alone, it goes straight into a game.
        PreferenceHandler::CurrentLevel.Set(kGames + 1);
        Reopen(coins);
        game.TapWhenReady("PracticeButton");
        game.Step(3.5f);
        return Find<GameSelectionScreen>();
    }

    // Swipes the reel until the card in the middle is for sale.
    Card SwipeToPricedCard(GameSelectionScreen& screen) {
        // The limit of 28 swipes, two for each card, keeps a reel with nothing for sale from being
        // swiped forever.
        for (int swipes = 0; swipes < 2 * kGames; ++swipes) {
            game.Drag({840, 330}, {540, 330}, 1);
            game.Step(1);
            const Card card = screen.MiniGamesButton[screen.SimpleScroll->CenteredPanel()];
            if (card->unlockByCurrency->IsLive()) return card;
        }
        // An ASSERT cannot be used here, since it needs a function that returns void.
        throw DriverError("no card is for sale");
    }

    static Ref<Currency> purse() { return Resources::Load<Currency>("Party/Coins"); }
    static std::string NameOf(Card card) { return "Content/" + EnumName(card->gameName); }

    Driver game;
};

TEST_F(Menu, TheFeeIsChargedOnceAndCancellingRefundsItOnce) {
    Reopen(100, 100);
    game.TapWhenReady("TournamentButton");
    EXPECT_EQ(purse()->Value, 0);
    // The fee is gone with the first tap, so the button must be dead by now or a second tap could
    // charge again.
    EXPECT_FALSE(game.CanTap("TournamentButton"));
    ASSERT_TRUE(game.StepUntilScene("MatchMaking"));
    game.Tap("Cancel");
    // If the button still answers, a second press must not refund again: the purse has to end at
    // 100, not 200.
    if (game.CanTap("Cancel")) game.Tap("Cancel");
    ASSERT_TRUE(game.StepUntilScene("MainMenu"));
    EXPECT_EQ(purse()->Value, 100);
    EXPECT_FALSE(PreferenceHandler::IsTournamentMode.Get());
}

TEST_F(Menu, AnAdvertPaysAFeeThatThePlayerCannotAndRefundsNothing) {
    // One coin short of the fee. Nothing is taken from the purse, so cancelling must leave 99 and
    // not 199.
    Reopen(99, 100);
    game.TapWhenReady("TournamentButton");
    ASSERT_TRUE(game.StepUntilScene("MatchMaking"));
    game.Press(Key::Escape);
    ASSERT_TRUE(game.StepUntilScene("MainMenu"));
    EXPECT_EQ(purse()->Value, 99);
}

TEST_F(Menu, TheFirstTournamentCannotBeCancelledAndSpinsToStatueRun) {
    Reopen(0);
    game.TapWhenReady("TournamentButton");
    // Cleared only after the tap, so that the menu behaves as usual and the matchmaking that
    // follows takes this for the first tournament.
    PreferenceHandler::TournamentTutorial.Set(0);
    ASSERT_TRUE(game.StepUntilSeen("(8/12)"));
    EXPECT_FALSE(game.CanTap("Cancel"));
    ASSERT_TRUE(game.StepUntilSeen("Loading..."));
    const auto screen = Find<GameSelectionScreen>();
    EXPECT_EQ(screen->MiniGamesButton[screen->SimpleScroll->CenteredPanel()]->gameName, GameName::StatueRun);
    EXPECT_TRUE(game.StepUntilScene("StatueRun"));
}

TEST_F(Menu, PracticeBeginsASequenceOfEveryGame) {
    std::set<GameName> games;
    for (int i = 0; i < LevelSequence::instance->GetLevelsCount(); ++i)
        games.insert(LevelSequence::instance->GetGameName(i));
    // The set drops repeats, so the sequence may be longer than 14 as long as each game occurs in
    // it.
    EXPECT_EQ(std::ssize(games), kGames);
    Reopen(0);
    game.TapWhenReady("PracticeButton");
    EXPECT_TRUE(game.StepUntilScene("StatueRun"));
}

TEST_F(Menu, ABoughtCardIsPaidOnceAndTakesTurnsWithTheFreeOne) {
    PreferenceHandler::GamesUnlockOnRad.Set(-1);
    const auto screen = OpenSelection(1000);
    const Card free = screen->LastSelectedMiniGame, bought = SwipeToPricedCard(*screen);
    const int left = 1000 - std::stoi(bought->priceText->text);
    game.Tap(NameOf(bought) + "/Unlock/Buy");
    EXPECT_EQ(screen->LastSelectedMiniGame, bought);
    game.Step(1);
    game.TapWhenReady(NameOf(free));
    EXPECT_EQ(screen->LastSelectedMiniGame, free);
    game.Step(1);
    game.TapWhenReady(NameOf(bought));
    EXPECT_EQ(screen->LastSelectedMiniGame, bought);
    // Choosing the bought card a second time is free: the purse still holds 1000 less one price.
    EXPECT_EQ(purse()->Value, left);
}

TEST_F(Menu, AnAdvertMakesUpForMissingCoins) {
    const auto screen = OpenSelection(40);
    const Card card = SwipeToPricedCard(*screen);
    game.Tap(NameOf(card));
    game.Step(0.5f);
    game.Press(Key::Escape);
    ASSERT_TRUE(game.StepUntilSeen("Not Enough Coins"));
    game.TapWhenReady(NameOf(card) + "/Unlock/Buy");
    game.TapWhenReady("WatchForCoins");
    EXPECT_EQ(purse()->Value, 40);
    ASSERT_TRUE(game.StepUntil([&] { return screen->LastSelectedMiniGame == card; }));
    // The 40 coins stay untouched until the advert is over. Then they go towards the price and the
    // advert covers the rest, so the purse stops at 0.
    EXPECT_EQ(purse()->Value, 0);
    game.TapWhenReady("Back");
    EXPECT_TRUE(game.StepUntil([&] { return game.CanTap("TournamentButton"); }, 1));
}

TEST_F(Menu, AnUnusablePriceListGivesWayToTheBuiltInOne) {
    // One list is too short, one has an entry that is not a number and one has a negative price.
    for (const char* prices : {"5,5", "5,5,5,5,5,5,5,5,5,5,5,5,5,x", "5,5,5,5,5,5,5,5,5,5,5,5,5,-5"}) {
        PreferenceHandler::GameUnlockPrice.Set(prices);
        const auto cards = OpenSelection(0)->MiniGamesButton;
        ASSERT_EQ(cards.Count(), kGames);
        // A single bad entry rejects the whole list; if the good ones were kept, this card would
        // read 5.
        EXPECT_EQ(cards.front()->priceText->text, "275") << prices;
        EXPECT_EQ(cards.back()->priceText->text, "250") << prices;
    }
}

TEST_F(Menu, SettingsSwitchTheMusicAndPutTheTurnedCharacterBack) {
    Reopen(0);
    const auto turntable = game.ObjectAt("Podium/Turntable")->transform;
    game.Drag({600, 360}, {680, 360});
    EXPECT_LT(turntable->EulerAngles().y, 170);
    game.Tap("SettingsButton");
    // The drag turned the character from 180 degrees to below 170; opening the settings brings it
    // back to the front.
    EXPECT_NEAR(turntable->EulerAngles().y, 180, 0.1f);
    game.TapWhenReady("Music");
    EXPECT_EQ(PreferenceHandler::MusicVolume.Get(), 0);
    EXPECT_EQ(PreferenceHandler::SoundVolume.Get(), 1);
    game.Press(Key::Escape);
    game.Step(0.3f);
    EXPECT_TRUE(game.CanTap("TournamentButton"));
}

TEST_F(Menu, ATrialEndsAtTheNextLevel) {
    const auto characters = Resources::Load<CharactersData>("Party/Characters");
    characters->StartTrial("Orbit");
    characters->CurrentCharacter->SetValue(characters->GetCharacterIndexWithName("Orbit"));
    Reopen(0);
    EXPECT_EQ(characters->GetCurrentPlayerName(), "Orbit");
    // The trial lasts for the level it began on. Reopening the menu on that level kept Orbit; one
    // level later the choice falls back to index 0 and Orbit is locked again.
    PreferenceHandler::CurrentLevel.Add(1);
    Reopen(0);
    EXPECT_EQ(characters->CurrentCharacter->Value, 0);
    EXPECT_EQ(characters->GetCharacterUnlockStatusByName("Orbit"), kLocked);
}

TEST_F(Menu, TheSeasonalGiftIsKept) {
    Reopen(0);
    // Has to be cleared before the object is switched on, so that the gift starts as one not yet
    // revealed.
    PreferenceHandler::HasCardboardCharacterReveal.Set(false);
    game.ObjectAt("/SeasonalGift")->SetActive(true);
    game.Step(1);
    game.TapAt({640, 360});
    game.TapWhenReady("After/Done");
    EXPECT_TRUE(game.StepUntil([&] { return game.CanTap("TournamentButton"); }, 1));
    EXPECT_EQ(Resources::Load<CharactersData>("Party/Characters")->GetCurrentPlayerName(), "CardBoard");
}

}  // namespace
