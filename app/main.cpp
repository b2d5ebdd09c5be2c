/*
 * Parses the command line, returns early with any exit status the parser sets, otherwise runs the
 * game window; a standard exception becomes exit code 1.
 */
#include <fmt/core.h>

#include "engine/platform/host/play_in_window.hpp"
#include "engine/platform/host/run_flags.hpp"

int main(int argc, char** argv) try {
    using namespace engine::platform;
    const RunFlags flags = ParseRunFlags(Program::Game, argc, argv);
    if (flags.exitStatus) return *flags.exitStatus;

    PlayInWindow(flags.run, flags.fullscreen);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "hijinks: {}\n", error.what());
    return 1;
}
