/*
 * Converts between text and seconds since 1970, and supplies the current time from one of two
 * clocks. Once a virtual start is set, time is that start plus the frames' real time; until then
 * it is the system clock. Shifts add up and apply to both.
 */
#include "engine/platform/calendar.hpp"

#include <cmath>
#include <ctime>

#include "engine/core/time.hpp"

namespace engine {
namespace {

std::optional<DateTime> virtualStart;
double shiftSeconds = 0;

}  // namespace

std::optional<DateTime> DateTime::Parse(const std::string& text, const char* pattern) {
    std::tm fields{};
    // A pattern without a day would leave zero here, which timegm turns into the last day of the
    // month before.
    fields.tm_mday = 1;
    const char* end = strptime(text.c_str(), pattern, &fields);
    if (!end || *end != '\0') return std::nullopt;

    const int day = fields.tm_mday;
    const DateTime parsed{timegm(&fields)};
    const bool dayExists = fields.tm_mday == day;  // timegm carries 31 February over into March
    return dayExists ? std::optional(parsed) : std::nullopt;
}

std::string DateTime::Format(const char* pattern) const {
    const std::time_t time = seconds;
    std::tm fields{};
    if (!gmtime_r(&time, &fields)) return {};
    char text[128];
    return {text, std::strftime(text, sizeof text, pattern, &fields)};
}

// The double remainder also rounds down before 1970: second -1 gives remainder 86399 and so
// midnight at -86400.
DateTime DateTime::Date() const { return {seconds - (seconds % kDay + kDay) % kDay}; }

DateTime Calendar::UtcNow() {
    if (virtualStart) return *virtualStart + std::llround(std::floor(Time::RealNow() + shiftSeconds));
    return DateTime{std::time(nullptr)} + std::llround(shiftSeconds);
}

DateTime Calendar::Now() {
    const DateTime utc = UtcNow();
    const std::time_t time = utc.seconds;
    std::tm local{};
    // Virtual time ignores the machine's zone, so a driven run reads the same everywhere.
    if (virtualStart || !localtime_r(&time, &local)) return utc;
    return utc + local.tm_gmtoff;
}

void Calendar::MakeVirtual(DateTime start) {
    virtualStart = start;
    shiftSeconds = 0;
}

void Calendar::Shift(double seconds) { shiftSeconds += seconds; }

}  // namespace engine
