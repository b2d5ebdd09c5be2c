/*
 * Drives the career menu's heist button by touch and checks how entry is paid for: by the
 * free-coins flag, by an advert, or by 50 coins. The fixture gathers analytics events from before
 * the menu opens, so its tests can tell which way was taken. The fee test runs two drivers in turn
 * over one data folder, so what the first stored is what the second starts from.
 */
#include <gtest/gtest.h>

#include "engine/platform/outside/local.hpp"
#include "services/prefs/preference_manager.hpp"
#include "tests/players/career.hpp"
#include "tests/support/earlier_run.hpp"

namespace {

// The career menu's heist button, from a fresh data folder.
class HeistEntry : public testing::Test {
protected:
    void SetUp() override {
        outside::surroundings.onAnalytics = [this](const std::string& event) { events.Add(event); };
        career::OpenMenu(game);
        career::DismissMenuOffers(game);
    }
    void TearDown() override {
        // The listener captures this fixture and surroundings outlives it, so a listener left set
        // would write into a destroyed list.
        outside::surroundings.onAnalytics = nullptr;
        outside::surroundings.adverts = outside::AdvertBehaviour::Reward;
    }
    // Matches part of an event's text, over everything logged since SetUp; the list is not emptied
    // between checks.
    bool Said(std::string_view name) const {
        return std::ranges::any_of(events,
                                   [&](const std::string& event) { return event.find(name) != std::string::npos; });
    }

    Driver game;
    List<std::string> events;
};

TEST_F(HeistEntry, TheSearchTurnsItsTextsEveryThreeSecondsThenTheVersusIntroCountsDownIntoTheHeist) {
    PreferenceManager::setFreeCoinsReceived(true);
    game.TapWhenReady("HeistButton");
    EXPECT_TRUE(game.Sees("Looking for a house to rob"));
    // The steps add up: 3.2 s is just past the first change of text, 4.2 s has the guard found,
    // 5.8 s shows the countdown.
    game.Step(3.2f);
    EXPECT_TRUE(game.Sees("Checking who guards it"));
    game.Step(1);  // the guard is found
    EXPECT_TRUE(Said("Menu:Multiplayer:FeeFromFreeCoins"));
    EXPECT_FALSE(Said("Menu:Multiplayer:FeeDeducted"));
    EXPECT_FALSE(PreferenceManager::getFreeCoinsReceived());
    game.Step(1.6f);
    EXPECT_TRUE(game.Sees("Starting in"));
    EXPECT_TRUE(game.Sees("VS"));
    EXPECT_TRUE(game.StepUntilScene("GamePlayMulti", 10));
}

// Short of the fee, an advert watched to the end opens the heist itself, not a career level, and adds no coins.
TEST_F(HeistEntry, AFreeEntryForAnAdvertOpensTheHeist) {
    // 20 is below the fee of 50, so the tap leads to the free entry offer.
    PreferenceManager::SetCurrentBalance(20);
    game.TapWhenReady("HeistButton");
    outside::surroundings.adverts = outside::AdvertBehaviour::None;
    game.TapWhenReady("FREE ENTRY");
    game.TapWhenReady("NoAdvert/Panel/Body/Ok");
    EXPECT_EQ(Scenes::ActiveName(), "Menu") << "no advert, no entry";

    outside::surroundings.adverts = outside::AdvertBehaviour::Reward;
    game.TapWhenReady("FREE ENTRY");
    EXPECT_TRUE(game.StepUntilScene("GamePlayMulti", 20));
    // Still 20: neither a fee taken nor a reward paid.
    EXPECT_EQ(PreferenceManager::currentBalance(), 20);
    EXPECT_TRUE(Said("Menu:Multiplayer:NotEnoughCoins:GotFreeEntery"));
}

}  // namespace

// The fee is taken at the tap and held until the match starts: a kill before the start gives it back.
TEST(HeistFee, AFeePaidForAMatchThatNeverStartedIsGivenBack) {
    TemporaryFolder data;
    PlayKilledRun({.dataFolder = data.Path()}, [](Driver& game) {
        career::OpenMenu(game);
        career::DismissMenuOffers(game);
        EXPECT_TRUE(game.Sees("50 coins")) << "the button says what it costs";
        PreferenceManager::SetCurrentBalance(120);
        game.TapWhenReady("HeistButton");
        // Long enough for the fee to be taken, 120 - 50 = 70, but the run ends before the match
        // starts.
        game.Step(2);
        EXPECT_EQ(PreferenceManager::currentBalance(), 70);
    });
    Driver game({.dataFolder = data.Path()});
    career::OpenMenu(game);
    EXPECT_EQ(PreferenceManager::currentBalance(), 120) << "the fee of a match killed before its start";

    game.TapWhenReady("HeistButton");
    EXPECT_TRUE(game.StepUntilScene("GamePlayMulti", 15));
    // Nothing is held any more, so a later start has no fee to give back.
    EXPECT_EQ(PreferenceManager::HeistFeeHeld.Get(), 0);
    EXPECT_EQ(PreferenceManager::currentBalance(), 70) << "a match that started keeps its fee";
}
