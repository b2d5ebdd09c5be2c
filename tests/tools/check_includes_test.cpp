/*
 * Writes a one-file source tree into a temporary folder for each row, runs the check-includes
 * script on it through the shell, and compares the exit status with whether that folder may
 * include that header.
 */
#include <fstream>

#include "tests/support/scene.hpp"
#include "tests/support/shell.hpp"
#include "tools/driver/temporary_folder.hpp"

namespace {

TEST(IncludeCheck, AllowsOnlyWhatFollowsTheArrows) {
    const struct {
        const char *folder, *include;
        bool allowed;
    } cases[] = {
        {"party", "\"services/services.hpp\"", true},
        {"party", "<glm/glm.hpp>", true},
        {"engine", "<SDL.h>", true},
        {"party", "\"career/hud.hpp\"", false},
        {"party", "\"engine/../career/hud.hpp\"", false},
        {"services", "<party/shell/menu.hpp>", false},
        {"engine", "\"tasks/task.hpp\"", false},
        {"app", "\"tools/driver/driver.hpp\"", false},
        {"tests", "<sqlite3.h>", false},
    };
    for (const auto& [folder, include, allowed] : cases) {
        TemporaryFolder root;
        std::filesystem::create_directory(root.Path() / folder);
        // The stream is a temporary that is destroyed at the semicolon, so the file is flushed and
        // closed before the script reads it.
        std::ofstream(root.Path() / folder / "file.cpp") << "#include " << include << '\n';
        const ShellResult result = RunShell(
            fmt::format("'{}/tools/check-includes' {} 2>&1", content::ProjectFolder().string(), root.Path().string()));
        // A refusal must be exactly 1; another nonzero status fails the row.
        EXPECT_EQ(result.status, allowed ? 0 : 1) << folder << " includes " << include << '\n' << result.output;
    }
}

}  // namespace
