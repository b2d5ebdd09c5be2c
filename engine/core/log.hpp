#pragma once

#include <fmt/core.h>

#include <string_view>

// Lines on standard error. None of them counts as a fault. Information is for developers: it is written only while
// the game's logging switch is on, or everywhere when `ShowInformation` asked for it (as the tests do). Warnings and
// errors are always written.
namespace engine::Log {

void Write(std::string_view level, std::string_view text);

void SetLoggingSwitch(bool on);
void ShowInformation(bool always);
bool ShowsInformation();

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    if (ShowsInformation()) Write("info", fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write("warning", fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write("error", fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace engine::Log
