/*
 * Plays effects for set times and compares the live particles with counts and places worked out
 * from rate, life and speed. Pausing, stopping, clean-up and the game's own random numbers are
 * covered as well.
 */
#include "tests/support/scene.hpp"

namespace {

TEST(Particles, AnEffectPlaysAsAWholeAndEndsWithItsLastPart) {
    LoadTestScene(R"(
- name: Blast
  Particles: {picture: Icons/Star, playOnEnable: false, burst: 5, life: 0.5, whenDone: Deactivate}
  children:
    - {name: Tail, Particles: {picture: Icons/Star, rate: 10, duration: 1, life: 1}}
)");
    const auto blast = ComponentOf<Particles>("Blast"), tail = ComponentOf<Particles>("Tail");
    StepSeconds(3);
    EXPECT_FALSE(tail->IsPlaying());
    blast->Play();
    StepSeconds(0.25f);
    EXPECT_EQ(blast->Snapshot().Count(), 5);
    // At ten a second, the tail's particles are born at 0, 0.1 and 0.2 seconds.
    EXPECT_EQ(tail->Snapshot().Count(), 3);
    StepSeconds(1.5f);
    // At 1.75 seconds the burst is long over, but the tail's last particles live until about 2,
    // and they keep the whole effect playing.
    EXPECT_TRUE(blast->IsPlaying());
    StepSeconds(0.5f);
    EXPECT_FALSE(blast->IsActive());
}

TEST(Particles, ATrailStaysWhereItWasLaidAndOutlivesAStop) {
    LoadTestScene("- {name: Trail, Particles: {picture: Icons/Star, loop: true, rate: 10, life: 1}}");
    const auto trail = ComponentOf<Particles>("Trail");
    Tween::PositionX(trail->transform, 30, 3).Ease(Ease::Linear);
    // Ends between two births, the last at 3.0 and the next due at 3.1, so rounding cannot change
    // the count.
    StepSeconds(3.05f);
    trail->Stop();
    StepSeconds(0.5f);
    const auto left = trail->Snapshot();
    // At 3.55 seconds those born after 2.55 are left: 2.6 to 3.0, five of them. At ten units a
    // second they lie at x 26 to 30.
    ASSERT_EQ(left.Count(), 5);
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(left[i].position.x, 26 + i, 0.2f);
    EXPECT_FALSE(trail->IsPlaying());
}

TEST(Particles, CoinsReachTheirAttractorWhileTheGameIsPaused) {
    LoadTestScene(R"(
- name: Screen
  Canvas: {}
  children:
    - {name: Counter, Rect: {anchor: top-right, size: [100, 100]}}
    - {name: Coins, use: Effects/UiFlight, UiParticles: {attractor: ~Counter, life: 1.01}}
)");
    Time::SetScale(0);
    const auto coins = ComponentOf<UiParticles>("Coins");
    coins->Play();
    // Moved after Play but before the first frame, so the coins must set out from the new place.
    coins->transform->SetPosition({-500, 0, 0});
    StepFrames();
    EXPECT_LT(Distance(coins->Snapshot()[0].position, {-500, 0, 0}), 30);
    StepFrames(59);
    // Sixty frames make one second, just short of the life of 1.01, so the first coin is still
    // alive and nearly there.
    EXPECT_LT(Distance(coins->Snapshot()[0].position, FindObject("Counter")->transform->Position()), 80);
}

TEST(Particles, ASpawnedEffectTidiesUpAndLeavesPlayAlone) {
    Random::Seed(7);
    const float expected = Random::Value();
    Random::Seed(7);
    const auto blast = Particles::Spawn("Effects/Explosion", kZero);
    StepFrames(5);
    EXPECT_FALSE(blast->Snapshot().empty());
    StepSeconds(2);
    EXPECT_FALSE(blast);
    // The same seed gives the same first value, so the effect drew nothing from the game's random
    // stream.
    EXPECT_EQ(Random::Value(), expected);
}

}  // namespace
