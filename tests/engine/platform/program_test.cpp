/*
 * Runs the built programs through a shell and checks their exit status and what they print. A
 * start that fails gives 1, a wrong option 2, and a good run 0. The display variables are removed
 * where the game itself is started, so it ends with a message and opens no window. Most commands
 * fold the error stream into the output, since complaints are looked for there.
 */
#include "engine/content/library.hpp"
#include "engine/platform/host/preference_store.hpp"
#include "engine/platform/host/runtime.hpp"
#include "tests/support/scene.hpp"
#include "tests/support/shell.hpp"
#include "tools/driver/temporary_folder.hpp"

namespace {

namespace fs = std::filesystem;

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

// The program goes into the command unquoted, so callers may add options to it. The exit status
// comes back through the last parameter.
std::string RunWithoutDisplay(const std::string& program, const fs::path& dataFolder, int& status) {
    const ShellResult result =
        RunShell(fmt::format("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 60 {} --data-dir {} 2>&1",
                             program, dataFolder.string()));
    status = result.status;
    return result.output;
}

TEST(Program, ASecondCopyOnAFolderInUseSaysSoAndLeavesTheFirstAlone) {
    TemporaryFolder data;
    const fs::path store = data.Path() / "preferences.db";
    // This process plays the first copy and holds the folder while the second one is started.
    platform::Runtime first({.dataFolder = data.Path()});
    Preferences::SetInt("Currency", 120);
    first.Frame(1.0f / 60, nullptr);
    const auto written = fs::last_write_time(store);

    int status = 0;
    const std::string said = RunWithoutDisplay(BuiltProgram("hijinks"), data.Path(), status);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
    // The second copy has no display either, so this message also shows that the folder is checked
    // first.
    EXPECT_NE(said.find("in use by another copy"), std::string::npos) << said;
    EXPECT_EQ(fs::last_write_time(store), written);

    Preferences::SetInt("Currency", 130);
    first.Frame(1.0f / 60, nullptr);
    // Closing and opening again makes sure that the value is read from the file and not from
    // memory.
    platform::PreferenceStore::Shared().Close();
    platform::PreferenceStore::Shared().Open(store);
    EXPECT_EQ(Preferences::GetInt("Currency"), 130);
}

TEST(Program, WithoutItsContentSaysWhereItLooked) {
    TemporaryFolder away;
    // Copies only the program, found beside the running test, to a folder without any content.
    fs::copy_file(fs::read_symlink("/proc/self/exe").parent_path() / "hijinks", away.Path() / "hijinks");
    const ShellResult result =
        RunShell(fmt::format("cd '{}' && env -u DISPLAY -u WAYLAND_DISPLAY timeout 60 {} --data-dir data 2>&1",
                             away.Path().string(), BuiltProgram("hijinks", away.Path())));
    const std::string& said = result.output;
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
    EXPECT_NE(said.find("content is missing"), std::string::npos) << said;
    EXPECT_NE(said.find((away.Path() / "hijinks").string()), std::string::npos) << said;
}

TEST(Program, WritesDebugLinesOnlyWhileTheLoggingSwitchIsOn) {
    for (const bool logging : {false, true}) {
        TemporaryFolder data;
        const fs::path remote = data.Path() / "remote.json";
        const std::string shipped = (content::ProjectFolder() / "content/app/remote.json").string();
        // Changes only the one switch, written as the text "1" or "0", and keeps the rest of the
        // shipped values.
        ASSERT_EQ(RunShell(fmt::format("jq '.CanLog = \"{}\"' '{}' > '{}'", logging ? 1 : 0, shipped, remote.string()))
                      .status,
                  0);
        const std::string log =
            RunShell(fmt::format("printf 'load MainMenu\\nstep 5\\n' | {} --remote '{}' 2>&1 >/dev/null",
                                 BuiltProgram("hijinks-drive"), remote.string()))
                .output;
        EXPECT_EQ(log.find("Footstep GA Val") != std::string::npos, logging) << log;
        // With the switch off, no other line of that level may appear either.
        if (!logging) EXPECT_EQ(log.find("info:"), std::string::npos) << log;
    }
}

TEST(Program, ExplainsItsOptionsAndRefusesOthers) {
    const ShellResult help = RunShell(BuiltProgram("hijinks") + " --help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.output.find("--data-dir"), std::string::npos);
    // Each mistake is refused with its own reason, never taken for something else.
    const struct {
        const char* option;
        const char* reason;
    } mistakes[] = {
        {"--sise 1x1", "--sise"},
        {"--size big", "expected a width and a height"},
        {"--size 0x0", "each side must be from 16 to 8192 pixels"},
        {"--size 9000x720", "each side must be from 16 to 8192 pixels"},
        {"--remote /nowhere.json", "/nowhere.json"},
        {"--data-dir ''", "expected a folder"},
        {"--seed -1", "expected a whole number"},
        {"--seed 99999999999999999999", "expected a whole number"},
        {"--seed 7x", "expected a whole number"},
    };
    for (const auto& mistake : mistakes) {
        const ShellResult refused = RunShell(fmt::format("{} {} 2>&1", BuiltProgram("hijinks"), mistake.option));
        // Tells a wrong option from a failed start, which ends with 1.
        EXPECT_EQ(refused.status, 2) << mistake.option;
        EXPECT_NE(refused.output.find(mistake.reason), std::string::npos) << mistake.option << ": " << refused.output;
    }
}

TEST(Program, SaysWhenAWindowCannotBeAsSmallAsAsked) {
    // The driver draws at any size; a window on a display has a smallest size, and says that it keeps to it.
    TemporaryFolder data;
    int status = 0;
    // Without a display the run fails in the end, so only the message is checked, not the status.
    const std::string small = RunWithoutDisplay(BuiltProgram("hijinks") + " --size 300x200", data.Path(), status);
    EXPECT_NE(small.find("it opens at 480x270"), std::string::npos) << small;
    const ShellResult driver =
        RunShell(fmt::format("echo state | {} --size 300x200 2>&1", BuiltProgram("hijinks-drive")));
    EXPECT_EQ(driver.status, 0) << driver.output;
    EXPECT_EQ(driver.output.find("opens at"), std::string::npos) << driver.output;
}

}  // namespace
