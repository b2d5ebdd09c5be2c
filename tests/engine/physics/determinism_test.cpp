/*
 * Plays a minute of a crowd scene and compares digests: equal seeds must agree whether or not some
 * frames are drawn, and different seeds must differ.
 */
#include <fstream>

#include "tests/support/earlier_run.hpp"

namespace {

std::string DigestOfAMinute(std::uint64_t seed, bool drawn) {
    TemporaryFolder folder;
    PlayEarlierRun({.seed = seed, .width = 160, .height = 90}, [&](Driver& game) {
        game.Open("BenchmarkCrowd");
        for (int second = 0; second < 60; ++second) {
            game.DrawEveryFrame(drawn);
            game.StepFrames(2);
            game.DrawEveryFrame(false);
            game.StepFrames(Driver::kFramesPerSecond - 2);
        }
        // The digest goes through a file because variables changed in another process don't come
        // back to this one.
        std::ofstream(folder.Path() / "digest") << game.Digest();
    });
    std::string digest;
    std::ifstream(folder.Path() / "digest") >> digest;
    return digest;
}

TEST(Crowd, PlaysTheSameInSeparateProcessesDrawnOrNot) {
    const std::string digest = DigestOfAMinute(5, false);
    EXPECT_EQ(DigestOfAMinute(5, true), digest);
    EXPECT_NE(DigestOfAMinute(6, false), digest);
}

}  // namespace
