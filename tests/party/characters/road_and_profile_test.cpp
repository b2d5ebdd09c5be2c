/*
 * Checks the reward road and the profile screen from the menu. The road tests write saved
 * experience and progress before the menu opens, because the menu pays and animates the
 * difference. Most then read the purse, the labels or the unlock status to see that nothing is
 * paid twice, left out or shown wrongly.
 */
#include "engine/input/feed.hpp"
#include "party/characters/catalogue/characters_data.hpp"
#include "party/characters/experience/xp_manager.hpp"
#include "services/prefs/preference_handler.hpp"
#include "tests/players/autoplay.hpp"
#include "tests/support/earlier_run.hpp"
#include "tests/support/purse.hpp"

namespace {

int StatusOf(std::string_view character) {
    return Resources::Load<CharactersData>("Party/Characters")->GetCharacterUnlockStatusByName(character);
}

// Takes exactly this many panels, unlike a loop that runs until none are left, so a missing reward
// is noticed.
void Collect(Driver& game, int rewards) {
    for (; rewards > 0; --rewards) {
        game.TapWhenReady("RewardUnlockPanel(Clone)/Onward");
        game.Step(0.3f);
    }
}

}  // namespace

TEST(Road, EveryPassedStopIsPaidOnceAlsoWhenThePlayerQuitsHalfway) {
    TemporaryFolder data;
    PlayEarlierRun({.dataFolder = data.Path()}, [](Driver& game) {
        PreferenceHandler::CurrentPlayerXp.Set(750);
        OpenMenu(game);
        // Four rewards are due at 750. The run ends after the first, and the next run must offer
        // the other three.
        Collect(game, 1);
        EXPECT_EQ(Purse::Now(), (Purse{2250, 15, 750}));
    });
    PlayEarlierRun({.dataFolder = data.Path()}, [](Driver& game) {
        OpenMenu(game);
        game.TapWhenReady("RoadButton");
        // Dash is the fourth reward, so its panel must be up after two more.
        Collect(game, 2);
        EXPECT_TRUE(game.Sees("Dash"));
        Collect(game, 1);
        game.TapWhenReady("Back");
        game.Step(0.2f);
        EXPECT_TRUE(game.Sees("2600"));
    });
    Driver game({.dataFolder = data.Path()});
    OpenMenu(game);
    // The third run gives the menu and the road time to pay again. The purse must stay as the
    // second run left it.
    game.Step(6);
    game.TapWhenReady("RoadButton");
    game.Step(6);
    EXPECT_FALSE(game.Sees("RANK UP!"));
    EXPECT_EQ(Purse::Now(), (Purse{2600, 25, 750}));
    EXPECT_EQ(StatusOf("Dash"), kOwned);
}

TEST(Road, TheLastStopIsPaidThoughNoRankFollowsIt) {
    Driver game;
    // The progress saved here leaves one stop to pay, the last on the road.
    PreferenceHandler::RewardGivenIndex.Set(28);
    PreferenceHandler::LastPlayerRank.Set(30);
    PreferenceHandler::lastPlayerXp.Set(11650);
    PreferenceHandler::CurrentPlayerXp.Set(11800);
    OpenMenu(game);
    Collect(game, 1);
    EXPECT_EQ(StatusOf("Stardust"), kOwned);
}

TEST(Road, TheMenuCountsUpToTheNewExperienceAndNoFurther) {
    Driver game;
    PreferenceHandler::lastPlayerXp.Set(20);
    PreferenceHandler::CurrentPlayerXp.Set(100);  // the first target exactly, which is not yet past it
    OpenMenu(game);
    const auto label = game.ObjectAt("XpBar/Bar/Label")->Get<Text>();
    // The label reads like 20/100, and stoi stops at the slash. The number may never fall from one
    // frame to the next, which would catch a bar that starts over.
    for (int frame = 0, shown = 20; frame < 6 * Driver::kFramesPerSecond; ++frame) {
        game.StepFrames();
        ASSERT_GE(std::stoi(label->text), shown);
        shown = std::stoi(label->text);
    }
    // At exactly 100 the stop is reached but not passed, so the target stays and no road opens.
    EXPECT_EQ(label->text, "100/100");
    EXPECT_FALSE(game.Sees("REWARD ROAD"));
}

TEST(Road, ScrollsToTheLastStopPaidInTwoSeconds) {
    Driver game;
    PreferenceHandler::RewardGivenIndex.Set(20);
    PreferenceHandler::LastPlayerRank.Set(22);
    // Both values are equal, so there is no counting up to wait for.
    PreferenceHandler::lastPlayerXp.Set(6000);
    PreferenceHandler::CurrentPlayerXp.Set(6000);
    OpenMenu(game);
    game.TapWhenReady("RoadButton");
    const Ref<ScrollView> road = Find<XpManager>()->scrollRect;
    float moving = 0, last = road->NormalizedPosition().x;
    for (float seconds = 0; seconds < 4; seconds += 1.0f / 60) {
        game.StepFrames();
        // Keeps the time of the latest change. The comparison is exact, so the road must come to a
        // complete rest for this to stop growing.
        if (const float now = road->NormalizedPosition().x; now != last) moving = seconds, last = now;
    }
    EXPECT_GT(last, 0.1f) << "it reached the stop";
    EXPECT_NEAR(moving, 2, 0.15f);
}

TEST(Profile, OnlyANameThatFitsIsStoredAndReported) {
    Driver game;
    OpenMenu(game);
    game.TapWhenReady("ProfileButton");
    const struct {
        std::string typed, shown, stored;
    } cases[] = {{"   ", "Name Empty", "Za.RaruZor13"},
                 {" Seventy ", "Name Too Long...", "Za.RaruZor13"},
                 {"Zoë Zoë!", "Zoë Zoë!", "Zoë Zoë!"},
                 {"  Kim  ", "Kim", "Kim"}};
    // The length is judged before the spaces are trimmed, and in characters: Seventy with its two
    // spaces is 9 and refused, while the third name is 8 characters but 10 bytes and accepted. The
    // refused names come first, while the starting name is still stored.
    for (const auto& [typed, shown, stored] : cases) {
        game.TapWhenReady("EditName");
        input::Type(typed);
        game.Step(0.5f);
        if (game.CanTap("Save")) game.Tap("Save");
        EXPECT_TRUE(game.Sees(shown)) << typed;
        EXPECT_EQ(PreferenceHandler::CurrentPlayerName.Get(), stored);
        EXPECT_EQ(game.ObjectAt("Profile/PlayerName")->Get<Text>()->text, stored);
        // Only a stored name may report success, and only then are the shown and stored texts the
        // same.
        EXPECT_EQ(game.TakeEventNames().Contains("UserProfile:ChangeName:Success"), shown == stored);
        // A refused name leaves the editor open, so it has to be closed before the next case.
        if (shown != stored) game.Press(Key::Escape);
    }
}
