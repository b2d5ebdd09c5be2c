#include <gtest/gtest.h>

#include "engine/audio/device.hpp"
#include "party/shell/sound/sound_manager.hpp"
#include "tests/players/autoplay.hpp"
#include "tests/support/listening.hpp"

namespace {

bool MenuTunePlays() { return Find<MiniGame::SoundManager>()->Settings->Named("MainMenuBG")->source->IsPlaying(); }

// A lost first round: the elimination show, then the prize panel. Both play the menu's tune as loud as the menu does,
// the crowd murmuring beneath it.
TEST(PartyScreenMusic, TheEliminationShowAndThePrizePlayTheMenusTune) {
    Driver game;
    OpenMenu(game);
    audio::OpenLoopback();
    const float menu = MusicPeak(game, 2);
    ASSERT_GT(menu, 0.1f);
    EnterTournament(game);
    ASSERT_TRUE(game.StepUntilScene("Elimination", 120));
    game.Step(1);
    EXPECT_TRUE(MenuTunePlays());
    EXPECT_GT(MusicPeak(game, 2), menu * 0.7f) << "within 3 dB of the menu";

    ASSERT_TRUE(game.StepUntilSeen("NEXT TIME!", 30));
    game.Step(0.5f);
    EXPECT_TRUE(MenuTunePlays());
    EXPECT_GT(MusicPeak(game, 2), menu * 0.7f);
}

// A practice game won: the new character's screen comes over the menu's tune too, the game's own music over.
TEST(PartyScreenMusic, TheNewCharacterIsShownOverTheMenusTune) {
    Driver game;
    OpenMenu(game);
    audio::OpenLoopback();
    const float menu = MusicPeak(game, 2);
    OpenPractice(game, GameName::Slap);
    ASSERT_EQ(Autoplay(game, Style::Win).outcome, Outcome::Win);
    ASSERT_TRUE(game.StepUntilSeen("NEW CHARACTER", 30));
    game.Step(0.5f);
    EXPECT_TRUE(MenuTunePlays());
    EXPECT_GT(MusicPeak(game, 2), menu * 0.7f);
}

}  // namespace
