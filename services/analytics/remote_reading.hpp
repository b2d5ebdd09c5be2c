#pragma once

#include "engine/game.hpp"
#include "engine/platform/outside/remote_values.hpp"

// Remote values are typed in by people. One that is unusable is logged and read as nothing, so that its setting keeps
// its value and the other keys still apply.

// Trimmed.
std::string GetRemoteValue(std::string_view key, std::string_view fallback);
std::optional<int> RemoteNumber(std::string_view key, int fallback);
// The comma-separated parts: at least as many as the fallback has.
std::optional<List<std::string>> RemoteList(std::string_view key, std::string_view fallback);
// A part of the value of `key`.
std::optional<int> NumberIn(std::string_view key, std::string_view part);
