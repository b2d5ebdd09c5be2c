/*
 * Sends analytics events and writes text lines to the engine's log. Each event function calls
 * Analytics first and then echoes the event through Log, where the switch is tested, so an event
 * can be sent without leaving a line. The functions in Logger test canLog alone, so a debug build
 * by itself does not turn them on.
 */
#include "services/analytics/career_log.hpp"

namespace Constant {
namespace {

bool IsLogging() { return canLog || isDebugBuild; }

}  // namespace

void Log(std::string_view message) {
    if (IsLogging()) engine::Log::Info("Log >> {}", message);
}

void LogError(std::string_view message) {
    if (IsLogging()) engine::Log::Error("{}", message);
}

void LogWarning(std::string_view message) {
    if (IsLogging()) engine::Log::Warning("{}", message);
}

// Comes out at error level and under LogError's switch, although the text need not be an error.
void DebuggingLog(std::string_view text) { LogError(fmt::format("Game >> Robber Logs: {}", text)); }

void LogDesignEvent(std::string_view eventName) {
    Analytics::Design(eventName);
    Log(fmt::format("event Is:: {}", eventName));
}

// With point "Level" and currentEpisode 3, both Analytics and the echo get "Level3"; world and
// score are sent but not echoed.
void LogProgressionEvent(ProgressionStatus status, std::string_view world, std::string_view point,
                         std::string_view phase, int score) {
    const std::string episode = fmt::format("{}{}", point, currentEpisode);
    Analytics::Progression(status, world, episode, phase, score);
    Log(fmt::format("Prog:: {}:{}:{}", NameOf(status), episode, phase));
}

void LogResourceEvent(ResourceFlow flow, std::string_view currency, float amount, std::string_view itemType,
                      std::string_view itemId) {
    Analytics::Resource(flow, currency, amount, itemType, itemId);
    Log(fmt::format("resource:: {}::{}:{}:{}:{}", NameOf(flow), currency, amount, itemType, itemId));
}

}  // namespace Constant

void Logger::Log(std::string_view message) {
    if (Constant::canLog) engine::Log::Info("{}", message);
}

void Logger::LogError(std::string_view message) {
    if (Constant::canLog) engine::Log::Error("{}", message);
}
