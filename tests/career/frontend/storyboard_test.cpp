/*
 * Plays the career's opening from start-up through a Driver and times what comes before the first
 * level: the splash, the story film and the loading scene. The film tests share OpenTheStory,
 * which stops once the StoryBoard is active, then measure game time until LoadingScene. The splash
 * tests boot without tapping anything and measure real time instead.
 */
#include <gtest/gtest.h>

#include "career/frontend/episodes.hpp"
#include "engine/platform/device.hpp"
#include "engine/video/video_player.hpp"
#include "services/constants/constant.hpp"
#include "services/prefs/stored.hpp"
#include "tools/driver/driver.hpp"

namespace {

// From a fresh start into the career, up to the first play's story.
Ref<GameObject> OpenTheStory(Driver& game) {
    game.StartUp(Driver::Game::Career);
    // Looked up afresh on every step, since the StoryBoard may not exist until its scene has
    // loaded.
    const auto story = [] { return FindObject("StoryBoard") && FindObject("StoryBoard")->IsActive(); };
    EXPECT_TRUE(game.StepUntil([&] { return story() || game.CanTap("PlayButton"); }, 20));
    // The wait above ends on either sight, so the tap is needed only when the menu came first.
    if (!story()) game.Tap("PlayButton");
    EXPECT_TRUE(game.StepUntil(story, 5));
    return FindObject("StoryBoard");
}

TEST(CareerStoryboard, TheFilmPlaysItsTenSecondsWithItsOwnSoundThenLevelOneStarts) {
    Driver game;
    const Ref<GameObject> story = OpenTheStory(game);
    ASSERT_TRUE(story);
    const auto film = story->GetInChildren<VideoPlayer>();
    ASSERT_TRUE(game.StepUntil([&] { return film->IsPlaying(); }, 2));
    const float start = Time::Now();
    EXPECT_TRUE(story->GetInChildren<AudioSource>()->IsPlaying());
    EXPECT_FALSE(game.ObjectAt("Menu/Music")->Get<AudioSource>()->IsPlaying())
        << "the film's sound takes the music's place";
    game.TapWhenReady("StoryBoard/Skip", 1);
    ASSERT_TRUE(game.StepUntilScene("LoadingScene", 15));
    EXPECT_LT(Time::Now() - start, 2) << "Skip goes on at once";
}

TEST(CareerStoryboard, UnskippedItEndsAfterTheFilm) {
    Driver game;
    ASSERT_TRUE(OpenTheStory(game));
    ASSERT_TRUE(game.StepUntil([] { return FindObject("StoryBoard")->GetInChildren<VideoPlayer>()->IsPlaying(); }, 2));
    const float start = Time::Now();
    ASSERT_TRUE(game.StepUntilScene("LoadingScene", 15));
    // Accepts 10 to 11 seconds, counted from the first step that finds the film playing, so its
    // preparation is left out.
    EXPECT_NEAR(Time::Now() - start, 10.5f, 0.5f);
}

// A low-end device goes from Play straight to the first level, with no film.
TEST(CareerStoryboard, ALowEndDeviceSkipsTheFilm) {
    // Described before the driver exists, so that the whole start-up runs on this device.
    Device::Describe({.memoryMegabytes = 2500, .processorCount = 8, .processorMegahertz = 2000});
    Driver game;
    game.StartUp(Driver::Game::Career);
    ASSERT_TRUE(
        game.StepUntil([&] { return Scenes::ActiveName() == "LoadingScene" || game.CanTap("PlayButton"); }, 20));
    if (game.CanTap("PlayButton")) game.Tap("PlayButton");
    EXPECT_TRUE(game.StepUntilScene("LoadingScene", 2));
}

struct SplashWait {
    bool advertShown;
    int levelLock;
    float seconds;
};
class CareerSplash : public testing::TestWithParam<SplashWait> {};

// The splash waits in real time; a player still at the first level who has seen an advert waits longer.
TEST_P(CareerSplash, WaitsLongerOnlyForAFirstTimerWhoHasSeenAnAdvert) {
    const SplashWait& each = GetParam();
    Driver game;
    // Both values must stand before Boot, because the splash is already being timed once it
    // returns.
    Constant::isAppOpenAd_NoDisplay = each.advertShown;
    Stored<int>{"LevelLockedEP1"}.Set(each.levelLock);
    game.Boot();
    const float start = Time::RealNow();
    ASSERT_TRUE(game.StepUntilScene("IntermediateToMenu", 15));
    EXPECT_NEAR(Time::RealNow() - start, each.seconds, 0.3f);
}
// Only the pair of an advert shown and level lock 1 waits 10 seconds; the other two cases each
// change one half of it and fall back to 1.
INSTANTIATE_TEST_SUITE_P(, CareerSplash,
                         testing::Values(SplashWait{false, 1, 1}, SplashWait{true, 1, 10}, SplashWait{true, 2, 1}));

}  // namespace
