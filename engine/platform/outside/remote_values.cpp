/*
 * Loads a table of texts from a file after a short delay, replaces the former table whole and then
 * raises `updated`; until the first load, `Get` returns its fallback.
 */
#include "engine/platform/outside/remote_values.hpp"

#include <optional>

#include "engine/content/library.hpp"
#include "engine/platform/host/text_table.hpp"
#include "engine/platform/outside/local.hpp"

namespace engine::RemoteValues {
namespace {

constexpr float kFetchSeconds = 0.1f;

std::optional<platform::TextTable> values;
bool fetching = false;

void Deliver() {
    // Cleared before `updated` is raised, so that a subscriber can start another fetch.
    fetching = false;
    const std::filesystem::path& chosen = outside::surroundings.remoteFile;
    values = platform::ReadTextTable(chosen.empty() ? content::ProjectFolder() / "content/app/remote.json" : chosen);
    updated();
}

}  // namespace

void Fetch() {
    // Calls made while a fetch is pending join it: `updated` is raised once for them all.
    if (!std::exchange(fetching, true)) outside::Later(Deliver, kFetchSeconds);
}

bool IsReady() { return values.has_value(); }

std::string Get(std::string_view key, std::string_view fallback) {
    return values && values->contains(key) ? values->find(key)->second : std::string(fallback);
}

}  // namespace engine::RemoteValues
