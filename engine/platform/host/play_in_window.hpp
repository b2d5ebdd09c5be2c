#pragma once

#include <string>

#include "engine/platform/host/runtime.hpp"

namespace engine::platform {

// Opens a window and plays on the real clock until the game quits. It begins with `firstScene`, or without one with
// build index 0. An empty data folder means the user's own. Throws `StartError`.
void PlayInWindow(RunOptions options, bool fullscreen, const std::string& firstScene = {});

}  // namespace engine::platform
