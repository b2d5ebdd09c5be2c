#include "engine/platform/host/run_flags.hpp"

#include <CLI/CLI.hpp>
#include <random>

#include "engine/core/text.hpp"
#include "engine/platform/application.hpp"

namespace engine::platform {
namespace {

constexpr int kSmallestSide = 16;
constexpr int kLargestSide = 8192;

constexpr const char* kAboutGame =
    "Hijinks: a party tournament of mini-games against bots, and a career of pranks on two burglars.\n"
    "The mouse is a finger, WASD or the arrows move, Space jumps and Escape goes back;\n"
    "in a career level E presses the interact button, Shift runs, Q drops what is held and C crouches.";
constexpr const char* kAboutDriver =
    "Runs Hijinks on a virtual clock, with no window and no sound.\n"
    "Reads one command a line and answers each with a line of JSON; the command 'help' lists them.";

}  // namespace

std::optional<std::pair<int, int>> ParseSize(std::string_view text) {
    const List<std::string> sides = Split(text, 'x');
    if (sides.Count() != 2) return std::nullopt;

    const int width = ParseInt(sides[0]).value_or(0), height = ParseInt(sides[1]).value_or(0);
    if (std::min(width, height) < kSmallestSide || std::max(width, height) > kLargestSide) return std::nullopt;
    return std::pair(width, height);
}

RunFlags ParseRunFlags(Program program, int argc, char** argv) {
    const bool isGame = program == Program::Game;
    RunFlags flags;
    RunOptions& run = flags.run;
    if (isGame) run.seed = std::random_device()();

    const auto setSize = [&run](const std::string& text) {
        const auto size = ParseSize(text);
        if (!size) throw CLI::ValidationError("--size", "expected a width and a height, such as 1280x720");
        std::tie(run.width, run.height) = *size;
    };

    CLI::App app(isGame ? kAboutGame : kAboutDriver, isGame ? "hijinks" : "hijinks-drive");
    app.set_version_flag("--version", Application::Version());
    app.add_option("--data-dir", run.dataFolder, "Where progress is kept")
        ->type_name("DIR")
        ->default_str(isGame ? "~/.local/share/hijinks" : "temporary");
    app.add_option_function<std::string>("--size", setSize, "Size of the picture")
        ->type_name("WxH")
        ->default_str("1280x720");
    if (isGame) app.add_flag("--fullscreen", flags.fullscreen, "Fill the screen");
    app.add_option("--seed", run.seed, "Seed of the game's chance")->type_name("N")->default_str(isGame ? "any" : "1");
    app.add_option("--remote", run.remoteFile, "Remote values in place of the shipped ones")
        ->type_name("FILE")
        ->check(CLI::ExistingFile.description(""));
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        flags.exitStatus = app.exit(error) == 0 ? 0 : 2;
    }
    return flags;
}

}  // namespace engine::platform
