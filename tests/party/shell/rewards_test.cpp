/*
 * Checks what the result screens pay and offer after tournament rounds and practice games. The
 * tests bring up the result directly instead of playing for it, then press its buttons and compare
 * the purse or the preferences before and after. How an advert ends is chosen through
 * outside::surroundings, which lets one test go through refusal, failure and reward in a row.
 */
#include <gtest/gtest.h>

#include "party/characters/catalogue/characters_data.hpp"
#include "party/shell/elimination/qualifying_tile.hpp"
#include "tests/players/autoplay.hpp"
#include "tests/players/round_result.hpp"
#include "tests/support/purse.hpp"

namespace {

using outside::AdvertBehaviour;

// The framework builds a new fixture for each test, so no test inherits the driver of another.
class Rewards : public testing::Test {
protected:
    // Shows the popup over a game that has only just opened. Nothing has been decided by play, so
    // the result is whatever the caller names.
    void EndPractice(PopupName result) {
        OpenPractice(game, GameName::StatueRun);
        PopupsManager::Instance->ShowPopup(result);
    }
    void SitOutAdvert() { game.Step(4); }

    Driver game;
};

TEST_F(Rewards, TheShowDropsThoseWhoAreOutAndCountsTheRest) {
    OpenRoundResult(game, 1, true);
    game.Step(6.5f);
    // Tiles of dropped players are switched off, not destroyed: 12 are found with inactive ones
    // included and 8 without, so 4 are out.
    EXPECT_EQ(FindAll<QualifyingTile>(Inactive::Include).Count(), 12);
    EXPECT_EQ(FindAll<QualifyingTile>().Count(), 8);
    EXPECT_EQ(game.ObjectAt("Marquee/Count")->Get<Text>()->text, "8");
    EXPECT_FALSE(game.ObjectAt("/LivesRefill")->IsActive());
}

TEST_F(Rewards, AShowWithTheWrongCastEndsTheTournament) {
    OpenRoundResult(game, 1, true);
    // One player fewer than the show expects. It must give up and go back to the menu instead of
    // waiting.
    TournamentManager::instance->currentRoundPlayersList.pop_back();
    EXPECT_TRUE(game.StepUntilScene("MainMenu", 2));
    EXPECT_TRUE(game.TakeEventNames().Contains("Terminate:Tournament"));
}

TEST_F(Rewards, LostLivesAreOfferedBackOnlyToAPlayerWhoGoesOn) {
    OpenRoundResult(game, 1, false, 1);
    game.Step(1);
    EXPECT_FALSE(game.CanTap("Refill"));

    OpenRoundResult(game, 1, true, 1);
    // Long enough for the offer to lapse unused, which leaves the single life as it was. The next
    // case takes the offer at 1.5 seconds.
    game.Step(3.6f);
    EXPECT_FALSE(game.CanTap("Refill"));
    EXPECT_EQ(PreferenceHandler::PlayerTournamentLives.Get(), 1);

    OpenRoundResult(game, 1, true, 1);
    game.Step(1.5f);
    game.Tap("Refill");
    SitOutAdvert();
    EXPECT_EQ(PreferenceHandler::PlayerTournamentLives.Get(), 3);
}

TEST_F(Rewards, OnlyAnAdvertWatchedToItsEndDoublesAndThenOnlyOnce) {
    outside::surroundings.adverts = AdvertBehaviour::None;
    OpenRoundResult(game, 2, false);
    game.TapWhenReady("Double");
    const Purse before = Purse::Now();
    EXPECT_TRUE(game.StepUntilSeen("Ad not available!", 1));
    for (const auto outcome : {AdvertBehaviour::Abandon, AdvertBehaviour::Fail, AdvertBehaviour::Reward}) {
        // Checks the pass before: the purse must be unchanged after no advert, an abandoned one
        // and a failed one. The rewarded advert comes last and is judged after the loop.
        EXPECT_EQ(Purse::Now(), before);
        outside::surroundings.adverts = outcome;
        // The outcome is set before the advert is loaded, and the tap waits until that advert is
        // ready.
        MediationHandler::Instance->LoadRewardedVideo();
        ASSERT_TRUE(game.StepUntil([] { return MediationHandler::Instance->IsRewardedAdReady(); }));
        game.TapWhenReady("Double");
        ASSERT_TRUE(game.StepUntil([] { return Time::Scale() == 1; }));
    }
    EXPECT_FALSE(game.CanTap("Claim"));
    game.Step(2);
    // One round won pays 150 coins, 2 gems, 40 xp and 5 trophies. Doubling makes 300 coins and 4
    // gems, and leaves xp and trophies single.
    EXPECT_EQ(Purse::Now() - before, (Purse{.coins = 300, .gems = 4, .xp = 40, .trophies = 5}));
}

TEST_F(Rewards, PracticePaysByTheResultThroughTheProgressPopup) {
    for (const auto& [result, prize] : {std::pair{PopupName::LevelComplete, Purse{.coins = 100, .xp = 25}},
                                        {PopupName::LevelFail, Purse{.coins = 25, .xp = 10}}}) {
        EndPractice(result);
        game.TapWhenReady("Onward");
        const Purse before = Purse::Now();
        game.TapWhenReady("Claim");
        game.Step(2);
        EXPECT_EQ(Purse::Now() - before, prize);
        game.Tap("Home");
        EXPECT_TRUE(game.StepUntilScene("MainMenu"));
    }
}

TEST_F(Rewards, PracticeLeadsToTheNextGameAndAfterTheLastOffersARetry) {
    // Level 99 lies beyond the end of the sequence, so there is no next game to offer.
    for (const auto& [level, button] : {std::pair{1, "Next"}, {99, "Retry"}}) {
        EndPractice(PopupName::LevelComplete);
        PreferenceHandler::CurrentLevel.Set(level);
        const Ref<MiniGame::GameManager> played = Find<MiniGame::GameManager>();
        for (const char* control : {"Onward", "Claim", button}) game.TapWhenReady(control);
        // A retry loads the same scene again, so its name would prove nothing. The old manager has
        // to be gone and another one found.
        EXPECT_TRUE(game.StepUntil([&] { return !played && Find<MiniGame::GameManager>(); }, 2)) << button;
    }
}

TEST_F(Rewards, TheFifthPracticeGameOffersTheNextCharacter) {
    // Lost games count towards the five as well, and the offer must stay away until the fifth.
    for (int played = 1; played < 5; ++played) {
        EndPractice(PopupName::LevelFail);
        EXPECT_TRUE(game.StepUntilSeen(fmt::format("{}/5", played), 3));
        game.Step(1);
        EXPECT_FALSE(game.CanTap("Equip"));
    }
    EndPractice(PopupName::LevelComplete);
    game.TapWhenReady("Equip");
    SitOutAdvert();
    EXPECT_FALSE(game.CanTap("LoseIt"));
    EXPECT_EQ(Resources::Load<CharactersData>("Party/Characters")->GetCharacterUnlockStatusByName("Basil"), kOwned);
    EXPECT_TRUE(game.StepUntilSeen("Claim 100", 4));
    // The count starts again from zero once the offer has been made.
    EXPECT_EQ(PreferenceHandler::levelsPlayed, 0);
}

}  // namespace

TEST_F(Rewards, TheNextCharacterIsGivenOnlyForAWholeAdvertAndOnlyOnce) {
    // Four games already counted make the next result the fifth, which brings the offer at once.
    PreferenceHandler::levelsPlayed = 4;
    EndPractice(PopupName::LevelComplete);
    for (const auto outcome : {AdvertBehaviour::Abandon, AdvertBehaviour::Fail}) {
        outside::surroundings.adverts = outcome;
        game.TapWhenReady("Equip");
        SitOutAdvert();
        EXPECT_EQ(Resources::Load<CharactersData>("Party/Characters")->GetCharacterUnlockStatusByName("Basil"),
                  kLocked);
    }
    outside::surroundings.adverts = AdvertBehaviour::Reward;
    game.Step(0.4f);
    // The place is looked up once and tapped twice, because the button may be gone by the second
    // tap.
    const Vec2 equip = game.FindControl("Equip").value().point;
    game.TapAt(equip);
    game.TapAt(equip);
    SitOutAdvert();
    EXPECT_EQ(Resources::Load<CharactersData>("Party/Characters")->GetCharacterUnlockStatusByName("Basil"), kOwned);
    EXPECT_EQ(std::ranges::count(game.TakeEventNames(), "CharacterRewardPopup:CharacterUnlockOnRad:Basil"), 1);
}
