/*
 * Flattens one JSON object into text pairs, keeping strings and numbers and passing over every
 * other kind of value.
 */
#include "engine/platform/host/text_table.hpp"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"

namespace engine::platform {

TextTable ReadTextTable(const std::filesystem::path& file) {
    std::error_code missing;
    if (!std::filesystem::is_regular_file(file, missing)) return {};

    // With exceptions off, a parse error gives a discarded value, which is not an object and so
    // ends in the warning.
    const auto json = nlohmann::json::parse(std::ifstream(file), nullptr, false);
    if (!json.is_object()) {
        Log::Warning("{} is ignored: expected one JSON object", file.string());
        return {};
    }

    TextTable table;
    for (const auto& [key, value] : json.items()) {
        if (value.is_string()) table[key] = value.get<std::string>();
        if (value.is_number()) table[key] = value.dump();
    }
    return table;
}

}  // namespace engine::platform
