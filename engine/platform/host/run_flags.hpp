#pragma once

#include <optional>
#include <string>

#include "engine/platform/host/runtime.hpp"

namespace engine::platform {

struct RunFlags {
    RunOptions run;
    bool fullscreen = false;
    // Set when the program has nothing more to do: help was printed, or a mistake.
    std::optional<int> exitStatus;
};

enum class Program { Game, Driver };

RunFlags ParseRunFlags(Program program, int argc, char** argv);

// "1280x720" as its two numbers.
std::optional<std::pair<int, int>> ParseSize(std::string_view text);
// Why `ParseSize` refused the text: its shape, or a side out of range.
std::string SizeMistake(std::string_view text);

}  // namespace engine::platform
