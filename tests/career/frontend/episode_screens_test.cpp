#include <gtest/gtest.h>

#include "career/frontend/episodes.hpp"
#include "engine/platform/outside/local.hpp"
#include "services/prefs/preference_manager.hpp"
#include "tools/driver/driver.hpp"

namespace {

using outside::AdvertBehaviour;
using outside::surroundings;

bool Has(const List<std::string>& events, std::string_view name) { return std::ranges::count(events, name) > 0; }
int Newest(int episode) { return PreferenceManager::getLevelLockingIndexEP(episode); }

// The room of the episode screens that the menu does without, after the start-up, played by touch.
class EpisodeScreens : public ::testing::Test {
protected:
    Driver game;

    void SetUp() override {
        surroundings.adverts = AdvertBehaviour::Reward;
        game.Load("EpisodesRoom");
        game.Step(0.5f);
        game.TakeEventNames();
    }
    void TearDown() override { surroundings.adverts = AdvertBehaviour::Reward; }

    bool Shown(std::string_view path) const { return game.ObjectAt(path)->IsActive(); }
    bool Interactable(std::string_view card) const { return game.ObjectAt(card)->Get<Button>()->interactable; }
    // One episode-2 level button's part.
    std::string Level(int level, std::string_view part) const {
        return fmt::format("Episode2Levels/Grid/Level{}/{}", level, part);
    }
    // Switches the cards off and on, as leaving the screen and coming back does.
    void ReopenCards() {
        const auto cards = game.ObjectAt("Episodes/Cards");
        cards->SetActive(false);
        cards->SetActive(true);
        game.StepFrames(2);
    }
};

// The older cards: one that may not be locked stays open whatever is stored; one stored open opens its levels and
// Back returns to the cards; a locked one shows its padlock and advert count, cannot be opened, and after its third
// advert names itself in the toast, opens and stays open.
TEST_F(EpisodeScreens, TheOlderCardsLayOutTheirEpisodesAndOpenByAdverts) {
    PreferenceManager::setEPUnlockedStatus(1, 0);
    ReopenCards();
    EXPECT_TRUE(Interactable("Cards/Episode1"));
    EXPECT_FALSE(Shown("Episode1/Lock"));

    game.Tap("Cards/Episode2");
    game.StepFrames(2);
    EXPECT_TRUE(Shown("Episode2Levels"));
    EXPECT_FALSE(Shown("Levels/Episodes"));
    EXPECT_EQ(Constant::currentEpisode, 2);
    game.Tap("Levels/Back");
    EXPECT_TRUE(Shown("Levels/Episodes"));

    EXPECT_TRUE(Shown("Episode5/Lock"));
    EXPECT_FALSE(Interactable("Cards/Episode5"));
    EXPECT_EQ(game.ObjectAt("Episode5/ByAdverts/Price/Label")->Get<Text>()->text, "3");
    for (int advert = 0; advert < 3; ++advert) {
        game.TapWhenReady("Episode5/ByAdverts");
        ASSERT_TRUE(game.StepUntil([&] { return PreferenceManager::GetEpRadCount(5) == 2 - advert; }));
    }
    EXPECT_TRUE(game.Sees("NIGHT SHIFT has been unlocked successfully"));
    const List<std::string> events = game.TakeEventNames();
    EXPECT_TRUE(Has(events, "MainMenu:LevelScreen:Episode5:UnlockedSuccessfully"));
    EXPECT_EQ(std::ranges::count(events, "MainMenu:LevelScreen:Episode5:RadDisplayed"), 3);
    EXPECT_FALSE(Shown("Episode5/Lock"));
    EXPECT_FALSE(Shown("Episode5/ByAdverts"));
    ReopenCards();
    EXPECT_TRUE(Interactable("Cards/Episode5"));
    game.Tap("Cards/Episode5");
    game.StepFrames(2);
    EXPECT_TRUE(Shown("Episode5Levels"));
}

// A card's trailer opens in the browser when it is a web page or a film of the game, and any other address opens
// nothing and says so; the popup goes either way. The back key cancels the popup alone.
TEST_F(EpisodeScreens, ATrailerOpensOnlyAsAWebPageOrAFilmOfTheGame) {
    struct Case {
        const char* card;
        std::string address;  // replaces the catalogue's when set
        std::string opened;   // the end of what the browser was given, or nothing
    };
    const Case cases[] = {
        {"Episode3", "", "https://trailers.example/spring-cleaning"},
        {"Episode4", "", "Storyboard.mp4"},
        {"Episode4", "file:///etc/passwd", ""},
        {"Episode4", "Pages/Privacy", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address.empty() ? c.card : c.address);
        const int episode = c.card == std::string_view("Episode3") ? 3 : 4;
        if (!c.address.empty()) EpisodeMetaManager::GetEpisode(episode)->epTrailerUrl = c.address;
        surroundings.openedPages.clear();
        game.TapWhenReady(std::string(c.card) + "/TrailerButton");
        ASSERT_TRUE(Shown("/Trailer"));
        game.TapWhenReady("ButtonRow/Watch");
        EXPECT_FALSE(Shown("/Trailer"));
        const List<std::string> events = game.TakeEventNames();
        EXPECT_TRUE(Has(events, fmt::format("MainMenu:LevelScreen:Episode{}:ViewEpisodeTrailer:Tap", episode)));
        EXPECT_TRUE(Has(events, fmt::format("MainMenu:LevelScreen:Episode{}:ViewEpisodeTrailer:Confirm", episode)));
        if (c.opened.empty()) {
            EXPECT_TRUE(surroundings.openedPages.empty());
            EXPECT_TRUE(game.Sees("The trailer could not be opened"));
        } else {
            ASSERT_EQ(surroundings.openedPages.size(), 1u);
            EXPECT_TRUE(surroundings.openedPages[0].ends_with(c.opened)) << surroundings.openedPages[0];
        }
        game.Step(3);
    }

    surroundings.openedPages.clear();
    game.TapWhenReady("Episode3/TrailerButton");
    game.Press(Key::Escape);
    game.StepFrames(2);
    EXPECT_FALSE(Shown("/Trailer"));
    EXPECT_TRUE(Shown("Levels/Episodes")) << "the back key closed the popup and went no further";
    EXPECT_TRUE(surroundings.openedPages.empty());
    EXPECT_TRUE(Has(game.TakeEventNames(), "MainMenu:LevelScreen:Episode3:ViewEpisodeTrailer:Cancel"));
}

// In an episode of advert-only levels the second level is on offer from the start, for one advert; watched, it opens
// a moment later, the list shows it as the newest and offers the third. With no advert to be had, a tap says so and
// opens nothing.
TEST_F(EpisodeScreens, ASpecialLevelOpensByItsAdvertAndTheListMovesOn) {
    game.Tap("Cards/Episode2");
    game.StepFrames(2);
    EXPECT_TRUE(Shown(Level(2, "ByAdverts")));
    EXPECT_FALSE(Shown(Level(2, "Lock")));
    EXPECT_FALSE(Shown(Level(2, "ByStars")));
    EXPECT_TRUE(Shown(Level(3, "Lock")));
    EXPECT_FALSE(Shown(Level(3, "ByAdverts")));
    EXPECT_EQ(game.ObjectAt(Level(2, "ByAdverts/Price/Label"))->Get<Text>()->text, "1");

    surroundings.adverts = AdvertBehaviour::None;
    game.Tap(Level(2, "ByAdverts"));
    game.Step(1);
    EXPECT_TRUE(game.Sees("Ad not available."));
    EXPECT_EQ(Newest(2), 1);

    surroundings.adverts = AdvertBehaviour::Reward;
    game.Step(2);
    game.TapWhenReady(Level(2, "ByAdverts"));
    ASSERT_TRUE(game.StepUntil([&] { return Newest(2) == 2; }));
    game.Step(0.3f);
    EXPECT_TRUE(Shown(Level(1, "Played")));
    EXPECT_FALSE(Shown(Level(2, "ByAdverts")));
    EXPECT_FALSE(Shown(Level(2, "Lock")));
    EXPECT_TRUE(Shown(Level(3, "ByAdverts")));
    EXPECT_TRUE(Shown(Level(4, "Lock")));
    const List<std::string> events = game.TakeEventNames();
    EXPECT_TRUE(Has(events, "Menu:UnlockLevelByRads:Tap:Ep2lvl2"));
    EXPECT_TRUE(Has(events, "Menu:UnlockLevelByRads:Success:Ep2lvl2"));
}

}  // namespace
