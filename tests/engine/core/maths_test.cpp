/*
 * Checks number helpers at their edges: range ends, seeds, wrapping, rounding, curves and noise.
 * Sweeps over many samples stand beside exact values worked out by hand.
 */
#include "tests/support/scene.hpp"

namespace {

TEST(Maths, ChanceStaysInItsRangeAndRepeatsWithItsSeed) {
    RandomStream chance(7), again(7), other(8);
    bool sawLow = false, differs = false;
    for (int i = 0; i < 10'000; ++i) {
        const int die = chance.Range(1, 7);
        EXPECT_EQ(die, again.Range(1, 7));
        differs |= die != other.Range(1, 7);
        ASSERT_TRUE(die >= 1 && die < 7) << die;
        sawLow |= die == 1;
        // The first bound is included and the second is not, even when counting down: -3 to -8.
        const int down = chance.Range(-3, -9);
        ASSERT_TRUE(down <= -3 && down > -9) << down;
        const float value = chance.Value();
        ASSERT_TRUE(value >= 0 && value < 1) << value;
        ASSERT_LE(Length(chance.InsideUnitSphere()), 1.0001f);
        // Draws the same values from the twin stream, or the two would fall out of step and the
        // next comparison would fail.
        again.Range(-3, -9), again.Value(), again.InsideUnitSphere();
    }
    EXPECT_TRUE(sawLow && differs);
    EXPECT_EQ(chance.Range(4, 4), 4);

    Random::Seed(3);
    const float first = Random::Value();
    Random::Seed(3);
    EXPECT_EQ(Random::Value(), first);
}

TEST(Maths, AnglesWrapAndRoundingGoesToTheEvenNeighbour) {
    const struct {
        // Adding 360 to -1e-9 rounds to 360 itself in a float, which lies outside the range, so 0
        // is expected.
        float value, expected;
    } wraps[] = {{-1e-9f, 0}, {360, 0}, {-90, 270}, {725, 5}};
    for (const auto& [value, expected] : wraps) EXPECT_FLOAT_EQ(Wrap(value, 360), expected) << value;
    // The short way from 10 to 350 is 20 backwards; an exact half turn comes out as +180 from
    // either side.
    EXPECT_EQ(DeltaAngle(10, 350), -20);
    EXPECT_EQ(DeltaAngle(0, 180), 180);
    EXPECT_EQ(DeltaAngle(0, -180), 180);
    // Runs up to 2 and back again, so 3 is one step down from the top.
    EXPECT_EQ(PingPong(3, 2), 1);
    EXPECT_EQ(RoundToInt(2.5f), 2);
    EXPECT_EQ(RoundToInt(-1.5f), -2);
    EXPECT_EQ(FloorToInt(-0.5f), -1);
}

TEST(Maths, CurvesPassThroughTheirKeysAndNoiseIsSmooth) {
    // A key holds time, value and the slopes on its two sides. Before the first key and after the
    // last the end value holds.
    const Curve curve{{{0, 1, 0, 0}, {1, 3, 4, 4}, {2, 0, 0, 0}}};
    for (const auto& [time, expected] :
         {std::pair{-5.0f, 1.0f}, {0.0f, 1.0f}, {1.0f, 3.0f}, {2.0f, 0.0f}, {9.0f, 0.0f}})
        EXPECT_FLOAT_EQ(curve.Evaluate(time), expected) << time;
    // Measures the slope across time 1 from two close samples, which must give the key's own 4.
    const float slope = (curve.Evaluate(1.001f) - curve.Evaluate(0.999f)) / 0.002f;
    EXPECT_NEAR(slope, 4, 0.05f);
    EXPECT_NEAR(Curve::Linear(0, 0, 2, 10).Evaluate(0.5f), 2.5f, 1e-5f);
    EXPECT_EQ(Curve{}.Evaluate(1), 0);

    float previous = PerlinNoise(0, 0.3f);
    for (float x = 0.01f; x < 20; x += 0.01f) {
        const float noise = PerlinNoise(x, 0.3f);
        ASSERT_TRUE(noise >= 0 && noise <= 1) << x;
        // Small steps over twenty units would show a jump where one noise cell meets the next.
        ASSERT_LT(std::abs(noise - previous), 0.05f) << x;
        previous = noise;
    }
}

}  // namespace
