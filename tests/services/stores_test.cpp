#include "services/prefs/preference_manager.hpp"
#include "services/services.hpp"
#include "tools/driver/driver.hpp"

namespace Party = PreferenceHandler;
namespace Career = PreferenceManager;

TEST(Stores, AFreshInstallReadsDefaultsWithoutWritingThem) {
    Driver game;
    EXPECT_EQ(Party::CurrentLevel.Get(), 1);
    EXPECT_EQ(Party::RewardGivenIndex.Get(), -1);
    EXPECT_EQ(Party::CurrentPlayerName.Get(), "Za.RaruZor13");
    EXPECT_EQ(Career::currentBalance(), 50);
    EXPECT_EQ(Career::getLevelLockingIndexEP(1), 1);
    EXPECT_TRUE(Career::GetIsPrivacyPolicyAccepted());
    EXPECT_TRUE(Career::IsFirstTimeMysteryBoxShowing());
    EXPECT_FALSE(Preferences::Has("Level"));
    EXPECT_EQ(Utilities::Point(), "Simple Gameplay");
}

TEST(Stores, WritesLandUnderTheirSavedKeysAndEncodings) {
    Driver game;
    Constant::currentEpisode = 2;
    Constant::CurrLevel = 7;
    Party::CurrentLevel.Add(1);
    Party::IsTournamentMode.Set(true);
    Party::SetTutorialCompleted(true);
    Party::ClearTutorialPrefs();
    Career::SetItemCountInStock(ItemName::ENERGY_DRINK, 4);
    Career::SetGivenTutorialPerformed(Vantrel_5::TutorialType::MOVEMENT_TUTORIAL);
    Career::SetCoinsGivenOnLevel(9);
    Career::setCurrentLevel(5);
    Career::SetRadForUnlockLevel(3, 4, 2);
    Career::DeductEpRadCount(103);
    Career::SetLastEpisodePlayed(99);
    Career::UpdateSpinCount(10);
    Career::SetMainMenuCounter(5);
    Career::SetBoostertutorialOpen(false);
    Career::SetStunCounter(6);
    Career::SetSensitivityValue(200);
    for (int i = 0; i < 5; ++i) Career::DeductEp0RadCount();

    const std::map<std::string, int> expected{{"Level", 2},
                                              {"IsTournamentMode", 1},
                                              {"TutorialLevel1", 1},
                                              {"GamplayTournamentTutorial", 1},
                                              {"ENERGY_DRINK:itemCount", 4},
                                              {"MOVEMENT_TUTORIAL", 1},
                                              {"2Level7coins", 9},
                                              {"Level2", 5},
                                              {"radUnlockForLevel3ep4", 2},
                                              {"Ep103RadCount", 4},
                                              {"LastEpPlayed", 6},
                                              {"SpinCount", 1},
                                              {"mainMenuCounter", 2},
                                              {"boosterTutorial", 1},
                                              {"StunGun_TUTORIAL", 1},
                                              {"CustomSensitivty", 1},
                                              {"Ep0RadCount", 0}};
    for (const auto& [key, value] : expected) EXPECT_EQ(Preferences::GetInt(key, -99), value) << key;
}

TEST(Stores, GarbageReadsAsSomethingUsable) {
    Driver game;
    Preferences::SetInt("IsTournamentMode", 2);
    Preferences::SetString("Level", "lots");
    Preferences::SetFloat("MusicVolume", std::nanf(""));
    Preferences::SetInt("SAW:itemCount", 250000);
    Preferences::SetInt("OIL:itemCount", -5);
    Preferences::SetInt("LastEpPlayed", -3);
    Preferences::SetInt("Currency", INT_MAX - 1);
    Party::Currency.Add(10);

    EXPECT_FALSE(Party::IsTournamentMode.Get());
    EXPECT_EQ(Party::CurrentLevel.Get(), 1);
    EXPECT_EQ(Party::MusicVolume.Get(), 1);
    EXPECT_EQ(Career::GetItemCount(ItemName::SAW), 100000);
    EXPECT_EQ(Career::GetItemCount(ItemName::OIL), 0);
    EXPECT_EQ(Career::GetLastEpisodePlayed(), 1);
    EXPECT_EQ(Party::Currency.Get(), INT_MAX);
}

TEST(Stores, ANegativeBalanceExperienceOrTrophyCountReadsAsZeroEverywhere) {
    Driver game;
    for (const StoredCount* count :
         {&Party::Currency, &Party::Gems, &Party::CurrentPlayerXp, &Party::lastPlayerXp, &Party::PlayerTrophies}) {
        Preferences::SetInt(count->key, -5);
        EXPECT_EQ(count->Get(), 0) << count->key;
        count->Add(3);
        EXPECT_EQ(Preferences::GetInt(count->key), 3) << count->key << ": adding starts from zero";
    }
}

TEST(Stores, AnUnreadableRecordIsNamedOnceInTheLog) {
    Driver game;
    const Stored<std::string> record{"SavedEmoji", ""};
    const struct {
        std::string text;
        bool read;
        int warnings;
    } cases[] = {{"", false, 0}, {"[1,2]", true, 0}, {"[1,", false, 1}, {R"({"a":1})", false, 1}};
    for (const auto& [text, read, warnings] : cases) {
        Preferences::SetString(record.key, text);
        testing::internal::CaptureStderr();
        const bool wasRead = ReadRecord<List<int>>(record).has_value();
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(wasRead, read) << text;
        EXPECT_EQ(std::ranges::count(log, '\n'), warnings) << text << ": " << log;
        if (warnings) EXPECT_NE(log.find("warning: the stored record 'SavedEmoji'"), std::string::npos) << log;
    }
}

TEST(Stores, DatesSurviveTheirTextAndOtherTextIsNow) {
    Driver game;
    const DateTime leapDay{1709211845};
    EXPECT_EQ(Constant::ConvertDateTimeToString(leapDay), "Thu, 29 Feb 2024 13:04:05 GMT");
    EXPECT_EQ(Constant::ConverStringToDateTime("Thu, 29 Feb 2024 13:04:05 GMT"), leapDay);
    EXPECT_EQ(Constant::ConverStringToDateTime(Career::GetDailyRewardDateTime()), Calendar::Now());
}
