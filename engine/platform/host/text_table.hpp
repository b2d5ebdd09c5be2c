#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace engine::platform {

using TextTable = std::map<std::string, std::string, std::less<>>;

// Reads a file that holds one JSON object; numbers become their text. A missing file is empty; so is a malformed one,
// which is logged.
TextTable ReadTextTable(const std::filesystem::path& file);

}  // namespace engine::platform
