#pragma once

#include <string>
#include <string_view>

#include "engine/core/event.hpp"

// Tuning that can change without an update. The local form reads `content/app/remote.json`, or the file that
// `--remote` names: one JSON object of texts.
namespace engine::RemoteValues {

// `updated` is raised a few frames later, so whatever starts together with the caller has subscribed by then.
// `Analytics::Start` fetches too.
void Fetch();
inline Event<> updated;

bool IsReady();
std::string Get(std::string_view key, std::string_view fallback = {});

}  // namespace engine::RemoteValues
