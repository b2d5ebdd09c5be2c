/*
 * Runs the win, fail and objective screens in small test scenes and checks what they pay, unlock,
 * show and report. The first fixture sets the static episode and level numbers and loads a screen
 * that starts inactive, so that a test can wake it when its preparation is done. The second loads
 * the objective screen beside the toast and advert services and gathers its advert events through
 * the shared outside::surroundings. Coins, stars and lock indices live in the preferences, so
 * balances are read before the action and compared as differences.
 */
#include "career/content/level_fail_case_manager.hpp"
#include "career/frontend/episodes.hpp"
#include "career/level/level_end_screens.hpp"
#include "career/level/loading_screen.hpp"
#include "engine/platform/outside/local.hpp"
#include "services/prefs/preference_manager.hpp"
#include "tests/support/scene.hpp"

namespace {

// The level-end screens of episode 1, whose catalogue has fourteen levels.
class LevelEnd : public testing::Test {
protected:
    // Loads a level-end screen without waking it; the static numbers are set first, so they hold
    // from the moment the scene starts. In the format string only LevelEnd/{} takes the argument,
    // and the doubled braces come out single.
    void Open(int level, std::string_view screen) {
        Constant::currentEpisode = 1;
        Constant::CurrLevel = level;
        LoadTestScene(fmt::format(R"(
- {{name: Catalogue, EpisodeMetaManager: {{allEpisodes: [Episodes/Episode1]}}}}
- {{use: LevelEnd/{}, active: false}}
)",
                                  screen));
        StepFrames();
    }

    static int LockIndex() { return PreferenceManager::getLevelLockingIndexEP(1); }
    static std::string UnlockedText() { return FindObject("/LevelWin/Popup/Unlocked/Label")->Get<Text>()->text; }
};

TEST_F(LevelEnd, WinningTheNewestLevelPaysAndOpensTheNextOneOnly) {
    // A lock index equal to the level played makes it the newest one, so winning level 2 moves the
    // index from 2 to 3.
    PreferenceManager::setLevelLockingIndexEP(1, 2);
    PreferenceManager::SetRadForUnlockLevel(3, 1, 1);
    const int coins = PreferenceManager::currentBalance();
    Open(2, "Complete");
    FindObject("/LevelWin")->SetActive(true);
    EXPECT_EQ(PreferenceManager::currentBalance(), coins + 50);
    EXPECT_EQ(LockIndex(), 3);
    EXPECT_EQ(UnlockedText(), "Level 3 unlocked!");
    // The advert for the next level opens nothing more than winning did.
    ComponentOf<LevelComplete>("LevelWin")->RewardAfterNEXTBtnRad();
    EXPECT_EQ(LockIndex(), 3);
    EXPECT_EQ(Constant::CurrLevel, 3);
}

TEST_F(LevelEnd, WinningAnOlderLevelPaysAndOpensNothing) {
    // With the index already at 3, winning level 1 must neither lower it to 2 nor raise it to 4.
    PreferenceManager::setLevelLockingIndexEP(1, 3);
    const int coins = PreferenceManager::currentBalance();
    Open(1, "Complete");
    FindObject("/LevelWin")->SetActive(true);
    EXPECT_EQ(PreferenceManager::currentBalance(), coins + 50);
    EXPECT_EQ(LockIndex(), 3);
}

TEST_F(LevelEnd, TheLastLevelOffersNoNextAndCannotBeSkipped) {
    Open(14, "Complete");
    FindObject("/LevelWin")->SetActive(true);
    // Eight seconds give a late button time to appear, so Next is not found missing merely because
    // the check came too soon.
    StepSeconds(8);
    EXPECT_FALSE(FindObject("/LevelWin/Buttons/Next")->IsActive());
    EXPECT_EQ(UnlockedText(), "Episode complete!");
    EXPECT_TRUE(FindObject("/LevelWin/Buttons/Retry")->IsActive());
    Open(14, "Fail");
    FindObject("/LevelFail")->SetActive(true);
    ComponentOf<LevelFail>("LevelFail")->SkipLevel();
    StepFrames();
    EXPECT_EQ(Constant::CurrLevel, 14);
    EXPECT_TRUE(FindObject("LevelFail"));
}

TEST_F(LevelEnd, TheFailScreenSaysWhyAfterTheLevelIsGone) {
    LoadTestScene("- {name: Level, LevelFailCaseManager: {}}");
    StepFrames();
    // The reason is set while the level's scene stands; Open then replaces that scene, so the fail
    // screen has to learn it without the manager object.
    ComponentOf<LevelFailCaseManager>("Level")->levelFailCase = LevelFailCase::PrankDetected;
    Open(2, "Fail");
    FindObject("/LevelFail")->SetActive(true);
    EXPECT_TRUE(FindObject("LevelFail")->transform->FindDescendant("Caught")->object->IsActive());
    EXPECT_FALSE(FindObject("LevelFail")->transform->FindDescendant("PrankFailed")->object->IsActive());
}

// The objective screen's advert offers, before and after its first-time tutorial.
class ObjectiveOffers : public testing::Test {
protected:
    void SetUp() override {
        Constant::currentEpisode = 1;
        Constant::CurrLevel = 2;
        outside::surroundings.onAnalytics = [this](const std::string& event) {
            if (event.find("ObjectiveScreenBoosters:rAd") != std::string::npos) events.Add(event);
        };
        LoadTestScene("- use: Services/Toast\n- use: Services/Adverts\n- use: Objective/Screen");
        StepFrames();
        screen = Vantrel_5::LoadingScreen::instance;
    }
    // The callback holds this fixture's pointer, so it must go before the fixture does, or a later
    // event would write into a destroyed list.
    void TearDown() override { outside::surroundings.onAnalytics = nullptr; }

    Ref<Vantrel_5::LoadingScreen> screen;
    List<std::string> events;
};

TEST_F(ObjectiveOffers, BeforeTheTutorialOnlyTheCoinsOfferPaysFreeAndOnlyOnce) {
    PreferenceManager::IsObjectiveTutorialCleared.Set(false);
    const int coins = PreferenceManager::currentBalance(), stars = PreferenceManager::CurrentStarsBalance.Get();
    screen->RADFORSTARS();
    EXPECT_EQ(PreferenceManager::currentBalance(), coins);
    EXPECT_EQ(PreferenceManager::CurrentStarsBalance.Get(), stars);
    EXPECT_FALSE(PreferenceManager::IsObjectiveTutorialCleared.Get());
    outside::surroundings.adverts = outside::AdvertBehaviour::None;
    // Two taps pay 200 and not 400: the first gives the gift and clears the tutorial, and the
    // second finds no advert to pay for.
    screen->RADFORCOINS();
    screen->RADFORCOINS();
    EXPECT_EQ(PreferenceManager::currentBalance(), coins + 200);
    EXPECT_TRUE(PreferenceManager::IsObjectiveTutorialCleared.Get());
}

TEST_F(ObjectiveOffers, AnAdvertIsReportedForTheOfferTapped) {
    PreferenceManager::IsObjectiveTutorialCleared.Set(true);
    outside::surroundings.adverts = outside::AdvertBehaviour::Abandon;
    screen->RADFORCOINS();
    StepSeconds(5);
    screen->RADFORSTARS();
    // Dropping what the two taps reported leaves just the callbacks' events, and both must name
    // Stars, the offer tapped last.
    events.clear();
    screen->OnAdShown();
    screen->OnAdNotShown();
    ASSERT_EQ(events.Count(), 2);
    EXPECT_NE(events[0].find("rAdShow:Stars"), std::string::npos);
    EXPECT_NE(events[1].find("rAdNotAvailable:Stars"), std::string::npos);
}

}  // namespace
