#pragma once

#include "engine/platform/host/runtime.hpp"
#include "engine/platform/host/window.hpp"

namespace engine::platform {

// Passes on all that the window system has reported since the last call: input, focus, pause and the wish to quit.
void PumpEvents(const Window& window, Runtime& runtime);

}  // namespace engine::platform
