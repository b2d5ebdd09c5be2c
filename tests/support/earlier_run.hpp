#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <unistd.h>
#include <csignal>

#include "tools/driver/driver.hpp"

// Plays one whole run of the game in a process of its own, so that a later run meets only what it saved:
//     TemporaryFolder data;
//     PlayEarlierRun({.dataFolder = data.Path()}, [](Driver& game) { ... });
//     Driver game({.dataFolder = data.Path()});
// Call it before this process has a Driver. A failed expectation or a fault in there fails the test.
inline void PlayEarlierRun(const platform::RunOptions& options, const std::function<void(Driver&)>& play) {
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        EXPECT_NO_THROW({
            Driver game(options);
            play(game);
        });
        std::fflush(nullptr);
        _exit(testing::Test::HasFailure() || Faults::Count() > 0);
    }
    int status = -1;
    waitpid(child, &status, 0);
    ASSERT_EQ(status, 0) << "the earlier run failed";
}

// Plays a run like `PlayEarlierRun`, and ends it with a kill once `play` returns, as a phone ends a program it needs
// the memory of: what the run saved is what its last whole frame committed. A failed expectation in there fails the
// test.
inline void PlayKilledRun(const platform::RunOptions& options, const std::function<void(Driver&)>& play) {
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        {
            Driver game(options);
            play(game);
            std::fflush(nullptr);
            if (testing::Test::HasFailure()) _exit(1);  // what it expected counts, as in an earlier run
            raise(SIGKILL);
        }
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the killed run ended otherwise";
}
