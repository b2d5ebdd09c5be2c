#include <gtest/gtest.h>

#include <fstream>

#include "career/level/game_manager.hpp"
#include "career/level/level_spawner.hpp"
#include "services/prefs/preference_manager.hpp"
#include "tests/players/autoplay.hpp"
#include "tests/players/career.hpp"
#include "tests/support/earlier_run.hpp"

namespace {

constexpr const char* kLevelEnd = Constant::SCENE::IntermediateToGameplay_ForLevelCompleteandLevelFail;

std::string LevelBuilt() {
    const GameManager* hub = GameManager::Instance.Pointer();
    return hub && hub->levelSpawner && hub->levelSpawner->currentLevelObject
               ? hub->levelSpawner->currentLevelObject->Name()
               : "";
}

// From the objective screen into play, as a player does; the screen's one-time lesson asks for its free coins first.
void PlayFromTheObjectiveScreen(Driver& game) {
    ASSERT_TRUE(game.StepUntilScene("GamePlay", 40));
    const auto lesson = [&] { return game.Sees("A gift! Tap +200 for free coins."); };
    ASSERT_TRUE(game.StepUntil([&] { return game.CanTap("Continue") || lesson(); }, 40));
    if (lesson()) game.TapWhenReady("CoinsOffer");
    game.TapWhenReady("Continue", 40);
    ASSERT_TRUE(game.StepUntil([] { return Time::Scale() == 1; }));
}

// Goes into the kitchen as the level's solution does, then walks up to Parvo until he has caught the player and the
// level-fail screen is up.
void GetCaughtByParvo(Driver& game) {
    Hands hands(game);
    const auto ended = [] { return Scenes::ActiveName() == kLevelEnd; };
    const auto inTheKitchen = [] {
        const Ref<GameObject> player = FindObject("Player(Clone)");
        return player && player->transform->Position().x > 11.5f && player->transform->Position().z > 20;
    };
    auto solution = career::SolutionForCurrentLevel();
    ASSERT_TRUE(solution);
    ASSERT_TRUE(game.StepUntil([&] { return ended() || inTheKitchen() || solution->Play(hands); }, 120));
    const auto parvo = [] { return GameManager::Instance->neighbor[0]->transform->Position(); };
    ASSERT_TRUE(game.StepUntil(
        [&] {
            if (GameManager::Instance) career::WalkTo(parvo(), 0.5f)(hands);
            return ended();
        },
        90));
    hands.LetGo();
}

// The whole road, by touch and keys alone, from a fresh data folder: the first-play story, three levels won
// by the good player one after another, a catch in the second, retry, skip and home, a pause that quits to the menu
// in mid-level; and after a restart the same progress, with nothing lost.
TEST(CareerJourney, ThreeLevelsWonByTouchACatchRetrySkipHomeAndAllKeptAfterARestart) {
    TemporaryFolder data, notes;
    // The first visit's mystery boxes pay what they happen to hold; the earlier run notes it down for the later one.
    const auto boxesPaid = notes.Path() / "boxes";
    PlayEarlierRun({.dataFolder = data.Path()}, [&](Driver& game) {
        game.StartUp(Driver::Game::Career);
        EXPECT_EQ(PreferenceManager::currentBalance(), 50);
        // A first visit tells the burglars' story, which leads on into the first level.
        const auto story = [&] { return game.CanTap("Skip"); };
        const auto menu = [&] { return game.CanTap("PlayButton"); };
        ASSERT_TRUE(game.StepUntil([&] { return story() || menu(); }, 20));
        if (menu()) game.Tap("PlayButton");
        game.TapWhenReady("Skip");
        if (!game.StepUntilScene("LoadingScene", 10)) {
            game.TapWhenReady("Episode1");
            game.TapWhenReady("Level1");
        }
        for (const auto& [level, name] : {std::pair{1, "MovieNightTutorial(Clone)"},
                                          {2, "CookieJarTutorial(Clone)"},
                                          {3, "WaxedKitchenLevel(Clone)"}}) {
            PlayFromTheObjectiveScreen(game);
            EXPECT_EQ(LevelBuilt(), name);
            const int before = PreferenceManager::currentBalance();
            ASSERT_EQ(Autoplay(game, Style::Win, 200).outcome, Outcome::Win) << "level " << level;
            EXPECT_EQ(PreferenceManager::currentBalance(), before + 50);
            EXPECT_EQ(PreferenceManager::getLevelLockingIndexEP(1), level + 1);
            if (level < 3) game.TapWhenReady("Next", 15);
        }
        game.TapWhenReady("Later", 15);
        game.TapWhenReady("Home", 15);
        ASSERT_TRUE(game.StepUntilScene("Menu"));
        const int boxes = career::DismissMenuOffers(game);
        std::ofstream(boxesPaid) << boxes;

        game.TapWhenReady("PlayButton");
        game.TapWhenReady("Episode1");
        game.TapWhenReady("Level2");
        PlayFromTheObjectiveScreen(game);
        GetCaughtByParvo(game);
        EXPECT_TRUE(game.StepUntil([] { return career::AtLevelFail(); }));
        game.TapWhenReady("Retry");
        PlayFromTheObjectiveScreen(game);
        EXPECT_EQ(LevelBuilt(), "CookieJarLevel(Clone)");
        GetCaughtByParvo(game);
        game.TapWhenReady("Skip");
        PlayFromTheObjectiveScreen(game);
        EXPECT_EQ(LevelBuilt(), "WaxedKitchenLevel(Clone)");
        Hands hands(game);
        ASSERT_TRUE(game.StepUntil([&] { return career::WaitUntilFree()(hands); }, 60));
        game.Press(Key::Escape);
        game.TapWhenReady("Home");
        ASSERT_TRUE(game.StepUntilScene("Menu"));
        EXPECT_EQ(PreferenceManager::currentBalance(), 50 + 200 + 3 * 50 + boxes)
            << "the lesson's free coins, three wins and the boxes";
        EXPECT_EQ(PreferenceManager::getLevelLockingIndexEP(1), 4);
        game.TapWhenReady("PlayButton");
        game.TapWhenReady("Episode1");
        game.TapWhenReady("Level1");
        PlayFromTheObjectiveScreen(game);
        game.Quit();
    });

    int boxes = 0;
    std::ifstream(boxesPaid) >> boxes;
    Driver game({.dataFolder = data.Path()});
    game.StartUp(Driver::Game::Career);
    EXPECT_EQ(PreferenceManager::getLevelLockingIndexEP(1), 4);
    EXPECT_EQ(PreferenceManager::currentBalance(), 50 + 200 + 3 * 50 + boxes);
    career::DismissMenuOffers(game);
    game.TapWhenReady("PlayButton");
    game.TapWhenReady("Episode1");
    game.TapWhenReady("Level3");
    PlayFromTheObjectiveScreen(game);
    EXPECT_EQ(LevelBuilt(), "WaxedKitchenLevel(Clone)");
    EXPECT_EQ(Autoplay(game, Style::Win, 200).outcome, Outcome::Win);
}

}  // namespace
