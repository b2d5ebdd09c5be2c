#include <gtest/gtest.h>

#include "services/prefs/preference_manager.hpp"
#include "tests/players/career.hpp"

namespace {

void OpenEpisodes(Driver& game) {
    career::OpenMenu(game);
    career::DismissMenuOffers(game);
    game.TapWhenReady("PlayButton");
}

bool Shown(Driver& game, std::string_view path) { return game.ObjectAt(path)->IsActive(); }
float X(Driver& game, std::string_view path) { return game.ObjectAt(path)->Get<Rect>()->AnchoredPosition().x; }

// A card opens its chapter on its levels and moves the chapters after it aside; another card closes it again, and a
// second tap on an open one closes it.
TEST(CareerAccordion, ACardOpensItsChapterAndClosesTheOpenOne) {
    Driver game;
    OpenEpisodes(game);
    EXPECT_FALSE(Shown(game, "Chapter1/Viewport/Levels"));
    const float second = X(game, "Chapter2");
    game.TapWhenReady("Episode1");
    game.Step(1);
    EXPECT_TRUE(game.CanTap("Chapter1/Viewport/Levels/Level1"));
    EXPECT_GT(X(game, "Chapter2"), second + 900) << "the next chapter stands aside";
    EXPECT_FALSE(Shown(game, "Chapter1/Outline/Arrow"));

    game.TapWhenReady("Episode2");
    game.Step(1);
    EXPECT_FALSE(Shown(game, "Chapter1/Viewport/Levels")) << "opening one closes the other";
    EXPECT_TRUE(Shown(game, "Chapter1/Outline/Arrow"));
    EXPECT_TRUE(game.CanTap("Chapter2/Viewport/Levels/Level1"));
    EXPECT_EQ(Constant::currentEpisode, 2);

    game.TapWhenReady("Episode2");
    game.Step(1);
    EXPECT_FALSE(Shown(game, "Chapter2/Viewport/Levels"));
    EXPECT_NEAR(X(game, "Chapter2"), second, 1) << "all closed, the row is back in its place";
    EXPECT_NEAR(X(game, "Chapters/Content"), 0, 1);

    // A closed chapter's arrow opens it as its card does.
    game.TapWhenReady("Chapter3/Outline/Arrow");
    game.Step(1);
    EXPECT_TRUE(game.CanTap("Chapter3/Viewport/Levels/Level1"));
    EXPECT_EQ(Constant::currentEpisode, 3);
}

struct Played {
    int episode1;
    bool allClosed;
};
class CareerAccordionOpening : public testing::TestWithParam<Played> {};

// After more than two levels the screen opens with every chapter closed and the last one played marked.
TEST_P(CareerAccordionOpening, MarksTheLastChapterPlayedOnceAFewLevelsAreBehind) {
    Driver game;
    PreferenceManager::setLevelLockingIndexEP(1, GetParam().episode1);
    PreferenceManager::SetLastEpisodePlayed(1);
    OpenEpisodes(game);
    game.Step(1);
    EXPECT_EQ(Shown(game, "Chapter1/Selected"), GetParam().allClosed);
    for (int chapter = 2; chapter <= 6; ++chapter)
        EXPECT_FALSE(Shown(game, fmt::format("Chapter{}/Selected", chapter)));
}
INSTANTIATE_TEST_SUITE_P(, CareerAccordionOpening, testing::Values(Played{3, false}, Played{4, true}));

}  // namespace
