#include <gtest/gtest.h>

#include "services/prefs/preference_manager.hpp"
#include "tests/players/autoplay.hpp"
#include "tests/players/career.hpp"

namespace {

class CareerLevel : public testing::TestWithParam<int> {};

// The good player sneaks in, sets the prank, and its robber walks into it: the level is won by playing.
TEST_P(CareerLevel, TheGoodPlayerWinsItAndTheNextLevelOpens) {
    Driver game;
    career::OpenLevel(game, 1, GetParam());
    const int coins = PreferenceManager::currentBalance();
    EXPECT_EQ(Autoplay(game, Style::Win, 200).outcome, Outcome::Win);
    EXPECT_EQ(PreferenceManager::currentBalance(), coins + 50);
    EXPECT_EQ(PreferenceManager::getLevelLockingIndexEP(1), GetParam() + 1);
}
INSTANTIATE_TEST_SUITE_P(, CareerLevel, testing::Values(1, 2, 3));

TEST(CareerLevelIdle, APlayerWhoDoesNothingNeverWins) {
    Driver game;
    career::OpenLevel(game, 1, 1);
    EXPECT_NE(Autoplay(game, Style::Idle, 150).outcome, Outcome::Win);
}

}  // namespace
