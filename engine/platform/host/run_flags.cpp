/*
 * Turns the command line into run options for either the windowed game or the driver, which share
 * most flags but differ in defaults and help. Option callbacks check their text and write straight
 * into the result, and a mistake in them is thrown as a parse error. Help, version and mistakes
 * all end as an exit status in the returned flags.
 */
#include "engine/platform/host/run_flags.hpp"

#include <fmt/format.h>
#include <CLI/CLI.hpp>
#include <charconv>
#include <random>

#include "engine/core/text.hpp"
#include "engine/platform/application.hpp"
#include "engine/platform/host/window.hpp"

namespace engine::platform {
namespace {

// Both bounds are themselves allowed.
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

namespace {

// Checks only the shape, without a range, so that SizeMistake can tell the two kinds of mistake
// apart.
std::optional<std::pair<int, int>> ReadSides(std::string_view text) {
    const List<std::string> sides = Split(text, 'x');
    if (sides.Count() != 2) return std::nullopt;
    const auto width = ParseInt(sides[0]), height = ParseInt(sides[1]);
    if (!width || !height) return std::nullopt;
    return std::pair(*width, *height);
}

std::optional<std::uint64_t> ParseSeed(std::string_view text) {
    std::uint64_t seed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    // Requiring the number to reach the end refuses "12a"; a minus sign fails for an unsigned
    // type, and a value over 64 bits gives a range error.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return seed;
}

}  // namespace

std::optional<std::pair<int, int>> ParseSize(std::string_view text) {
    const auto sides = ReadSides(text);
    // Comparing the smaller and the larger side covers both: 8x720 fails on 8, and 1280x9000 on
    // 9000.
    if (!sides || std::min(sides->first, sides->second) < kSmallestSide ||
        std::max(sides->first, sides->second) > kLargestSide) {
        return std::nullopt;
    }
    return sides;
}

std::string SizeMistake(std::string_view text) {
    // For 8x720 the shape is right, so the range message follows. Call this only for text that
    // ParseSize refused.
    if (!ReadSides(text)) return "expected a width and a height, such as 1280x720";
    return fmt::format("each side must be from {} to {} pixels", kSmallestSide, kLargestSide);
}

RunFlags ParseRunFlags(Program program, int argc, char** argv) {
    const bool isGame = program == Program::Game;
    RunFlags flags;
    RunOptions& run = flags.run;
    // Set before parsing, so a --seed flag overrides it; the driver keeps the fixed default and
    // repeats its runs.
    if (isGame) run.seed = std::random_device()();

    const auto setSize = [&run, isGame](const std::string& text) {
        const auto size = ParseSize(text);
        if (!size) throw CLI::ValidationError("--size", SizeMistake(text));
        std::tie(run.width, run.height) = *size;
        // Only the game opens a window, so the driver takes small sizes as given. Each side is
        // raised on its own, with a note to the player instead of an error.
        if (isGame && (run.width < Window::kSmallestWidth || run.height < Window::kSmallestHeight)) {
            run.width = std::max(run.width, Window::kSmallestWidth);
            run.height = std::max(run.height, Window::kSmallestHeight);
            fmt::print(stderr, "--size: a window is at least {}x{}, so it opens at {}x{}\n", Window::kSmallestWidth,
                       Window::kSmallestHeight, run.width, run.height);
        }
    };
    const auto setSeed = [&run](const std::string& text) {
        const auto seed = ParseSeed(text);
        if (!seed) throw CLI::ValidationError("--seed", "expected a whole number from 0 to 18446744073709551615");
        run.seed = *seed;
    };

    CLI::App app(isGame ? kAboutGame : kAboutDriver, isGame ? "hijinks" : "hijinks-drive");
    app.set_version_flag("--version", Application::Version());
    // The default text here only appears in the help: without the flag the folder stays empty,
    // which PlayInWindow replaces with the user's own.
    app.add_option("--data-dir", run.dataFolder, "Where progress is kept")
        ->type_name("DIR")
        ->check(CLI::Validator([](const std::string& folder) { return folder.empty() ? "expected a folder" : ""; }, ""))
        ->default_str(isGame ? "~/.local/share/hijinks" : "temporary");
    app.add_option_function<std::string>("--size", setSize, "Size of the picture")
        ->type_name("WxH")
        ->default_str("1280x720");
    if (isGame) app.add_flag("--fullscreen", flags.fullscreen, "Fill the screen");
    app.add_option_function<std::string>("--seed", setSeed, "Seed of the game's chance")
        ->type_name("N")
        ->default_str(isGame ? "any" : "1");
    app.add_option("--remote", run.remoteFile, "Remote values in place of the shipped ones")
        ->type_name("FILE")
        ->check(CLI::ExistingFile.description(""));
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 reports help and version through exceptions as well. Its exit call prints the text
        // and gives 0 for those; its various error codes all become 2. After a mistake the other
        // flags may be half filled, so look at the status first.
        flags.exitStatus = app.exit(error) == 0 ? 0 : 2;
    }
    return flags;
}

}  // namespace engine::platform
