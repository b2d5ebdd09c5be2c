#include <gtest/gtest.h>

#include "career/frontend/episodes.hpp"
#include "career/frontend/store.hpp"
#include "engine/platform/calendar.hpp"
#include "engine/platform/outside/adverts.hpp"
#include "engine/platform/outside/local.hpp"
#include "services/prefs/preference_handler.hpp"
#include "services/prefs/preference_manager.hpp"
#include "services/ui_widgets/toast.hpp"
#include "tests/players/autoplay.hpp"
#include "tests/players/career.hpp"
#include "tests/support/earlier_run.hpp"

namespace {

using outside::AdvertBehaviour;
using outside::surroundings;

int Coins() { return PreferenceManager::currentBalance(); }
int Stars() { return PreferenceManager::CurrentStarsBalance.Get(); }
int Newest(int episode) { return PreferenceManager::getLevelLockingIndexEP(episode); }
int AdvertsLeft(int level, int episode) { return PreferenceManager::GetRadForUnlockLevel(level, episode); }
long Count(const List<std::string>& events, std::string_view name) { return std::ranges::count(events, name); }
// A level button of episode 1, or a part of it.
std::string Level(int level, std::string_view part = "") {
    return fmt::format("Chapter1/Viewport/Levels/Level{}{}{}", level, part.empty() ? "" : "/", part);
}

class CareerMenu : public ::testing::Test {
protected:
    Driver game;

    void SetUp() override { surroundings.adverts = AdvertBehaviour::Reward; }
    void TearDown() override { surroundings.adverts = AdvertBehaviour::Reward; }

    // The menu with episode 1 open up to `newest`, showing episode 1's levels.
    void OpenLevels(int newest) {
        career::OpenMenu(game);
        career::DismissMenuOffers(game);
        PreferenceManager::setLevelLockingIndexEP(1, newest);
        game.TapWhenReady("PlayButton");
        game.TapWhenReady("Episode1");
    }
    // Closes episode 1's chapter and opens it again.
    void ReopenLevels() {
        game.TapWhenReady("Episode1");
        game.TapWhenReady("Episode1");
    }
};

// Stars are taken at the tap and the level opens a second later; leaving the menu in that second keeps the level.
TEST_F(CareerMenu, ALevelBoughtWithStarsStaysOpenWhenTheMenuIsLeftAtOnce) {
    surroundings.adverts = AdvertBehaviour::None;  // no advert to be had: the stars are offered
    OpenLevels(4);
    PreferenceManager::CurrentStarsBalance.Set(12);
    ReopenLevels();
    game.TapWhenReady(Level(5, "ByStars"));
    game.Tap("Levels/Back");
    game.Tap("PartyButton");
    ASSERT_TRUE(game.StepUntilScene("MainMenu"));
    EXPECT_EQ(Stars(), 0);
    EXPECT_EQ(Newest(1), 5);
}

TEST_F(CareerMenu, TooFewStarsOpenTheStoresShortPanelAndKeepThemAll) {
    surroundings.adverts = AdvertBehaviour::None;
    OpenLevels(4);
    PreferenceManager::CurrentStarsBalance.Set(11);
    ReopenLevels();
    game.TapWhenReady(Level(5, "ByStars"));
    game.Step(1.5f);
    EXPECT_EQ(StoreMenu::storeOpenedTab, MenuTab::NOT_ENOUGH_STARS_MENU);
    EXPECT_EQ(Stars(), 11);
    EXPECT_EQ(Newest(1), 4);
}

// However often the list was shown, one tap asks for one advert and takes one off the count; the last one opens the
// level as it is earned, before the list is redrawn.
TEST_F(CareerMenu, OneTapOnALevelsAdvertButtonWatchesOneAdvert) {
    OpenLevels(4);
    game.Step(2);  // an advert loads
    for (int again = 0; again < 3; ++again) ReopenLevels();
    const int before = AdvertsLeft(5, 1);
    ASSERT_EQ(before, 10);
    for (const AdvertBehaviour behaviour : {AdvertBehaviour::Abandon, AdvertBehaviour::Fail}) {
        surroundings.adverts = behaviour;
        game.TapWhenReady(Level(5, "ByAdverts"));
        game.Step(5);
        EXPECT_EQ(AdvertsLeft(5, 1), before) << "an advert not watched to the end counts for nothing";
        surroundings.adverts = AdvertBehaviour::Reward;
        game.Step(2);
        ReopenLevels();
    }
    game.TakeEventNames();
    game.TapWhenReady(Level(5, "ByAdverts"));
    game.Step(5);
    EXPECT_EQ(AdvertsLeft(5, 1), before - 1);
    EXPECT_EQ(Count(game.TakeEventNames(), "Menu:UnlockLevelByRads:DisplayedRad:Ep1lvl5"), 1);

    PreferenceManager::SetRadForUnlockLevel(5, 1, 1);
    game.Step(2);
    ReopenLevels();
    game.TapWhenReady(Level(5, "ByAdverts"));
    ASSERT_TRUE(game.StepUntil([] { return AdvertsLeft(5, 1) == 0; }, 10));
    EXPECT_EQ(Newest(1), 5);
    game.Step(0.5f);
    EXPECT_FALSE(game.ObjectAt(Level(5, "Lock"))->IsActive());
    EXPECT_TRUE(game.ObjectAt(Level(4, "Played"))->IsActive());
    EXPECT_FALSE(game.ObjectAt(Level(5, "Played"))->IsActive());
}

// The level-complete screen's Next hides after an episode's last level; an episode outside the fixed table is only
// looked up in the catalogue.
TEST_F(CareerMenu, NextLeadsOnExceptAfterTheLastLevelOfAnEpisode) {
    career::OpenMenu(game);
    struct Case {
        int episode, level;
        bool leads;
    };
    for (const Case& c : {Case{1, 13, true}, Case{1, 14, false}, Case{2, 5, false}, Case{4, 5, true}, Case{6, 4, false},
                          Case{0, 3, true}, Case{9, 2, true}, Case{-1, 1, true}})
        EXPECT_EQ(DisbaleNext::Leads(c.episode, c.level), c.leads) << c.episode << " " << c.level;
}

TEST_F(CareerMenu, TheBackKeyClosesWhatIsOpenOneThingAtATime) {
    career::OpenMenu(game);
    career::DismissMenuOffers(game);
    game.TapWhenReady("SettingsButton");
    game.Press(Key::Escape);
    game.Step(0.5f);
    EXPECT_FALSE(game.ObjectAt("/Menu/Settings")->IsActive());
    EXPECT_FALSE(game.ObjectAt("/Menu/Quit")->IsActive());
    game.Press(Key::Escape);
    game.Step(0.5f);
    EXPECT_TRUE(game.ObjectAt("/Menu/Quit")->IsActive());
    game.Press(Key::Escape);
    game.Step(0.5f);
    EXPECT_FALSE(game.ObjectAt("/Menu/Quit")->IsActive());
    EXPECT_TRUE(game.CanTap("PlayButton"));

    // A screen over the title with no close button of its own, the heist's search, keeps the question away.
    game.TapWhenReady("HeistButton");
    ASSERT_TRUE(game.StepUntilSeen("Looking for a house to rob", 5));
    game.Press(Key::Escape);
    game.Step(0.5f);
    EXPECT_FALSE(game.ObjectAt("/Menu/Quit")->IsActive()) << "nothing asks to leave beneath the search";
}

// A game stepped through part of its start-up before the menu is asked for still settles consent on the way: the
// settings then withdraw it and give it again.
TEST_F(CareerMenu, SettingsWithdrawAndGiveConsentAfterAStartUpWatchedAWhile) {
    game.Step(2);
    career::OpenMenu(game);
    career::DismissMenuOffers(game);
    EXPECT_TRUE(Adverts::HasConsent("local"));
    game.TapWhenReady("SettingsButton");
    game.TapWhenReady("Settings/Panel/Body/Options/Consent");
    game.TapWhenReady("Review terms");
    EXPECT_FALSE(Adverts::HasConsent("local"));
    game.TapWhenReady("Accept");
    game.Step(0.5f);
    EXPECT_TRUE(Adverts::HasConsent("local"));
    EXPECT_FALSE(game.CanTap("Accept")) << "the terms popup closed";
    EXPECT_EQ(Faults::Count(), 0);
}

TEST_F(CareerMenu, SettingsTurnTheFrameSyncOffAndOnAndOpenTheConsentPopup) {
    career::OpenMenu(game);
    career::DismissMenuOffers(game);
    game.TapWhenReady("SettingsButton");
    EXPECT_EQ(game.ObjectAt("Settings/Panel/Body/Version")->Get<Text>()->text, "V" + Application::Version());
    const auto label = [this] { return game.ObjectAt("VSync")->GetInChildren<Text>()->text; };
    EXPECT_EQ(label(), "Smooth frames: on");
    game.TapWhenReady("VSync");
    EXPECT_EQ(Screen::VSyncCount(), 0);
    EXPECT_EQ(game.ObjectAt("VSync")->Get<Image>()->color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(label(), "Smooth frames: off");
    game.TapWhenReady("VSync");
    EXPECT_EQ(Screen::VSyncCount(), 1);
    EXPECT_EQ(game.ObjectAt("VSync")->Get<Image>()->color, (Color{0, 1, 0, 1}));
    EXPECT_EQ(label(), "Smooth frames: on");

    // With no store page set, rating says that it cannot open one rather than doing nothing.
    game.TapWhenReady("Settings/Panel/Body/Options/RateUs");
    EXPECT_TRUE(game.StepUntil([] { return Toast::current && Toast::current->isActive(); }, 1));
    EXPECT_EQ(Toast::current->toast_Text->text, "The page could not be opened");

    // The consent popup opens from here, and the menu hears it open and close.
    game.TakeEventNames();
    game.TapWhenReady("Settings/Panel/Body/Options/Consent");
    game.TapWhenReady("ConsentWithdraw_Popup(Clone)/Dialog/Panel/Close");
    game.Step(0.5f);
    const auto events = game.TakeEventNames();
    EXPECT_EQ(Count(events, "MainMenu:SettingPopup:WithdrawConsentPressed"), 1);
    EXPECT_EQ(Count(events, "MainMenu:WithdrawConsentPopup:Show"), 1);
    EXPECT_EQ(Count(events, "MainMenu:WithdrawConsentPopup:NoPressed"), 1);
}

// Free coins pay 50 for each advert watched to the end, and nothing for one abandoned or missing.
TEST_F(CareerMenu, FreeCoinsPayOnlyForAWatchedAdvert) {
    career::OpenMenu(game);
    career::DismissMenuOffers(game);
    const int coins = Coins();

    surroundings.adverts = AdvertBehaviour::None;
    game.TapWhenReady("FreeCoinsButton");
    EXPECT_TRUE(game.CanTap("NoVideo/Panel/Body/ButtonRow/Ok"));
    EXPECT_FALSE(game.ObjectAt("/Menu/FreeCoins")->IsActive());
    game.Tap("NoVideo/Panel/Body/ButtonRow/Ok");

    for (const AdvertBehaviour behaviour : {AdvertBehaviour::Abandon, AdvertBehaviour::Fail, AdvertBehaviour::Reward}) {
        surroundings.adverts = behaviour;
        game.Step(2);  // the next advert loads
        game.TapWhenReady("FreeCoinsButton");
        game.TapWhenReady("FreeCoins/Panel/Body/ButtonRow/Watch");
        game.Step(5);
    }
    EXPECT_EQ(Coins(), coins + 50);
    EXPECT_EQ(game.ObjectAt("/Menu/Wallet/Coins/Label")->Get<Text>()->text, std::to_string(coins + 50));
    EXPECT_TRUE(PreferenceManager::getFreeCoinsReceived());
}

TEST_F(CareerMenu, TheChosenCharacterShowsAtOnceAndIsKept) {
    TemporaryFolder data;
    PlayEarlierRun({.dataFolder = data.Path()}, [](Driver& earlier) {
        career::OpenMenu(earlier);
        career::DismissMenuOffers(earlier);
        earlier.TapWhenReady("HeroButton");
        earlier.TapWhenReady("Names/Girl");
        EXPECT_EQ(PreferenceManager::CurrentCharacterIndex.Get(), 1);
        EXPECT_TRUE(earlier.ObjectAt("Stage/View/Girl")->IsActive());
        EXPECT_FALSE(earlier.ObjectAt("Stage/View/Boy")->IsActive());
        earlier.TakeEventNames();
        earlier.TapWhenReady("PlayerSelect/Back");
        EXPECT_EQ(Count(earlier.TakeEventNames(), "MainMenu:PlayerSelectionScreen:PlayerSelected:Girl"), 1);
        EXPECT_TRUE(earlier.CanTap("PlayButton"));
    });
    Driver later({.dataFolder = data.Path()});
    career::OpenMenu(later);
    career::DismissMenuOffers(later);
    later.TapWhenReady("HeroButton");
    EXPECT_TRUE(later.ObjectAt("Stage/View/Girl")->IsActive());
    EXPECT_FALSE(later.ObjectAt("Stage/View/Boy")->IsActive());
}

// The first visit starts the count; the bonus comes a whole day later, once, and again a day after the claim.
TEST_F(CareerMenu, TheDailyBonusComesOnceADayFromTheFirstVisit) {
    career::OpenMenu(game);
    game.Step(0.5f);
    EXPECT_FALSE(game.ObjectAt("/Menu/SubscriberGift")->IsActive());
    const auto returnAfter = [&](double hours) {
        Calendar::Shift(hours * DateTime::kHour);
        game.Open("Menu");
        game.Step(0.5f);
        return game.ObjectAt("/Menu/SubscriberGift")->IsActive();
    };
    EXPECT_FALSE(returnAfter(23.5));
    ASSERT_TRUE(returnAfter(0.5));
    if (game.CanTap("DailyGifts/Popup/Panel/Close")) game.Tap("DailyGifts/Popup/Panel/Close");  // it stands in front
    const int coins = Coins(), stars = Stars();
    std::ignore = game.TakeEvents();
    game.TapWhenReady("SubscriberGift/Panel/Body/ButtonRow/Claim");
    const std::vector<std::string> events = game.TakeEvents();
    for (const char* paid : {"Source:Coins:DailyBonus:DailyBonus", "Source:Stars:DailyBonus:DailyBonus"})
        EXPECT_TRUE(std::ranges::any_of(
            events, [&](const std::string& event) { return event.find(paid) != std::string::npos; }))
            << "the bonus is logged as paid: " << paid;
    EXPECT_EQ(Coins(), coins + 100);
    EXPECT_EQ(Stars(), stars + 10);
    EXPECT_TRUE(game.Sees("100 coins and 10 stars have been added!"));
    EXPECT_FALSE(returnAfter(23));
    EXPECT_TRUE(returnAfter(1));
}

// The lock of the older single-episode layout moves to episode 1 once, and never closes levels opened since.
TEST(CareerMenuStart, TheOlderLevelLockMovesToEpisodeOneWithoutLosingProgress) {
    struct Case {
        std::optional<int> older, current;
        int expected;
    };
    for (const Case& c : {Case{3, std::nullopt, 3}, Case{3, 6, 6}, Case{std::nullopt, 5, 5}}) {
        TemporaryFolder data;
        PlayEarlierRun({.dataFolder = data.Path()}, [&](Driver& earlier) {
            earlier.Boot();
            if (c.older) Stored<int>{"LevelLocked1"}.Set(*c.older);
            if (c.current) Stored<int>{"LevelLockedEP1"}.Set(*c.current);
        });
        PlayEarlierRun({.dataFolder = data.Path()}, [&](Driver& game) {
            career::OpenMenu(game);
            EXPECT_EQ(Newest(1), c.expected);
            EXPECT_EQ(PreferenceManager::getIsOldValuesCopy(), 1);
        });
    }
}

}  // namespace

namespace {

// After the third level the level-complete screen asks for a rating; rating takes the popup away for good.
TEST(CareerRateUs, RatingFromTheLevelEndIsRememberedAndTheAskGoesAway) {
    Driver game;
    career::OpenLevel(game, 1, 3);
    ASSERT_TRUE(career::PlaySolution(game, 200));
    ASSERT_TRUE(game.StepUntil([] { return career::AtLevelComplete(); }, 15));
    EXPECT_FALSE(PreferenceManager::getHasRated());
    game.TapWhenReady("RateUs/Panel/Body/Buttons/Rate", 15);
    game.Step(0.5f);
    EXPECT_TRUE(PreferenceManager::getHasRated());
    EXPECT_FALSE(FindObject("/Screens/RateUs"));
    EXPECT_TRUE(game.CanTap("LevelWin/Buttons/Next"));
}

}  // namespace

namespace {

// The menu's mini-game is behind a watched advert; without one the menu says so and stays.
TEST_F(CareerMenu, TheMiniGameOpensForAWatchedAdvertAndScoresEveryBurglarBonked) {
    career::OpenMenu(game);
    career::DismissMenuOffers(game);
    surroundings.adverts = AdvertBehaviour::None;
    game.TapWhenReady("MiniGameButton");
    EXPECT_TRUE(game.StepUntil([&] { return game.Sees("Ad not available."); }, 8));
    EXPECT_EQ(Scenes::ActiveName(), "Menu");

    surroundings.adverts = AdvertBehaviour::Reward;
    game.Step(2);
    game.TapWhenReady("MiniGameButton");
    ASSERT_TRUE(game.StepUntilScene("BurglarWhack", 10));
    const auto timeLeft = [&] { return game.ObjectAt("Board/Stats/Time/Label")->Get<Text>()->text; };
    int bonked = 0;
    const auto bonkFor = [&](float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            for (int hole = 0; hole < 9; ++hole) {
                const std::string burglar = fmt::format("Hole{}/Burglar", hole);
                if (game.CanTap(burglar)) {
                    game.Tap(burglar);
                    ++bonked;
                }
            }
            game.StepFrames(1);
        }
    };
    bonkFor(10);
    EXPECT_GT(bonked, 5);

    game.Tap("PauseButton");
    const std::string held = timeLeft();
    game.Step(3);
    EXPECT_EQ(timeLeft(), held);
    game.TapWhenReady("Pause/Panel/Body/ButtonRow/Resume");
    bonkFor(22);
    ASSERT_TRUE(game.CanTap("Over/Panel/Body/ButtonRow/Menu"));
    EXPECT_EQ(game.ObjectAt("Over/Panel/Body/Score/Label")->Get<Text>()->text, std::to_string(bonked));
    game.Tap("Over/Panel/Body/ButtonRow/Menu");
    EXPECT_TRUE(game.StepUntilScene("Menu"));
}

}  // namespace

namespace {

TEST(CareerMenuHeist, TheHeistButtonSaysNewOnTheFirstVisitOnly) {
    Driver game;
    career::OpenMenu(game);
    game.Step(1);
    EXPECT_TRUE(game.ObjectAt("HeistButton/New")->IsActive());
    game.Open("Menu");
    game.Step(1);
    EXPECT_FALSE(game.ObjectAt("HeistButton/New")->IsActive());
}

}  // namespace

namespace {

// The party's welcome-back coins after a day away belong to the party's menu: a player who goes on to the career
// menu before they come is not offered them there, and finds them back in the party's menu.
TEST(CareerMenuStart, ThePartysWelcomeBackOfferStaysInThePartysMenu) {
    TemporaryFolder data;
    PlayEarlierRun({.dataFolder = data.Path()}, [](Driver& game) { OpenMenu(game); });
    Driver game({.dataFolder = data.Path()});
    Calendar::Shift(DateTime::kDay);
    career::OpenMenu(game);
    game.TapWhenReady("PartyButton");
    ASSERT_TRUE(game.StepUntilScene("MainMenu"));
    game.TapWhenReady("CareerButton", 0.3f);
    ASSERT_TRUE(game.StepUntilScene("Menu"));
    game.Step(4);
    EXPECT_FALSE(game.Sees("+549 Coins!"));
    game.TapWhenReady("PartyButton");
    EXPECT_TRUE(game.StepUntil([&] { return game.Sees("+549 Coins!"); }, 10)) << "the party's menu offers it";
}

}  // namespace
