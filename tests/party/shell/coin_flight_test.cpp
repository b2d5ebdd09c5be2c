/*
 * Follows the coin counter through one gain and two quick spends. The balance itself changes at
 * once; the number on screen has to lag behind it, then arrive exactly.
 */
#include "party/shell/currency/counter_animation.hpp"
#include "services/prefs/preference_handler.hpp"
#include "tests/support/scene.hpp"

TEST(CoinFlight, TheCounterWaitsForTheCoinsThenRunsToTheBalance) {
    PreferenceHandler::Currency.Set(100);
    LoadTestScene("- {use: UI/Screen, children: [{use: Shell/CoinCounter, name: Coins}]}");
    const auto flight = ComponentOf<CoinsAnimationManger>("Coins");
    const auto shown = [&] { return std::stoi(flight->coinUIText->text); };

    PreferenceHandler::Currency.Add(107);
    CoinsAnimationManger::AnimateCoins(107, {0, -300, 0});
    StepSeconds(1.2f);
    EXPECT_TRUE(flight->particleImage->IsPlaying());
    // The balance is already 207, but the label keeps the old 100 while the coins are in the air.
    EXPECT_EQ(shown(), 100);
    StepSeconds(0.25f);
    EXPECT_GT(shown(), 100);
    EXPECT_LT(shown(), 207);
    StepSeconds(1);
    EXPECT_EQ(shown(), 207);

    // Two purchases in quick succession must never count below the balance.
    for (int purchase = 0; purchase < 2; ++purchase) {
        PreferenceHandler::Currency.Add(-100);
        CoinsAnimationManger::DeductCoinsAnimation(100, flight->transform);
        StepSeconds(0.4f);
    }
    for (int frame = 0; frame < 60; ++frame) {
        StepFrames();
        // 207 - 100 - 100 = 7, so 7 is the floor for each frame even though the two countdowns
        // overlap.
        ASSERT_GE(shown(), 7);
    }
    EXPECT_EQ(shown(), 7);
}
