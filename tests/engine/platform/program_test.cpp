#include "tests/support/scene.hpp"
#include "tests/support/shell.hpp"
#include "tools/driver/temporary_folder.hpp"

namespace {

TEST(Program, SaysInOneLineWhatItLacks) {
    TemporaryFolder data;
    const struct {
        std::string environment, dataFolder, complaint;
    } cases[] = {
        {"", data.Path(), "no display"},
        {"DISPLAY=:4711 XDG_RUNTIME_DIR=" + data.Path().string(), data.Path(), "no display"},
        {"", "/dev/null/hijinks", "cannot write to the data folder"},
    };
    for (const auto& [environment, dataFolder, complaint] : cases) {
        const ShellResult result = RunShell(
            fmt::format("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER {} timeout 60 {} --data-dir {} 2>&1",
                        environment, BuiltProgram("hijinks"), dataFolder));
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(std::ranges::count(result.output, '\n'), 1) << result.output;
        EXPECT_NE(result.output.find(complaint), std::string::npos) << result.output;
    }
}

TEST(Program, ExplainsItsOptionsAndRefusesOthers) {
    const ShellResult help = RunShell(BuiltProgram("hijinks") + " --help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.output.find("--data-dir"), std::string::npos);
    for (const char* mistake : {"--sise 1x1", "--size 0x0", "--size big", "--remote /nowhere.json"}) {
        EXPECT_EQ(RunShell(fmt::format("{} {} 2>&1", BuiltProgram("hijinks"), mistake)).status, 2) << mistake;
    }
}

}  // namespace
