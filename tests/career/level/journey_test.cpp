#include <gtest/gtest.h>

#include <fstream>

#include "career/level/game_manager.hpp"
#include "career/level/level_spawner.hpp"
#include "services/prefs/preference_manager.hpp"
#include "tests/players/autoplay.hpp"
#include "tests/players/career.hpp"
#include "tests/support/earlier_run.hpp"
#include "tools/driver/command.hpp"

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

// The coins and the stars that the analytics report as paid (a source) and spent (a sink) since the last call.
std::pair<long, long> Logged(Driver& game) {
    long coins = 0, stars = 0;
    for (const std::string& line : game.TakeEvents()) {
        const Answer event = Answer::parse(line);
        if (event.value("kind", "") != "resource") continue;
        const long amount = std::lround(event.value("amount", 0.0)) * (event.value("flow", "") == "Sink" ? -1 : 1);
        (event.value("currency", "") == "Stars" ? stars : coins) += amount;
    }
    return {coins, stars};
}

// The first two levels won by touch from a fresh data folder, the second of them twice, with every offer of their
// screens taken: the doubled reward of the first win, the lesson's free coins, Retry, the stars' advert. Each step
// moves the balances by what it reports, and by what its screen says.
TEST(CareerJourney, ALevelWonTwiceMovesTheBalancesByWhatItReports) {
    Driver game;
    game.StartUp(Driver::Game::Career);
    const auto balances = [] {
        return std::pair<long, long>{PreferenceManager::currentBalance(), PreferenceManager::CurrentStarsBalance.Get()};
    };
    auto before = balances();
    Logged(game);
    const auto moved = [&](long coins, long stars, const char* step) {
        const auto now = balances();
        EXPECT_EQ(Logged(game), std::pair(now.first - before.first, now.second - before.second)) << step;
        EXPECT_EQ(now, std::pair(before.first + coins, before.second + stars)) << step;
        before = now;
    };
    ASSERT_TRUE(game.StepUntil([&] { return game.CanTap("Skip"); }, 20));
    game.Tap("Skip");
    PlayFromTheObjectiveScreen(game);
    ASSERT_EQ(Autoplay(game, Style::Win, 200).outcome, Outcome::Win);
    game.TapWhenReady("DoubleCoins", 15);
    game.Step(8);
    moved(100, 0, "the first win, doubled");
    game.TapWhenReady("Next", 15);
    PlayFromTheObjectiveScreen(game);
    moved(200, 0, "the lesson's free coins");
    ASSERT_EQ(Autoplay(game, Style::Win, 200).outcome, Outcome::Win);
    game.TapWhenReady("Retry", 15);
    ASSERT_TRUE(game.StepUntilScene("GamePlay", 40));
    moved(50, 0, "the second level's win");
    game.TapWhenReady("StarsOffer", 40);
    game.Step(8);
    moved(0, 3, "the stars' advert");
    game.TapWhenReady("Continue", 20);
    ASSERT_TRUE(game.StepUntil([] { return Time::Scale() == 1; }));
    ASSERT_EQ(Autoplay(game, Style::Win, 200).outcome, Outcome::Win);
    game.Step(3);
    moved(50, 0, "the second level won again");
}

}  // namespace
