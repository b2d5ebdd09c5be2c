/*
 * Turns remote text into trimmed strings, whole numbers or lists, giving nullopt for what cannot
 * be used, so callers test the result before they assign.
 */
#include "services/analytics/remote_reading.hpp"

std::string GetRemoteValue(std::string_view key, std::string_view fallback) {
    return std::string(Trim(RemoteValues::Get(key, fallback)));
}

std::optional<int> RemoteNumber(std::string_view key, int fallback) {
    return NumberIn(key, RemoteValues::Get(key, std::to_string(fallback)));
}

std::optional<List<std::string>> RemoteList(std::string_view key, std::string_view fallback) {
    auto parts = Split(GetRemoteValue(key, fallback), ',');
    // The fallback also sets the minimum length: with "1,10", a value of "1" is refused and
    // "1,10,5" passes with its third part kept.
    if (parts.size() >= Split(fallback, ',').size()) return parts;
    Log::Warning("Remote value {} ignored: it needs a list like '{}'", key, fallback);
    return std::nullopt;
}

std::optional<int> NumberIn(std::string_view key, std::string_view part) {
    const auto number = ParseInt(part);
    if (!number) Log::Warning("Remote value {}: '{}' is not a whole number and is ignored", key, part);
    return number;
}
