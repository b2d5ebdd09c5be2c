/*
 * Runs the script on standard input against one Driver, after parsing the flags and mounting the
 * test content.
 */
#include <iostream>

#include "engine/content/library.hpp"
#include "engine/platform/host/run_flags.hpp"
#include "tools/driver/command.hpp"

int main(int argc, char** argv) try {
    const platform::RunFlags flags = platform::ParseRunFlags(platform::Program::Driver, argc, argv);
    if (flags.exitStatus) return *flags.exitStatus;

    content::Mount(content::ProjectFolder() / "tests/content");
    Driver game(flags.run);
    // A script that fails and an exception both exit with 1.
    return RunScript(game, std::cin, std::cout) ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "hijinks-drive: {}\n", error.what());
    return 1;
}
