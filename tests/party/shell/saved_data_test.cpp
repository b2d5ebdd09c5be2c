/*
 * Checks that the wallet, the practice order and the character catalogue keep sound values when
 * given bad amounts, damaged text or a restart. Bad text is written straight into the preferences
 * and then read by the game's own loading code. Restarts are made by playing an earlier run and
 * then starting a second driver on the same data folder.
 */
#include <gtest/gtest.h>

#include "party/characters/catalogue/characters_data.hpp"
#include "party/shell/practice/level_sequence.hpp"
#include "tests/players/autoplay.hpp"
#include "tests/support/earlier_run.hpp"

namespace {

Ref<CharactersData> Catalogue() { return Resources::Load<CharactersData>("Party/Characters"); }

TEST(Wallet, NegativeAmountsAndOverdraftsChangeNothing) {
    Driver game;
    OpenMenu(game);
    const auto coins = Resources::Load<Currency>("Party/Coins");
    const auto gems = Resources::Load<Gems>("Party/Gems");
    // Drops the events of start-up, so that the check at the end sees those of the refused changes
    // alone.
    game.TakeEvents();
    // A new wallet holds 2000 coins and 5 gems, so 2001 is one coin too many and far too many
    // gems.
    for (const int amount : {-10, 0, 2001}) {
        coins->DecreaseCoins(amount, CurrencyPlacement::CharacterUnlock);
        gems->DecreaseGems(amount, CurrencyPlacement::CharacterUnlock);
    }
    coins->IncreaseCoins(-10, CurrencyPlacement::DailyReward);
    EXPECT_EQ(PreferenceHandler::Currency.Get(), 2000);
    EXPECT_EQ(PreferenceHandler::Gems.Get(), 5);
    EXPECT_TRUE(game.TakeEvents().empty());
}

TEST(Wallet, AnEmptiedWalletIsNotRefilledByARestart) {
    TemporaryFolder data;
    PlayEarlierRun({.dataFolder = data.Path()}, [](Driver& game) {
        OpenMenu(game);
        // Takes exactly what a new player is given. A start that took zero for a missing save
        // would hand out 2000 and 5 again.
        Resources::Load<Currency>("Party/Coins")->DecreaseCoins(2000, CurrencyPlacement::CharacterUnlock);
        Resources::Load<Gems>("Party/Gems")->DecreaseGems(5, CurrencyPlacement::CharacterUnlock);
    });
    Driver game({.dataFolder = data.Path()});
    OpenMenu(game);
    EXPECT_EQ(Resources::Load<Currency>("Party/Coins")->GetValue(), 0);
    EXPECT_EQ(Resources::Load<Gems>("Party/Gems")->GetGemsValue(), 0);
}

TEST(PracticeSequence, TextThatCannotBePlayedLeavesThePreviousOrder) {
    Driver game;
    OpenMenu(game);
    LevelSequence& sequence = *LevelSequence::instance;
    // The first text is valid and sets an order of two games, beginning with entry 2. The others
    // hold a word, an index out of range, a negative and a gap, and none may replace that order
    // even in part.
    for (const char* text : {"2,0", "1,x,3", "1,99,3", "-1", "1,,2"}) {
        PreferenceHandler::remoteLevelSequence.Set(text);
        sequence.SetupLevelSequence();
        ASSERT_EQ(sequence.GetLevelsCount(), 2) << text;
        EXPECT_EQ(sequence.GetGameName(0), sequence.levelSequenceData[2]) << text;
    }
    // With two games in the order, level 2 still has a scene to load, while level 3 is past the
    // end and leads to the menu.
    for (const auto& [level, scene] : {std::pair{2, "StatueRun"}, {3, "MainMenu"}}) {
        PreferenceHandler::CurrentLevel.Set(level);
        Utilities::CacheNextLevelToLoad();
        EXPECT_EQ(Utilities::nextSceneToLoadPath, scene);
    }
}

TEST(Catalogue, DamagedSavesFallBackToTheFirstRun) {
    Driver game;
    // Both values are damaged before the menu opens, because start-up is what reads them: JSON cut
    // off in the middle, and a character number that does not exist.
    PreferenceHandler::CharactersUnlockData.Set(R"({"AllCharacterProgress": [{"Charac)");
    PreferenceHandler::CurrentCharacter.Set(999);
    OpenMenu(game);
    EXPECT_EQ(Catalogue()->CurrentCharacter->GetValue(), 0);
    EXPECT_EQ(Catalogue()->GetCharacterUnlockStatusByName("Jemry"), kOwned);
    EXPECT_EQ(Catalogue()->GetCharacterUnlockStatusByName("Basil"), kLocked);
}

TEST(Catalogue, ACharacterWonDuringItsTrialStaysOwned) {
    TemporaryFolder data;
    PlayEarlierRun({.dataFolder = data.Path()}, [](Driver& game) {
        OpenMenu(game);
        Catalogue()->StartTrial("Nana");
        Catalogue()->UnlockCharacterByName("Nana");
        EXPECT_EQ(PreferenceHandler::Trialcharacter.Get(), "");
        Catalogue()->StartTrial("Rivet");
        // Neither the trial of another character nor this lock may take Nana away. The check
        // follows a restart, so it reads what was saved.
        Catalogue()->LockCharacter("Nana");
    });
    Driver game({.dataFolder = data.Path()});
    OpenMenu(game);
    EXPECT_EQ(Catalogue()->GetCharacterUnlockStatusByName("Nana"), kOwned);
}

}  // namespace
