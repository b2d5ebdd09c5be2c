#include <gtest/gtest.h>

#include "party/shell/practice/level_sequence.hpp"
#include "tests/players/autoplay.hpp"

namespace {

// A new player follows the pointing hand while there is one, and otherwise goes back out of whatever the menu opened.
void ReachPractice(Driver& game) {
    for (int tries = 0; tries < 40; ++tries) {
        game.Step(1);
        List<std::string> buttons;
        for (const ui::Control& control : ui::Controls())
            if (control.object->Get<Button>()) buttons.Add(control.object->Path());
        if (std::ranges::any_of(buttons, [](const std::string& path) { return path.ends_with("/PracticeButton"); }))
            return game.Tap("PracticeButton");
        buttons.Count() == 1 ? game.Tap(buttons[0]) : game.Press(Key::Escape);
    }
    throw DriverError("the practice button never came");
}

// Claims the prize, and passes whatever else the result brings, until `way` can be pressed.
void LeaveResult(Driver& game, std::string_view way) {
    for (int tries = 0; tries < 40 && !game.CanTap(way); ++tries) {
        for (const char* onward : {"ClaimButtons/Claim", "Onward"})
            if (game.CanTap(onward)) {
                game.Tap(onward);
                break;
            }
        game.Step(0.5f);
    }
    game.Tap(way);
}

// From a fresh start, practice and then next on every result panel meet each game of the sequence in turn, and go
// home after the last.
TEST(Practice, TheNextButtonLeadsANewPlayerThroughEveryGame) {
    Driver game;
    game.TapWhenReady("Accept");
    ASSERT_TRUE(game.ChooseGame(Driver::Game::Party));
    ReachPractice(game);
    const int levels = LevelSequence::instance->GetLevelsCount();
    for (int level = 0; level < levels; ++level) {
        const std::string name = EnumName(LevelSequence::instance->GetGameName(level));
        ASSERT_TRUE(game.StepUntilScene(name)) << "level " << level + 1;
        EXPECT_NE(Autoplay(game, Style::Win, 300).outcome, Outcome::None) << name << " was never decided";
        // After the last game the panel offers that game again, and home.
        LeaveResult(game, level + 1 < levels ? "Next" : "Home");
    }
    EXPECT_TRUE(game.StepUntilScene("MainMenu"));
    EXPECT_TRUE(LevelSequence::instance->IsFinished());
}

}  // namespace
