#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/list.hpp"

namespace engine {

// Empty parts are kept: "a,,b" has three, "" has one.
List<std::string> Split(std::string_view text, char separator);
std::string_view Trim(std::string_view text);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
// The whole text, but for spaces around it, must be the number; a float must be finite.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
// " (did you mean 'x'?)" for the known name nearest to `name`, or nothing when none is known.
std::string SuggestName(std::string_view name, const std::vector<std::string>& known);

}  // namespace engine
