#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>

namespace engine {

// A date and a time of day, to the second, in no particular zone. `a - b` is in seconds.
struct DateTime {
    static constexpr std::int64_t kMinute = 60;
    static constexpr std::int64_t kHour = 60 * kMinute;
    static constexpr std::int64_t kDay = 24 * kHour;

    // Patterns are those of strftime, always with English names.
    static constexpr const char* kGeneral = "%Y-%m-%d %H:%M:%S";
    static constexpr const char* kRfc1123 = "%a, %d %b %Y %H:%M:%S GMT";

    std::int64_t seconds = 0;  // since the start of 1970

    static std::optional<DateTime> Parse(const std::string& text, const char* pattern = kGeneral);
    std::string Format(const char* pattern = kGeneral) const;

    // The midnight that began this day.
    DateTime Date() const;

    DateTime operator+(std::int64_t secondsLater) const { return {seconds + secondsLater}; }
    std::int64_t operator-(DateTime earlier) const { return seconds - earlier.seconds; }
    auto operator<=>(const DateTime&) const = default;
};

namespace Calendar {

// What the clock on the player's wall shows.
DateTime Now();
DateTime UtcNow();

// For the driver: from here on the calendar follows the frames' real time, starting at `start`.
void MakeVirtual(DateTime start);
void Shift(double seconds);

}  // namespace Calendar
}  // namespace engine
