/*
 * Writes log lines to standard error and counts faults: Report raises the count and then writes
 * through Log::Write, which leaves the count alone.
 */
#include "engine/core/log.hpp"

#include <cstdio>
#include <utility>

#include "engine/core/lifecycle.hpp"

namespace engine {
namespace {
int faultCount = 0;
bool loggingSwitch = false;
bool alwaysInformation = false;
}  // namespace

void Log::Write(std::string_view level, std::string_view text) {
    // The stamp has two decimals, so 12.5 shows as [12.50].
    std::fputs(fmt::format("[{:.2f}] {}: {}\n", detail::clock.realNow, level, text).c_str(), stderr);
}

void Log::SetLoggingSwitch(bool on) { loggingSwitch = on; }
void Log::ShowInformation(bool always) { alwaysInformation = always; }
bool Log::ShowsInformation() { return loggingSwitch || alwaysInformation; }

void Faults::Report(std::string_view what, const Object* where) {
    ++faultCount;
    Log::Write("fault", where ? fmt::format("{}: {}", where->Describe(), what) : std::string(what));
}

int Faults::Count() { return faultCount; }
// Returns the count and resets it, so the next call sees only later faults.
int Faults::Take() { return std::exchange(faultCount, 0); }

}  // namespace engine
