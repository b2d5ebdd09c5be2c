#include <gtest/gtest.h>

#include "party/shell/practice/level_sequence.hpp"
#include "tests/players/autoplay.hpp"

namespace {

// A new player who presses practice, then next on every result panel, meets each game of the sequence in turn and
// goes home after the last.
TEST(Practice, TheNextButtonLeadsANewPlayerThroughEveryGame) {
    Driver game;
    game.Load("MainMenu");
    game.TapWhenReady("PracticeButton");
    const int levels = LevelSequence::instance->GetLevelsCount();
    for (int level = 0; level < levels; ++level) {
        const std::string name = EnumName(LevelSequence::instance->GetGameName(level));
        ASSERT_TRUE(game.StepUntilScene(name)) << "level " << level + 1;
        EXPECT_NE(Autoplay(game, Style::Win, 300).outcome, Outcome::None) << name << " was never decided";
        game.TapWhenReady("ClaimButtons/Claim");
        // After the last game the panel offers the same game again, and home.
        game.TapWhenReady(level + 1 < levels ? "Next" : "Home");
    }
    EXPECT_TRUE(game.StepUntilScene("MainMenu"));
    EXPECT_TRUE(LevelSequence::instance->IsFinished());
}

}  // namespace
