/*
 * Runs the colour tile game by its own on-screen clock and checks the tiles, the theme, the lives,
 * the finish and the bots. Begin opens a practice game and fetches the tile manager and the player
 * again, so a test may call it more than once. StepTo then moves time on to a named clock text: at
 * "00:00" just the announced colour stands, and at "RUN" all tiles are back.
 */
#include <gtest/gtest.h>

#include "party/minigames/RainbowTiles/competitor_states.hpp"
#include "party/minigames/RainbowTiles/theme_manager.hpp"
#include "tests/players/autoplay.hpp"

namespace {

using MiniGame::GameManager;

class RainbowTiles : public testing::Test {
protected:
    void Begin() {
        OpenPractice(game, GameName::RainbowTiles);
        game.TapWhenReady("StartPanel/PlayButton");
        tiles = Find<TileManager>();
        player = Find<CustomControl>()->transform;
    }

    // Steps by tenths for at most 20 seconds. It returns at once if the clock already shows the
    // text, so reaching the next cycle takes a wait for a different text in between.
    void StepTo(const std::string& clock) {
        for (int step = 0; step < 200 && tiles->timer->timerText->text != clock; ++step) game.Step(0.1f);
        ASSERT_EQ(tiles->timer->timerText->text, clock);
    }

    List<Ref<TileColorManager>> Shown() const {
        return tiles->Tiles().Where([](Ref<TileColorManager> tile) { return tile->IsActive(); });
    }

    Driver game;
    Ref<TileManager> tiles;
    Ref<Transform> player;
};

TEST_F(RainbowTiles, OnlyTheAnnouncedColourStaysAndItIsNeverTheSameTwice) {
    Begin();
    std::string last;
    for (int cycle = 0; cycle < 8; ++cycle) {
        StepTo("00:00");
        const std::string announced = tiles->tileChosenColor->colorText->text;
        // The exchange hands back the previous cycle's colour while storing this one, so just
        // neighbouring cycles are compared and a colour may return later.
        EXPECT_NE(announced, std::exchange(last, announced));
        EXPECT_EQ(Shown().Count(), tiles->activeTilesTransform.Count());
        for (const auto& tile : Shown()) EXPECT_EQ(tile->GetInChildren<Renderer>()->material->name, announced);
        StepTo("RUN");
        EXPECT_EQ(Shown().Count(), tiles->Tiles().Count());
    }
}

TEST_F(RainbowTiles, EachPlayTakesTheNextTheme) {
    // A stored index beyond the last theme wraps round: 7 modulo 3 gives theme 1, and the next two
    // plays give 2 and 0.
    Preferences::SetInt("ThemeIndex", 7);
    for (int theme : {1, 2, 0}) {
        Begin();
        EXPECT_EQ(ThemeManager::instance->themeIndex, theme);
        EXPECT_EQ(Environment::Current()->sky, ThemeManager::instance->_themeColor[theme].lightColor.skyBoxMaterial);
    }
}

TEST_F(RainbowTiles, AFallCostsALifeAndReturnsToTheLastBridgeUntilNoneIsLeft) {
    PreferenceHandler::IsReviveEnabled.Set(1);
    PreferenceHandler::PlayerTournamentLives.Set(2);
    Begin();
    const auto fall = [this] {
        StepTo("00:00");
        const auto holes = tiles->Tiles().Where([](Ref<TileColorManager> tile) { return !tile->IsActive(); });
        // At zero the hidden tiles are gaps, so standing where one was makes the player drop.
        player->SetPosition(holes.back()->transform->Position());
        game.Step(4);
    };
    player->SetPosition({3, 0, 27});
    fall();
    EXPECT_LT(Distance(player->Position(), Vec3{0, 0, 29}), 1.0f);
    EXPECT_EQ(PreferenceHandler::PlayerTournamentLives.Get(), 1);
    EXPECT_TRUE(player->Get<CustomControl>()->IsControllerEnabled());
    EXPECT_TRUE(GameManager::IsGameplay());
    // Waiting for the tiles to return makes the second fall belong to a new countdown. With one
    // life left, that fall ends the game instead of reviving.
    StepTo("RUN");
    fall();
    EXPECT_EQ(GameManager::State(), MiniGameState::Lose);
}

TEST_F(RainbowTiles, CrossingTheFinishTwiceWinsOnce) {
    Begin();
    const int level = PreferenceHandler::CurrentLevel.Get();
    for (float z : {106, 110, 106}) {
        player->SetPosition({0, 0, z});
        game.Step(0.1f);
    }
    game.Step(1);
    EXPECT_EQ(GameManager::State(), MiniGameState::Win);
    EXPECT_EQ(PreferenceHandler::CurrentLevel.Get(), level + 1);
}

TEST_F(RainbowTiles, WithNoSafeTileABotOfAnySkillKeepsItsDestination) {
    Begin();
    AI_Controller& bot = *Find<AI_Controller>();
    const Vec3 destination = bot.agent->Destination();
    for (const AI_Variation skill : EnumValues<AI_Variation>()) {
        bot.AI_type = skill;
        // The state is entered by hand straight after the start, without stepping time, and must
        // leave the agent's destination alone at each skill.
        Competitor_SurviveState(bot).OnEnter();
        EXPECT_EQ(bot.agent->Destination(), destination) << EnumName(skill);
    }
}

}  // namespace
